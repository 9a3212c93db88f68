#pragma once
// The user's locale settings that the program's texts depend on. They are read
// once at start-up (platform/system_locale.hpp, which reads Qt's locale data)
// and then passed explicitly to every conversion; nothing here changes the
// process's C or Qt locale. Plain data: the Qt-free libraries pass it around.
#include <string>
#include <string_view>

namespace platform {

struct LocaleSettings {
  char decimalSeparator = '.';
  // Short date form. Tokens: d, dd (day), m, mm (month), yy, yyyy (year);
  // "/" stands for dateSeparator; any other character is copied.
  // A longer run of one token letter counts as its longest token ("ddd" as
  // "dd", "yyy" as "yyyy"); text in single or double quotes is copied without
  // the quotes (so "d 'de' m" keeps its letters).
  std::string shortDateFormat = "m/d/yy";
  char dateSeparator = '/';
  char timeSeparator = ':';
  bool clock24 = false;          // false: 12-hour clock with designators
  bool hourLeadingZero = false;  // "hh" rather than "h"
  bool designatorBefore = false; // 12-hour clock: "AM 9:05:00" rather than "9:05:00 AM"
  std::string amDesignator = "am";
  std::string pmDesignator = "pm";
  // The zero of the locale's own digits (U+0660 under ar_EG, U+06F0 under
  // fa_IR): those ten digits are read as "0".."9", as well as the ASCII ones.
  char16_t zeroDigit = u'0';
};

// `c` as an ASCII digit when it is one of the locale's own digits (zeroDigit ..
// zeroDigit + 9), or in any locale one of the Arabic-Indic digits (U+0660 ..
// U+0669) or the Extended Arabic-Indic ones of Persian and Urdu (U+06F0 ..
// U+06F9), which the command line reads everywhere too (WithAsciiDigits); any
// other character unchanged.
constexpr char16_t AsciiDigit(char16_t c, const LocaleSettings& locale) {
  for (const char16_t zero : {locale.zeroDigit, u'\u0660', u'\u06F0'}) {
    if (zero != u'0' && c >= zero && c <= zero + 9) return static_cast<char16_t>(u'0' + (c - zero));
  }
  return c;
}

}  // namespace platform
