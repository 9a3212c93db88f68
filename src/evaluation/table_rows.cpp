#include "evaluation/table_rows.hpp"

#include <array>
#include <cmath>
#include <charconv>
#include <utility>

#include "astro/calendar.hpp"
#include "astro/equation_of_time.hpp"
#include "evaluation/texts.hpp"
#include "platform/conversions.hpp"

namespace evaluation {
namespace {

// The shortest text that reads back to the same double, with ".".
std::string RoundTripText(double value) {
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
  return {[offset](const LocalDateTime&) { return offset; }, [offset](Instant) { return offset; }};
}

platform::Result<ZoneRule> SnapshotRule(const ZoneRules& rules, platform::DateTimeValue first,
                                        platform::DateTimeValue last) {
  // Local date values (days since 1899-12-30) to local seconds since 1970.
  const auto seconds = [](platform::DateTimeValue value) {
    constexpr double kUnixEpochDateValue = 25569.0;  // 1970-01-01
    return static_cast<std::int64_t>(std::floor((value - kUnixEpochDateValue) * 86400));
  };
  platform::Result<std::shared_ptr<const ZoneRules>> snapshot =
      SnapshotRules(rules, seconds(first), seconds(last));
  if (!snapshot) return snapshot.error();
  const std::shared_ptr<const ZoneRules> copy = *std::move(snapshot);
  return ZoneRule{[copy](const LocalDateTime& l) {
                    return ResolvedOffset(*copy, LocalTime{l.year, l.month, l.day, l.hour,
                                                           l.minute, l.second});
                  },
                  [copy](Instant at) -> platform::Result<Offset> {
                    const platform::Result<std::int32_t> offset = copy->OffsetAt(at.unixSeconds);
                    if (!offset) return offset.error();
                    return Offset{*offset};
                  }};
}

namespace {

platform::Result<TableRowValues> Evaluate(std::int64_t index, platform::DateTimeValue moment,
                                          const ZoneRule& zone,
                                          const platform::LocaleSettings& locale, RowText text,
                                          std::optional<double> longitude) {
  const platform::Result<platform::DateTimeParts> local = platform::DecodeDateTime(moment);
  if (!local) return local.error();  // past 9999-12-31
  TableRowValues row;
  row.index = index;
  row.moment = moment;
  row.local = *local;
  const LocalDateTime& l = row.local;
  const platform::Result<Offset> offset = zone.atLocal(l);
  if (!offset) return offset.error();
  row.zone = *offset;
  row.jd = astro::DateTimeToJD(l.year, l.month, l.day, l.hour, l.minute, l.second,
                               row.zone.Hours());
  const SolarValues solar = SolarValuesAt(row.jd);
  row.equationOfTime = solar.equationOfTime;
  row.declination = solar.declination;
  if (longitude) {
    row.longitude = longitude;
    const platform::Result<std::optional<SolarNoon>> noon =
        SolarNoonOn(l.year, l.month, l.day, *longitude, zone.atInstant);
    if (!noon) return noon.error();
    if (*noon) row.solarNoon = (*noon)->clock;
  }
  switch (text) {
    case RowText::kNone:
      break;
    case RowText::kTable:
      row.text = longitude ? TableRow(moment, row.equationOfTime, row.solarNoon, locale)
                           : TableRow(moment, row.equationOfTime, locale);
      break;
    case RowText::kCsv:
      row.text = CsvRow(row);
      break;
  }
  return row;
}

TableRows Build(platform::DateTimeValue start, std::int64_t firstIndex, std::int64_t count,
                const ZoneRule& zone, const platform::LocaleSettings& locale, RowText text,
                std::optional<double> longitude) {
  TableRows result;
  if (count <= 0) return result;
  result.rows.reserve(static_cast<std::size_t>(count));
  for (std::int64_t k = firstIndex; k < firstIndex + count; ++k) {
    platform::Result<TableRowValues> row =
        Evaluate(k, start + static_cast<double>(k), zone, locale, text, longitude);
    if (!row) {
      result.error = row.error();
      break;
    }
    result.rows.push_back(*std::move(row));
  }
  return result;
}

}  // namespace

platform::Result<TableRowValues> EvaluateRow(std::int64_t index, platform::DateTimeValue moment,
                                             const ZoneRule& zone,
                                             const platform::LocaleSettings& locale,
                                             RowText text) {
  return Evaluate(index, moment, zone, locale, text, std::nullopt);
}

platform::Result<TableRowValues> EvaluateRow(std::int64_t index, platform::DateTimeValue moment,
                                             const ZoneRule& zone,
                                             const platform::LocaleSettings& locale, RowText text,
                                             double longitude) {
  return Evaluate(index, moment, zone, locale, text, longitude);
}

TableRows BuildRows(platform::DateTimeValue start, std::int64_t firstIndex, std::int64_t count,
                    const ZoneRule& zone, const platform::LocaleSettings& locale, RowText text) {
  return Build(start, firstIndex, count, zone, locale, text, std::nullopt);
}

TableRows BuildRows(platform::DateTimeValue start, std::int64_t firstIndex, std::int64_t count,
                    const ZoneRule& zone, const platform::LocaleSettings& locale, RowText text,
                    double longitude) {
  return Build(start, firstIndex, count, zone, locale, text, longitude);
}

std::string CsvRow(const TableRowValues& row) {
  const LocalDateTime& l = row.local;
  using platform::FormatInt2;
  return platform::ZeroPadded(l.year, 4) + "-" + FormatInt2(l.month) + "-" + FormatInt2(l.day) +
         "T" + FormatInt2(l.hour) + ":" + FormatInt2(l.minute) + ":" + FormatInt2(l.second) + "," +
         RoundTripText(row.jd) + "," + RoundTripText(row.equationOfTime) + "," +
         RoundTripText(row.equationOfTime * 60.0) + "," + RoundTripText(row.zone.Hours()) +
         (row.longitude ? "," + (row.solarNoon ? ClockText(*row.solarNoon) : std::string()) : "");
}

}  // namespace evaluation
