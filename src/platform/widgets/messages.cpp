#include "platform/messages.hpp"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <initializer_list>

namespace platform {
namespace {

// The forms of a time zone, as the zone messages list them; translated as one
// piece. %1 is the list of examples in hours, which holds decimals: the window
// writes them with the locale's separator (ExampleList).
constexpr const char* kZoneForms =
    QT_TRANSLATE_NOOP("Messages",
                      "use hours (%1), hours and minutes (+05:30, -03:30, 5:45), UTC or GMT with "
                      "an offset (UTC, UTC+1, GMT-3), Z, or a zone name (Europe/Berlin, "
                      "Asia/Kolkata, EST, CET)");

// The forms of a longitude, as the longitude message lists them; translated as
// one piece. %1 and %2 are the lists of examples that hold decimals.
constexpr const char* kLongitudeForms = QT_TRANSLATE_NOOP(
    "Messages",
    "use degrees east of Greenwich from -180 to 180, negative to the west, as a decimal "
    "(%1), as d:mm or d:mm:ss (13:24, -71:03:36), or with E or W after it (%2)");

// What stands between the examples of such a list: ", " under the decimal
// point; "; " under any other separator, as lists of decimals are written
// where "," is the decimal comma.
//: Between the examples of a list whose decimals have a decimal point.
constexpr const char* kListAfterPoint = QT_TRANSLATE_NOOP("Messages", ", ");
//: Between the examples of a list whose decimals have a decimal comma.
constexpr const char* kListAfterComma = QT_TRANSLATE_NOOP("Messages", "; ");

// The window's texts in MessageId's order, translated in the context
// "Messages"; "%z" and "%l" stand for the zone and the longitude forms.
constexpr std::array kSources{
    QT_TRANSLATE_NOOP("Messages", "%1 is not a valid integer value"),
    QT_TRANSLATE_NOOP("Messages", "%1 is not a valid floating point value"),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 is not a valid time zone: the offset from UT must lie between -24 and "
                      "24 hours."),
    QT_TRANSLATE_NOOP("Messages", "%1 is not a valid time zone: %2."),
    QT_TRANSLATE_NOOP("Messages", "%1 is not a known time zone: %2."),
    QT_TRANSLATE_NOOP("Messages", "%1 is not a valid longitude: %2."),
    QT_TRANSLATE_NOOP("Messages", "%1 is not a Julian Day: use a number such as %2."),
    QT_TRANSLATE_NOOP("Messages", "%1 is not a Modified Julian Day: use a number such as %2."),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 lies outside the years -32768 to 32767 that a date can hold."),
    QT_TRANSLATE_NOOP("Messages", "The Julian Day is not a number."),
    QT_TRANSLATE_NOOP("Messages", "The Modified Julian Day is not a number."),
    QT_TRANSLATE_NOOP("Messages",
                      "The Julian Day lies outside the years -32768 to 32767 that a date can "
                      "hold."),
    QT_TRANSLATE_NOOP("Messages",
                      "The Modified Julian Day lies outside the years -32768 to 32767 that a "
                      "date can hold."),
    QT_TRANSLATE_NOOP("Messages",
                      "The local date lies outside the years -32768 to 32767 that a date can "
                      "hold."),
    QT_TRANSLATE_NOOP("Messages", "%1 is not the value in use (%2)."),
    QT_TRANSLATE_NOOP("Messages", "Invalid argument to date encode"),
    QT_TRANSLATE_NOOP("Messages", "Invalid argument to time encode"),
    QT_TRANSLATE_NOOP("Messages", "Invalid argument to date decode"),
    QT_TRANSLATE_NOOP("Messages", "Cannot create file %1: %2"),
    QT_TRANSLATE_NOOP("Messages", "Stream write error: %1"),
    QT_TRANSLATE_NOOP("Messages", "Unable to insert a line"),
    QT_TRANSLATE_NOOP("Messages", "The date must be higher then  30/12/1899"),
    QT_TRANSLATE_NOOP("Messages",
                      "The system's time zone gives no offset for the instant %1 s from 1970."),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 on %2 does not exist in %3 (the clocks moved from %4 to %5): read "
                      "with the offset before the change, %6."),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): read as "
                      "the first time, %6; the second is %7."),
    QT_TRANSLATE_NOOP("Messages",
                      "%1 on %2 happens twice in %3 (the clocks moved from %4 to %5): the clock "
                      "is at the second time, %6."),
    QT_TRANSLATE_NOOP("Messages",
                      "the days 1582-10-05 to 1582-10-14 never existed, as the Gregorian "
                      "calendar reform followed Julian 4 October 1582 with Gregorian 15 "
                      "October"),
    QT_TRANSLATE_NOOP("Messages", "Unknown error"),
    "%1",
};
static_assert(kSources.size() == static_cast<std::size_t>(MessageId::kWorded) + 1,
              "one text for each message");

QString Translate(const char* source) { return QCoreApplication::translate("Messages", source); }

// `examples` (numbers written with ".") with `separator` as the decimal point,
// parted by the list's translated joiner.
QString ExampleList(std::initializer_list<const char*> examples, char separator) {
  const QString joiner = Translate(separator == '.' ? kListAfterPoint : kListAfterComma);
  QStringList out;
  for (const char* example : examples)
    out << QString::fromLatin1(example).replace(u'.', QChar::fromLatin1(separator));
  return out.join(joiner);
}

QString ZoneForms(char separator) {
  return Translate(kZoneForms).arg(ExampleList({"1", "5.5", "-3.5"}, separator));
}

QString LongitudeForms(char separator) {
  return Translate(kLongitudeForms)
      .arg(ExampleList({"13.4", "-71.06"}, separator),
           ExampleList({"71.06W", "71:03:36W", "13:24E"}, separator));
}

}  // namespace

QString WindowText(const Message& message, char decimalSeparator) {
  QStringList parts;
  for (const std::string& arg : message.args) parts << QString::fromStdString(arg);
  // The zone and longitude messages list the forms as their last part.
  switch (message.id) {
    case MessageId::kNotAZone:
    case MessageId::kUnknownZone:
      parts << ZoneForms(decimalSeparator);
      break;
    case MessageId::kNotALongitude:
      parts << LongitudeForms(decimalSeparator);
      break;
    default: break;
  }
  const char* source = kSources[static_cast<std::size_t>(message.id)];
  const QString text = message.id == MessageId::kWorded ? QString::fromLatin1(source)
                                                        : Translate(source);
  // All parts in one arg() call: a quoted text (or a zone's name) holding
  // "%2" stays as typed.
  switch (parts.size()) {
    case 0: return text;
    case 1: return text.arg(parts[0]);
    case 2: return text.arg(parts[0], parts[1]);
    case 6: return text.arg(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
    case 7: return text.arg(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5], parts[6]);
    default: return text;
  }
}

}  // namespace platform
