#pragma once
// The look of the main window: its frame model, font, colours and the
// helpers that place its controls.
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

// Sizes are modelled on the classic Windows frame the layout was drawn for:
// a 4-pixel border all round and a 19-pixel caption bar, so the outer size is
// the client size plus 8 x 27 (outer 640 x 480 = client 632 x 453). The resize
// rules are stated for the outer size; computing it with this fixed frame
// keeps them the same whatever frame the window manager draws.
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 27;
inline constexpr int kOuterWidth = 640;
inline constexpr int kOuterHeight = 480;

// The two colours of the client area's gradient (210, 223, 244 and 233, 239, 249).
QColor BackgroundStart();
QColor BackgroundEnd();

// The window's scale: 1 at the text size the layout was drawn for. An
// application font larger than the system's (a desktop's large-text setting,
// QApplication::setFont) makes the window's font larger by the same ratio, and
// every place and size given in the layout's pixels with it. Never below 1.
double TextScale();
// `pixels` of the layout at the window's scale.
int Scaled(int pixels);

QFont WindowFont();
QFont BoldFont();

// Fills `widget`'s background with `colour`.
void Paint(QWidget* widget, const QColor& colour);

// Names `widget` and gives it its place in its parent, in the layout's pixels
// at the window's scale; returns it.
template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
  return widget;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width,
                  const QString& caption);
QLineEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, int width,
                            const QString& hint);
QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& caption);
QSpinBox* MakeUpDown(QWidget* parent, const char* name, int left, int top);

// The width `button` needs to show its caption whole: the caption's advance,
// the style's margin and its frame on either side.
int ButtonWidthFor(const QAbstractButton* button);

// The width `edit` needs to show `text` whole, in its font: the text's
// advance, the box's text margins, the 2 pixels a side QLineEdit keeps inside
// its contents, one for the cursor, and the frame the style draws.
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
