#pragma once
// The runtime's date-and-time value: days since 1899-12-30 00:00 with the
// time of day as the fraction, proleptic Gregorian throughout.
#include <cstdint>
#include <string>

#include "platform/error.hpp"
#include "platform/locale_settings.hpp"

namespace platform {

using DateTimeValue = double;

struct DateTimeParts {
  std::int32_t year;  // 1..9999
  std::uint16_t month, day, hour, minute, second, msec;
};

// Years 1..9999 and real months and days; else the Error kDateEncode
// ("Invalid argument to date encode").
Result<DateTimeValue> EncodeDate(std::int32_t year, std::uint16_t month, std::uint16_t day);
// hour < 24, minute < 60, second < 60, msec < 1000: that time of day as a
// fraction of the day; else the Error kTimeEncode ("Invalid argument to time
// encode").
Result<DateTimeValue> EncodeTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                                 std::uint16_t msec);
// Rounded to the whole millisecond (value x 86400000 taken exactly, ties away
// from zero), then split into whole days and the milliseconds of the day. For
// a negative value the integral part is the day and the fractional part's
// absolute value the time: -1.25 is 1899-12-29 06:00, -0.75 is 1899-12-30 18:00.
// A value whose date falls outside 0001-01-01 .. 9999-12-31, or that is not a
// number, gives the Error kDateDecode ("Invalid argument to date decode").
Result<DateTimeParts> DecodeDateTime(DateTimeValue value);

// The short date form of the locale (tokens in LocaleSettings::shortDateFormat);
// the Error of DecodeDateTime for a value it refuses.
Result<std::string> DateToStr(DateTimeValue value, const LocaleSettings& locale);
// `shortDateFormat` with every two-digit year ("y" or "yy") made a four-digit
// one ("yyyy"); quoted text and the other tokens stay as they are.
// "m/d/yy" gives "m/d/yyyy".
std::string WithFourDigitYear(const std::string& shortDateFormat);

// The long time form: [designator + " "] hour ":" mm ":" ss [" " + designator],
// ":" being the locale's time separator. The hour is "h" or "hh" after
// hourLeadingZero; on a 12-hour clock it counts 12, 1, ..., 11 and the
// designator (amDesignator before noon, pmDesignator from noon on) stands where
// designatorBefore puts it; an empty designator is left out with its space.
// The milliseconds are not shown (the seconds are not rounded). The Error of
// DecodeDateTime for a value it refuses.
Result<std::string> TimeToStr(DateTimeValue value, const LocaleSettings& locale);

}  // namespace platform
