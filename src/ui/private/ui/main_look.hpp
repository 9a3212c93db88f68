#pragma once
// The look of the main window: its opening size, font, colours and the
// helpers that make its controls and size them to their texts.
#include <QColor>
#include <QFont>
#include <QString>

class QAbstractButton;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

class QLineEdit;

namespace ui::look {

// The window opens at the outer size of the classic Windows frame it was
// drawn for: a 4-pixel border all round and a 19-pixel caption bar, so the
// outer size is the client size plus 8 x 27 (outer 640 x 480 = client 632 x
// 453). Everything inside is placed by the window's layouts, in Qt's
// device-independent pixels: high-DPI screens scale them, and right to left
// the layouts mirror them.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 27;
inline constexpr int kOuterWidth = 640;
inline constexpr int kOuterHeight = 480;

// The two colours of the client area's gradient (210, 223, 244 and 233, 239, 249).
QColor BackgroundStart();
QColor BackgroundEnd();

// The window's text scale: 1 at the system's text size. An application font
// larger than the system's (a desktop's large-text setting,
// QApplication::setFont) makes the window's font larger by the same ratio;
// the layouts then give every control the room its text needs. Never below 1.
double TextScale();
// `pixels` at the window's text scale (the font's size in pixels).
int Scaled(int pixels);

// The window's font: 11 pixels high at text scale 1.
QFont WindowFont();
QFont BoldFont();

// Fills `widget`'s background with `colour`.
void Paint(QWidget* widget, const QColor& colour);

// Names `widget` `name` and returns it.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// The window's controls, named `name`, children of `parent`; the window's
// layouts give them their places and sizes (each part's Arrange and the
// window's ArrangeControls).
// A label in bold with `caption`:
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption);
// A text box with the tooltip `hint`:
QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& hint);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption);
QSpinBox* MakeUpDown(QWidget* parent, const char* name);

// The width in pixels `button` needs to show `caption` whole (a mnemonic's
// '&' takes no room), with the style's margin and frame, and half a
// character's room either side so that a short caption does not touch the frame.
int ButtonWidthFor(const QAbstractButton* button, const QString& caption);

// The width in pixels `edit` needs to show `text` whole, in its font, as the
// style sizes a line edit around its contents: the text's advance, the
// box's text margins, the 2 pixels a side QLineEdit keeps inside its
// contents, one for the cursor, and the frame.
int EditWidthFor(const QLineEdit* edit, const QString& text);

// Marks a result (a box or a label) with a warning colour and the tooltip
// `tip`, in which "%1" stands for its own tooltip: a value beyond its
// method's years, a result not computed. An empty `tip` gives it its own
// tooltip and colours again.
void MarkWithNote(QWidget* widget, const QString& tip);

// The tooltip of a value beyond the method's years ("%1" its own tooltip).
QString BeyondTheMethodTip();

// Marks a result box whose value lies outside the years in which its method is
// accurate: the text stays, drawn on a warning colour, and the tooltip says so.
// Unmarked, the box has its own tooltip and colours again.
void MarkBeyondTheMethod(QLineEdit* edit, bool beyond);

// Writes `text` into `edit` and shows its start, as boxes of the desktop do
// when their text is wider than they are.
void ShowFromStart(QLineEdit* edit, const QString& text);

}  // namespace ui::look
