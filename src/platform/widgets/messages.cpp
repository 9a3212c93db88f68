#include "platform/messages.hpp"

#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace platform {
namespace {

// One template: a pattern matching the English message, whose captures fill
// the %1, %2 of the translatable source text in their order.
struct Template {
  const char* pattern;
  const char* source;
};

// The forms of a time zone, as the evaluation layer lists them in its zone
// messages; translated as one piece.
constexpr const char* kZoneForms =
    QT_TRANSLATE_NOOP("Messages",
                      "use hours (1, 5.5, -3.5), hours and minutes (+05:30, -03:30, 5:45), UTC "
                      "or GMT with an offset (UTC, UTC+1, GMT-3), Z, or a zone name "
                      "(Europe/Berlin, Asia/Kolkata, EST, CET)");

// The forms of a longitude, as the evaluation layer lists them in its
// longitude message; translated as one piece.
constexpr const char* kLongitudeForms = QT_TRANSLATE_NOOP(
    "Messages",
    "use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal "
    "(13.4, -71.06), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it "
    "(71.06W, 71:03:36W, 13:24E)");

constexpr std::array kTemplates{
    Template{"^('.*') is not a valid integer value$",
             QT_TRANSLATE_NOOP("Messages", "%1 is not a valid integer value")},
    Template{"^('.*') is not a valid floating point value$",
             QT_TRANSLATE_NOOP("Messages", "%1 is not a valid floating point value")},
    Template{"^('.*') is not a valid time zone: the offset from UT must lie between -24 and "
             "24 hours\\.$",
             QT_TRANSLATE_NOOP("Messages",
                               "%1 is not a valid time zone: the offset from UT must lie "
                               "between -24 and 24 hours.")},
    Template{"^('.*') is not a valid time zone: (.*)\\.$",
             QT_TRANSLATE_NOOP("Messages", "%1 is not a valid time zone: %2.")},
    Template{"^('.*') is not a known time zone: (.*)\\.$",
             QT_TRANSLATE_NOOP("Messages", "%1 is not a known time zone: %2.")},
    Template{"^('.*') is not a Julian Day: use a number such as (.*)\\.$",
             QT_TRANSLATE_NOOP("Messages", "%1 is not a Julian Day: use a number such as %2.")},
    Template{"^('.*') is not a Modified Julian Day: use a number such as (.*)\\.$",
             QT_TRANSLATE_NOOP("Messages",
                               "%1 is not a Modified Julian Day: use a number such as %2.")},
    Template{"^('.*') lies outside the years -32768 to 32767 that a date can hold\\.$",
             QT_TRANSLATE_NOOP("Messages",
                               "%1 lies outside the years -32768 to 32767 that a date can hold.")},
    Template{"^('.*') is not a valid longitude: (.*)\\.$",
             QT_TRANSLATE_NOOP("Messages", "%1 is not a valid longitude: %2.")},
    Template{"^Invalid argument to date encode$",
             QT_TRANSLATE_NOOP("Messages", "Invalid argument to date encode")},
    Template{"^Invalid argument to time encode$",
             QT_TRANSLATE_NOOP("Messages", "Invalid argument to time encode")},
    Template{"^Invalid argument to date decode$",
             QT_TRANSLATE_NOOP("Messages", "Invalid argument to date decode")},
    Template{"^Cannot create file (.*): (.*)$",
             QT_TRANSLATE_NOOP("Messages", "Cannot create file %1: %2")},
    Template{"^Stream write error: (.*)$",
             QT_TRANSLATE_NOOP("Messages", "Stream write error: %1")},
    Template{"^Unable to insert a line$",
             QT_TRANSLATE_NOOP("Messages", "Unable to insert a line")},
    Template{"^Unknown error$", QT_TRANSLATE_NOOP("Messages", "Unknown error")},
    Template{"^The date must be higher then  30/12/1899$",
             QT_TRANSLATE_NOOP("Messages", "The date must be higher then  30/12/1899")},
    // The notes on a local time that a change of the clocks skips or repeats
    // (the time module's): the time, date, zone and offsets are kept as given.
    Template{"^(\\S+) on (\\S+) happens twice in (.*) \\(the clocks moved from (\\S+) to "
             "(\\S+)\\): the clock is at the second time, (\\S+)\\.$",
             QT_TRANSLATE_NOOP("Messages",
                               "%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): "
                               "the clock is at the second time, %6.")},
    Template{"^(\\S+) on (\\S+) happens twice in (.*) \\(the clocks moved from (\\S+) to "
             "(\\S+)\\): read as the first time, (\\S+); the second is (\\S+)\\.$",
             QT_TRANSLATE_NOOP("Messages",
                               "%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): "
                               "read as the first time, %6; the second is %7.")},
    Template{"^(\\S+) on (\\S+) does not exist in (.*) \\(the clocks moved from (\\S+) to "
             "(\\S+)\\): read with the offset before the change, (\\S+)\\.$",
             QT_TRANSLATE_NOOP("Messages",
                               "%1 on %2 does not exist in %3 (the clocks moved from %4 to %5): "
                               "read with the offset before the change, %6.")},
    Template{"^the days 1582-10-05 to 1582-10-14 never existed, as the Gregorian calendar "
             "reform followed Julian 4 October 1582 with Gregorian 15 October$",
             QT_TRANSLATE_NOOP("Messages",
                               "the days 1582-10-05 to 1582-10-14 never existed, as the "
                               "Gregorian calendar reform followed Julian 4 October 1582 with "
                               "Gregorian 15 October")},
};

QString Translate(const char* source) { return QCoreApplication::translate("Messages", source); }

// The examples in the brackets of translated forms, with `separator` as the
// decimal point: under "," a list of decimals is parted by "; ", as such
// lists are written where "," is the decimal comma.
QString WithSeparator(QString forms, char separator) {
  if (separator == '.') return forms;
  static const QRegularExpression examples(QStringLiteral("\\(([^()]*)\\)"));
  static const QRegularExpression point(QStringLiteral("(\\d)\\.(\\d)"));
  const QString decimal = QStringLiteral("\\1") + QChar::fromLatin1(separator) + QStringLiteral("\\2");
  QString out;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& m : examples.globalMatch(forms)) {
    QString list = m.captured(1);
    if (list.contains(point)) {
      list.replace(QStringLiteral(", "), QStringLiteral("; "));
      list.replace(point, decimal);
    }
    out += forms.mid(from, m.capturedStart(1) - from) + list;
    from = m.capturedEnd(1);
  }
  return out + forms.mid(from);
}

}  // namespace

QString TranslatedMessage(const QString& english, char decimalSeparator) {
  // No template matches an empty text (the moment's usual note): it skips
  // compiling the patterns, which the window's start would otherwise pay for.
  if (english.isEmpty()) return english;
  for (const Template& t : kTemplates) {
    const QRegularExpression pattern(QString::fromLatin1(t.pattern),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(english);
    if (!match.hasMatch()) continue;
    QStringList parts;
    for (int i = 1; i <= pattern.captureCount(); ++i) {
      const QString part = match.captured(i);
      parts << (part == QLatin1String(kZoneForms)
                    ? WithSeparator(Translate(kZoneForms), decimalSeparator)
                : part == QLatin1String(kLongitudeForms)
                    ? WithSeparator(Translate(kLongitudeForms), decimalSeparator)
                    : part);
    }
    // All parts in one arg() call: a quoted text (or a zone's name) holding
    // "%2" stays as typed.
    const QString text = Translate(t.source);
    switch (parts.size()) {
      case 1: return text.arg(parts[0]);
      case 2: return text.arg(parts[0], parts[1]);
      case 6: return text.arg(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
      case 7:
        return text.arg(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]);
      default: return text;
    }
  }
  return english;
}

}  // namespace platform
