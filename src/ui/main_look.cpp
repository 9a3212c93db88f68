// The look of the main window: font, colours, the gradient, the placing of
// controls and the resize rules.
#include "ui/main_look.hpp"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/edit_box.hpp"
#include "platform/line_list.hpp"
#include "platform/up_down.hpp"
#include "ui/main.hpp"

namespace ui::look {
namespace {

// The gradient of the client area: at most this many bands per half.
constexpr int kGradientBands = 60;

// Colour numbers of the form library: the low three bytes are red, green, blue.
QColor FromColorNumber(int number) {
  return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

}  // namespace

QColor BackgroundStart() { return FromColorNumber(16048082); }
QColor BackgroundEnd() { return FromColorNumber(16379881); }

// "MS Sans Serif" where it is installed, else the desktop's sans-serif; 11
// pixels high, which is 8 points at 96 pixels per inch. The height is given in
// pixels because the controls are placed in pixels: the texts then fit their
// boxes at any screen resolution.
QFont WindowFont() {
  // Asked once: listing every family of the system costs milliseconds at each
  // start, and every label asks for this font.
  static const bool hasClassicFont = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
  QFont font = hasClassicFont ? QFont(QStringLiteral("MS Sans Serif"))
                              : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(11);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

QFont BoldFont() {
  QFont font = WindowFont();
  font.setWeight(QFont::Bold);
  return font;
}

void Paint(QWidget* widget, const QColor& colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, colour);
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

// A label sizes itself to its bold text. The layout gives each label the
// width its text takes in "MS Sans Serif"; a wider fallback font would run the
// text into the box beside it, so there the text is narrowed (the font
// stretched below 100 %) until it fits that width again.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width,
                  const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = BoldFont();
  label->setFont(font);
  label->move(left, top);
  label->adjustSize();
  if (label->width() > width) {
    for (int stretch = 100 * width / label->width(); label->width() > width && stretch >= 50;
         --stretch) {
      font.setStretch(stretch);
      label->setFont(font);
      label->adjustSize();
    }
  }
  return label;
}

void MarkBeyondTheMethod(platform::EditBox* edit, bool beyond) {
  static const char* const kPlainHint = "plainHint";
  if (!edit->property(kPlainHint).isValid()) edit->setProperty(kPlainHint, edit->toolTip());
  const QString plainHint = edit->property(kPlainHint).toString();
  if (!beyond) {
    edit->setToolTip(plainHint);
    edit->setPalette(QPalette());  // the window's colours again
    return;
  }
  edit->setToolTip(QCoreApplication::translate(
                       "TForm1",
                       "%1: this value is outside the method's range, the years -2000 to 6000 "
                       "in which it is accurate")
                       .arg(plainHint));
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, QColor(255, 224, 160));
  palette.setColor(QPalette::Text, QColor(160, 0, 0));
  edit->setPalette(palette);
}

void ShowFromStart(platform::EditBox* edit, const QString& text) {
  edit->SetText(text);
  edit->setCursorPosition(0);
}

platform::EditBox* MakeEdit(QWidget* parent, const char* name, int left, int top, int width,
                            const QString& hint) {
  auto* edit = Place(new platform::EditBox(parent), name, left, top, width, 21);
  edit->setToolTip(hint);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& caption) {
  return Place(new QPushButton(caption, parent), name, left, top, width, height);
}

platform::UpDown* MakeUpDown(QWidget* parent, const char* name, int left, int top) {
  return Place(new platform::UpDown(parent), name, left, top, 16, 24);
}

int EditWidthFor(const platform::EditBox* edit, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  option.rect = QRect(0, 0, 1000, edit->height());
  const QRect contents =
      edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
  const QMargins margins = edit->textMargins();
  constexpr int kInnerMargins = 2 * 2;  // QLineEdit's horizontal margin, each side
  return edit->fontMetrics().horizontalAdvance(text) + (option.rect.width() - contents.width()) +
         margins.left() + margins.right() + kInnerMargins + 1;
}

}  // namespace ui::look

using namespace ui::look;

// ---------------------------------------------------------------------------
// Room for the texts

void TForm1::FitBoxesToTexts() {
  // The boxes keep their places; those whose texts need more room than the
  // layout's font gave them grow, measured in the font they have here, and
  // their labels move aside.

  // The Real Time box shows its whole caption.
  CheckBox_Real_Time->resize(std::max(CheckBox_Real_Time->width(),
                                      CheckBox_Real_Time->sizeHint().width()),
                             CheckBox_Real_Time->height());
  // The zone box holds at least a signed offset with minutes and seconds
  // (-05:30:00); a longer text, such as a zone's name, widens it as it is
  // typed or shown (FitZoneBox).
  zoneLeast_ = Edit_timezone->width();
  for (const QString& widest : {QStringLiteral("-00:00:00"), QStringLiteral("+00:00:00")}) {
    zoneLeast_ = std::max(zoneLeast_, EditWidthFor(Edit_timezone, widest));
  }
  zoneLabelGap_ = Edit_timezone->x() - Label4->geometry().right();
  zoneEdgeGap_ = GroupBox_Time_and_Date->width() - (Edit_timezone->x() + Edit_timezone->width());
  groupLeast_ = GroupBox_Time_and_Date->width();
  utBeside_ = Label_UT->pos();
  utGap_ = Label_UT->x() - GroupBox_Time_and_Date->geometry().right();
  FitZoneBox();
  connect(Edit_timezone, &QLineEdit::textChanged, this, [this] { FitZoneBox(); });

  // The day count holds up to the most days a table can have (2,958,466 from
  // 1899-12-30): seven digits. "Days" follows it at its distance, and when
  // that would reach the Clear button, "For" and the box move left instead.
  constexpr int kLeastGap = 4;
  const int daysGap = Label5->x() - Edit_days_generate->geometry().right();
  const int daysWidth = std::max(Edit_days_generate->width(),
                                 EditWidthFor(Edit_days_generate, QStringLiteral("0000000")));
  const int grown = daysWidth - Edit_days_generate->width();
  const int room = std::max(0, Button_Clear->x() - kLeastGap - (Label5->geometry().right() + 1));
  const int leftRoom = Label6->x() - (Button1->geometry().right() + 1 + kLeastGap);
  const int shift = std::min(std::max(0, grown - room), std::max(0, leftRoom));
  Label6->move(Label6->x() - shift, Label6->y());
  Edit_days_generate->setGeometry(Edit_days_generate->x() - shift, Edit_days_generate->y(),
                                  daysWidth, Edit_days_generate->height());
  Label5->move(Edit_days_generate->geometry().right() + daysGap, Label5->y());
}

