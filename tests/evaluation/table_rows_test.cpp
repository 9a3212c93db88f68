// The table's row builder: its rows against the evaluation of each day on its
// own, slices against one loop, a zone that changes from day to day, the end
// of the date range, the Sun's declination and the comma-separated form.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "astro/earth.hpp"
#include "astro/equation_of_time.hpp"
#include "astro/nutation.hpp"
#include "evaluation/moment.hpp"
#include "evaluation/table_rows.hpp"
#include "evaluation/texts.hpp"
#include "platform/conversions.hpp"
#include "platform/date_time.hpp"
#include "support/locales.hpp"

#include "csv_fields.hpp"
#include "solar_reference.hpp"
#include "sunday_rules.hpp"

namespace {

using evaluation::BuildRows;
using evaluation::FixedZone;
using evaluation::LocalTime;
using evaluation::Offset;
using evaluation::RowText;
using evaluation::TableRowValues;
using test_support::Comma24;
using test_support::Dot24;

class TableRows : public ::testing::Test {};

using evaluation_test::Fields;
using evaluation_test::Number;

TEST_F(TableRows, RowOfAKnownDay) {
  // Meeus's 1992-10-13 0h: E = 13.709405 minutes, 13 min 42.5643 s.
  const LocalTime start{1992, 10, 13, 0, 0, 0};
  const TableRowValues row =
      evaluation::EvaluateRow(0, start, FixedZone(Offset{0}), Dot24()).value();
  EXPECT_EQ(row.text, "00:00:00    1992-10-13     13 42.564");
  EXPECT_EQ(row.jd, 2448908.5);
  EXPECT_NEAR(row.equationOfTime, 13.709405, 1e-6);
  // Meeus, example 25.b: the declination -7 deg 47' 01.74".
  EXPECT_NEAR(row.declination, -7.783817, 0.001);
  EXPECT_EQ(row.zone, Offset{0});
  EXPECT_EQ(row.local.year, 1992);
  EXPECT_EQ(row.local.month, 10);
  EXPECT_EQ(row.local.day, 13);

  // The same instant read two hours east, in the German forms.
  const LocalTime east{1992, 10, 13, 2, 0, 0};
  EXPECT_EQ(evaluation::EvaluateRow(0, east, FixedZone(Offset{7200}), Comma24())->text,
            "02:00:00    13.10.1992     13 42,564");
  // Numbers alone: no text.
  EXPECT_EQ(
      evaluation::EvaluateRow(0, east, FixedZone(Offset{7200}), Comma24(), RowText::kNone)->text,
      "");
}

// The declination comes from the same evaluation as the equation of time:
// that equation of time is the core's to the bit, and the declination agrees
// with the Sun's apparent position taken on its own.
TEST_F(TableRows, SolarValuesOfOneEvaluation) {
  struct Case {
    double jd, declination, tolerance;
  };
  const Case cases[] = {
      {2448908.5, -7.783817, 0.001},  // Meeus, example 25.b
      {2461213.0, 23.438, 0.01},      // 2026-06-21 12h UT, the June solstice
      {2461396.0, -23.437, 0.01},     // 2026-12-21 12h UT
      {2461120.0, -0.06, 0.05},       // 2026-03-20 12h UT, the equinox
  };
  for (const Case& c : cases) {
    const evaluation::SolarValues solar = evaluation::SolarValuesAt(c.jd);
    EXPECT_EQ(solar.equationOfTime, astro::EquationOfTime(c.jd)) << c.jd;
    EXPECT_NEAR(solar.declination, c.declination, c.tolerance) << c.jd;
  }
}

// Every row is the evaluation of its own local moment (evaluation::Evaluate
// of its date, time and zone), and any slicing of the table gives the rows of
// one loop over it.
TEST_F(TableRows, SlicesGiveTheRowsOfOneLoop) {
  const LocalTime start{2023, 12, 20, 17, 45, 30};
  constexpr std::int64_t kCount = 3000;
  const evaluation::ZoneRule zone = FixedZone(Offset{-12600});
  const evaluation::TableRows whole = BuildRows(start, 0, kCount, zone, Dot24());
  ASSERT_FALSE(whole.error);
  ASSERT_EQ(whole.rows.size(), std::size_t{kCount});

  // The expected rows from the runtime's date value, a day added at a time.
  double moment =
      platform::EncodeDate(2023, 12, 20).value() + platform::EncodeTime(17, 45, 30, 250).value();
  for (std::int64_t k = 0; k < kCount; ++k, moment += 1) {
    const TableRowValues& row = whole.rows[static_cast<std::size_t>(k)];
    const platform::DateTimeParts l = platform::DecodeDateTime(moment).value();
    const evaluation::Evaluation day =
        evaluation::Evaluate({{l.year, l.month, l.day, l.hour, l.minute, l.second},
                              evaluation::Offset{-12600}});
    ASSERT_EQ(row.index, k);
    ASSERT_EQ(row.jd, day.jd) << k;
    ASSERT_EQ(row.equationOfTime, day.equationOfTime) << k;
    ASSERT_EQ(row.text, evaluation::TableRow(moment, day.equationOfTime, Dot24())) << k;
    ASSERT_EQ(row.zone, Offset{-12600});
  }

  for (const std::int64_t slice : {1, 7, 16, 1000, 2999}) {
    for (std::int64_t first = 0; first < kCount; first += slice) {
      const std::int64_t count = std::min(slice, kCount - first);
      const evaluation::TableRows part = BuildRows(start, first, count, zone, Dot24());
      ASSERT_EQ(part.rows.size(), static_cast<std::size_t>(count));
      for (std::int64_t i = 0; i < count; ++i) {
        const TableRowValues& a = part.rows[static_cast<std::size_t>(i)];
        const TableRowValues& b = whole.rows[static_cast<std::size_t>(first + i)];
        ASSERT_EQ(a.text, b.text) << slice << " " << first + i;
        ASSERT_EQ(a.jd, b.jd);
        ASSERT_EQ(a.equationOfTime, b.equationOfTime);
        ASSERT_EQ(a.declination, b.declination);
      }
    }
  }
  EXPECT_TRUE(BuildRows(start, 5, 0, zone, Dot24()).rows.empty());
  EXPECT_TRUE(BuildRows(start, 5, -3, zone, Dot24()).rows.empty());
}

// A zone with summer time: each row is read in the offset of its own day,
// and says which.
TEST_F(TableRows, EachRowInTheOffsetOfItsDay) {
  // +1 h, +2 h from April to October (a rule of months, enough to test).
  const evaluation::ZoneRule central = {
      [](const LocalTime& l) {
        return Offset{l.month >= 4 && l.month <= 10 ? 7200 : 3600};
      },
      [](evaluation::Instant) { return Offset{3600}; }};
  const LocalTime start{2024, 3, 30, 12, 0, 0};
  const evaluation::TableRows rows = BuildRows(start, 0, 4, central, Dot24(), RowText::kCsv);
  ASSERT_EQ(rows.rows.size(), 4u);
  const double zones[] = {1, 1, 2, 2};  // 03-30, 03-31, 04-01, 04-02
  for (std::size_t i = 0; i < 4; ++i) {
    const TableRowValues& row = rows.rows[i];
    EXPECT_EQ(row.zone.Hours(), zones[i]);
    EXPECT_EQ(row.jd, evaluation::Evaluate({{2024, 3, 30 + static_cast<int>(i), 12, 0, 0},
                                            evaluation::Offset{static_cast<int>(zones[i]) * 3600}})
                          .jd);
    EXPECT_EQ(Number(Fields(row.text).at(4)), zones[i]) << row.text;
  }
  // 12:00 at +2 is 10:00 UT: a whole hour later in UT than the day before's 11:00.
  EXPECT_NEAR(rows.rows[2].jd - rows.rows[1].jd, 1.0 - 1.0 / 24, 1e-8);
}

// Row k stands on the k-th day after the start's at the same clock time:
// across months, a Gregorian leap day and no leap day in 1900, years, and
// from the last day back; the days counted by hand.
TEST_F(TableRows, EachRowAtTheSameClockTimeDaysOn) {
  const struct {
    LocalTime start;
    std::int64_t k;
    LocalTime row;
  } cases[] = {
      {{2024, 3, 15, 10, 20, 30}, 0, {2024, 3, 15, 10, 20, 30}},
      {{2024, 1, 31, 23, 59, 59}, 1, {2024, 2, 1, 23, 59, 59}},
      {{2024, 2, 28, 6, 0, 0}, 1, {2024, 2, 29, 6, 0, 0}},
      {{1900, 2, 28, 6, 0, 0}, 1, {1900, 3, 1, 6, 0, 0}},
      {{2023, 12, 31, 0, 0, 0}, 1, {2024, 1, 1, 0, 0, 0}},
      {{2024, 1, 1, 12, 0, 0}, 366, {2025, 1, 1, 12, 0, 0}},
      {{1899, 12, 30, 0, 0, 0}, 2958465, {9999, 12, 31, 0, 0, 0}},
      {{2024, 3, 1, 0, 0, 0}, -1, {2024, 2, 29, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(evaluation::TableDay(c.start, c.k), c.row) << c.start.year << " + " << c.k;
  }
}

// The last day a date value holds is 9999-12-31: the row after it fails,
// and no row follows the failure.
TEST_F(TableRows, TheLastDayEndsTheRows) {
  const LocalTime start{9999, 12, 29, 6, 0, 0};
  const evaluation::TableRows rows = BuildRows(start, 0, 5, FixedZone(Offset{0}), Dot24());
  ASSERT_EQ(rows.rows.size(), 3u);
  EXPECT_EQ(rows.rows.back().text.substr(0, 22), "06:00:00    9999-12-31");
  ASSERT_TRUE(rows.error);
  EXPECT_EQ(rows.error->Text(), "Invalid argument to date decode");
  // A zone rule that fails ends the rows the same way.
  const evaluation::ZoneRule failing = {
      [](const LocalTime& l) -> platform::Result<Offset> {
        if (l.day == 31) return platform::Error("no offset");
        return Offset{0};
      },
      [](evaluation::Instant) { return Offset{0}; }};
  const evaluation::TableRows cut =
      BuildRows(LocalTime{2024, 1, 29, 0, 0, 0}, 0, 5, failing, Dot24());
  EXPECT_EQ(cut.rows.size(), 2u);
  ASSERT_TRUE(cut.error);
  EXPECT_EQ(cut.error->Text(), "no offset");
}

TEST_F(TableRows, CommaSeparatedRowsAtFullPrecision) {
  const TableRowValues row =
      evaluation::EvaluateRow(0, LocalTime{2000, 1, 1, 13, 0, 0},
                              FixedZone(Offset{3600}), Comma24(), RowText::kCsv)
          .value();
  const std::vector<std::string> fields = Fields(row.text);
  ASSERT_EQ(fields.size(), 5u) << row.text;
  EXPECT_EQ(fields[0], "2000-01-01T13:00:00");
  EXPECT_EQ(fields[1], "2451545");
  EXPECT_NEAR(Number(fields[2]), -3.281229, 1e-6);
  // Every digit a double needs: each field reads back to the exact value.
  EXPECT_EQ(Number(fields[2]), row.equationOfTime);
  EXPECT_EQ(Number(fields[3]), row.equationOfTime * 60.0);
  EXPECT_EQ(fields[4], "1");
  EXPECT_EQ(evaluation::CsvRow(row), row.text);
  EXPECT_EQ(Fields(std::string(evaluation::kCsvHeader)).size(), 5u);

  TableRowValues half = row;
  half.zone = Offset{19800};
  EXPECT_EQ(Fields(evaluation::CsvRow(half)).at(4), "5.5");
}

// With a longitude the equation-of-time field is padded to its head's width
// and the day's solar noon follows under its own head; the other fields are
// those of the row without it.
TEST_F(TableRows, SolarNoonFieldUnderItsHead) {
  const double start = *evaluation::DateValueOf({2000, 1, 1, 12, 0, 0});
  const struct {
    double equationOfTime;
    std::optional<evaluation::ClockTime> noon;
    const char* row;
  } cases[] = {
      {-2.515625, evaluation::ClockTime{12, 0, 5},
       "12:00:00    2000-01-01     -02 30.937              12:00:05"},
      {7.0009765625, evaluation::ClockTime{7, 5, 9},
       "12:00:00    2000-01-01     07 00.058               07:05:09"},
      {-0.25, std::nullopt, "12:00:00    2000-01-01     -00 15.000              --:--:--"},
  };
  const std::string header(evaluation::kTableHeaderWithSolarNoon);
  EXPECT_EQ(header, std::string(evaluation::kTableHeader) + "  Solar noon");
  for (const auto& c : cases) {
    const std::string row = evaluation::TableRow(start, c.equationOfTime, c.noon, Dot24());
    EXPECT_EQ(row, c.row);
    // Each field starts under its head.
    EXPECT_EQ(row.find(c.noon ? evaluation::ClockText(*c.noon) : "--:--:--"),
              header.find("Solar noon"));
  }
}

// Rows with a longitude in a zone with summer time: each day's solar noon in
// that day's offset (the step on the Sunday of the change), against the long
// double pipeline; the CSV's last column; the rows otherwise unchanged.
TEST_F(TableRows, EachRowsSolarNoonInItsDaysOffset) {
  const LocalTime start{2026, 3, 27, 12, 0, 0};
  const evaluation::ZoneRule berlin =
      evaluation::SnapshotRule(test_zones::kBerlin, start, LocalTime{2026, 3, 31, 12, 0, 0})
          .value();
  const double longitude = 13.4;
  const evaluation::TableRows with = BuildRows(start, 0, 4, berlin, Dot24(), RowText::kTable,
                                               longitude);
  const evaluation::TableRows without = BuildRows(start, 0, 4, berlin, Dot24(), RowText::kTable);
  const evaluation::TableRows csv =
      BuildRows(start, 0, 4, berlin, Dot24(), RowText::kCsv, longitude);
  ASSERT_EQ(with.rows.size(), 4u);
  ASSERT_EQ(csv.rows.size(), 4u);
  const std::int32_t offsets[] = {3600, 3600, 7200, 7200};
  const std::int64_t firstDay = solar_reference::UnixDay(2026, 3, 27);
  for (std::size_t k = 0; k < 4; ++k) {
    const long double ut = solar_reference::ReferenceTransit(firstDay + static_cast<int>(k), 13.4L);
    const long double clock = solar_reference::ClockSeconds(ut, offsets[k]);
    const auto s = static_cast<std::int32_t>(std::llround(clock));
    const evaluation::ClockTime expected{s / 3600, s / 60 % 60, s % 60};
    ASSERT_TRUE(with.rows[k].solarNoon) << k;
    EXPECT_EQ(*with.rows[k].solarNoon, expected) << k << " " << evaluation::ClockText(expected);
    EXPECT_EQ(with.rows[k].solarNoon->hour, k < 2 ? 12 : 13) << k;
    EXPECT_EQ(with.rows[k].text.substr(0, without.rows[k].text.size()), without.rows[k].text);
    EXPECT_EQ(with.rows[k].text.substr(with.rows[k].text.size() - 10),
              "  " + evaluation::ClockText(expected));
    const std::vector<std::string> fields = Fields(csv.rows[k].text);
    ASSERT_EQ(fields.size(), 6u) << csv.rows[k].text;
    EXPECT_EQ(fields[5], evaluation::ClockText(expected));
    EXPECT_EQ(with.rows[k].jd, without.rows[k].jd);
  }
  const std::string file = evaluation::CsvFile(csv.rows, true);
  EXPECT_EQ(file.substr(0, file.find('\n')),
            "local_time,jd,equation_of_time_min,equation_of_time_s,zone_hours,solar_noon");
  const std::string plain = evaluation::CsvFile(csv.rows, false);
  EXPECT_EQ(plain.substr(0, plain.find('\n')), std::string(evaluation::kCsvHeader));
}

}  // namespace
