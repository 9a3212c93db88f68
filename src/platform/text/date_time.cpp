#include "platform/date_time.hpp"

#include <cmath>
#include <optional>

#include "astro/civil_calendar.hpp"
#include "platform/conversions.hpp"

namespace platform {
namespace {

namespace civil = astro::civil;

constexpr std::int64_t kMsecPerDay = 86'400'000;
// Day numbers of 0001-01-01 and 9999-12-31 (day 0 is 1899-12-30).
constexpr std::int64_t kFirstDay = -693'593;
constexpr std::int64_t kLastDay = 2'958'465;

// Day 0 of the date-and-time value, 1899-12-30, counted from 1970-01-01.
constexpr std::int64_t kEpochDays = civil::DaysFromCivil(1899, 12, 30);

// Days of `month` of `year` in the proleptic Gregorian calendar; nothing for
// a month outside 1..12.
std::optional<int> DaysIn(std::int32_t year, std::uint16_t month) {
  return civil::DaysInMonth(civil::Calendar::Gregorian, year, month);
}

// value x 86400000 rounded to a whole number, ties away from zero, decided on
// the exact product. The product is held exactly as p + err (err from a fused
// multiply-add). Called only with |value| < 2^22, so |p| < 2^49: then
// |p| - trunc|p| is exact, and both it and 0.5 are whole multiples of ulp(p),
// which is at least 2 |err|. So err can only decide the case of a fraction of
// exactly one half.
std::int64_t RoundToMsec(double value) {
  const double k = static_cast<double>(kMsecPerDay);
  const double p = value * k;
  const double err = std::fma(value, k, -p);
  const double magnitude = std::fabs(p);
  const double awayFromZero = p < 0 ? -err : err;
  const double whole = std::trunc(magnitude);
  const double frac = magnitude - whole;
  std::int64_t result = static_cast<std::int64_t>(whole);
  if (frac > 0.5 || (frac == 0.5 && awayFromZero >= 0)) ++result;
  return p < 0 ? -result : result;
}

}  // namespace

Result<DateTimeValue> EncodeDate(std::int32_t year, std::uint16_t month, std::uint16_t day) {
  const std::optional<int> length = DaysIn(year, month);
  if (year < 1 || year > 9999 || !length || day < 1 || day > *length) {
    return Error(MessageId::kDateEncode);
  }
  return static_cast<double>(civil::DaysFromCivil(year, month, day) - kEpochDays);
}

Result<DateTimeValue> EncodeTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                                 std::uint16_t msec) {
  if (hour >= 24 || minute >= 60 || second >= 60 || msec >= 1000) {
    return Error(MessageId::kTimeEncode);
  }
  const std::int64_t ms = hour * 3'600'000LL + minute * 60'000LL + second * 1'000LL + msec;
  return static_cast<double>(ms) / static_cast<double>(kMsecPerDay);
}

