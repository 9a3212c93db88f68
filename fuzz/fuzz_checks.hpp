#pragma once
// The properties the fuzz targets check, shared with the unit test that replays
// the inputs kept under fuzz/regressions/. Each Check* takes the raw input of
// one fuzz target and returns a description of what went wrong, or "" when the
// conversions behaved.
//
// Text -> integer: either the value a plain reading of the grammar gives, or
//   Error with the exact message; never anything else.
// Text -> double: a finite value or the exact message; the value's general
//   text reads back to itself.
// Double -> text: the general text of any finite double reads back to a double
//   with the same text (under "." and ","); "%.3f" is within half a thousandth
//   of the value; the date texts of the value either come out or raise
//   Error.
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/conversions.hpp"
#include "platform/date_time.hpp"
#include "platform/locale_settings.hpp"
#include "support/locales.hpp"

namespace fuzz_checks {

// An odd selector: "," with a 24-hour clock; an even one: the defaults.
inline platform::LocaleSettings LocaleFor(std::uint8_t selector) {
  return (selector & 1) != 0 ? test_support::Comma24() : platform::LocaleSettings{};
}

inline std::string Quoted(std::string_view text) {
  std::string q = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') {
      static constexpr char kHex[] = "0123456789abcdef";
      q += "\\x";
      q += kHex[u >> 4];
      q += kHex[u & 15];
    } else {
      q += c;
    }
  }
  return q + "\"";
}

// The message in English, the text quoted whole.
inline std::string Expected(std::string_view text, const char* tail) {
  return "'" + std::string(text) + "' " + tail;
}

// A reading of the integer grammar independent of ParseInt: spaces, sign,
// "$" for hex, digits; std::from_chars for the value; 32-bit range.
inline std::optional<std::int32_t> ReferenceInt(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  std::string_view digits = text.substr(i);
  if (digits.empty()) return std::nullopt;
  for (const char c : digits) {
    const bool ok = base == 10 ? (c >= '0' && c <= '9')
                               : ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') ||
                                  (c >= 'A' && c <= 'F'));
    if (!ok) return std::nullopt;
  }
  while (digits.size() > 1 && digits[0] == '0') digits.remove_prefix(1);
  std::int64_t magnitude = 0;
  const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
  if (res.ec != std::errc() || res.ptr != digits.data() + digits.size()) return std::nullopt;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

inline std::string CheckStrToInt(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> expected = ReferenceInt(text);
  const platform::Result<std::int32_t> read = platform::ParseInt(text);
  if (!read) {
    if (expected) return "ParseInt rejected " + Quoted(text);
    if (read.error().Text() != Expected(text, "is not a valid integer value")) {
      return "wrong integer message for " + Quoted(text);
    }
    return "";
  }
  if (!expected) return "ParseInt accepted " + Quoted(text);
  if (*read != *expected) return "ParseInt misread " + Quoted(text);
  const platform::Result<std::int32_t> back = platform::ParseInt(platform::IntToStr(*read));
  if (!back || *back != *read) return "IntToStr does not read back";
  return "";
}

// First byte: the locale; the rest: the text.
inline std::string CheckStrToFloat(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return "";
  const platform::LocaleSettings locale = LocaleFor(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const platform::Result<double> read = platform::ParseFloat(text, locale);
  if (!read) {
    if (read.error().Text() != Expected(text, "is not a valid floating point value")) {
      return "wrong float message for " + Quoted(text);
    }
    return "";
  }
  if (!std::isfinite(*read)) return "ParseFloat gave a non-finite value for " + Quoted(text);
  const std::string general = platform::FloatToStr(*read, locale);
  const platform::Result<double> back = platform::ParseFloat(general, locale);
  if (!back || platform::FloatToStr(*back, locale) != general) {
    return "general text " + Quoted(general) + " does not read back";
  }
  return "";
}

// First 8 bytes: the double; the next byte, if any: the locale.
inline std::string CheckDoubleTexts(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof(double)) return "";
  double value;
  std::memcpy(&value, data, sizeof value);
  const platform::LocaleSettings locale = LocaleFor(size > sizeof value ? data[sizeof value] : 0);
  const std::string general = platform::FloatToStr(value, locale);
  const std::string fixed = platform::FormatFixed3(value, locale);
  if (std::isfinite(value)) {
    const platform::Result<double> read = platform::ParseFloat(general, locale);
    if (!read) return "general text " + Quoted(general) + " does not convert";
    const double back = *read;
    if (platform::FloatToStr(back, locale) != general) {
      return "general text " + Quoted(general) + " reads back as " +
             Quoted(platform::FloatToStr(back, locale));
    }
    if (std::fabs(value) < 1e15) {
      const platform::Result<double> f = platform::ParseFloat(fixed, locale);
      if (!f) return "\"%.3f\" text " + Quoted(fixed) + " does not convert";
      if (!(std::fabs(*f - value) <= 0.0005 + 1e-12 * std::fabs(value))) {
        return "\"%.3f\" text " + Quoted(fixed) + " is off";
      }
    }
  }
  const platform::Result<platform::DateTimeParts> decoded = platform::DecodeDateTime(value);
  const platform::Result<std::string> date = platform::DateToStr(value, locale);
  const platform::Result<std::string> time = platform::TimeToStr(value, locale);
  if (!decoded) {
    if (decoded.error().Text() != "Invalid argument to date decode") return "wrong date message";
    if (date || time) return "a date text for a value that does not decode";
    return "";
  }
  const platform::DateTimeParts& p = *decoded;
  if (p.year < 1 || p.year > 9999 || p.month < 1 || p.month > 12 || p.day < 1 || p.day > 31 ||
      p.hour > 23 || p.minute > 59 || p.second > 59 || p.msec > 999) {
    return "DecodeDateTime gave an impossible date or time";
  }
  if (!date || !time) return "no date text for a value that decodes";
  return "";
}

}  // namespace fuzz_checks
