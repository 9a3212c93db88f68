#pragma once
// Pure text builders and text filters of the main window: the texts shown for
// the equation of time and the Universal Time, and the character filters of
// the entry boxes. No widgets here, so each can be checked on its own.
#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>

#include "platform/locale_settings.hpp"

namespace ui {

// The equation of time as "<minutes>.<thousandths> = <m>m <s>.<thousandths>s",
// e.g. 14.2 -> "14.200 = 14m 12.000s". The first half is the value rounded to
// thousandths of a minute. The second half is |minutes| x 60 rounded once to
// whole thousandths of a second, then split into whole minutes and seconds,
// so the seconds keep millisecond resolution and never read 60:
// 3.99999999 gives "4.000 = 4m 0.000s", 7.001 gives "7.001 = 7m 0.060s".
// Both roundings go half away from zero on the exact value of the double.
// A negative value keeps its sign in the minutes of both halves: -0.25 gives
// "-0.250 = -0m 15.000s"; a half that rounds to zero shows no sign.
// Non-finite and absurdly large values (no real equation of time exceeds
// a day) are shown in the general number form instead.
std::string EquationOfTimeText(double minutes, const platform::LocaleSettings& locale);

// "UT = hh:mm:ss  y.mm.dd": two blanks between time and date, every field
// but the year zero-padded to two digits, the year as a signed number
// (-44 stays "-44").
std::string UtLabelText(std::int16_t year, std::uint16_t month, std::uint16_t day,
                        std::uint16_t hour, std::uint16_t minute, std::uint16_t second);

// Keeps the characters '0'..'9', in their order.
QString DigitsOnly(QStringView text);

// Keeps the characters '+', ',', '-', '.' and '0'..'9', in their order; then
// deletes the first '-' unless it is the first character, and then, in the
// text so obtained, the first '+' unless it is the first character, and
// repeats that until nothing more is deleted, so that the result filters to
// itself: "1-2-3" gives "123". A sign in first place stops its own search, so
// "--5" stays as it is (and fails to convert later).
QString SignedNumberChars(QStringView text);

// Collapses every run of adjacent `separator`s to one: "1..5" -> "1.5".
// Separators that are not adjacent are left alone.
QString CollapseSeparators(QString text, QChar separator);

}  // namespace ui
