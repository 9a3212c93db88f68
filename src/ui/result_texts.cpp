#include "ui/result_texts.hpp"

#include <cmath>
#include <cstdlib>

#include "astro/precision.hpp"
#include "platform/conversions.hpp"

namespace ui {
namespace {

// Beyond this many minutes the value is no equation of time (those stay
// within a day) and the thousandths would not fit a 64-bit count.
constexpr double kLargestShownMinutes = 1e12;

// "<whole>.<ddd>" of a non-negative count of thousandths.
std::string Thousandths(std::int64_t count, char separator) {
  std::string fraction = std::to_string(count % 1000);
  fraction.insert(0, 3 - fraction.size(), '0');
  return std::to_string(count / 1000) + separator + fraction;
}

}  // namespace

std::string EquationOfTimeText(double minutes, const platform::LocaleSettings& locale) {
  if (!(std::fabs(minutes) < kLargestShownMinutes)) {
    return platform::FloatToStr(minutes, locale);
  }
  // A double times 1000 needs at most 53 + 10 significant bits, so the product
  // is exact in the 64-bit mantissa of the extended format, and roundl (half
  // away from zero) rounds the exact value, as "%.3f" does.
  const astro::extended scaled = static_cast<astro::extended>(minutes) * 1000.0L;
  const auto rounded = static_cast<std::int64_t>(std::roundl(scaled));
  const std::int64_t magnitude = std::llabs(rounded);
  const std::string sign = rounded < 0 ? "-" : "";  // a value that rounds to 0 has none

  const std::int64_t wholeMinutes = magnitude / 1000;
  // A thousandth of a minute is 60 thousandths of a second.
  const std::int64_t secondThousandths = (magnitude % 1000) * 60;

  return sign + Thousandths(magnitude, locale.decimalSeparator) + " = " + sign +
         std::to_string(wholeMinutes) + "m " +
         Thousandths(secondThousandths, locale.decimalSeparator) + "s";
}

std::string UtLabelText(std::int16_t year, std::uint16_t month, std::uint16_t day,
                        std::uint16_t hour, std::uint16_t minute, std::uint16_t second) {
  using platform::FormatInt2;
  return "UT = " + FormatInt2(hour) + ":" + FormatInt2(minute) + ":" + FormatInt2(second) + "  " +
         platform::IntToStr(year) + "." + FormatInt2(month) + "." + FormatInt2(day);
}

QString DigitsOnly(QStringView text) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text) {
    if (c >= u'0' && c <= u'9') kept.append(c);
  }
  return kept;
}

QString SignedNumberChars(QStringView text) {
  QString kept;
  kept.reserve(text.size());
  for (QChar c : text) {
    // '+' (43), ',' (44), '-' (45), '.' (46); the slash (47) is not among them.
    if ((c >= u'+' && c <= u'.') || (c >= u'0' && c <= u'9')) kept.append(c);
  }
  // The rule is applied until it changes nothing more, here, in one loop: the
  // change handler that writes the result back then finds nothing left to do,
  // however many signs a long paste holds, instead of nesting once per sign.
  for (bool removed = true; removed;) {
    removed = false;
    for (QChar sign : {QChar(u'-'), QChar(u'+')}) {
      const qsizetype at = kept.indexOf(sign);
      if (at > 0) {
        kept.remove(at, 1);
        removed = true;
      }
    }
  }
  return kept;
}

QString CollapseSeparators(QString text, QChar separator) {
  const QString pair(2, separator);
  for (qsizetype at = text.indexOf(pair); at >= 0; at = text.indexOf(pair)) {
    text.remove(at, 1);
  }
  return text;
}

}  // namespace ui
