/*
 * Turns a table's start, row indices and a zone rule into finished rows: local time, offset,
 * Julian date, equation of time, declination and, when a longitude is given, solar noon. A zone
 * rule answers two questions, the offset of a local time and the offset at an instant, so a row
 * needs no other knowledge of zones. The row builders all end in one evaluator, which fills the
 * values first and writes the requested text last. A failure travels back as an error value.
 */
#include "evaluation/table_rows.hpp"

#include <array>
#include <charconv>
#include <utility>

#include "astro/civil_calendar.hpp"
#include "astro/equation_of_time.hpp"
#include "evaluation/moment.hpp"
#include "evaluation/texts.hpp"
#include "platform/conversions.hpp"

namespace evaluation {
namespace {

// The shortest text that reads back to the same double, with ".".
std::string RoundTripText(double value) {
  // The shortest round-trip form of a double takes at most 24 characters, so the buffer suffices
  // and the status goes unchecked. to_chars writes no terminating zero; res.ptr marks the end.
  std::array<char, 32> buf;
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return std::string(buf.data(), res.ptr);
}

}  // namespace

SolarValues SolarValuesAt(double jd) {
  const astro::EquationOfTimeAndDeclination both = astro::EquationOfTimeWithDeclination(jd);
  return {both.minutes, both.declination};
}

ZoneRule FixedZone(Offset offset) {
  return {[offset](const LocalTime&) { return offset; }, [offset](Instant) { return offset; }};
}

// Both functions share one copied snapshot, so the rule does not depend on the lifetime of
// `rules`. Rows must lie between `first` and `last`: past the copied spans the nearest one
// answers, without an error.
platform::Result<ZoneRule> SnapshotRule(const ZoneRules& rules, const LocalTime& first,
                                        const LocalTime& last) {
  platform::Result<std::shared_ptr<const ZoneRules>> snapshot =
      SnapshotRules(rules, first.Seconds(), last.Seconds());
  if (!snapshot) return snapshot.error();
  const std::shared_ptr<const ZoneRules> copy = *std::move(snapshot);
  // A local time that an offset change skips or repeats gets the offset in force before the
  // change.
  return ZoneRule{[copy](const LocalTime& l) { return ResolvedOffset(*copy, l); },
                  [copy](Instant at) -> platform::Result<Offset> {
                    const platform::Result<std::int32_t> offset = copy->OffsetAt(at.unixSeconds);
                    if (!offset) return offset.error();
                    return Offset{*offset};
                  }};
}

// Steps by calendar day and keeps the clock time, whatever the zone's offset does in between:
// 2024-02-28 06:00:00 with k = 2 gives 2024-03-01 06:00:00.
LocalTime TableDay(const LocalTime& start, std::int64_t k) {
  namespace civil = astro::civil;
  const civil::Date date =
      civil::CivilFromDays(civil::DaysFromCivil(start.year, start.month, start.day) + k);
  return {static_cast<std::int32_t>(date.year), date.month, date.day,
          start.hour, start.minute, start.second};
}

namespace {

platform::Result<TableRowValues> Evaluate(std::int64_t index, const LocalTime& local,
                                          const ZoneRule& zone,
                                          const platform::LocaleSettings& locale, RowText text,
                                          std::optional<double> longitude) {
  // The row's texts are written from its date value; a row none holds is not made.
  const std::optional<platform::DateTimeValue> value = DateValueOf(local);
  // This refuses invalid dates and those before 1899-12-30 for every kind of text, even where the
  // value itself goes unused.
  if (!value) return platform::Error(platform::MessageId::kDateDecode);
  TableRowValues row;
  row.index = index;
  row.local = local;
  const platform::Result<Offset> offset = zone.atLocal(local);
  if (!offset) return offset.error();
  row.zone = *offset;
  row.jd = JdOf({local, row.zone});
  const SolarValues solar = SolarValuesAt(row.jd);
  row.equationOfTime = solar.equationOfTime;
  row.declination = solar.declination;
  if (longitude) {
    row.longitude = longitude;
    const platform::Result<std::optional<SolarNoon>> noon =
        SolarNoonOn(local.year, local.month, local.day, *longitude, zone.atInstant);
    if (!noon) return noon.error();
    // With no transit on this local date the field stays empty while the longitude is set, which
    // the texts show as a blank column.
    if (*noon) row.solarNoon = (*noon)->clock;
  }
  // Must come after all values are set, since CsvRow reads them from the row.
  switch (text) {
    case RowText::kNone:
      break;
    case RowText::kTable:
      row.text = longitude ? TableRow(*value, row.equationOfTime, row.solarNoon, locale)
                           : TableRow(*value, row.equationOfTime, locale);
      break;
    case RowText::kCsv:
      row.text = CsvRow(row);
      break;
  }
  return row;
}

// Indices count from `start`, not from the block: firstIndex 1000 and count 500 give rows 1000 to
// 1499. On an error the rows already made are kept beside it.
TableRows Build(const LocalTime& start, std::int64_t firstIndex, std::int64_t count,
                const ZoneRule& zone, const platform::LocaleSettings& locale, RowText text,
                std::optional<double> longitude) {
  TableRows result;
  // Must precede the reserve, where a negative count would become a huge size.
  if (count <= 0) return result;
  result.rows.reserve(static_cast<std::size_t>(count));
  for (std::int64_t k = firstIndex; k < firstIndex + count; ++k) {
    platform::Result<TableRowValues> row =
        Evaluate(k, TableDay(start, k), zone, locale, text, longitude);
    if (!row) {
      result.error = row.error();
      break;
    }
    result.rows.push_back(*std::move(row));
  }
  return result;
}

}  // namespace

platform::Result<TableRowValues> EvaluateRow(std::int64_t index, const LocalTime& local,
                                             const ZoneRule& zone,
                                             const platform::LocaleSettings& locale,
                                             RowText text) {
  return Evaluate(index, local, zone, locale, text, std::nullopt);
}

platform::Result<TableRowValues> EvaluateRow(std::int64_t index, const LocalTime& local,
                                             const ZoneRule& zone,
                                             const platform::LocaleSettings& locale, RowText text,
                                             double longitude) {
  return Evaluate(index, local, zone, locale, text, longitude);
}

TableRows BuildRows(const LocalTime& start, std::int64_t firstIndex, std::int64_t count,
                    const ZoneRule& zone, const platform::LocaleSettings& locale, RowText text) {
  return Build(start, firstIndex, count, zone, locale, text, std::nullopt);
}

TableRows BuildRows(const LocalTime& start, std::int64_t firstIndex, std::int64_t count,
                    const ZoneRule& zone, const platform::LocaleSettings& locale, RowText text,
                    double longitude) {
  return Build(start, firstIndex, count, zone, locale, text, longitude);
}

// The last column depends on the row's longitude, so CsvFile's `withSolarNoon` has to agree with
// how the rows were built. An equation of time of -3.5 minutes is written as -3.5, then as -210
// seconds.
std::string CsvRow(const TableRowValues& row) {
  const LocalTime& l = row.local;
  using platform::FormatInt2;
  return platform::ZeroPadded(l.year, 4) + "-" + FormatInt2(l.month) + "-" + FormatInt2(l.day) +
         "T" + FormatInt2(l.hour) + ":" + FormatInt2(l.minute) + ":" + FormatInt2(l.second) + "," +
         RoundTripText(row.jd) + "," + RoundTripText(row.equationOfTime) + "," +
         RoundTripText(row.equationOfTime * 60.0) + "," + RoundTripText(row.zone.Hours()) +
         (row.longitude ? "," + (row.solarNoon ? ClockText(*row.solarNoon) : std::string()) : "");
}

}  // namespace evaluation
