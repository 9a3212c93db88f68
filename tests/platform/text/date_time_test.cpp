// The date-and-time value: days since 1899-12-30 with the time as fraction.
#include "platform/date_time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "runtime_test_support.hpp"
#include "support/locales.hpp"

namespace {

using platform::DateTimeParts;
using platform::DecodeDateTime;
using platform::EncodeDate;
using platform::EncodeTime;
using platform::LocaleSettings;
using runtime_test::ErrorOf;
using runtime_test::ValueOf;
using runtime_test::ValueOf;
using test_support::Comma24;
using test_support::DesignatorBefore;
using test_support::Dot24;
using test_support::UsAfter;

// Checks encoding, decoding and text forms of date-and-time values with tables of literal cases.
// The encoder tests pin exact doubles and refusal texts. The decoding tests turn doubles back into
// parts, which Text renders as one fixed-width string so a whole result compares with one literal.
// A sweep over the calendar then ties both directions together, with At placing a time on days of
// either sign. The formatting tests build their inputs with the encoders, so a fault in encoding
// shows up there too.
std::string Text(const DateTimeParts& p) {
  char buf[64];
  // The braces allow widening conversions but reject narrowing ones at compile time, so the
  // arguments keep matching %d and %u. Zero padding gives year 1 as "0001".
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02u:%02u:%02u.%03u", int{p.year},
                unsigned{p.month}, unsigned{p.day}, unsigned{p.hour}, unsigned{p.minute},
                unsigned{p.second}, unsigned{p.msec});
  return buf;
}
// A refused value becomes readable text here, so a case that expected parts fails with the error's
// wording and the empty result is not dereferenced.
std::string Text(const platform::Result<DateTimeParts>& p) {
  return p ? Text(*p) : "<error> " + p.error().Text();
}

// A date value with a time of day, by the sign rule of decoding: before
// 1899-12-30 the time is subtracted from the (negative) day.
double At(double date, double time) { return date < 0 ? date - time : date + time; }

