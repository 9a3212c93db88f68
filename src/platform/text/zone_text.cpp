/*
 * Turns a typed time zone into a fixed offset, a zone name or an incomplete entry, and turns an
 * offset in seconds back into text. ReadZoneText first tries the Greenwich prefixes, then a name,
 * and leaves the rest to ReadOffset, which passes anything with a colon to ReadClockForm. Text
 * that fits no form ends in an exception, while a beginning such as "5:" comes back as incomplete.
 * No state is kept between calls.
 */
#include "platform/zone_text.hpp"

#include <cstdlib>

#include "platform/text_to_number.hpp"

namespace platform {
namespace {

// Plain ASCII ranges keep these tests independent of the C locale and well defined for negative
// char values, such as UTF-8 bytes.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsSign(char c) { return c == '+' || c == '-'; }

[[noreturn]] void NotAZone(std::string_view text) {
  throw ConversionError(QuotedText(text) + " is not a valid time zone: " +
                        std::string(kZoneForms) + ".");
}

// Only `text` is lowered, so `prefix` must already be in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

// Two digits below 60 at `text`, or -1.
int Sexagesimal(std::string_view text) {
  if (text.size() != 2 || !IsDigit(text[0]) || !IsDigit(text[1])) return -1;
  const int value = (text[0] - '0') * 10 + (text[1] - '0');
  return value < 60 ? value : -1;
}

// [sign]h:mm[:ss] (the text holds a ':'); `whole` is the text for messages.
ZoneText ReadClockForm(std::string_view text, std::string_view whole) {
  // The sign is kept apart from the hours because "-0:30" would lose it in an integer zero.
  const bool negative = !text.empty() && text[0] == '-';
  const std::string_view unsigned_ = !text.empty() && IsSign(text[0]) ? text.substr(1) : text;
  const std::size_t colon = unsigned_.find(':');
  const std::string_view hours = unsigned_.substr(0, colon);
  // With at most two characters, checking the first and the last covers them all.
  if (hours.empty() || hours.size() > 2 || !IsDigit(hours[0]) || !IsDigit(hours.back())) {
    NotAZone(whole);
  }
  const std::string_view rest = unsigned_.substr(colon + 1);
  // "5:" and "+05:3" are on their way to "+05:30".
  if (rest.empty() || (rest.size() == 1 && IsDigit(rest[0]))) return {};
  const std::size_t second = rest.find(':');
  const int minutes = Sexagesimal(rest.substr(0, second));
  int seconds = 0;
  if (second != std::string_view::npos) {
    const std::string_view s = rest.substr(second + 1);
    // "5:45:" and "5:45:3" are still being typed, but "5:75:" is refused at once because its
    // minutes can't become valid.
    if (s.size() < 2 && (s.empty() || IsDigit(s[0])) && minutes >= 0) return {};
    seconds = Sexagesimal(s);
  }
  if (minutes < 0 || seconds < 0) NotAZone(whole);
  // Summed in whole seconds and signed last: "-03:30" gives 12600, then -3.5.
  const int total = std::atoi(std::string(hours).c_str()) * 3600 + minutes * 60 + seconds;
  ZoneText zone;
  zone.kind = ZoneText::Kind::kOffset;
  zone.hours = (negative ? -total : total) / 3600.0;
  return zone;
}

// Hours in either form; `whole` is the text for messages.
ZoneText ReadOffset(std::string_view text, std::string_view whole, char decimalSeparator) {
  if (text.find(':') != std::string_view::npos) return ReadClockForm(text, whole);
  if (text.empty() || text == "-" || text == "+") return {};
  // Both "." and "," pass here whatever the separator is; StrToFloat then refuses the wrong one.
  for (char c : text) {
    if (!(IsDigit(c) || IsSign(c) || c == '.' || c == ',' || c == ' ' || c == 'e' || c == 'E')) {
      NotAZone(whole);
    }
  }
  ZoneText zone;
  zone.kind = ZoneText::Kind::kOffset;
  zone.hours = StrToFloat(text, decimalSeparator);
  return zone;
}

}  // namespace

ZoneText ReadZoneText(std::string_view text, char decimalSeparator) {
  // "utc" must come before "ut": otherwise "UTC" would leave "C" as its offset and be read as a
  // name.
  for (std::string_view prefix : {"utc", "gmt", "ut"}) {
    if (!StartsWithNoCase(text, prefix)) continue;
    const std::string_view offset = text.substr(prefix.size());
    if (offset.empty()) return ZoneText{ZoneText::Kind::kOffset, 0.0, {}};
    if (!IsSign(offset[0])) break;  // "UTC5" or a name such as "Universal"
    // The sign stays in `offset`, so "GMT-3" is read as "-3".
    ZoneText zone = ReadOffset(offset, text, decimalSeparator);
    if (zone.kind == ZoneText::Kind::kIncomplete) NotAZone(text);  // "UTC+": nothing to wait for
    return zone;
  }
  if (!text.empty() && IsLetter(text[0])) {
    for (char c : text) {
      if (!(IsLetter(c) || IsDigit(c) || c == '_' || c == '/' || IsSign(c))) NotAZone(text);
    }
    ZoneText zone;
    zone.kind = ZoneText::Kind::kName;
    zone.name = std::string(text);
    return zone;
  }
  return ReadOffset(text, text, decimalSeparator);
}

std::string UnknownZoneMessage(std::string_view text) {
  return QuotedText(text) + " is not a known time zone: " + std::string(kZoneForms) + ".";
}

std::string OffsetText(std::int32_t seconds, char decimalSeparator) {
  // Widened before negating, since the least int32 has no positive counterpart.
  const std::int64_t magnitude = seconds < 0 ? -static_cast<std::int64_t>(seconds) : seconds;
  std::string text = seconds < 0 ? "-" : "";
  // 20700 s is 575 hundredths, giving "5.75"; 180 s is 5, giving "0.05" with its zero kept.
  if (magnitude % 36 == 0) {
    const std::int64_t hundredths = magnitude / 36;
    text += std::to_string(hundredths / 100);
    const int fraction = static_cast<int>(hundredths % 100);
    if (fraction != 0) {
      text += decimalSeparator;
      text += static_cast<char>('0' + fraction / 10);
      if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
    }
    return text;
  }
  const auto two = [](std::int64_t value) {
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
  };
  // 3208 is no multiple of 36, so it becomes "0:53:28"; seconds are left out when zero.
  text += std::to_string(magnitude / 3600) + ":" + two(magnitude / 60 % 60);
  if (magnitude % 60 != 0) text += ":" + two(magnitude % 60);
  return text;
}

}  // namespace platform
