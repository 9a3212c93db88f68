#pragma once
// Text <-> number conversions of the runtime, locale passed in.
#include <cstdint>
#include <string>
#include <string_view>

#include "astro/number_text.hpp"
#include "platform/locale_settings.hpp"

namespace platform {

// The runtime's conversion error; its message is shown to the user as it stands.
using ConversionError = astro::ConversionError;

// Optional leading spaces, optional sign, decimal digits (or "$" and hex
// digits), nothing after, within the 32-bit range. Else ConversionError
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);

// Optional leading spaces, optional sign, digits with at most one locale
// separator, optional exponent, optional trailing spaces; finite results only.
// Else ConversionError "'<text>' is not a valid floating point value".
double StrToFloat(std::string_view text, const LocaleSettings& locale);

std::string IntToStr(std::int64_t value);                           // "%d"
std::string FormatInt2(std::int64_t value);                         // "%.2d": -3 -> "-03"
std::string FloatToStr(double value, const LocaleSettings& locale); // general, 15 digits
std::string FormatFixed3(double value, const LocaleSettings& locale);  // "%.3f", half away from zero

}  // namespace platform
