// Zones as people write them: the forms read, the texts on their way to a
// zone, the errors, and the zone box's text of an offset.
#include "platform/zone_text.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/text_to_number.hpp"

namespace {

using Kind = platform::ZoneText::Kind;

// A text that a user could still type on into a valid zone, such as "5:" or "+05:3", must come
// back as kIncomplete and not throw, so half-typed input is told apart from wrong input.
TEST(ZoneText, ReadsTheFormsPeopleWrite) {
  const struct {
    const char* text;
    // The decimal separator matters only to decimal hours: "5,5" needs ',' here, while the colon
    // forms read the same with either.
    char separator;
    Kind kind;
    // Stays 0.0 for names and incomplete texts, just as the name stays empty unless the kind is
    // kName.
    double hours;
    const char* name;
  } cases[] = {
      {"1", '.', Kind::kOffset, 1.0, ""},
      {"5.5", '.', Kind::kOffset, 5.5, ""},
      {"5,5", ',', Kind::kOffset, 5.5, ""},
      {"-3.5", '.', Kind::kOffset, -3.5, ""},
      {"+05:30", '.', Kind::kOffset, 5.5, ""},
      {"-03:30", '.', Kind::kOffset, -3.5, ""},
      {"5:45", '.', Kind::kOffset, 5.75, ""},
      {"0:53:28", '.', Kind::kOffset, 3208 / 3600.0, ""},
      {"-0:30", '.', Kind::kOffset, -0.5, ""},
      {"UTC", '.', Kind::kOffset, 0.0, ""},
      {"gmt", '.', Kind::kOffset, 0.0, ""},
      {"UTC+1", '.', Kind::kOffset, 1.0, ""},
      {"UTC+05:30", '.', Kind::kOffset, 5.5, ""},
      {"GMT-3", '.', Kind::kOffset, -3.0, ""},  // behind Greenwich, as people mean it
      {"UT-2,5", ',', Kind::kOffset, -2.5, ""},
      {"Europe/Berlin", '.', Kind::kName, 0.0, "Europe/Berlin"},
      {"America/St_Johns", '.', Kind::kName, 0.0, "America/St_Johns"},
      {"Etc/GMT-3", '.', Kind::kName, 0.0, "Etc/GMT-3"},
      {"Universal", '.', Kind::kName, 0.0, "Universal"},
      {"", '.', Kind::kIncomplete, 0.0, ""},
      {"-", '.', Kind::kIncomplete, 0.0, ""},
      {"+", '.', Kind::kIncomplete, 0.0, ""},
      {"5:", '.', Kind::kIncomplete, 0.0, ""},
      {"+05:", '.', Kind::kIncomplete, 0.0, ""},
      {"+05:3", '.', Kind::kIncomplete, 0.0, ""},
      {"5:30:", '.', Kind::kIncomplete, 0.0, ""},
      {"5:30:1", '.', Kind::kIncomplete, 0.0, ""},
  };
  for (const auto& c : cases) {
    const platform::ZoneText zone = platform::ReadZoneText(c.text, c.separator);
    EXPECT_EQ(zone.kind, c.kind) << c.text;
    // Compared exactly, without a tolerance. "0:53:28" is 53 * 60 + 28 = 3208 seconds, so the
    // reader must arrive at the very double that 3208 / 3600.0 gives.
    EXPECT_EQ(zone.hours, c.hours) << c.text;
    EXPECT_EQ(zone.name, c.name) << c.text;
  }
}

// Two messages are possible: malformed decimals such as "1.5.2", or "5.5" when the separator is
// ',', get the plain number error, and the other rows get the list of accepted forms.
TEST(ZoneText, RefusesOtherTextsWithTheFormsItTakes) {
  const std::string forms =
      " is not a valid time zone: use hours (1, 5.5, -3.5), hours and minutes (+05:30, -03:30, "
      "5:45), UTC or GMT with an offset (UTC, UTC+1, GMT-3) or a zone name (Europe/Berlin, "
      "Asia/Kolkata).";
  const struct {
    const char* text;
    char separator;
    std::string message;
  } cases[] = {
      {"5:60", '.', "'5:60'" + forms},
      {"5:3a", '.', "'5:3a'" + forms},
      {"123:00", '.', "'123:00'" + forms},
      {":30", '.', "':30'" + forms},
      {"5:30:60", '.', "'5:30:60'" + forms},
      {"UTC+", '.', "'UTC+'" + forms},
      {"UTC+x", '.', "'UTC+x'" + forms},
      {"5;5", ',', "'5;5'" + forms},
      {"Europe Berlin", '.', "'Europe Berlin'" + forms},
      {"1.5.2", '.', "'1.5.2' is not a valid floating point value"},
      {"5.5", ',', "'5.5' is not a valid floating point value"},
  };
  for (const auto& c : cases) {
    try {
      platform::ReadZoneText(c.text, c.separator);
      // Without this a text that is wrongly accepted would pass unnoticed, because the comparison
      // sits in the catch block.
      ADD_FAILURE() << c.text << " was read";
    } catch (const platform::ConversionError& e) {
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

// Quarter and hundredth hours as decimals, anything else as h:mm[:ss]; each
// text reads back to the same offset.
TEST(ZoneText, OffsetTextsReadBack) {
  // A hundredth of an hour is 36 seconds: 20700 / 36 = 575 gives "5.75", but 3208 / 36 is not
  // whole, so that offset is written as "0:53:28".
  const struct {
    int seconds;
    char separator;
    const char* text;
  } cases[] = {
      {0, '.', "0"},        {3600, '.', "1"},        {7200, ',', "2"},
      {19800, '.', "5.5"},  {19800, ',', "5,5"},     {20700, '.', "5.75"},
      {-12600, '.', "-3.5"}, {-9000, '.', "-2.5"},   {50400, '.', "14"},
      {36, '.', "0.01"},    {3208, '.', "0:53:28"},  {-1200, '.', "-0:20"},
      {-3208, ',', "-0:53:28"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::OffsetText(c.seconds, c.separator), c.text) << c.seconds;
    // Read with the separator it was written with, since "5,5" depends on it.
    const platform::ZoneText back = platform::ReadZoneText(c.text, c.separator);
    EXPECT_EQ(back.hours, c.seconds / 3600.0) << c.text;
  }
}

}  // namespace
