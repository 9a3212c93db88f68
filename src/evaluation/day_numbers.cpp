#include "evaluation/day_numbers.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "astro/civil_calendar.hpp"
#include "astro/constants.hpp"
#include "platform/text_to_number.hpp"

namespace evaluation {
namespace {

using platform::Error;
using platform::MessageId;
using platform::Result;

constexpr std::int64_t kDay = 86400;
using astro::kUnixEpochJdNoon;
using astro::kUnixEpochMjd;

// Far beyond the entry's years either way (they lie within 12.4 million days
// of 1970), and well inside what 64-bit seconds hold.
constexpr double kLargestDayCount = 1e8;

// The messages name the years as numbers of their own.
static_assert(kFirstEntryYear == -32768 && kLastEntryYear == 32767);

// Whether `text` is a well-formed decimal too large for a double ("1e5000",
// a 400-digit number): a count beyond the years a date can hold, as 1e300
// is, rather than a text that is no number.
bool IsBeyondADouble(std::string_view text, char decimalSeparator) {
  std::string number(text);
  std::erase(number, ' ');
  std::replace(number.begin(), number.end(), decimalSeparator, '.');
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.erase(0, 1);
  double value = 0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = std::from_chars(number.data(), end, value);
  // Out of range one way or the other; too small only with a negative exponent.
  return error == std::errc::result_out_of_range && stop == end &&
         number.find("e-") == std::string::npos && number.find("E-") == std::string::npos;
}


}  // namespace

Result<Instant> InstantOfDayNumber(double days, DayNumberKind kind) {
  const bool jd = kind == DayNumberKind::kJd;
  if (!std::isfinite(days)) return Error(jd ? MessageId::kJdNotANumber : MessageId::kMjdNotANumber);
  const double origin =
      jd ? astro::kUnixEpochJd : static_cast<double>(astro::kUnixEpochMjd);
  if (!(std::fabs(days - origin) < kLargestDayCount)) {
    return Error(jd ? MessageId::kJdBeyondTheYears : MessageId::kMjdBeyondTheYears);
  }
  // floor and the difference are exact for every double in range, so the
  // only rounding is that of the fraction's product with 86400 (an error
  // below 1e-11 s), then the one to whole seconds.
  const double whole = std::floor(days);
  const double fraction = days - whole;
  const auto wholeDays = static_cast<std::int64_t>(whole);
  const auto seconds = static_cast<std::int64_t>(std::floor(fraction * kDay + 0.5));
  if (kind == DayNumberKind::kJd) {
    // A JD's whole number begins at noon.
    return Instant{(wholeDays - kUnixEpochJdNoon) * kDay + kDay / 2 + seconds};
  }
  return Instant{(wholeDays - kUnixEpochMjd) * kDay + seconds};
}

Result<LocalMoment> LocalMomentOf(Instant instant, const ZoneRules& rules) {
  namespace civil = astro::civil;
  const Result<std::int32_t> offsetAt = rules.OffsetAt(instant.unixSeconds);
  if (!offsetAt) return offsetAt.error();
  const std::int32_t offset = *offsetAt;
  const std::int64_t local = instant.unixSeconds + offset;
  const std::int64_t days = civil::FloorDiv(local, kDay);
  const std::int64_t ofDay = local - days * kDay;
  const civil::Date date = civil::CivilFromDays(civil::CalendarOfDay(days), days);
  if (date.year < kFirstEntryYear || date.year > kLastEntryYear) {
    return Error(MessageId::kLocalDateBeyondTheYears);
  }
  LocalMoment m;
  m.local = LocalTime{static_cast<std::int32_t>(date.year), date.month, date.day,
                      static_cast<std::int32_t>(ofDay / 3600),
                      static_cast<std::int32_t>(ofDay / 60 % 60),
                      static_cast<std::int32_t>(ofDay % 60)};
  m.offset = Offset{offset};
  m.instant = instant;
  return m;
}

Result<LocalMoment> LocalMomentOfText(std::string_view text, DayNumberKind kind,
                                      char decimalSeparator, const ZoneRules& rules) {
  Result<double> number = platform::ParseFloat(text, decimalSeparator);
  if (!number && decimalSeparator != '.') number = platform::ParseFloat(text, '.');
  const std::string quoted = platform::QuotedText(text);
  if (!number && IsBeyondADouble(text, decimalSeparator)) {
    return Error(MessageId::kTextBeyondTheYears, {quoted});
  }
  if (!number) {
    // The example is written as the user is asked to type it, with the locale's separator.
    std::string example = kind == DayNumberKind::kJd ? "2460384.91666667" : "60384.4166666667";
    std::replace(example.begin(), example.end(), '.', decimalSeparator);
    return Error(kind == DayNumberKind::kJd ? MessageId::kNotAJulianDay : MessageId::kNotAnMjd,
                 {quoted, example});
  }
  const Result<Instant> instant = InstantOfDayNumber(*number, kind);
  const Result<LocalMoment> moment =
      instant ? LocalMomentOf(*instant, rules) : Result<LocalMoment>(instant.error());
  if (!moment) return Error(MessageId::kTextBeyondTheYears, {quoted});
  return moment;
}

}  // namespace evaluation
