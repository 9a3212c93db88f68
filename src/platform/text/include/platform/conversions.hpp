#pragma once
// Text <-> number conversions of the runtime, locale passed in.
//
// None of them reads or changes the C or C++ global locale: numbers go through
// std::from_chars / std::to_chars, which are locale-independent, and the
// decimal separator comes from the LocaleSettings argument.
//
// Rounding: every decimal rounding here is half away from zero and is decided
// on the exact decimal value of the double (so 1.0625 gives "1.063" with three
// decimals, while 1.0005, stored as 1.000499999..., gives "1.000").
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/locale_settings.hpp"
#include "platform/text_to_number.hpp"

namespace platform {

// ParseInt and ParseFloat with an explicit separator come from
// text_to_number.hpp; here the separator is the locale's.
inline Result<double> ParseFloat(std::string_view text, const LocaleSettings& locale) {
  return ParseFloat(text, locale.decimalSeparator);
}

std::string IntToStr(std::int64_t value);    // "%d"
// "%.<digits>d": the magnitude zero-padded to at least `digits` digits, "-"
// before the padding: (-3, 2) -> "-03", (7, 3) -> "007", (123, 2) -> "123".
std::string ZeroPadded(std::int64_t value, int digits);
std::string FormatInt2(std::int64_t value);  // ZeroPadded(value, 2)

// General text: rounded to 15 significant digits, trailing zeros dropped;
// fixed notation when the rounded value is 0 or 1E-4 <= |x| < 1E15, with the
// separator only before remaining fraction digits ("2460384.91666667", "12");
// otherwise scientific with the separator in the mantissa and a bare exponent:
// "1.5E-5", "1E15", "-2.5E300". Zero of either sign is "0". Not-a-number and
// the infinities, which no conversion here produces, give "NAN", "INF", "-INF".
std::string FloatToStr(double value, const LocaleSettings& locale);

// "%.3f": all integer digits, the separator, three decimals. A negative value
// that rounds to zero prints "0.000" without a sign. NAN / INF / -INF as above.
std::string FormatFixed3(double value, const LocaleSettings& locale);

}  // namespace platform
