#include "platform/system_locale.hpp"

#include <QLocale>
#include <QString>

#include <cstdlib>

namespace platform {
namespace {

// The locale a name stands for; Qt gives the C locale for a name it does not know.
QLocale LocaleOfName(std::string_view name) {
  if (name.empty()) return QLocale::c();
  return QLocale(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

bool IsAsciiPunctuation(QChar c) {
  const char16_t u = c.unicode();
  return u > 0x20 && u < 0x7F && !c.isLetterOrNumber();
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// Length of the run of `c` starting at `i`.
qsizetype RunLength(const QString& text, qsizetype i) {
  qsizetype run = 1;
  while (i + run < text.size() && text[i + run] == text[i]) ++run;
  return run;
}

// Qt's quoted text starting at the quote at `i`: "''" is one quote, inside or
// outside quoted text. Returns the text and moves `i` past the closing quote.
QString QuotedText(const QString& format, qsizetype& i) {
  if (i + 1 < format.size() && format[i + 1] == u'\'') {
    i += 2;
    return QStringLiteral("'");
  }
  QString text;
  ++i;
  while (i < format.size()) {
    if (format[i] == u'\'') {
      if (i + 1 < format.size() && format[i + 1] == u'\'') {
        text += u'\'';
        i += 2;
        continue;
      }
      ++i;
      break;
    }
    text += format[i++];
  }
  return text;
}

// Appends literal text to a short date form so that DateToStr copies it:
// the token letters, "/" and the quote characters are quoted one by one.
void AppendLiteral(std::string& out, const QString& text) {
  for (const QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u'd' || u == u'm' || u == u'y' || u == u'/' || u == u'"') {
      out += '\'';
      out += static_cast<char>(u);
      out += '\'';
    } else if (u == u'\'') {
      out += "\"'\"";
    } else {
      out += Utf8(QString(c));
    }
  }
}

// Maps Qt's short date form (d, dd, M, MM, yy, yyyy, quoted text) onto the
// runtime's tokens; the first ASCII punctuation mark becomes the date
// separator and stands as "/" wherever it occurs.
void ReadDateForm(const QLocale& locale, LocaleSettings& settings) {
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  std::string out;
  char separator = 0;
  bool anyToken = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'd' || c == u'M' || c == u'y') {
      const qsizetype run = RunLength(format, i);
      i += run;
      anyToken = true;
      // Names of months and weekdays (MMM, ddd and longer) have no token
      // here: they become the two-digit number.
      if (c == u'd') out += run >= 2 ? "dd" : "d";
      if (c == u'M') out += run >= 2 ? "mm" : "m";
      if (c == u'y') out += run <= 2 ? "yy" : "yyyy";
    } else if (c == u'\'') {
      AppendLiteral(out, QuotedText(format, i));
    } else {
      if (IsAsciiPunctuation(c) && c != u'"' && (separator == 0 || c == QChar(separator))) {
        separator = static_cast<char>(c.unicode());
        out += '/';
      } else {
        AppendLiteral(out, QString(c));
      }
      ++i;
    }
  }
  if (!anyToken) return;
  settings.shortDateFormat = out;
  if (separator != 0) settings.dateSeparator = separator;
}

// Reads the clock from Qt's long time form: the hour token (h or H, doubled
// for a leading zero), the first ASCII punctuation mark after it as the time
// separator, and a day-half token (AP, ap, A, a; Ap or aP keep the locale's
// own case) before or after the hour for a 12-hour clock.
void ReadTimeForm(const QLocale& locale, LocaleSettings& settings) {
  const QString format = locale.timeFormat(QLocale::LongFormat);
  qsizetype hourAt = -1;
  qsizetype hourRun = 0;
  bool twelveHourToken = false;
  qsizetype designatorAt = -1;
  int designatorCase = 0;  // 1 upper, -1 lower, 0 as the locale writes it
  char separator = 0;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') {
      QuotedText(format, i);
    } else if (c == u'h' || c == u'H') {
      const qsizetype run = RunLength(format, i);
      if (hourAt < 0) {
        hourAt = i;
        hourRun = run;
        twelveHourToken = c == u'h';
      }
      i += run;
    } else if (c == u'a' || c == u'A') {
      qsizetype length = 1;
      QChar second;
      if (i + 1 < format.size() && (format[i + 1] == u'p' || format[i + 1] == u'P')) {
        second = format[i + 1];
        length = 2;
      }
      if (designatorAt < 0) {
        designatorAt = i;
        const bool upper = c == u'A';
        if (length == 2 && (second == u'P') != upper) {
          designatorCase = 0;
        } else {
          designatorCase = upper ? 1 : -1;
        }
      }
      i += length;
    } else {
      if (hourAt >= 0 && separator == 0 && IsAsciiPunctuation(c)) {
        separator = static_cast<char>(c.unicode());
      }
      ++i;
    }
  }
  if (hourAt < 0) return;
  settings.hourLeadingZero = hourRun >= 2;
  settings.clock24 = !(twelveHourToken && designatorAt >= 0);
  settings.designatorBefore = designatorAt >= 0 && designatorAt < hourAt;
  if (separator != 0) settings.timeSeparator = separator;
  const auto designator = [designatorCase](const QString& text) {
    if (designatorCase > 0) return Utf8(text.toUpper());
    if (designatorCase < 0) return Utf8(text.toLower());
    return Utf8(text);
  };
  if (!locale.amText().isEmpty()) settings.amDesignator = designator(locale.amText());
  if (!locale.pmText().isEmpty()) settings.pmDesignator = designator(locale.pmText());
}

}  // namespace

LocaleSettings LocaleSettingsFromNames(std::string_view numericLocale,
                                       std::string_view timeLocale) {
  LocaleSettings settings;
  const QLocale numeric = LocaleOfName(numericLocale);
  if (numeric.language() != QLocale::C) {
    const QString point = numeric.decimalPoint();
    if (point.size() == 1 && IsAsciiPunctuation(point[0])) {
      settings.decimalSeparator = static_cast<char>(point[0].unicode());
    }
    // The locale's own digits, when its numbers are written with others than
    // ASCII's (Qt's CLDR data: Arabic-Indic in ar_EG, Persian in fa_IR).
    const QString zero = numeric.zeroDigit();
    if (zero.size() == 1 && zero[0].digitValue() == 0) settings.zeroDigit = zero[0].unicode();
  }
  const QLocale time = LocaleOfName(timeLocale);
  if (time.language() != QLocale::C) {
    ReadDateForm(time, settings);
    ReadTimeForm(time, settings);
  }
  return settings;
}

LocaleSettings LocaleSettingsFromSystem() {
  return LocaleSettingsFromNames(LocaleNameFromEnvironment("LC_NUMERIC"),
                                 LocaleNameFromEnvironment("LC_TIME"));
}

std::string LocaleNameFromEnvironment(std::string_view category) {
  const std::string variables[] = {"LC_ALL", std::string(category), "LANG"};
  for (const std::string& variable : variables) {
    const char* value = std::getenv(variable.c_str());
    if (value != nullptr && *value != '\0') return value;
  }
  return "C";
}

}  // namespace platform