TEST(EncodeDate, CountsDaysFrom30December1899) {
  struct Case {
    std::uint16_t y, m, d;
    double value;
  };
  // 1900-03-01 shows the century rule: January 1 is 2, plus 31 and 28 days gives 61; a leap
  // February would give 62.
  const std::vector<Case> cases = {
      {1899, 12, 30, 0},       {1899, 12, 31, 1},      {1899, 12, 29, -1},
      {1900, 1, 1, 2},         {1900, 3, 1, 61},       // 1900 is no leap year
      {2000, 2, 29, 36585},    {2000, 12, 31, 36891},  {2024, 3, 15, 45366},
      {1600, 2, 29, -109512},  {2100, 3, 1, 73110},    {1582, 10, 4, -115869},  // Gregorian throughout
      {1, 1, 1, -693593},      {9999, 12, 31, 2958465},
  };
  for (const Case& c : cases) {
    // ValueOf yields an empty optional for a refused date, which equals no number, so the case
    // fails and the loop goes on. Whole days of this size are exact in a double, so no tolerance
    // is needed.
    EXPECT_EQ(ValueOf(EncodeDate(c.y, c.m, c.d)), c.value)
        << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(EncodeDate, RejectsYearsOutside1To9999AndDatesThatDoNotExist) {
  struct Case {
    std::uint16_t y, m, d;
  };
  const std::vector<Case> cases = {
      {0, 1, 1},     {10000, 1, 1}, {65535, 12, 31},  // a negative year read as unsigned
      {2024, 0, 1},  {2024, 13, 1}, {2024, 1, 0},    {2024, 1, 32}, {2024, 4, 31},
      {1900, 2, 29}, {2023, 2, 29}, {2000, 2, 30},
  };
  for (const Case& c : cases) {
    // A wrongly accepted date fails as well, because ErrorOf then returns "<no error>".
    EXPECT_EQ(ErrorOf(EncodeDate(c.y, c.m, c.d)), "Invalid argument to date encode")
        << c.y << "-" << c.m << "-" << c.d;
  }
}

TEST(EncodeTime, IsTheFractionOfTheDay) {
  EXPECT_EQ(ValueOf(EncodeTime(0, 0, 0, 0)), 0.0);
  EXPECT_EQ(ValueOf(EncodeTime(12, 0, 0, 0)), 0.5);
  EXPECT_EQ(ValueOf(EncodeTime(6, 0, 0, 0)), 0.25);
  EXPECT_EQ(ValueOf(EncodeTime(10, 0, 0, 0)), 36000000.0 / 86400000.0);
  // The comparison is exact: 86399999 milliseconds divided once by the day's length. Adding
  // separately rounded fractions for hours, minutes and seconds could differ in the last bit.
  EXPECT_EQ(ValueOf(EncodeTime(23, 59, 59, 999)), 86399999.0 / 86400000.0);
  // The first four rows each put one field just past its limit, so neither 24:00 nor a leap second
  // 60 is accepted. Each row needs four entries, since the loop indexes them unchecked.
  const std::vector<std::vector<std::uint16_t>> invalid = {
      {24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {65535, 0, 0, 0}};
  for (const auto& t : invalid) {
    EXPECT_EQ(ErrorOf(EncodeTime(t[0], t[1], t[2], t[3])),
              "Invalid argument to time encode")
        << t[0] << ":" << t[1] << ":" << t[2] << "." << t[3];
  }
}

TEST(DecodeDateTime, RoundsToTheMillisecondAndSplits) {
  struct Case {
    double value;
    std::string parts;
  };
  // For the halves, 3/2048 of a day is 126562.5 ms and must give 126563; rounding half to even
  // would give 126562. The case 1/2048, 42187.5 ms, gives 42188 under both rules. The hexadecimal
  // literals fix the exact bits, on which the last three cases depend.
  const std::vector<Case> cases = {
      {0.0, "1899-12-30 00:00:00.000"},
      {45366.0 + 10.0 / 24.0, "2024-03-15 10:00:00.000"},
      {EncodeDate(2024, 3, 15).value() + EncodeTime(23, 59, 59, 999).value(),
       "2024-03-15 23:59:59.999"},
      {0.99999999999, "1899-12-31 00:00:00.000"},  // rounds into the next day
      {36585.5, "2000-02-29 12:00:00.000"},
      {2958465.9999999, "9999-12-31 23:59:59.991"},
      {-693593.0, "0001-01-01 00:00:00.000"},
      // Negative values: the integral part is the day, |fraction| the time.
      {-1.25, "1899-12-29 06:00:00.000"},
      {-0.75, "1899-12-30 18:00:00.000"},
      {-693593.5, "0001-01-01 12:00:00.000"},
      // Exact halves of a millisecond go away from zero.
      {1.0 / 2048.0, "1899-12-30 00:00:42.188"},
      {3.0 / 2048.0, "1899-12-30 00:02:06.563"},
      {-3.0 / 2048.0, "1899-12-30 00:02:06.563"},
      // The product with 86400000 rounds to exactly half a millisecond while
      // the exact product lies below it: the millisecond rounds down.
      {0x1.84f1ab89960e6p-17, "1899-12-30 00:00:01.001"},
      {0x1.626c000185b88p+15, "2024-03-15 00:00:01.003"},
      {-0x1.0000613c6ae26p+1, "1899-12-28 00:00:01.001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(DecodeDateTime(c.value)), c.parts) << c.value;
  }
}

TEST(DecodeDateTime, RejectsValuesOutsideTheValidDates) {
  // For -693593.9999999999 the integral part is still a valid day, but its fraction rounds to
  // 86400000 ms, one full day further down. A range check on the truncated day alone would let it
  // through. NaN compares false with every bound, and converting it or a huge value to an integer
  // is undefined, so these must be refused before any such conversion.
  const std::vector<double> cases = {
      -693594.0,  // 0000-12-31
      2958466.0,  // 10000-01-01
      -693593.9999999999,  // rounds to the millisecond over into 0000-12-31
      2958465.9999999999,  // ... and into 10000-01-01
      1e300,
      -1e300,
      std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
  };
  for (const double v : cases) {
    EXPECT_EQ(ErrorOf(DecodeDateTime(v)), "Invalid argument to date decode") << v;
  }
}

// Every day of years 1 to 9999 (and the last millisecond of it) decodes to the
// date it was encoded from: this covers every month end, leap day and
// century and 400-year boundary of the calendar.
TEST(DecodeDateTime, InvertsEncodeOverTheWholeRange) {
  const double lastMsec = EncodeTime(23, 59, 59, 999).value();
  // Runs alongside the calendar, rising by one per accepted date, so encoded values must be
  // consecutive from 0001-01-01.
  double expected = -693593.0;
  for (std::int32_t y = 1; y <= 9999; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      for (unsigned d = 1; d <= 31; ++d) {
        const platform::Result<double> encoded =
            EncodeDate(y, static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(d));
        // Days such as April 31 are expected to be refused. Skipping hides no mistake: a real date
        // refused, or a false one accepted, puts the counter out of step with the next date.
        if (!encoded) continue;
        const double value = *encoded;
        // ASSERT ends the test at the first mismatch, which would otherwise repeat for the days
        // that follow.
        ASSERT_EQ(value, expected) << y << "-" << m << "-" << d;
        expected += 1.0;
        for (const double t : {0.0, lastMsec}) {
          // On day -1 the last millisecond gives about -1.99999999, whose integral part is still
          // -1; adding the time would land on day 0.
          const platform::Result<DateTimeParts> decoded = DecodeDateTime(At(value, t));
          ASSERT_TRUE(decoded) << y << "-" << m << "-" << d;
          const DateTimeParts& p = *decoded;
          ASSERT_TRUE(p.year == y && p.month == m && p.day == d)
              << y << "-" << m << "-" << d << " decodes to " << Text(p);
        }
      }
    }
  }
  // Catches a refusal at the very end of the range, where no later date would reveal it: the last
  // day is 2958465, plus one.
  EXPECT_EQ(expected, 2958466.0);
}

TEST(DateToStr, FollowsTheShortDateForm) {
  struct Case {
    std::string format;
    char separator;
    std::uint16_t y, m, d;
    std::string text;
  };
  // A single y still gives two digits, so 2009 becomes "09". Quotes of either kind turn letters
  // into plain text, and an unclosed quote runs to the end of the format.
  const std::vector<Case> cases = {
      {"m/d/yy", '/', 2024, 3, 5, "3/5/24"},
      {"m/d/yy", '/', 2024, 12, 25, "12/25/24"},
      {"dd/mm/yyyy", '.', 2024, 3, 5, "05.03.2024"},
      {"dd/mm/yy", '.', 2000, 1, 9, "09.01.00"},
      {"yyyy/mm/dd", '-', 1, 1, 1, "0001-01-01"},
      {"yyyy-mm-dd", '.', 2024, 3, 5, "2024-03-05"},  // "-" is copied, not the separator
      {"d. m. yyyy", '/', 2024, 3, 5, "5. 3. 2024"},
      {"ddd/mmm/yyyyy", '/', 2024, 3, 5, "05/03/2024"},  // longer runs: the longest token
      {"y/d/m", '/', 2009, 3, 5, "09/5/3"},
      {"d 'de' m", '/', 2024, 3, 5, "5 de 3"},
      {"d \"dmy\"/m", '.', 2024, 3, 5, "5 dmy.3"},
      {"d 'unclosed", '/', 2024, 3, 5, "5 unclosed"},
      {"", '/', 2024, 3, 5, ""},
  };
  for (const Case& c : cases) {
    LocaleSettings l;
    l.shortDateFormat = c.format;
    l.dateSeparator = c.separator;
    // The time of 18:00 must not affect the date: 2024-03-05 is 45356, and rounding 45356.75 to
    // the nearest day would print the 6th. Year 1 is negative, so At subtracts there.
    const double value = At(EncodeDate(c.y, c.m, c.d).value(), 0.75);
    EXPECT_EQ(ValueOf(platform::DateToStr(value, l)), c.text) << c.format;
  }
  EXPECT_EQ(ErrorOf(platform::DateToStr(-693594.0, Dot24())),
            "Invalid argument to date decode");
}

TEST(WithFourDigitYear, WidensOnlyTwoDigitYearTokens) {
  struct Case {
    std::string format, widened;
  };
  // Runs of one or two y become four; three or more stay as they are. An unclosed quote protects
  // everything after it.
  const std::vector<Case> cases = {
      {"m/d/yy", "m/d/yyyy"},
      {"dd/mm/yy", "dd/mm/yyyy"},
      {"yy/ m/ d/", "yyyy/ m/ d/"},
      {"y/d/m", "yyyy/d/m"},
      {"yyyy/mm/dd", "yyyy/mm/dd"},
      {"ddd/mmm/yyyyy", "ddd/mmm/yyyyy"},  // longer runs already show four digits
      {"yyy", "yyy"},
      {"d 'yy' m/yy", "d 'yy' m/yyyy"},    // quoted letters are text
      {"d \"y\"/y", "d \"y\"/yyyy"},
      {"yy 'unclosed y", "yyyy 'unclosed y"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::WithFourDigitYear(c.format), c.widened) << c.format;
  }
}

TEST(TimeToStr, FollowsTheLongTimeForm) {
  LocaleSettings zeroAfter = UsAfter();
  zeroAfter.hourLeadingZero = true;
  // With both designators empty the clock stays at 12 hours and no trailing space is left: 15:00
  // gives "3:00:00".
  LocaleSettings noDesignators = UsAfter();
  noDesignators.amDesignator.clear();
  noDesignators.pmDesignator.clear();
  LocaleSettings dots = Comma24();
  dots.timeSeparator = '.';
  dots.hourLeadingZero = false;
  struct Case {
    LocaleSettings locale;
    std::uint16_t h, m, s, ms;
    std::string text;
  };
  const std::vector<Case> cases = {
      {Dot24(), 0, 0, 0, 0, "00:00:00"},
      {Dot24(), 9, 5, 7, 0, "09:05:07"},
      {Dot24(), 23, 59, 59, 999, "23:59:59"},  // seconds are not rounded
      {Comma24(), 13, 5, 9, 0, "13:05:09"},
      {dots, 9, 5, 7, 0, "9.05.07"},
      // 12-hour clock: 12, 1, ..., 11 with the designator after the time.
      {UsAfter(), 0, 0, 0, 0, "12:00:00 AM"},
      {UsAfter(), 0, 30, 0, 0, "12:30:00 AM"},
      {UsAfter(), 1, 0, 0, 0, "1:00:00 AM"},
      {UsAfter(), 11, 59, 59, 999, "11:59:59 AM"},
      {UsAfter(), 12, 0, 0, 0, "12:00:00 PM"},
      {UsAfter(), 13, 5, 9, 0, "1:05:09 PM"},
      {UsAfter(), 23, 59, 59, 0, "11:59:59 PM"},
      {zeroAfter, 21, 5, 7, 0, "09:05:07 PM"},
      {zeroAfter, 0, 5, 7, 0, "12:05:07 AM"},
      // ... and before it.
      {DesignatorBefore(), 9, 5, 7, 0, "AM 9:05:07"},
      {DesignatorBefore(), 12, 0, 1, 0, "PM 12:00:01"},
      {DesignatorBefore(), 0, 0, 0, 0, "AM 12:00:00"},
      {LocaleSettings{}, 15, 0, 0, 0, "3:00:00 pm"},
      {noDesignators, 15, 0, 0, 0, "3:00:00"},
  };
  for (const Case& c : cases) {
    // The date part makes the formatter drop the whole days. Near 45366 doubles lie under a
    // microsecond apart, so the sum still decodes to the intended millisecond.
    const double value =
        EncodeDate(2024, 3, 15).value() + EncodeTime(c.h, c.m, c.s, c.ms).value();
    EXPECT_EQ(ValueOf(platform::TimeToStr(value, c.locale)), c.text) << c.text;
  }
}

}  // namespace
