#pragma once
// The runtime's text-to-number conversions. No Qt and no locale object: the
// decimal separator is passed in, and neither the C nor the C++ global locale is
// read or changed (the digits go through std::from_chars). The core's table
// loaders convert with these too, so a number reads the same everywhere.
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/error.hpp"

namespace platform {

// A text as an error message quotes it: in single quotes, cut after its first
// kLongestQuote characters (UTF-8) with "…" when it is longer, so that a long
// paste still gives a message box that fits on the screen.
inline constexpr std::size_t kLongestQuote = 60;
std::string QuotedText(std::string_view text);

// Optional leading spaces, optional sign, decimal digits (or "$" and hex
// digits), nothing after, within the 32-bit range. Else the Error
// "'<text>' is not a valid integer value".
// The range is that of the signed value for hex too: "$7FFFFFFF" and
// "-$80000000" convert, "$80000000" and "$FFFFFFFF" fail rather than wrap.
Result<std::int32_t> ParseInt(std::string_view text);

// Optional leading spaces, optional sign, digits with at most one
// decimalSeparator, optional exponent, optional trailing spaces; finite results
// only. Else the Error "'<text>' is not a valid floating point value".
// A digit or the separator must follow the sign: "," (under ",") gives 0, "-"
// and "" fail. The exponent is "E" or "e", an optional sign and at least one
// digit. Only the space character counts as a space.
// Range: a text beyond the largest double fails (never infinity), except that
// a text up to 1.79769313486232E308 -- the general text of the largest double --
// reads as the largest double, so that every general text reads back. A text
// below the smallest subnormal reads as zero with its sign.
Result<double> ParseFloat(std::string_view text, char decimalSeparator);

// The UTF-8 text `text` with the Arabic-Indic digits (U+0660..U+0669) and the
// Extended Arabic-Indic ones of Persian and Urdu (U+06F0..U+06F9) as ASCII
// digits, and the Arabic decimal separator (U+066B) as "."; every other byte
// as it is. For numbers typed on a keyboard of those scripts.
std::string WithAsciiDigits(std::string_view text);

}  // namespace platform
