#pragma once
// The user's locale settings that the program's texts depend on. They are read
// once at start-up (FromSystem) and then passed explicitly to every conversion;
// nothing here changes the process's C or Qt locale.
#include <string>

namespace platform {

struct LocaleSettings {
  char decimalSeparator = '.';
  // Short date form. Tokens: d, dd (day), m, mm (month), yy, yyyy (year);
  // "/" stands for dateSeparator; any other character is copied.
  std::string shortDateFormat = "m/d/yy";
  char dateSeparator = '/';
  char timeSeparator = ':';
  bool clock24 = false;          // false: 12-hour clock with designators
  bool hourLeadingZero = false;  // "hh" rather than "h"
  bool designatorBefore = false; // 12-hour clock: "AM 9:05:00" rather than "9:05:00 AM"
  std::string amDesignator = "am";
  std::string pmDesignator = "pm";

  // The settings of the user's locale as Linux programs find them (LC_ALL,
  // LC_NUMERIC, LC_TIME, LANG), with the defaults above where it gives none.
  static LocaleSettings FromSystem();
};

}  // namespace platform
