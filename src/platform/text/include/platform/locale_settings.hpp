#pragma once
// The user's locale settings that the program's texts depend on. They are read
// once at start-up (FromSystem) and then passed explicitly to every conversion;
// nothing here changes the process's C or Qt locale. The struct is plain data
// (the Qt-free libraries pass it around); the two readers below are defined in
// the `platform` library, which reads Qt's locale data.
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

  // The settings of the user's locale as Linux programs find them (LC_ALL,
  // LC_NUMERIC, LC_TIME, LANG), with the defaults above where it gives none.
  static LocaleSettings FromSystem();

  // The settings of named locales ("de_DE.UTF-8", "en_US", "C"): the decimal
  // separator from `numericLocale`, the date and time forms from `timeLocale`.
  // The forms come from Qt's locale data (QLocale's short date form and long
  // time form). "C", "POSIX", an empty or an unknown name give the defaults
  // above for their part; so does a separator that is not one ASCII character
  // (Arabic U+066B, say: the program's texts are 8-bit).
  static LocaleSettings FromLocaleNames(std::string_view numericLocale,
                                        std::string_view timeLocale);
};

// The locale name a category ("LC_NUMERIC", "LC_TIME") takes from the
// environment, in the order of POSIX (XBD 8.2): a non-empty LC_ALL, else a
// non-empty variable of the category, else a non-empty LANG, else "C".
std::string LocaleNameFromEnvironment(std::string_view category);

}  // namespace platform