Result<DateTimeParts> DecodeDateTime(DateTimeValue value) {
  // Outside this window no millisecond count can give a valid day; the test
  // also keeps NaN and huge values away from the integer conversions.
  if (!(value > static_cast<double>(kFirstDay - 1) && value < static_cast<double>(kLastDay + 1))) {
    return Error(MessageId::kDateDecode);
  }
  const std::int64_t msec = RoundToMsec(value);
  const std::int64_t day = msec / kMsecPerDay;  // toward zero: the integral part
  const std::int64_t msecOfDay = (msec < 0 ? -msec : msec) % kMsecPerDay;
  if (day < kFirstDay || day > kLastDay) return Error(MessageId::kDateDecode);
  const civil::Date date = civil::CivilFromDays(day + kEpochDays);
  DateTimeParts parts{};
  parts.year = static_cast<std::int32_t>(date.year);
  parts.month = static_cast<std::uint16_t>(date.month);
  parts.day = static_cast<std::uint16_t>(date.day);
  parts.hour = static_cast<std::uint16_t>(msecOfDay / 3'600'000);
  parts.minute = static_cast<std::uint16_t>(msecOfDay / 60'000 % 60);
  parts.second = static_cast<std::uint16_t>(msecOfDay / 1'000 % 60);
  parts.msec = static_cast<std::uint16_t>(msecOfDay % 1'000);
  return parts;
}

namespace {

// The date of `p` in the locale's short date form.
std::string DateText(const DateTimeParts& p, const LocaleSettings& locale) {
  const std::string& format = locale.shortDateFormat;
  std::string out;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == 'd' || c == 'm' || c == 'y') {
      std::size_t run = 1;
      while (i + run < format.size() && format[i + run] == c) ++run;
      i += run;
      if (c == 'd') out += ZeroPadded(p.day, run >= 2 ? 2 : 1);
      if (c == 'm') out += ZeroPadded(p.month, run >= 2 ? 2 : 1);
      if (c == 'y') {
        if (run <= 2) {
          out += ZeroPadded(p.year % 100u, 2);
        } else {
          out += ZeroPadded(p.year, 4);
        }
      }
    } else if (c == '\'' || c == '"') {
      const std::size_t close = format.find(c, i + 1);
      const std::size_t end = close == std::string::npos ? format.size() : close;
      out.append(format, i + 1, end - i - 1);
      i = close == std::string::npos ? end : end + 1;
    } else {
      out.push_back(c == '/' ? locale.dateSeparator : c);
      ++i;
    }
  }
  return out;
}

// The time of day of `p` in the locale's long time form.
std::string TimeText(const DateTimeParts& p, const LocaleSettings& locale) {
  unsigned hour = p.hour;
  const std::string* designator = nullptr;
  if (!locale.clock24) {
    designator = hour < 12 ? &locale.amDesignator : &locale.pmDesignator;
    hour %= 12;
    if (hour == 0) hour = 12;
    if (designator->empty()) designator = nullptr;
  }
  std::string out;
  if (designator != nullptr && locale.designatorBefore) {
    out += *designator;
    out.push_back(' ');
  }
  out += ZeroPadded(hour, locale.hourLeadingZero ? 2 : 1);
  out.push_back(locale.timeSeparator);
  out += ZeroPadded(p.minute, 2);
  out.push_back(locale.timeSeparator);
  out += ZeroPadded(p.second, 2);
  if (designator != nullptr && !locale.designatorBefore) {
    out.push_back(' ');
    out += *designator;
  }
  return out;
}

}  // namespace

Result<std::string> DateToStr(DateTimeValue value, const LocaleSettings& locale) {
  const Result<DateTimeParts> parts = DecodeDateTime(value);
  if (!parts) return parts.error();
  return DateText(*parts, locale);
}

Result<std::string> TimeToStr(DateTimeValue value, const LocaleSettings& locale) {
  const Result<DateTimeParts> parts = DecodeDateTime(value);
  if (!parts) return parts.error();
  return TimeText(*parts, locale);
}

std::string WithFourDigitYear(const std::string& shortDateFormat) {
  std::string out;
  std::size_t i = 0;
  while (i < shortDateFormat.size()) {
    const char c = shortDateFormat[i];
    if (c == '\'' || c == '"') {  // quoted text, read as DateToStr reads it
      const std::size_t close = shortDateFormat.find(c, i + 1);
      const std::size_t end = close == std::string::npos ? shortDateFormat.size() : close + 1;
      out.append(shortDateFormat, i, end - i);
      i = end;
    } else if (c == 'y') {
      std::size_t run = 1;
      while (i + run < shortDateFormat.size() && shortDateFormat[i + run] == 'y') ++run;
      out.append(run <= 2 ? std::string("yyyy") : shortDateFormat.substr(i, run));
      i += run;
    } else {
      out.push_back(c);
      ++i;
    }
  }
  return out;
}

}  // namespace platform
