// The texts of the results and of the daily table.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "astro/earth.hpp"
#include "astro/nutation.hpp"
#include "evaluation/moment.hpp"
#include "evaluation/texts.hpp"
#include "platform/text_to_number.hpp"
#include "support/locales.hpp"

#include "csv_fields.hpp"

namespace {

using platform::LocaleSettings;
using test_support::Comma24;
using test_support::Dot24;

class Texts : public ::testing::Test {};

// The window's texts for two moments at zone 0, worked out independently (the
// equation of time to the millisecond of its seconds).
TEST_F(Texts, ResultsOfAMomentUnderBothSeparators) {
  const auto march = evaluation::Evaluate({{2024, 3, 15, 10, 0, 0}, evaluation::Offset{0}});
  const auto dot = evaluation::TextsOf(march, Dot24());
  EXPECT_EQ(dot.jd, "2460384.91666667");
  EXPECT_EQ(dot.mjd, "60384.4166666667");
  EXPECT_EQ(dot.equationOfTime, "-8.781 = -8m 46.889s");
  EXPECT_EQ(dot.utLabel, "UT = 10:00:00  2024.03.15");
  const auto comma = evaluation::TextsOf(march, Comma24());
  EXPECT_EQ(comma.jd, "2460384,91666667");
  EXPECT_EQ(comma.mjd, "60384,4166666667");
  EXPECT_EQ(comma.equationOfTime, "-8,781 = -8m 46,889s");

  const auto october = evaluation::Evaluate({{1992, 10, 13, 0, 0, 0}, evaluation::Offset{0}});
  EXPECT_EQ(evaluation::TextsOf(october, Dot24()).equationOfTime, "13.709 = 13m 42.564s");
}

struct EotCase {
  double minutes;
  const char* text;
};

// "%.3f" minutes, then |E| x 60 rounded once to the millisecond.
const EotCase kEotCases[] = {
    {-3.5, "-3.500 = -3m 30.000s"},
    {-0.25, "-0.250 = -0m 15.000s"},      // the sign also before zero minutes
    {14.2, "14.200 = 14m 12.000s"},
    {3.99999999, "4.000 = 4m 0.000s"},    // never "3m 60.000s"
    {7.001, "7.001 = 7m 0.060s"},
    {0.0, "0.000 = 0m 0.000s"},
    {-1e-7, "0.000 = 0m 0.000s"},         // rounds to zero: no sign anywhere
    {-0.0004, "0.000 = -0m 0.024s"},      // 24 ms before the minutes show any
    {0.046875, "0.047 = 0m 2.813s"},      // 3/64: exactly 2812.5 ms, half away from zero
    {-0.046875, "-0.047 = -0m 2.813s"},
    {-16.4, "-16.400 = -16m 24.000s"},
    // The seconds to the millisecond: 13.709405 x 60 = 822.5643 s; -14.224746
    // x 60 = -853.48476 s; 3.281229 x 60 = 196.87374 s (values of 1992-10-13,
    // 2000-02-10 and 2000-01-01 in the literature).
    {13.709405, "13.709 = 13m 42.564s"},
    {-14.224746, "-14.225 = -14m 13.485s"},
    {-3.281229, "-3.281 = -3m 16.874s"},
    // Rounded once, then split: never 60 seconds.
    {-3.9999999, "-4.000 = -4m 0.000s"},
    {2.99999, "3.000 = 2m 59.999s"},
    {2.999, "2.999 = 2m 59.940s"},
    // Halves, decided on the exact value of the double: 1/64 minute is exactly
    // 937.5 ms and goes away from zero, the double just below it goes down;
    // 0.0625 is an exact half of a thousandth of a minute; 1.0005 is stored
    // just below 1.0005 (and 60.03 s just below 60.030 s, which rounds up).
    {0.015625, "0.016 = 0m 0.938s"},
    {-0.015625, "-0.016 = -0m 0.938s"},
    {std::nextafter(0.015625, 0.0), "0.016 = 0m 0.937s"},
    {0.0625, "0.063 = 0m 3.750s"},
    {-0.0625, "-0.063 = -0m 3.750s"},
    {1.0005, "1.000 = 1m 0.030s"},
    {-0.000004, "0.000 = 0m 0.000s"},
    {5e-324, "0.000 = 0m 0.000s"},       // the smallest double
    // No equation of time comes near, but up to 1e12 minutes the split holds.
    {1e11 + 0.5, "100000000000.500 = 100000000000m 30.000s"},
    {1e300, "1E300"},                     // no equation of time: the general text
    {-std::numeric_limits<double>::infinity(), "-INF"},
};

TEST(EquationOfTimeText, MinutesAndTheirSplit) {
  for (const EotCase& c : kEotCases) {
    EXPECT_EQ(evaluation::EquationOfTimeText(c.minutes, Dot24()), c.text) << c.minutes;
  }
  EXPECT_EQ(evaluation::EquationOfTimeText(-0.25, Comma24()), "-0,250 = -0m 15,000s");
  EXPECT_EQ(evaluation::EquationOfTimeText(-16.5, Comma24()), "-16,500 = -16m 30,000s");
  EXPECT_EQ(evaluation::EquationOfTimeText(720.0, Comma24()), "720,000 = 720m 0,000s");
  EXPECT_EQ(evaluation::EquationOfTimeText(std::numeric_limits<double>::quiet_NaN(), Dot24()),
            "NAN");
}

struct UtCase {
  evaluation::CalendarMoment ut;
  const char* text;
};

TEST(UtLabelText, PaddedFieldsAndASignedYear) {
  const UtCase cases[] = {
      {{2024, 3, 5, 9, 7, 1}, "UT = 09:07:01  2024.03.05"},
      {{-44, 3, 15, 12, 0, 0}, "UT = 12:00:00  -44.03.15"},
      {{0, 12, 31, 23, 59, 59}, "UT = 23:59:59  0.12.31"},
      {{7, 1, 1, 0, 0, 0}, "UT = 00:00:00  7.01.01"},
      {{32768, 1, 1, 23, 0, 0}, "UT = 23:00:00  32768.01.01"},
      {{-32769, 12, 31, 0, 0, 0}, "UT = 00:00:00  -32769.12.31"},
  };
  for (const UtCase& c : cases) EXPECT_EQ(evaluation::UtLabelText(c.ut), c.text) << c.text;
}

struct FieldCase {
  double minutes;  // each exactly representable, so the expected digits are exact
  const char* dot;
  const char* comma;
};

// Truncation everywhere, no rounding; thousandths below 100 keep their zeros;
// the sign stays on the minutes also between -1 and 0.
const FieldCase kFieldCases[] = {
    {7.0009765625, "07 00.058", "07 00,058"},
    {2.0001220703125, "02 00.007", "02 00,007"},
    {-2.515625, "-02 30.937", "-02 30,937"},
    {-3.5, "-03 30.000", "-03 30,000"},
    {-0.25, "-00 15.000", "-00 15,000"},
    {16.5, "16 30.000", "16 30,000"},
    {0.0, "00 00.000", "00 00,000"},
    {0.99999237060546875, "00 59.999", "00 59,999"},
    {-14.25, "-14 15.000", "-14 15,000"},
    {123.5, "123 30.000", "123 30,000"},
};

TEST(EquationOfTimeField, DigitsAndSignUnderBothSeparators) {
  for (const FieldCase& c : kFieldCases) {
    EXPECT_EQ(evaluation::EquationOfTimeField(c.minutes, Dot24()), c.dot) << c.minutes;
    EXPECT_EQ(evaluation::EquationOfTimeField(c.minutes, Comma24()), c.comma) << c.minutes;
  }
}

TEST(TableStart, DateAndTimeOrTheRuntimeError) {
  // A start the table's calendar holds comes back as given, also one before
  // the first day a table shows (PlanTable refuses it).
  for (const evaluation::LocalTime& good :
       {evaluation::LocalTime{1899, 12, 30, 0, 0, 0}, evaluation::LocalTime{1899, 12, 29, 18, 0, 0},
        evaluation::LocalTime{2024, 3, 15, 12, 0, 0}, evaluation::LocalTime{9999, 12, 31, 23, 59, 59},
        evaluation::LocalTime{1, 1, 1, 0, 0, 0}}) {
    const auto start = evaluation::TableStart(good);
    ASSERT_TRUE(start) << good.year;
    EXPECT_EQ(*start, good);
  }
  struct Bad {
    std::int32_t year, month, day, hour;
    const char* message;
  };
  const Bad bad[] = {
      {0, 1, 1, 0, "Invalid argument to date encode"},
      {-44, 3, 15, 0, "Invalid argument to date encode"},
      {10000, 1, 1, 0, "Invalid argument to date encode"},
      {2023, 2, 29, 0, "Invalid argument to date encode"},
      // A Julian leap day the Gregorian calendar of the date value has not.
      {1500, 2, 29, 0, "Invalid argument to date encode"},
      {2024, 13, 1, 0, "Invalid argument to date encode"},
      {2024, 1, 1, 24, "Invalid argument to time encode"},
  };
  for (const Bad& b : bad) {
    const auto start = evaluation::TableStart({b.year, b.month, b.day, b.hour, 0, 0});
    ASSERT_FALSE(start) << b.year << "-" << b.month << "-" << b.day << " " << b.hour;
    EXPECT_EQ(start.error().Text(), b.message) << b.year;
  }
}

// The date value a row's texts are written from: days since 1899-12-30 with
// the time of day as the fraction, worked out by hand; nothing before the
// first day a row can stand on or past the last.
TEST(DateValueOf, DaysSince30December1899) {
  const struct {
    evaluation::LocalTime local;
    std::optional<double> value;
  } cases[] = {
      {{1899, 12, 30, 0, 0, 0}, 0.0},
      {{2024, 3, 15, 12, 0, 0}, 45366.5},
      {{2024, 3, 15, 6, 0, 0}, 45366.25},
      {{6001, 1, 1, 0, 0, 0}, 1497862.0},
      {{9999, 12, 31, 0, 0, 0}, 2958465.0},
      {{1899, 12, 29, 18, 0, 0}, std::nullopt},
      {{10000, 1, 1, 0, 0, 0}, std::nullopt},
      {{2023, 2, 29, 0, 0, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(evaluation::DateValueOf(c.local), c.value) << c.local.year;
  }
}

// The table shows four-digit years whatever the locale's short form says;
// quoted text is left alone.
TEST(TableDateText, FourDigitYears) {
  const double day = *evaluation::DateValueOf({1924, 1, 5, 0, 0, 0});
  LocaleSettings l = Dot24();
  const std::pair<const char*, const char*> cases[] = {
      {"m/d/yy", "1-5-1924"},      {"dd/mm/yy", "05-01-1924"}, {"d/m/y", "5-1-1924"},
      {"yyyy/mm/dd", "1924-01-05"}, {"dd/mm 'yy' yy", "05-01 yy 1924"},
  };
  for (const auto& [form, text] : cases) {
    l.shortDateFormat = form;
    EXPECT_EQ(evaluation::TableDateText(day, l), text) << form;
  }
}

TEST(TableRow, RowOfAValue) {
  LocaleSettings us;  // the defaults: "m/d/yy", 12-hour clock, "am"/"pm" after
  const double evening = *evaluation::DateValueOf({2024, 3, 15, 21, 5, 9});
  EXPECT_EQ(evaluation::TableRow(evening, 16.5, us), "9:05:09 pm    3/15/2024     16 30.000");
}

TEST(TableRow, TimeDateAndFieldWithTheirSpacing) {
  const double moment = *evaluation::DateValueOf({2024, 3, 15, 10, 0, 0});
  EXPECT_EQ(evaluation::TableRow(moment, -0.25, Dot24()), "10:00:00    2024-03-15     -00 15.000");
  EXPECT_EQ(evaluation::TableRow(moment, 7.0009765625, Comma24()),
            "10:00:00    15.03.2024     07 00,058");

  // A table spans centuries: a two-digit year of the locale's form shows all
  // four digits, whatever the century.
  LocaleSettings us;  // "m/d/yy", 12-hour clock, designator after the time
  us.amDesignator = "AM";
  us.pmDesignator = "PM";
  LocaleSettings german = Comma24();
  german.shortDateFormat = "dd/mm/yy";
  struct Case {
    std::int32_t year;
    const LocaleSettings& locale;
    const char* row;
  };
  const Case cases[] = {
      {2024, us, "9:05:09 PM    3/15/2024     16 30.000"},
      {1924, us, "9:05:09 PM    3/15/1924     16 30.000"},
      {2124, us, "9:05:09 PM    3/15/2124     16 30.000"},
      {1924, german, "21:05:09    15.03.1924     16 30,000"},
  };
  for (const Case& c : cases) {
    const double evening = *evaluation::DateValueOf({c.year, 3, 15, 21, 5, 9});
    EXPECT_EQ(evaluation::TableRow(evening, 16.5, c.locale), c.row);
  }
}

TEST(JoinLines, EveryLineEndsAndNothingElseIsAdded) {
  EXPECT_EQ(evaluation::JoinLines({}, "\r\n"), "");
  EXPECT_EQ(evaluation::JoinLines({std::string(evaluation::kTableHeader)}, "\r\n"),
            "Local Time  Date           Kestrovalunde, Min Sec\r\n");
  // Bytes pass unchanged, including 8-bit ones.
  EXPECT_EQ(evaluation::JoinLines({"a", "", "\xC3\xA4"}, "\r\n"), "a\r\n\r\n\xC3\xA4\r\n");
  EXPECT_EQ(evaluation::JoinLines({"a", "", "\xC3\xA4"}, "\n"), "a\n\n\xC3\xA4\n");
}

using evaluation_test::Fields;
using evaluation_test::Number;

// A time of day with minutes and seconds, in a fractional zone west and east:
// the local time keeps every field, the zone is the one the row was read in,
// and the JD is that of the UT worked out by hand.
TEST_F(Texts, CommaSeparatedRowsKeepTheSecondsAndTheirZone) {
  const struct {
    std::int32_t zoneSeconds;
    const char* zoneText;
    double jd;  // 2000-01-01 00:00 UT is JD 2451544.5
  } cases[] = {
      {19800, "5.5", 2451544.5 + (7 * 3600 + 4 * 60 + 56) / 86400.0},      // 07:04:56 UT
      {-13500, "-3.75", 2451544.5 + (16 * 3600 + 19 * 60 + 56) / 86400.0},  // 16:19:56 UT
  };
  for (const auto& c : cases) {
    const evaluation::TableRowValues row = evaluation::EvaluateRow(
        0, evaluation::LocalTime{2000, 1, 1, 12, 34, 56},
        evaluation::FixedZone(evaluation::Offset{c.zoneSeconds}), Dot24(),
        evaluation::RowText::kCsv).value();
    const std::vector<std::string> fields = Fields(row.text);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], "2000-01-01T12:34:56") << c.zoneText;
    EXPECT_NEAR(Number(fields[1]), c.jd, 1e-8) << c.zoneText;
    EXPECT_EQ(fields[4], c.zoneText);
  }
}

}  // namespace
