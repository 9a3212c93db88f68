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
};

}  // namespace platform
