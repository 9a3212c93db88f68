/*
 * Turns integers and doubles into text whose rounding is decided on decimal digits, not on binary
 * fractions. Both floating-point formatters first send NaN and infinities aside, then expand the
 * value into its exact digits, round those once to the places wanted, and lay out the result. The
 * sign is left out of the digits, so each formatter takes it from the original value. The locale
 * supplies only the decimal separator; no thousands grouping is added.
 */
#include "platform/conversions.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace platform {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A finite non-negative number as 0.d1d2d3... x 10^exponent, with no leading
// or trailing zero digits; no digits at all means zero.
struct Decimal {
  std::string digits;
  std::int64_t exponent = 0;
};

// The exact decimal value of |value| (finite). A double has at most 767
// significant decimal digits, so asking std::to_chars for 800 gives the exact
// expansion followed by zeros.
Decimal ExactDecimal(double value) {
  Decimal d;
  value = std::fabs(value);
  if (value == 0.0) return d;
  // The longest result fits: one digit, the point, 800 decimals, "e", a sign and three exponent
  // digits make 807 characters.
  std::array<char, 832> buf;
  const auto res =
      std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 800);
  const std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  const std::size_t e = text.find('e');
  d.digits.reserve(e);
  for (std::size_t i = 0; i < e; ++i) {
    if (IsDigit(text[i])) d.digits.push_back(text[i]);
  }
  int exp10 = 0;
  const char* first = text.data() + e + 1;
  // std::from_chars rejects a leading plus sign, which std::to_chars writes for exponents of zero
  // and above.
  if (*first == '+') ++first;
  std::from_chars(first, text.data() + text.size(), exp10);
  // Scientific form has one digit before the point, while Decimal has none, hence the one more:
  // 12.5 arrives as 1.25e+01 and becomes digits 125 with exponent 2.
  d.exponent = exp10 + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `keep` significant digits, rounding half away from zero. Since the
// digits are exact, a first dropped digit of 5 or more always rounds up.
void RoundHalfAway(Decimal& d, std::int64_t keep) {
  if (d.digits.empty() || static_cast<std::int64_t>(d.digits.size()) <= keep) return;
  // Even the first digit lies beyond the place after the last one kept, so the value is below half
  // a unit and becomes zero.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') --i;
    // Every kept digit was 9, or none was kept, so the carry makes a new leading 1: 9.9996 kept to
    // four digits becomes 1 with exponent 2, that is 10.
    if (i == 0) {
      d.digits = "1";
      ++d.exponent;
    } else {
      d.digits.resize(i);
      ++d.digits[i - 1];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Digit `index` (0 = the first significant one) of d, zero outside the digits.
char DigitAt(const Decimal& d, std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(d.digits.size())) return '0';
  return d.digits[static_cast<std::size_t>(index)];
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

}  // namespace

std::string IntToStr(std::int64_t value) {
  std::array<char, 24> buf;
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return std::string(buf.data(), res.ptr);
}

std::string ZeroPadded(std::int64_t value, int digits) {
  const auto bits = static_cast<std::uint64_t>(value);
  // Negating in unsigned arithmetic also works for the lowest 64-bit value, whose magnitude does
  // not fit the signed type.
  const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - bits : bits;
  std::array<char, 24> buf;
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude);
  std::string text;
  if (value < 0) text.push_back('-');
  // The sign does not count towards the width, so -5 with two digits gives "-05"; longer numbers
  // are never cut.
  for (auto k = res.ptr - buf.data(); k < digits; ++k) text.push_back('0');
  text.append(buf.data(), res.ptr);
  return text;
}

std::string FormatInt2(std::int64_t value) { return ZeroPadded(value, 2); }

std::string FloatToStr(double value, const LocaleSettings& locale) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d = ExactDecimal(value);
  // Fifteen digits hide the binary tail: 0.1 is stored slightly too high, yet loses its extra
  // digits here and prints as 0.1.
  RoundHalfAway(d, 15);
  if (d.digits.empty()) return "0";

  std::string text;
  if (value < 0) text.push_back('-');
  const std::int64_t e = d.exponent;
  const auto size = static_cast<std::int64_t>(d.digits.size());
  // Plain notation covers exponents -3 to 15: 0.0001 stays as it is, while 0.00001 becomes 1E-5
  // and 1000000000000000 becomes 1E15.
  if (e > 15 || e < -3) {
    text.push_back(d.digits[0]);
    if (size > 1) {
      text.push_back(locale.decimalSeparator);
      text.append(d.digits, 1);
    }
    text.push_back('E');
    text.append(std::to_string(e - 1));
  } else if (e <= 0) {
    text.push_back('0');
    text.push_back(locale.decimalSeparator);
    text.append(static_cast<std::size_t>(-e), '0');
    text.append(d.digits);
  } else {
    for (std::int64_t k = 0; k < e; ++k) text.push_back(DigitAt(d, k));
    if (size > e) {
      text.push_back(locale.decimalSeparator);
      text.append(d.digits, static_cast<std::size_t>(e));
    }
  }
  return text;
}

std::string FormatFixed3(double value, const LocaleSettings& locale) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d = ExactDecimal(value);
  // Counting from the first significant digit, the third decimal is digit exponent + 3. For 0.0005
  // that keeps none, and the dropped 5 rounds up to 0.001.
  RoundHalfAway(d, d.exponent + 3);
  if (d.digits.empty()) d.exponent = 0;

  std::string text;
  // A negative value that rounds to nothing prints as 0.000, without a minus sign.
  if (value < 0 && !d.digits.empty()) text.push_back('-');
  if (d.exponent <= 0) {
    text.push_back('0');
  } else {
    for (std::int64_t k = 0; k < d.exponent; ++k) text.push_back(DigitAt(d, k));
  }
  text.push_back(locale.decimalSeparator);
  // For small values the index starts below zero, and DigitAt supplies the zeros after the point.
  for (std::int64_t k = 0; k < 3; ++k) text.push_back(DigitAt(d, d.exponent + k));
  return text;
}

}  // namespace platform
