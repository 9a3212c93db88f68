#pragma once
// Locale settings the tests run under, each built from the defaults of
// platform::LocaleSettings ("m/d/yy", "/", ":", 12-hour clock, "am"/"pm").
// Qt-free, so that the fuzz targets can use them too.
#include "platform/locale_settings.hpp"

namespace test_support {

// "." as separator, 24-hour clock with a leading zero, ISO-like date
// ("yyyy/mm/dd" with "-"), as in much of the English-speaking world.
inline platform::LocaleSettings Dot24() {
  platform::LocaleSettings l;
  l.decimalSeparator = '.';
  l.shortDateFormat = "yyyy/mm/dd";
  l.dateSeparator = '-';
  l.clock24 = true;
  l.hourLeadingZero = true;
  return l;
}

// "," as separator, 24-hour clock with a leading zero, "dd/mm/yyyy" with "."
// between the parts of the date, as in German.
inline platform::LocaleSettings Comma24() {
  platform::LocaleSettings l = Dot24();
  l.decimalSeparator = ',';
  l.shortDateFormat = "dd/mm/yyyy";
  l.dateSeparator = '.';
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

}  // namespace test_support
