#pragma once
// Locale settings shared by the runtime tests, and a helper that reads the
// message of the conversion error an expression raises.
#include <string>

#include "platform/conversions.hpp"
#include "platform/locale_settings.hpp"

namespace runtime_test {

// "." as separator, 24-hour clock with a leading zero, ISO-like date.
inline platform::LocaleSettings Dot24() {
  platform::LocaleSettings l;
  l.decimalSeparator = '.';
  l.shortDateFormat = "yyyy/mm/dd";
  l.dateSeparator = '-';
  l.clock24 = true;
  l.hourLeadingZero = true;
  return l;
}

// "," as separator, 24-hour clock, "." between the parts of the date.
inline platform::LocaleSettings Comma24() {
  platform::LocaleSettings l;
  l.decimalSeparator = ',';
  l.shortDateFormat = "dd/mm/yyyy";
  l.dateSeparator = '.';
  l.clock24 = true;
  l.hourLeadingZero = true;
  return l;
}

// 12-hour clock, "AM"/"PM" after the time, no leading zero.
inline platform::LocaleSettings UsAfter() {
  platform::LocaleSettings l;
  l.amDesignator = "AM";
  l.pmDesignator = "PM";
  return l;
}

// 12-hour clock, "AM"/"PM" before the time.
inline platform::LocaleSettings DesignatorBefore() {
  platform::LocaleSettings l = UsAfter();
  l.designatorBefore = true;
  return l;
}

// The message of the ConversionError that `f` raises, or "<no error>".
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const platform::ConversionError& e) {
    return e.what();
  }
  return "<no error>";
}

}  // namespace runtime_test
