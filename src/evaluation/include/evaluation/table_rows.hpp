#pragma once
// The rows of the daily table, made in one place for the window and the
// command-line program: per row its local date and time, the zone offset it
// is read in, its Julian Day, its equation of time and the Sun's declination
// (one evaluation of the Sun gives both), and its text. No Qt, no state: the
// window computes its batches of rows with this on a thread pool, the command
// line in one loop, and both give the same rows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/solar_time.hpp"
#include "evaluation/time.hpp"
#include "platform/error.hpp"
#include "platform/locale_settings.hpp"

namespace evaluation {

// ---------------------------------------------------------------------------
// One Julian Day

// The equation of time and the Sun's apparent declination of one Julian Day
// (UT used as given, like every value of the core), from one evaluation of the
// Sun's apparent position: `equationOfTime` is astro::EquationOfTime(jd) to
// the bit, `declination` the declination of the same position turned
// equatorial with the true obliquity (Meeus, chapters 13, 25 and 28).
struct SolarValues {
  double equationOfTime = 0.0;  // apparent minus mean solar time, minutes of time
  double declination = 0.0;     // degrees, -90..+90
};
SolarValues SolarValuesAt(double jd);

// ---------------------------------------------------------------------------
// The zone of each row

// The zone a row is read in: the offset from UT (local = UT + offset) that
// holds at the row's local date and time, and the offset in force at an
// instant, which a row's solar noon is read with -- the rule the one-day
// result uses, so that a table's solar noon is the same day's `at`. A zone
// with summer time gives each day its own offset; BuildRows asks `atLocal`
// once per row, with that row's local date and time.
//
// The window builds the rows of one batch on several threads at once, each
// with a copy of the rule: both functions must be safe to call concurrently
// (pure functions of their argument, or reading only state that nothing
// changes while a batch is built). Either may give a platform::Error: its
// row then fails like any other (see TableRows::error). The offsets are used
// as they are (no range check here; the zone box and --zone check theirs
// with ParseZone).
struct ZoneRule {
  std::function<platform::Result<Offset>(const LocalTime& local)> atLocal;
  OffsetAtInstant atInstant;
};

// The rule of one fixed offset for every row and instant.
ZoneRule FixedZone(Offset offset);

// The rule of a zone with rules, from one copy of `rules`' offsets for the
// rows whose local times lie in [first, last] (SnapshotRules): each
// row's offset as Resolve reads its local time (a row in a change is read
// with the offset before it), and the offset at each instant near them.
// Safe to call from several threads at once, and never gives an Error; the
// Error is `rules`' when they give no offset for the span (SnapshotRules).
platform::Result<ZoneRule> SnapshotRule(const ZoneRules& rules, const LocalTime& first,
                                        const LocalTime& last);

// ---------------------------------------------------------------------------
// The rows

// Row `k`'s local date and time in the table from `start`: the same clock
// time on the day `k` days after start's, dates in the Gregorian calendar (a
// table's rows lie in 1899-12-30 .. 9999-12-31).
LocalTime TableDay(const LocalTime& start, std::int64_t k);

// What each row's `text` holds.
enum class RowText {
  kNone,   // no text: the numbers alone
  kTable,  // the table's row: TableRow(DateValueOf(local), equationOfTime, locale)
  kCsv,    // the comma-separated row: CsvRow(row)
};

struct TableRowValues {
  std::int64_t index = 0;               // the row's number in its table, from 0
  LocalTime local;                      // its local date and time (TableDay)
  Offset zone{};                        // the offset the zone rule gave
  double jd = 0.0;                      // Julian Day (UT) of `local` read in `zone`
  double equationOfTime = 0.0;          // minutes of time, astro::EquationOfTime(jd)
  double declination = 0.0;             // the Sun's apparent declination, degrees
  std::string text;                     // as asked for by RowText; empty for kNone
  // With a longitude only (degrees east): the local clock time of the day's
  // solar noon there, read with the offset the zone rule gives at its
  // instant; nothing on a date whose clock no transit falls on.
  std::optional<double> longitude;
  std::optional<ClockTime> solarNoon;
};

// The values of one row on their own: `index` and `local` as given, the rest
// computed (the rule's offset, the JD by JdOf to the whole second,
// SolarValuesAt(jd)), and the text asked for; else the Error kDateDecode
// ("Invalid argument to date decode") for a local time no date value holds
// (DateValueOf: past 9999-12-31), or the zone rule's.
platform::Result<TableRowValues> EvaluateRow(std::int64_t index, const LocalTime& local,
                                             const ZoneRule& zone,
                                             const platform::LocaleSettings& locale,
                                             RowText text = RowText::kTable);

// A run of consecutive rows: those that were made, in order, and the error of
// the first row that failed, if one did (no row after it is made).
struct TableRows {
  std::vector<TableRowValues> rows;
  std::optional<platform::Error> error;
};

// Rows firstIndex .. firstIndex + count - 1 of the table that starts at the
// local date and time `start`: row k stands at TableDay(start, k), the same
// clock time on each following calendar day, and is EvaluateRow(k,
// TableDay(start, k), ...).
// Rows are independent of one another, so any slice of a table can be built
// on its own (on any thread) and gives the rows a single loop over the whole
// table gives. A count of 0 or less makes no row. The first row that fails
// (EvaluateRow's Error) ends the run and is kept in `error`.
TableRows BuildRows(const LocalTime& start, std::int64_t firstIndex, std::int64_t count,
                    const ZoneRule& zone, const platform::LocaleSettings& locale,
                    RowText text = RowText::kTable);

// The same with each row's solar noon at `longitude` (degrees east, as
// ParseLongitude gives it): the row's `longitude` and `solarNoon` are set and
// its text ends in the solar-noon field (TableRow with a solar noon,
// CsvRow): SolarNoonOn of the row's local date with the rule's offset at
// each instant, so in a zone with summer time the summer rows show their
// noon an hour later, and a date no transit falls on has none.
platform::Result<TableRowValues> EvaluateRow(std::int64_t index, const LocalTime& local,
                                             const ZoneRule& zone,
                                             const platform::LocaleSettings& locale, RowText text,
                                             double longitude);
TableRows BuildRows(const LocalTime& start, std::int64_t firstIndex, std::int64_t count,
                    const ZoneRule& zone, const platform::LocaleSettings& locale, RowText text,
                    double longitude);

// ---------------------------------------------------------------------------
// Comma-separated values for spreadsheets: a header row, then per day the
// local ISO 8601 date-time, the JD, the equation of time in minutes and in
// seconds, and the zone offset the row was read in (hours east of Greenwich),
// each number in the shortest text that reads back to the same double, always
// with "." (the locale's separator would clash with the comma).

inline constexpr std::string_view kCsvHeader =
    "local_time,jd,equation_of_time_min,equation_of_time_s,zone_hours";
// With a longitude, one more column: the day's solar noon as HH:MM:SS on the
// local clock (empty on a date no transit falls on).
inline constexpr std::string_view kCsvHeaderWithSolarNoon =
    "local_time,jd,equation_of_time_min,equation_of_time_s,zone_hours,solar_noon";
// The row's fields, and its solar noon as the last when it has a longitude.
std::string CsvRow(const TableRowValues& row);

}  // namespace evaluation
