#include "evaluation/solar_time.hpp"

#include <cmath>

#include "astro/civil_calendar.hpp"
#include "astro/constants.hpp"
#include "astro/equation_of_time.hpp"
#include "platform/conversions.hpp"
#include "platform/text_to_number.hpp"

namespace evaluation {
namespace {

using platform::Error;
using platform::Result;

constexpr std::int64_t kDay = 86400;
constexpr double kUnixEpochJD = astro::kUnixEpochJd;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Two digits below 60, as minutes or seconds of arc.
std::optional<int> Sexagesimal(std::string_view two) {
  if (two.size() != 2 || !IsDigit(two[0]) || !IsDigit(two[1])) return std::nullopt;
  const int value = (two[0] - '0') * 10 + (two[1] - '0');
  if (value >= 60) return std::nullopt;
  return value;
}

// An unsigned magnitude: a decimal with `separator` or ".", or d:mm[:ss].
std::optional<double> Magnitude(std::string_view text, char separator) {
  if (text.empty()) return std::nullopt;
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    // Digits and at most one point: the sign and the exponent that ParseFloat
    // also takes are no part of a longitude's number.
    bool digit = false;
    for (char c : text) {
      if (IsDigit(c)) {
        digit = true;
      } else if (c != separator && c != '.') {
        return std::nullopt;
      }
    }
    if (!digit) return std::nullopt;
    Result<double> value = platform::ParseFloat(text, separator);
    if (!value && separator != '.') value = platform::ParseFloat(text, '.');
    if (!value) return std::nullopt;
    return *value;
  }
  const std::string_view degrees = text.substr(0, colon);
  if (degrees.empty() || degrees.size() > 3) return std::nullopt;
  int d = 0;
  for (char c : degrees) {
    if (!IsDigit(c)) return std::nullopt;
    d = d * 10 + (c - '0');
  }
  const std::string_view rest = text.substr(colon + 1);
  const std::optional<int> minutes = Sexagesimal(rest.substr(0, 2));
  if (!minutes) return std::nullopt;
  int seconds = 0;
  if (rest.size() != 2) {
    if (rest.size() != 5 || rest[2] != ':') return std::nullopt;
    const std::optional<int> s = Sexagesimal(rest.substr(3));
    if (!s) return std::nullopt;
    seconds = *s;
  }
  // In whole seconds of arc first, so that 71:03:36 is 255816" / 3600 exactly rounded.
  return static_cast<double>(d * 3600 + *minutes * 60 + seconds) / 3600.0;
}

// The local clock of `ut` at `offset`: the day number since 1970-01-01 and
// the time of day.
struct Clock {
  std::int64_t day;
  ClockTime time;
};
Clock ClockOf(std::int64_t utSeconds, Offset offset) {
  const std::int64_t local = utSeconds + offset.seconds;
  const std::int64_t day = astro::civil::FloorDiv(local, kDay);
  const std::int64_t ofDay = local - day * kDay;
  return {day, ClockTime{static_cast<std::int32_t>(ofDay / 3600),
                         static_cast<std::int32_t>(ofDay / 60 % 60),
                         static_cast<std::int32_t>(ofDay % 60)}};
}

// The transit of `longitude` in UT seconds since 1970, on the mean solar day
// that is day `day` since 1970 at that longitude.
double Transit(std::int64_t day, double longitude) {
  const double mean = static_cast<double>(day * kDay + kDay / 2) - longitude * 240.0;
  double ut = mean;
  // E moves by at most 30 s a day, 0.0003 s per second: each step shrinks
  // the change more than a thousandfold, so two or three steps suffice.
  for (int step = 0; step < 10; ++step) {
    const double jd = kUnixEpochJD + ut / static_cast<double>(kDay);
    const double next = mean - astro::EquationOfTime(jd) * 60.0;
    const bool settled = std::fabs(next - ut) < 1e-3;
    ut = next;
    if (settled) break;
  }
  return ut;
}

}  // namespace

Result<double> ParseLongitude(std::string_view text, char decimalSeparator) {
  const Error bad(platform::MessageId::kNotALongitude, {platform::QuotedText(text)});
  std::string_view rest = Trimmed(text);
  int sign = 1;
  bool signed_ = false;
  if (!rest.empty() && (rest.front() == '-' || rest.front() == '+')) {
    sign = rest.front() == '-' ? -1 : 1;
    signed_ = true;
    rest.remove_prefix(1);
  }
  if (!rest.empty()) {
    const char last = rest.back();
    if (last == 'E' || last == 'e' || last == 'W' || last == 'w') {
      if (signed_) return bad;
      sign = last == 'W' || last == 'w' ? -1 : 1;
      rest.remove_suffix(1);
      while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    }
  }
  const std::optional<double> magnitude = Magnitude(rest, decimalSeparator);
  if (!magnitude || !(*magnitude <= 180.0)) return bad;
  return *magnitude == 0.0 ? 0.0 : sign * *magnitude;
}

std::string ClockText(ClockTime time) {
  using platform::FormatInt2;
  return FormatInt2(time.hour) + ":" + FormatInt2(time.minute) + ":" + FormatInt2(time.second);
}

platform::Result<std::optional<SolarNoon>> SolarNoonOn(std::int32_t year, std::int32_t month,
                                                       std::int32_t day, double longitude,
                                                       const OffsetAtInstant& offsetAt) {
  namespace civil = astro::civil;
  const std::int64_t date =
      civil::DaysFromCivil(civil::CalendarOfDate(year, month, day), year, month, day);
  // The date's own mean solar day first, then the ones either side of it.
  for (const std::int64_t shift : {0, -1, 1}) {
    const double ut = Transit(date + shift, longitude);
    const auto whole = static_cast<std::int64_t>(std::floor(ut + 0.5));
    const platform::Result<Offset> offset = offsetAt(Instant{whole});
    if (!offset) return offset.error();
    const Clock clock = ClockOf(whole, *offset);
    if (clock.day == date) return std::optional<SolarNoon>(SolarNoon{ut, *offset, clock.time});
  }
  return std::optional<SolarNoon>();
}

ClockTime SundialTime(Instant ut, double equationOfTime, double longitude) {
  const std::int64_t ofDay = ut.unixSeconds - astro::civil::FloorDiv(ut.unixSeconds, kDay) * kDay;
  double apparent = std::fmod(static_cast<double>(ofDay) + longitude * 240.0 + equationOfTime * 60.0,
                              static_cast<double>(kDay));
  if (apparent < 0) apparent += kDay;
  // 86399.5 and above round to 86400, which the clock reads as 00:00:00.
  const auto seconds = static_cast<std::int64_t>(std::floor(apparent + 0.5));
  return ClockOf(seconds, Offset{}).time;
}

}  // namespace evaluation
