#include "platform/text_to_number.hpp"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>

namespace platform {

std::string QuotedText(std::string_view text) {
  // Counts characters, not bytes: a UTF-8 continuation byte (10xxxxxx) belongs
  // to the character before it, so the cut never splits one.
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (characters == kLongestQuote) {
      return "'" + std::string(text.substr(0, at)) + "\u2026'";
    }
    ++characters;
  }
  return "'" + std::string(text) + "'";
}

namespace {

Error NotInteger(std::string_view text) {
  return Error(MessageId::kNotAnInteger, {QuotedText(text)});
}

Error NotFloat(std::string_view text) {
  return Error(MessageId::kNotANumber, {QuotedText(text)});
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The start that the integer and the floating point grammar share: leading
// spaces, then an optional sign.
struct Lead {
  std::size_t next;  // index of the first character after them
  bool negative;     // the sign was "-"
};

Lead SpacesAndSign(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  return {i, negative};
}

// The general text of the largest double: texts up to it read as DBL_MAX.
constexpr std::string_view kMaxGeneralDigits = "179769313486232";
constexpr std::int64_t kMaxGeneralExponent = 309;  // 0.179769313486232 x 10^309

}  // namespace

Result<std::int32_t> ParseInt(std::string_view text) {
  auto [i, negative] = SpacesAndSign(text);
  const std::size_t n = text.size();
  int base = 10;
  if (i < n && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == n) return NotInteger(text);
  // The magnitude stays below 2^31 + 1 before each step, so it never
  // overflows 64 bits however many (leading zero) digits there are.
  const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
  std::uint64_t magnitude = 0;
  for (; i < n; ++i) {
    const int digit = base == 16 ? HexDigitValue(text[i]) : (IsDigit(text[i]) ? text[i] - '0' : -1);
    if (digit < 0) return NotInteger(text);
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) return NotInteger(text);
  }
  const std::int64_t value =
      negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
  return static_cast<std::int32_t>(value);
}

namespace {

// A decimal's mantissa: its significant digits without leading zeros, and
// how many of them stand before the separator (negative when zeros follow
// the separator).
struct Mantissa {
  std::string digits;
  std::int64_t pointPosition = 0;
  bool any = false;  // a digit or the separator was read
};

// Reads the mantissa of `text` from `i` on; `i` is left after it.
Mantissa ReadMantissa(std::string_view text, std::size_t& i, char separator) {
  Mantissa m;
  bool seenSeparator = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == separator && !seenSeparator) {
      seenSeparator = true;
      m.any = true;
    } else if (IsDigit(c)) {
      m.any = true;
      if (m.digits.empty() && c == '0') {
        if (seenSeparator) --m.pointPosition;
      } else {
        m.digits.push_back(c);
        if (!seenSeparator) ++m.pointPosition;
      }
    } else {
      break;
    }
  }
  return m;
}

// Reads an exponent ("e-5", "E+12") of `text` from `i` on, if there is one;
// `i` is left after it. Saturated far beyond any double (and any text's
// length) so that neither it nor the decimal exponent made of it can
// overflow. Nothing for an "e" without digits.
std::optional<std::int64_t> ReadExponent(std::string_view text, std::size_t& i) {
  const std::size_t n = text.size();
  std::int64_t exponent = 0;
  if (i == n || (text[i] != 'e' && text[i] != 'E')) return exponent;
  ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i == n || !IsDigit(text[i])) return std::nullopt;
  for (; i < n && IsDigit(text[i]); ++i) {
    if (exponent < 1'000'000'000'000'000) exponent = exponent * 10 + (text[i] - '0');
  }
  return negative ? -exponent : exponent;
}

// The magnitude 0.`digits` x 10^`decimalExponent` (digits without leading or
// trailing zeros, at least one); 0 below the smallest subnormal (about
// 4.9E-324), nothing beyond the largest double (about 1.8E308).
std::optional<double> Magnitude(const std::string& digits, std::int64_t decimalExponent) {
  if (decimalExponent < -325) return 0.0;
  if (decimalExponent > kMaxGeneralExponent) return std::nullopt;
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
    if (decimalExponent < 0) return 0.0;
    if (decimalExponent == kMaxGeneralExponent &&
        std::string_view(digits).compare(kMaxGeneralDigits) <= 0) {
      return DBL_MAX;
    }
    return std::nullopt;
  }
  if (res.ec != std::errc() || !std::isfinite(magnitude)) return std::nullopt;
  return magnitude;
}

}  // namespace

Result<double> ParseFloat(std::string_view text, char separator) {
  auto [i, negative] = SpacesAndSign(text);
  Mantissa m = ReadMantissa(text, i, separator);
  if (!m.any) return NotFloat(text);
  const std::optional<std::int64_t> exponent = ReadExponent(text, i);
  if (!exponent) return NotFloat(text);
  while (i < text.size() && text[i] == ' ') ++i;
  if (i != text.size()) return NotFloat(text);

  while (!m.digits.empty() && m.digits.back() == '0') m.digits.pop_back();
  const double zero = negative ? -0.0 : 0.0;
  if (m.digits.empty()) return zero;
  const std::optional<double> magnitude = Magnitude(m.digits, m.pointPosition + *exponent);
  if (!magnitude) return NotFloat(text);
  if (*magnitude == 0.0) return zero;
  return negative ? -*magnitude : *magnitude;
}

std::string WithAsciiDigits(std::string_view text) {
  // In UTF-8, U+0660..U+0669 are D9 A0..D9 A9, U+066B is D9 AB, and
  // U+06F0..U+06F9 are DB B0..DB B9.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
    if (lead == 0xD9 && next >= 0xA0 && next <= 0xA9) {
      out += static_cast<char>('0' + (next - 0xA0));
      ++i;
    } else if (lead == 0xDB && next >= 0xB0 && next <= 0xB9) {
      out += static_cast<char>('0' + (next - 0xB0));
      ++i;
    } else if (lead == 0xD9 && next == 0xAB) {
      out += '.';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace platform
