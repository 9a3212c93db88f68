#pragma once
// The locale settings read from the system and from Qt's locale data: the
// readers of platform::LocaleSettings (platform/locale_settings.hpp, plain data
// that the Qt-free libraries pass around). Nothing here changes the process's
// C or Qt locale.
#include <string>
#include <string_view>

#include "platform/locale_settings.hpp"

namespace platform {

// The settings of the user's locale as Linux programs find them (LC_ALL,
// LC_NUMERIC, LC_TIME, LANG), with LocaleSettings' defaults where it gives none.
LocaleSettings LocaleSettingsFromSystem();

// The settings of named locales ("de_DE.UTF-8", "en_US", "C"): the decimal
// separator from `numericLocale`, the date and time forms from `timeLocale`.
// The forms come from Qt's locale data (QLocale's short date form and long
// time form). "C", "POSIX", an empty or an unknown name give LocaleSettings'
// defaults for their part; so does a separator that is not one ASCII character
// (Arabic U+066B, say: the program's texts are 8-bit).
LocaleSettings LocaleSettingsFromNames(std::string_view numericLocale,
                                       std::string_view timeLocale);

// The locale name a category ("LC_NUMERIC", "LC_TIME") takes from the
// environment, in the order of POSIX (XBD 8.2): a non-empty LC_ALL, else a
// non-empty variable of the category, else a non-empty LANG, else "C".
std::string LocaleNameFromEnvironment(std::string_view category);

}  // namespace platform