void TForm1::FitZoneBox() {
  // The box keeps its right edge at its distance to the group box's edge and
  // grows to the left, its label keeping its distance to it, as far as the
  // Real Time box allows; past that the group box grows to the right. Both
  // stop where the group box would pass the window's least width (a text
  // wider than that scrolls in the box; the longest name of the time-zone
  // database, America/Argentina/ComodRivadavia, needs less than half of it).
  const int wanted = std::max(zoneLeast_, EditWidthFor(Edit_timezone, Edit_timezone->text()));
  const int boxLeast = CheckBox_Real_Time->geometry().right() + 4 + Label4->width() + zoneLabelGap_;
  const int groupMost = minimumWidth() - 2 * GroupBox_Time_and_Date->x();
  const int zoneWidth = std::max(zoneLeast_, std::min(wanted, groupMost - zoneEdgeGap_ - boxLeast));
  const int zoneEnd = std::max(groupLeast_ - zoneEdgeGap_, boxLeast + zoneWidth);
  GroupBox_Time_and_Date->resize(zoneEnd + zoneEdgeGap_, GroupBox_Time_and_Date->height());
  Edit_timezone->setGeometry(zoneEnd - zoneWidth, Edit_timezone->y(), zoneWidth,
                             Edit_timezone->height());
  Label4->move(Edit_timezone->x() - zoneLabelGap_ - Label4->width(), Label4->y());

  // The UT label keeps its distance beside the group box while its widest
  // text (a six-place year and the mark of a skipped or repeated time) fits
  // the window's least width; else it stands under the group box, beside the
  // Julian Day, where the results' column leaves room, in the colour of the
  // labels there.
  const int utWidest = Label_UT->fontMetrics().horizontalAdvance(
      QStringLiteral("UT = 00:00:00  -00000.00.00  *"));
  const int beside = std::max(utBeside_.x(), GroupBox_Time_and_Date->geometry().right() + utGap_);
  if (beside + utWidest < minimumWidth()) {
    Label_UT->move(beside, utBeside_.y());
    Paint(Label_UT, BackgroundStart());
  } else {
    Label_UT->move(utBeside_.x(), Label1->y());
    Paint(Label_UT, BackgroundEnd());
  }
}

// ---------------------------------------------------------------------------
// Resize and paint

void TForm1::FormResize() {
  const int outerWidth = width() + kFrameWidth;
  const int outerHeight = height() + kFrameHeight;

  // The list keeps to the bottom edge and grows and shrinks upward.
  const int listHeight = std::max(0, outerHeight - 270);
  ListBox1->setGeometry(0, height() - listHeight, width(), listHeight);

  const int leastWidth = Button_save->x() + 60;
  const int leastHeight = Button_save->y() + 120;
  if (outerWidth < leastWidth || outerHeight < leastHeight) {
    // Runs this handler again with the new size.
    resize(std::max(outerWidth, leastWidth) - kFrameWidth,
           std::max(outerHeight, leastHeight) - kFrameHeight);
  }

  Button_about->move(width() + kFrameWidth - 65, Button_about->y());
}

void TForm1::paintEvent(QPaintEvent* /*event*/) {
  // Vertical gradient from the centre: the start colour at the top and bottom
  // edges, the end colour along the middle line, in bands of solid colour
  // whose red, green and blue change linearly from band to band.
  QPainter painter(this);
  const int half = (height() + 1) / 2;
  const int bands = std::clamp(half, 1, kGradientBands);
  for (int band = 0; band < bands; ++band) {
    const double share = bands == 1 ? 1.0 : static_cast<double>(band) / (bands - 1);
    const QColor colour(
        qRound(BackgroundStart().red() + (BackgroundEnd().red() - BackgroundStart().red()) * share),
        qRound(BackgroundStart().green() +
               (BackgroundEnd().green() - BackgroundStart().green()) * share),
        qRound(BackgroundStart().blue() +
               (BackgroundEnd().blue() - BackgroundStart().blue()) * share));
    const int from = band * half / bands;
    const int to = (band + 1) * half / bands;
    painter.fillRect(0, from, width(), to - from, colour);           // upper half
    painter.fillRect(0, height() - to, width(), to - from, colour);  // lower half
  }
}
