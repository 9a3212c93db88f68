// Locale settings from Qt's locale data and from the environment.
#include "platform/system_locale.hpp"

#include <gtest/gtest.h>

#include <QLocale>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.hpp"

namespace {

using platform::LocaleSettings;
using platform::LocaleSettingsFromNames;
using platform::LocaleSettingsFromSystem;

// Compares nine fields one by one, so a field added to LocaleSettings must be added here too, or
// the whole-settings checks below would pass despite a difference in it. Those checks write
// EXPECT_TRUE(a == b) because the templates behind EXPECT_EQ would not find an operator declared
// in this unnamed namespace.
bool operator==(const LocaleSettings& a, const LocaleSettings& b) {
  return a.decimalSeparator == b.decimalSeparator && a.shortDateFormat == b.shortDateFormat &&
         a.dateSeparator == b.dateSeparator && a.timeSeparator == b.timeSeparator &&
         a.clock24 == b.clock24 && a.hourLeadingZero == b.hourLeadingZero &&
         a.designatorBefore == b.designatorBefore && a.amDesignator == b.amDesignator &&
         a.pmDesignator == b.pmDesignator;
}

// 2024-03-05 21:07:09 in the locale's date and time texts.
std::string DateAndTime(const LocaleSettings& l) {
  // The sum puts day and time of day into one double, which both text functions then read. The
  // values expose formatting choices: one-digit day and month show padding, 5 and 3 show their
  // order, and hour 21 tells a 24-hour clock from a 12-hour one.
  const double moment =
      platform::EncodeDate(2024, 3, 5).value() + platform::EncodeTime(21, 7, 9, 0).value();
  return platform::DateToStr(moment, l).value() + " | " + platform::TimeToStr(moment, l).value();
}

// One row: the two locale names put in, the fields compared directly, and the finished texts. The
// fields not listed, such as the time separator and the designators, are checked only through the
// texts.
struct NamedCase {
  std::string numeric;
  std::string time;
  char decimalSeparator;
  std::string shortDateFormat;
  char dateSeparator;
  bool clock24;
  std::string texts;  // DateAndTime
};

TEST(LocaleSettingsFromNames, MapsQtLocaleData) {
  // In shortDateFormat a "/" marks where dateSeparator goes, so "dd/mm/yy" with '.' gives
  // "05.03.24", and the Korean "yy/ m/ d/" gives "24. 3. 5." with its trailing point.
  const std::vector<NamedCase> cases = {
      {"de_DE.UTF-8", "de_DE.UTF-8", ',', "dd/mm/yy", '.', true, "05.03.24 | 21:07:09"},
      {"de_DE@euro", "de_DE@euro", ',', "dd/mm/yy", '.', true, "05.03.24 | 21:07:09"},
      {"en_US.UTF-8", "en_US.UTF-8", '.', "m/d/yy", '/', false, "3/5/24 | 9:07:09 PM"},
      {"fr_FR.UTF-8", "fr_FR.UTF-8", ',', "dd/mm/yyyy", '/', true, "05/03/2024 | 21:07:09"},
      {"sv_SE.UTF-8", "sv_SE.UTF-8", ',', "yyyy/mm/dd", '-', true, "2024-03-05 | 21:07:09"},
      // Time separator "."; no leading zero on the hour.
      {"fi_FI.UTF-8", "fi_FI.UTF-8", ',', "d/m/yyyy", '.', true, "5.3.2024 | 21.07.09"},
      // Designator before the hour; the hour's "시" is no ASCII separator.
      {"ko_KR.UTF-8", "ko_KR.UTF-8", '.', "yy/ m/ d/", '.', false, "24. 3. 5. | 오후 9:07:09"},
      // Quoted text of the form is kept.
      {"bg_BG.UTF-8", "bg_BG.UTF-8", ',', "d/mm/yy г/", '.', true, "5.03.24 г. | 21:07:09"},
      // Each category from its own variable.
      {"de_DE.UTF-8", "en_US.UTF-8", ',', "m/d/yy", '/', false, "3/5/24 | 9:07:09 PM"},
      {"en_US.UTF-8", "de_DE.UTF-8", '.', "dd/mm/yy", '.', true, "05.03.24 | 21:07:09"},
      // A separator that is no single ASCII character keeps ".".
      {"ar_EG.UTF-8", "C", '.', "m/d/yy", '/', false, "3/5/24 | 9:07:09 pm"},
  };
  for (const NamedCase& c : cases) {
    const LocaleSettings l = LocaleSettingsFromNames(c.numeric, c.time);
    const std::string at = c.numeric + " / " + c.time;
    EXPECT_EQ(l.decimalSeparator, c.decimalSeparator) << at;
    EXPECT_EQ(l.shortDateFormat, c.shortDateFormat) << at;
    EXPECT_EQ(l.dateSeparator, c.dateSeparator) << at;
    EXPECT_EQ(l.clock24, c.clock24) << at;
    EXPECT_EQ(DateAndTime(l), c.texts) << at;
  }
}

// The hour's leading zero as the locale writes it, seen on a morning hour.
TEST(LocaleSettingsFromNames, HourPaddingOfTheLocale) {
  // Hour 21 has two digits with or without padding, so on a 24-hour clock only an hour below 10
  // shows the difference: German "09:05:07" against Finnish "9.05.07".
  struct Case {
    std::string name;
    std::string text;  // 09:05:07
  };
  const std::vector<Case> cases = {
      {"de_DE.UTF-8", "09:05:07"},
      {"sv_SE.UTF-8", "09:05:07"},
      {"en_US.UTF-8", "9:05:07 AM"},
      {"fi_FI.UTF-8", "9.05.07"},
      {"C", "9:05:07 am"},
  };
  const double morning = platform::EncodeTime(9, 5, 7, 0).value();
  for (const Case& c : cases) {
    const LocaleSettings l = LocaleSettingsFromNames(c.name, c.name);
    EXPECT_EQ(platform::TimeToStr(morning, l).value(), c.text) << c.name;
  }
}

// The C locale, POSIX, no name and names Qt does not know give the defaults:
// "." and "m/d/yy", 12-hour clock without leading zero, "am"/"pm" after.
TEST(LocaleSettingsFromNames, DefaultsWhereTheLocaleGivesNothing) {
  for (const char* name : {"C", "POSIX", "", "C.UTF-8", "xx_YY.UTF-8"}) {
    EXPECT_TRUE(LocaleSettingsFromNames(name, name) == LocaleSettings{}) << name;
  }
  // The loop compares only with a default-constructed value and would not notice if the defaults
  // themselves changed; this pins their actual texts.
  EXPECT_EQ(DateAndTime(LocaleSettings{}), "3/5/24 | 9:07:09 pm");
}

// Sets the four locale variables for one test and restores them afterwards.
class LocaleEnvironment : public ::testing::Test {
 protected:
  // The order is shared: SetUp saves by it, and TearDown and SetAll pair their values with it by
  // index.
  static constexpr const char* kVariables[] = {"LC_ALL", "LC_NUMERIC", "LC_TIME", "LANG"};

