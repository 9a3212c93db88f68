#pragma once
// Pieces the main window's source files share; no part of the window's
// surface for its callers.
#include <QString>
#include <cstddef>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QSpinBox;

namespace platform {
struct LocaleSettings;
}  // namespace platform
namespace ui {
class EotTableModel;
}  // namespace ui

// Puts the table's `lines` (0: the header; all of them when `lines` is empty)
// on the clipboard as plain text, each followed by CR LF as Save writes them;
// an empty table leaves the clipboard untouched.
void CopyTableToClipboard(const ui::EotTableModel& table,
                          const std::vector<std::size_t>& lines = {});

// Gives `button` the shortcut `keys` ("Alt+G") and the tooltip `tip` with
// the keys after it, which is also its description read out.
void ShortcutFor(QAbstractButton* button, const char* keys, const QString& tip);

// The text filter of the days box: rewrites `edit` with the kept
// characters of its text (see ui::DigitsOnly), the
// locale's own digits kept as ASCII digits; the write runs the box's change
// handler when the text changes.
void KeepDigits(QLineEdit* edit, const platform::LocaleSettings& locale);

// The keys the date, time and days boxes take (digits, the locale's own
// typed as ASCII ones, and one minus), and those the zone box takes (an
// offset's or a zone name's characters), as validators `box` owns; `locale`
// must outlive it.
void SetDigitEntryRule(QLineEdit* box, const platform::LocaleSettings& locale);
void SetZoneEntryRule(QLineEdit* box, const platform::LocaleSettings& locale);

// Makes `upDown` the arrows of the date or time box beside it: positions
// -32768..32767 without wrap, a press of an arrow moves it by one (held, it
// repeats) and raises valueChanged only when it moved; no text and no focus
// of its own.
void SetUpArrows(QSpinBox* upDown);

// The text of a number box (JD, MJD, longitude) as the parsers read it: the
// locale's own digits as ASCII ones, and the Arabic decimal separator U+066B,
// which Arabic and Persian keyboards type, as the locale's separator. The box
// keeps the text as typed.
QString NumberTextOf(const QString& text, const platform::LocaleSettings& locale);
