#include "ui/table_rows.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "astro/precision.hpp"

namespace {

// Digits of a non-negative value, zero-padded to `width`.
std::string Padded(std::int64_t value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

std::string EquationOfTimeField(double minutes, const platform::LocaleSettings& locale) {
  // The fraction of a minute and its parts are carried in extended precision;
  // only the equation of time itself is a double.
  const astro::extended magnitude = std::fabs(static_cast<astro::extended>(minutes));
  const astro::extended wholeMinutes = std::trunc(magnitude);
  const astro::extended fraction = magnitude - wholeMinutes;
  const astro::extended inSeconds = fraction * 60.0L;
  const auto seconds = static_cast<std::int64_t>(inSeconds);
  const auto thousandths = static_cast<std::int64_t>((inSeconds - seconds) * 1000.0L);

  std::string field;
  if (minutes < 0) field += '-';
  field += Padded(static_cast<std::int64_t>(wholeMinutes), 2);
  field += ' ';
  field += Padded(seconds, 2);
  field += locale.decimalSeparator;
  field += Padded(thousandths, 3);
  return field;
}

std::string TableRow(platform::DateTimeValue moment, double equationOfTime,
                     const platform::LocaleSettings& locale) {
  std::string row = platform::TimeToStr(moment, locale);
  row += "    ";
  platform::LocaleSettings dates = locale;
  dates.shortDateFormat = platform::WithFourDigitYear(locale.shortDateFormat);
  row += platform::DateToStr(moment, dates);
  row += "     ";
  row += EquationOfTimeField(equationOfTime, locale);
  row.shrink_to_fit();  // a table keeps a million rows: no spare capacity
  return row;
}

QByteArray JoinLinesCrLf(const std::vector<std::string>& lines) {
  qsizetype size = 0;
  for (const std::string& line : lines) size += static_cast<qsizetype>(line.size()) + 2;
  QByteArray bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    bytes.append(line.data(), static_cast<qsizetype>(line.size()));
    bytes.append("\r\n", 2);
  }
  return bytes;
}
