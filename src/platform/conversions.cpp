#include "platform/conversions.hpp"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {
namespace {

[[noreturn]] void ThrowNotInteger(std::string_view text) {
  throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
}

[[noreturn]] void ThrowNotFloat(std::string_view text) {
  throw ConversionError("'" + std::string(text) + "' is not a valid floating point value");
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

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
  if (*first == '+') ++first;
  std::from_chars(first, text.data() + text.size(), exp10);
  d.exponent = exp10 + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `keep` significant digits, rounding half away from zero. Since the
// digits are exact, a first dropped digit of 5 or more always rounds up.
void RoundHalfAway(Decimal& d, std::int64_t keep) {
  if (d.digits.empty() || static_cast<std::int64_t>(d.digits.size()) <= keep) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') --i;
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

// The general text of the largest double: texts up to it read as DBL_MAX.
constexpr std::string_view kMaxGeneralDigits = "179769313486232";
constexpr std::int64_t kMaxGeneralExponent = 309;  // 0.179769313486232 x 10^309

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < n && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == n) ThrowNotInteger(text);
  // The magnitude stays below 2^31 + 1 before each step, so it never
  // overflows 64 bits however many (leading zero) digits there are.
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t magnitude = 0;
  for (; i < n; ++i) {
    const int digit = base == 16 ? HexDigitValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) ThrowNotInteger(text);
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) ThrowNotInteger(text);
  }
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(value);
}

double StrToFloat(std::string_view text, const LocaleSettings& locale) {
  const char separator = locale.decimalSeparator;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  // Mantissa: significant digits without leading zeros, and how many of them
  // stand before the separator (negative when zeros follow the separator).
  std::string digits;
  std::int64_t pointPosition = 0;
  bool anyMantissa = false;
  bool seenSeparator = false;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c == separator && !seenSeparator) {
      seenSeparator = true;
      anyMantissa = true;
    } else if (IsDigit(c)) {
      anyMantissa = true;
      if (digits.empty() && c == '0') {
        if (seenSeparator) --pointPosition;
      } else {
        digits.push_back(c);
        if (!seenSeparator) ++pointPosition;
      }
    } else {
      break;
    }
  }
  if (!anyMantissa) ThrowNotFloat(text);

  // Exponent, saturated far beyond any double (and any text's length) so that
  // neither it nor decimalExponent below can overflow.
  std::int64_t exponent = 0;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
      negativeExponent = text[i] == '-';
      ++i;
    }
    if (i == n || !IsDigit(text[i])) ThrowNotFloat(text);
    for (; i < n && IsDigit(text[i]); ++i) {
      if (exponent < 1'000'000'000'000'000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) ThrowNotFloat(text);

  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  const double zero = negative ? -0.0 : 0.0;
  if (digits.empty()) return zero;

  // value = 0.digits x 10^decimalExponent; the smallest subnormal is about
  // 4.9E-324 and the largest double about 1.8E308.
  const std::int64_t decimalExponent = pointPosition + exponent;
  if (decimalExponent < -325) return zero;
  if (decimalExponent > kMaxGeneralExponent) ThrowNotFloat(text);

  std::string normalized;
  normalized.reserve(digits.size() + 16);
  normalized.push_back(digits[0]);
  normalized.push_back('.');
  normalized.append(digits, 1);
  normalized.push_back('e');
  normalized.append(std::to_string(decimalExponent - 1));
  double magnitude = 0.0;
  const auto res = std::from_chars(normalized.data(), normalized.data() + normalized.size(),
                                   magnitude, std::chars_format::scientific);
  if (res.ec == std::errc::result_out_of_range) {
    if (decimalExponent < 0) return zero;
    if (decimalExponent == kMaxGeneralExponent &&
        std::string_view(digits).compare(kMaxGeneralDigits) <= 0) {
      magnitude = DBL_MAX;
    } else {
      ThrowNotFloat(text);
    }
  } else if (res.ec != std::errc() || !std::isfinite(magnitude)) {
    ThrowNotFloat(text);
  }
  return negative ? -magnitude : magnitude;
}

std::string IntToStr(std::int64_t value) {
  std::array<char, 24> buf;
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return std::string(buf.data(), res.ptr);
}

std::string FormatInt2(std::int64_t value) {
  const std::uint64_t magnitude =
      value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::array<char, 24> buf;
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude);
  std::string text;
  if (value < 0) text.push_back('-');
  if (res.ptr - buf.data() < 2) text.push_back('0');
  text.append(buf.data(), res.ptr);
  return text;
}

std::string FloatToStr(double value, const LocaleSettings& locale) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  Decimal d = ExactDecimal(value);
  RoundHalfAway(d, 15);
  if (d.digits.empty()) return "0";

  std::string text;
  if (value < 0) text.push_back('-');
  const std::int64_t e = d.exponent;
  const auto size = static_cast<std::int64_t>(d.digits.size());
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
  RoundHalfAway(d, d.exponent + 3);
  if (d.digits.empty()) d.exponent = 0;

  std::string text;
  if (value < 0 && !d.digits.empty()) text.push_back('-');
  if (d.exponent <= 0) {
    text.push_back('0');
  } else {
    for (std::int64_t k = 0; k < d.exponent; ++k) text.push_back(DigitAt(d, k));
  }
  text.push_back(locale.decimalSeparator);
  for (std::int64_t k = 0; k < 3; ++k) text.push_back(DigitAt(d, d.exponent + k));
  return text;
}

}  // namespace platform
