#pragma once
// Locale settings shared by the runtime tests, a scoped decimal-comma process
// locale, and a helper that reads the message of the conversion error an
// expression raises.
#include <clocale>
#include <string>

#include "platform/conversions.hpp"
#include "platform/locale_settings.hpp"

namespace runtime_test {

// "." as separator, 24-hour clock with a leading zero, ISO-like date.
inline platform::LocaleSettings Dot24() {
  platform::LocaleSettings l;
  l.decimalSeparator = '.';
  l.shortDateFormat = "yyyy/mm/dd";
  l.dateSeparator = '-';
  l.clock24 = true;
  l.hourLeadingZero = true;
  return l;
}

// "," as separator, 24-hour clock, "." between the parts of the date.
inline platform::LocaleSettings Comma24() {
  platform::LocaleSettings l;
  l.decimalSeparator = ',';
  l.shortDateFormat = "dd/mm/yyyy";
  l.dateSeparator = '.';
  l.clock24 = true;
  l.hourLeadingZero = true;
  return l;
}

// 12-hour clock, "AM"/"PM" after the time, no leading zero.
inline platform::LocaleSettings UsAfter() {
  platform::LocaleSettings l;
  l.amDesignator = "AM";
  l.pmDesignator = "PM";
  return l;
}

// 12-hour clock, "AM"/"PM" before the time.
inline platform::LocaleSettings DesignatorBefore() {
  platform::LocaleSettings l = UsAfter();
  l.designatorBefore = true;
  return l;
}

// Switches the process's C locale to one whose decimal point is "," for one
// scope, if such a locale is installed; active() tells whether it did.
class CommaProcessLocale {
 public:
  CommaProcessLocale() {
    const char* current = std::setlocale(LC_ALL, nullptr);
    saved_ = current != nullptr ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                             "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
        active_ = true;
        return;
      }
    }
    std::setlocale(LC_ALL, saved_.c_str());
  }
  ~CommaProcessLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  CommaProcessLocale(const CommaProcessLocale&) = delete;
  CommaProcessLocale& operator=(const CommaProcessLocale&) = delete;
  bool active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

// The message of the ConversionError that `f` raises, or "<no error>".
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const platform::ConversionError& e) {
    return e.what();
  }
  return "<no error>";
}

}  // namespace runtime_test
