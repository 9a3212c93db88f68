#pragma once
// The runtime's date-and-time value: days since 1899-12-30 00:00 with the
// time of day as the fraction, proleptic Gregorian throughout.
#include <cstdint>
#include <string>

#include "platform/locale_settings.hpp"

namespace platform {

using DateTimeValue = double;

struct DateTimeParts {
  std::uint16_t year, month, day, hour, minute, second, msec;
};

// Years 1..9999 and real months and days; else ConversionError
// "Invalid argument to date encode".
DateTimeValue EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);
// hour < 24, minute < 60, second < 60, msec < 1000; else ConversionError
// "Invalid argument to time encode".
DateTimeValue EncodeTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                         std::uint16_t msec);
// Rounded to the whole millisecond, then split into the date and the time of day.
DateTimeParts DecodeDateTime(DateTimeValue value);

std::string DateToStr(DateTimeValue value, const LocaleSettings& locale);  // short date form
std::string TimeToStr(DateTimeValue value, const LocaleSettings& locale);  // long time form

}  // namespace platform
