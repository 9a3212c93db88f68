#pragma once
// The character filters of the main window's entry boxes. No widgets here,
// so each can be checked on its own.
#include <QChar>
#include <QString>
#include <QStringView>

namespace ui {

// Keeps the characters '0'..'9', in their order.
QString DigitsOnly(QStringView text);

// Keeps the characters '+', ',', '-', '.' and '0'..'9', in their order; then
// deletes the first '-' unless it is the first character, and then, in the
// text so obtained, the first '+' unless it is the first character, and
// repeats that until nothing more is deleted, so that the result filters to
// itself: "1-2-3" gives "123". A sign in first place stops its own search, so
// "--5" stays as it is (and fails to convert later).
QString SignedNumberChars(QStringView text);

// SignedNumberChars that keeps ':' as well, for the zone box's h:mm; a text
// that starts with an ASCII letter is a zone's name or UTC with an offset, and
// keeps ASCII letters, digits and "+,-./:_" wherever they stand.
QString ZoneChars(QStringView text);

// Collapses every run of adjacent `separator`s to one: "1..5" -> "1.5".
// Separators that are not adjacent are left alone.
QString CollapseSeparators(QString text, QChar separator);

}  // namespace ui
