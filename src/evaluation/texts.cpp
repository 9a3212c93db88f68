#include "evaluation/texts.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "astro/calendar.hpp"
#include "astro/civil_calendar.hpp"
#include "astro/equation_of_time.hpp"
#include "astro/precision.hpp"
#include "platform/conversions.hpp"
#include "platform/date_time.hpp"

namespace evaluation {
namespace {

using platform::Error;
using platform::MessageId;
using platform::Result;

// Beyond this many minutes the value is no equation of time (those stay
// within a day); below it |E| x 60000 fits a 64-bit count with room to spare.
constexpr double kLargestShownMinutes = 1e12;

// "<whole><sep><ddd>" of a non-negative count of thousandths.
std::string Thousandths(std::int64_t count, char separator) {
  return platform::IntToStr(count / 1000) + separator + platform::ZeroPadded(count % 1000, 3);
}

}  // namespace

std::string DayNumberText(double days, const platform::LocaleSettings& locale) {
  return platform::FloatToStr(days, locale);
}

std::string EquationOfTimeText(double minutes, const platform::LocaleSettings& locale) {
  if (!(std::fabs(minutes) < kLargestShownMinutes)) return platform::FloatToStr(minutes, locale);
  // 60000 = 2^5 x 1875 and 1875 needs 11 bits, so |E| x 60000 needs at most
  // 53 + 11 significant bits: the product is exact in the 64-bit mantissa of
  // the extended format, and roundl (half away from zero) rounds the exact value.
  const astro::extended scaled = std::fabs(static_cast<astro::extended>(minutes)) * 60000.0L;
  const auto count = static_cast<std::int64_t>(std::roundl(scaled));  // thousandths of a second
  const std::string sign = minutes < 0 && count != 0 ? "-" : "";
  return platform::FormatFixed3(minutes, locale) + " = " + sign +
         platform::IntToStr(count / 60000) + "m " +
         Thousandths(count % 60000, locale.decimalSeparator) + "s";
}

std::string UtLabelText(const CalendarMoment& ut) {
  using platform::FormatInt2;
  return "UT = " + FormatInt2(ut.hour) + ":" + FormatInt2(ut.minute) + ":" +
         FormatInt2(ut.second) + "  " + platform::IntToStr(ut.year) + "." + FormatInt2(ut.month) +
         "." + FormatInt2(ut.day);
}

ResultTexts TextsOf(const Evaluation& evaluation, const platform::LocaleSettings& locale) {
  return ResultTexts{DayNumberText(evaluation.jd, locale), DayNumberText(evaluation.mjd, locale),
                     EquationOfTimeText(evaluation.equationOfTime, locale),
                     UtLabelText(evaluation.ut)};
}

Result<LocalTime> TableStart(const LocalTime& local) {
  const std::optional<int> length = astro::civil::DaysInMonth(
      astro::civil::Calendar::Gregorian, local.year, local.month);
  if (local.year < 1 || local.year > 9999 || !length || local.day < 1 || local.day > *length) {
    return Error(MessageId::kDateEncode);
  }
  if (local.hour < 0 || local.hour > 23 || local.minute < 0 || local.minute > 59 ||
      local.second < 0 || local.second > 59) {
    return Error(MessageId::kTimeEncode);
  }
  return local;
}

std::optional<platform::DateTimeValue> DateValueOf(const LocalTime& local) {
  namespace civil = astro::civil;
  constexpr std::int64_t kFirstValueDay = civil::DaysFromCivil(1899, 12, 30);  // value 0
  if (!TableStart(local)) return std::nullopt;
  const std::int64_t days = civil::DaysFromCivil(local.year, local.month, local.day);
  // Before day 0 the value counts its time of day backwards; no row stands there.
  if (days < kFirstValueDay) return std::nullopt;
  // The time of day as the runtime's date value holds it: whole milliseconds
  // over those of a day.
  const std::int64_t ms = (local.hour * 3600LL + local.minute * 60LL + local.second) * 1000;
  return static_cast<double>(days - kFirstValueDay) + static_cast<double>(ms) / 86'400'000.0;
}

std::string EquationOfTimeField(double minutes, const platform::LocaleSettings& locale) {
  // The fraction of a minute and its parts are carried in extended precision;
  // only the equation of time itself is a double.
  const astro::extended magnitude = std::fabs(static_cast<astro::extended>(minutes));
  const astro::extended wholeMinutes = std::trunc(magnitude);
  const astro::extended inSeconds = (magnitude - wholeMinutes) * 60.0L;
  const auto seconds = static_cast<std::int64_t>(inSeconds);
  const auto thousandths = static_cast<std::int64_t>((inSeconds - seconds) * 1000.0L);

  std::string field = minutes < 0 ? "-" : "";
  field += platform::ZeroPadded(static_cast<std::int64_t>(wholeMinutes), 2);
  field += ' ';
  field += platform::ZeroPadded(seconds, 2);
  field += locale.decimalSeparator;
  field += platform::ZeroPadded(thousandths, 3);
  return field;
}

std::string TableDateText(platform::DateTimeValue moment, const platform::LocaleSettings& locale) {
  platform::LocaleSettings wide = locale;
  wide.shortDateFormat = platform::WithFourDigitYear(locale.shortDateFormat);
  return platform::DateToStr(moment, wide).value();  // a table's moment: within the years
}

std::string TableRow(platform::DateTimeValue moment, double equationOfTime,
                     const platform::LocaleSettings& locale) {
  const std::string time = platform::TimeToStr(moment, locale).value();  // within the years
  const std::string date = TableDateText(moment, locale);
  const std::string field = EquationOfTimeField(equationOfTime, locale);
  // Built at its exact size: a table keeps a million of these, and the spare
  // capacity that appending leaves would cost a third of a row's memory.
  std::string row;
  row.reserve(time.size() + 4 + date.size() + 5 + field.size());
  row.append(time).append("    ").append(date).append("     ").append(field);
  return row;
}

std::string TableRow(platform::DateTimeValue moment, double equationOfTime,
                     const std::optional<ClockTime>& solarNoon,
                     const platform::LocaleSettings& locale) {
  // The equation-of-time field starts where its head does; padded to the
  // head's width, the solar noon stands under its own head too.
  constexpr std::size_t kFieldHead = std::string_view("Kestrovalunde, Min Sec").size();
  const std::string field = EquationOfTimeField(equationOfTime, locale);
  std::string row = TableRow(moment, equationOfTime, locale);
  if (field.size() < kFieldHead) row.append(kFieldHead - field.size(), ' ');
  row.append("  ").append(solarNoon ? ClockText(*solarNoon) : std::string("--:--:--"));
  return row;
}

std::string JoinLines(const std::vector<std::string>& lines, std::string_view end) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + end.size();
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    bytes += line;
    bytes += end;
  }
  return bytes;
}

std::string CsvFile(const std::vector<TableRowValues>& rows) { return CsvFile(rows, false); }

std::string CsvFile(const std::vector<TableRowValues>& rows, bool withSolarNoon) {
  std::string bytes;
  bytes.reserve((rows.size() + 1) * 96);
  bytes.append(withSolarNoon ? kCsvHeaderWithSolarNoon : kCsvHeader).append(kCsvLineEnd);
  for (const TableRowValues& row : rows) bytes.append(CsvRow(row)).append(kCsvLineEnd);
  return bytes;
}

}  // namespace evaluation
