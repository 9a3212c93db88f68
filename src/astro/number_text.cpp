#include "astro/number_text.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "astro/decimal_separator.hpp"

namespace astro {

namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

int HexValue(char c) noexcept {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

[[noreturn]] void FailInteger(std::string_view token) {
  throw ConversionError("'" + std::string(token) + "' is not a valid integer value");
}

[[noreturn]] void FailFloat(std::string_view token) {
  throw ConversionError("'" + std::string(token) + "' is not a valid floating point value");
}

}  // namespace

// Optional leading spaces, an optional sign, then decimal digits or "$" and
// hexadecimal digits, nothing after; the value must lie in the 32-bit range.
std::int32_t TextToInt32(std::string_view token) {
  std::size_t i = 0;
  while (i < token.size() && token[i] == ' ') ++i;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  unsigned base = 10;
  if (i < token.size() && token[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == token.size()) FailInteger(token);

  // Magnitude limit: 2^31 for a negative value, 2^31 - 1 otherwise.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  for (; i < token.size(); ++i) {
    const int digit = base == 16 ? HexValue(token[i]) : (IsDigit(token[i]) ? token[i] - '0' : -1);
    if (digit < 0) FailInteger(token);
    magnitude = magnitude * base + digit;
    if (magnitude > limit) FailInteger(token);
  }
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// Optional leading spaces, an optional sign, digits with at most one decimal
// separator (the one currently set), an optional exponent (E or e, optional
// sign, digits), optional trailing spaces. A lone separator reads as 0. The
// text is rewritten with "." and read by std::from_chars, which is exact and
// consults no locale.
double TextToDouble(std::string_view token) {
  const char separator = DecimalSeparator();
  std::string plain;
  plain.reserve(token.size());

  std::size_t i = 0;
  while (i < token.size() && token[i] == ' ') ++i;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }

  // Decimal position of the leading significant digit, to tell an overflow
  // from an underflow when the value leaves the double range.
  std::int64_t magnitude = 0;
  bool seenNonZero = false;
  std::size_t mantissaDigits = 0;
  for (; i < token.size() && IsDigit(token[i]); ++i) {
    plain += token[i];
    ++mantissaDigits;
    if (token[i] != '0') seenNonZero = true;
    if (seenNonZero) ++magnitude;
  }
  bool hasSeparator = false;
  if (i < token.size() && token[i] == separator) {
    hasSeparator = true;
    plain += '.';
    ++i;
    for (; i < token.size() && IsDigit(token[i]); ++i) {
      plain += token[i];
      ++mantissaDigits;
      if (!seenNonZero) {
        if (token[i] != '0')
          seenNonZero = true;
        else
          --magnitude;
      }
    }
  }
  if (mantissaDigits == 0 && !hasSeparator) FailFloat(token);

  std::int64_t exponent = 0;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    plain += 'e';
    ++i;
    bool negativeExponent = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
      negativeExponent = token[i] == '-';
      plain += token[i];
      ++i;
    }
    const std::size_t exponentStart = i;
    for (; i < token.size() && IsDigit(token[i]); ++i) {
      plain += token[i];
      if (exponent < 100000) exponent = exponent * 10 + (token[i] - '0');
    }
    if (i == exponentStart) FailFloat(token);
    if (negativeExponent) exponent = -exponent;
  }
  while (i < token.size() && token[i] == ' ') ++i;
  if (i != token.size()) FailFloat(token);

  const double sign = negative ? -1.0 : 1.0;
  if (mantissaDigits == 0 || !seenNonZero) {
    return sign * 0.0;
  }
  double value = 0.0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (magnitude + exponent > 0) FailFloat(token);  // too large for a double
    return sign * 0.0;                               // too small: underflows to zero
  }
  if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value)) {
    FailFloat(token);
  }
  return sign * value;
}

}  // namespace astro