  void SetUp() override {
    for (const char* v : kVariables) {
      const char* value = std::getenv(v);
      // The value is copied because a later setenv may invalidate the pointer from getenv. nullopt
      // keeps "unset" apart from "set but empty", so TearDown restores either exactly.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) Set(kVariables[i], saved_[i]);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  // LC_ALL, LC_NUMERIC, LC_TIME, LANG; nullopt unsets.
  static void SetAll(const std::vector<std::optional<std::string>>& values) {
    // Takes at most four values, since a fifth would index past kVariables; a shorter list leaves
    // the remaining variables as they were.
    for (std::size_t i = 0; i < values.size(); ++i) Set(kVariables[i], values[i]);
  }

 private:
  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LocaleEnvironment, NameOrderIsLcAllThenCategoryThenLang) {
  using V = std::vector<std::optional<std::string>>;
  struct Case {
    V env;  // LC_ALL, LC_NUMERIC, LC_TIME, LANG
    std::string numeric, time;
  };
  const std::optional<std::string> unset;
  // In the third row LC_NUMERIC supplies "fr_FR" itself, while the time name finds LC_ALL and
  // LC_TIME unset and falls through to LANG, "de_DE".
  const std::vector<Case> cases = {
      {{unset, unset, unset, unset}, "C", "C"},
      {{unset, unset, unset, "de_DE.UTF-8"}, "de_DE.UTF-8", "de_DE.UTF-8"},
      {{unset, "fr_FR", unset, "de_DE"}, "fr_FR", "de_DE"},
      {{unset, unset, "en_US", "de_DE"}, "de_DE", "en_US"},
      {{"sv_SE", "fr_FR", "en_US", "de_DE"}, "sv_SE", "sv_SE"},
      {{"", "fr_FR", "", "de_DE"}, "fr_FR", "de_DE"},  // empty counts as unset
      {{"", "", "", ""}, "C", "C"},
  };
  for (const Case& c : cases) {
    // Each row sets or unsets all four variables, so nothing carries over from the row before or
    // from the shell running the tests.
    SetAll(c.env);
    EXPECT_EQ(platform::LocaleNameFromEnvironment("LC_NUMERIC"), c.numeric);
    EXPECT_EQ(platform::LocaleNameFromEnvironment("LC_TIME"), c.time);
  }
}

TEST_F(LocaleEnvironment, FromSystemReadsEachCategoryAndChangesNoGlobalLocale) {
  // A null second argument only queries the locale. The result is copied, as later setlocale calls
  // may overwrite the returned string.
  const std::string cLocale = std::setlocale(LC_ALL, nullptr);
  const QString qtDefault = QLocale().name();

  // The categories disagree on purpose: the comma can come only from LC_NUMERIC and the 12-hour
  // "PM" text only from LC_TIME.
  SetAll({std::nullopt, "de_DE.UTF-8", "en_US.UTF-8", "C"});
  const LocaleSettings mixed = LocaleSettingsFromSystem();
  EXPECT_EQ(mixed.decimalSeparator, ',');
  EXPECT_EQ(DateAndTime(mixed), "3/5/24 | 9:07:09 PM");

  // LC_ALL must win over the US LC_TIME. The expected value is built from "de_DE", so this also
  // checks that the ".UTF-8" suffix makes no difference to the settings.
  SetAll({"de_DE.UTF-8", std::nullopt, "en_US.UTF-8", std::nullopt});
  const LocaleSettings german = LocaleSettingsFromSystem();
  EXPECT_TRUE(german == LocaleSettingsFromNames("de_DE", "de_DE"));

  SetAll({std::nullopt, std::nullopt, std::nullopt, std::nullopt});
  EXPECT_TRUE(LocaleSettingsFromSystem() == LocaleSettings{});

  // Checked last, after all three reads, so a change left behind by any of them shows up here.
  EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), cLocale);
  EXPECT_EQ(QLocale().name(), qtDefault);
}

}  // namespace
