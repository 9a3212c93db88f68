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

__extension__ typedef unsigned __int128 Wide;  // GCC and Clang on x86-64

// |minutes| x 60000 (thousandths of a second) rounded to a whole number,
// halves away from zero, decided on the exact product. The double is an
// integer m < 2^53 times a power of two, and m x 60000 < 2^69 is exact in
// 128-bit integer arithmetic, where the rounding is a shift and a compare.

std::int64_t ThousandthsOfASecond(double minutes) {
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(minutes), &exponent);  // in [0.5, 1)
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const Wide product = static_cast<Wide>(mantissa) * 60000U;
  // |minutes| x 60000 = product / 2^shift, and shift >= 13 since |minutes| < 1e12 < 2^40.
  const int shift = 53 - exponent;
  if (shift > 70) return 0;  // below a quarter of a thousandth
  const Wide whole = product >> shift;
  const Wide rest = product - (whole << shift);
  const Wide half = static_cast<Wide>(1) << (shift - 1);
  return static_cast<std::int64_t>(whole + (rest >= half ? 1 : 0));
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
  const std::string sign = rounded < 0 ? "-" : "";  // a value that rounds to 0 has none

  // Rounded once, to the thousandth of a second, before the split.
  const std::int64_t count = ThousandthsOfASecond(minutes);
  const std::string splitSign = minutes < 0 && count != 0 ? "-" : "";
  constexpr std::int64_t kPerMinute = 60'000;

  return sign + Thousandths(std::llabs(rounded), locale.decimalSeparator) + " = " + splitSign +
         std::to_string(count / kPerMinute) + "m " +
         Thousandths(count % kPerMinute, locale.decimalSeparator) + "s";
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
