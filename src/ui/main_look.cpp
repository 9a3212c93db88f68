// The look of the main window: font, colours, the gradient, the placing of
// controls and the resize rules.
#include "ui/main_look.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/line_list.hpp"
#include "ui/main.hpp"

namespace ui::look {
namespace {

// The property where a label keeps the right edge the layout gives it.
constexpr const char* kLayoutRight = "layoutRight";

// The gradient of the client area: at most this many bands per half.
constexpr int kGradientBands = 60;

// Colour numbers of the form library: the low three bytes are red, green, blue.
QColor FromColorNumber(int number) {
  return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

}  // namespace

QColor BackgroundStart() { return FromColorNumber(16048082); }
QColor BackgroundEnd() { return FromColorNumber(16379881); }

double TextScale() {
  const double system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
  const double application = QApplication::font().pointSizeF();
  if (!(system > 0) || !(application > 0)) return 1.0;  // sizes given in pixels
  return std::max(1.0, application / system);
}

int Scaled(int pixels) { return qRound(pixels * TextScale()); }

// "MS Sans Serif" where it is installed, else the desktop's sans-serif; 11
// pixels high at scale 1, which is 8 points at 96 pixels per inch. The height is given in
// pixels because the controls are placed in pixels: the texts then fit their
// boxes at any screen resolution.
QFont WindowFont() {
  // Asked once: listing every family of the system costs milliseconds at each
  // start, and every label asks for this font.
  static const bool hasClassicFont = QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"));
  QFont font = hasClassicFont ? QFont(QStringLiteral("MS Sans Serif"))
                              : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPixelSize(Scaled(11));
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

// A label sizes itself to its bold text, in the window's own font. The
// layout's width for it ends where its box begins; a text that needs more
// (a wider fallback font than "MS Sans Serif", a translation) keeps its
// whole width and the window makes room for it (ArrangeControls), except
// the results' captions, which are narrowed together where that keeps the
// boxes' column in place (NarrowToTheirRoom).
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width,
                  const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(BoldFont());
  label->move(Scaled(left), Scaled(top));
  label->adjustSize();
  if (width != QWIDGETSIZE_MAX) label->setProperty(kLayoutRight, Scaled(left) + Scaled(width));
  return label;
}

void MarkWithNote(QWidget* widget, const QString& tip) {
  static const char* const kPlainHint = "plainHint";
  if (!widget->property(kPlainHint).isValid()) widget->setProperty(kPlainHint, widget->toolTip());
  const QString plainHint = widget->property(kPlainHint).toString();
  if (tip.isEmpty()) {
    widget->setToolTip(plainHint);
    widget->setPalette(QPalette());  // the window's colours again
    return;
  }
  widget->setToolTip(tip.arg(plainHint).trimmed());
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, QColor(255, 224, 160));
  palette.setColor(QPalette::Text, QColor(160, 0, 0));
  palette.setColor(QPalette::WindowText, QColor(160, 0, 0));
  widget->setPalette(palette);
}

QString BeyondTheMethodTip() {
  return QCoreApplication::translate(
      "TForm1",
      "%1: this value is outside the method's range, the years -2000 to 6000 "
      "in which it is accurate");
}

void MarkBeyondTheMethod(QLineEdit* edit, bool beyond) {
  MarkWithNote(edit, beyond ? BeyondTheMethodTip() : QString());
}

void ShowFromStart(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);  // the same text keeps isModified
  edit->setCursorPosition(0);
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, int left, int top, int width,
                    const QString& hint) {
  auto* edit = Place(new QLineEdit(parent), name, left, top, width, 21);
  edit->setToolTip(hint);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int left, int top, int width, int height,
                        const QString& caption) {
  return Place(new QPushButton(caption, parent), name, left, top, width, height);
}

QSpinBox* MakeUpDown(QWidget* parent, const char* name, int left, int top) {
  return Place(new QSpinBox(parent), name, left, top, 16, 24);
}

int ButtonWidthFor(const QAbstractButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  const QStyle* style = button->style();
  const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
  const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
  QString caption = button->text();
  caption.remove(u'&');  // a mnemonic's mark takes no room
  return button->fontMetrics().horizontalAdvance(caption) + margin + 2 * frame;
}

int EditWidthFor(const QLineEdit* edit, const QString& text) {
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

namespace {

// The labels' room: from `edge` to where the layout ends each. When one of
// them needs more, all are drawn in one font narrowed (stretched below 100 %,
// down to 85 %) until each fits, so that the column they stand against keeps
// its place and the captions keep one look. Each stretch tried loads a font,
// a millisecond or more at start-up, so the first is chosen to fit at once:
// the widths scale with the stretch, give or take the rounding of each
// glyph's advance to whole pixels (and a condensed face that Qt may pick
// below 94 %), measured as up to a quarter of a pixel per character in the
// desktop's sans-serif. Should that still not fit, the next is worked out
// from the widths the last gave. When even the least stretch is not enough
// (a long translation), the labels keep the window's font and the column
// moves instead.
void NarrowToTheirRoom(std::initializer_list<QLabel*> labels, int edge) {
  constexpr int kLeastStretch = 85;
  const auto room = [edge](const QLabel* label) {
    return label->property(kLayoutRight).toInt() - edge;
  };
  const auto fraction = [&] {  // of the widths the tightest room allows
    double least = 1.0;
    for (const QLabel* label : labels) {
      least = std::min(least, static_cast<double>(room(label)) / label->width());
    }
    return least;
  };
  const double fits = fraction();
  if (fits >= 1.0 || 100 * fits < kLeastStretch) return;  // as they are: the window's font
  double first = 1.0;
  for (const QLabel* label : labels) {
    const double rounding = 0.25 * label->text().size();
    first = std::min(first, (room(label) - rounding) / label->width());
  }
  int stretch = std::max(kLeastStretch, static_cast<int>(100 * first));
  for (int tries = 0; tries < 4 && stretch >= kLeastStretch; ++tries) {
    QFont font = BoldFont();
    font.setStretch(stretch);
    for (QLabel* label : labels) {
      label->setFont(font);
      label->adjustSize();
    }
    const double now = fraction();
    if (now >= 1.0) return;
    stretch = std::min(stretch - 1, static_cast<int>(stretch * now));
  }
  for (QLabel* label : labels) {
    label->setFont(BoldFont());
    label->adjustSize();
  }
}

}  // namespace

}  // namespace ui::look

using namespace ui::look;

// ---------------------------------------------------------------------------
// Room for the texts

void TForm1::ArrangeControls() {
  // The controls keep the places of the layout; those whose texts need more
  // room than the layout's font gave them (a wider fallback font, a
  // translation, a larger text size) grow, and the controls after them in
  // their row move aside. Measured in the fonts the controls have here.
  const int least = Scaled(4);  // the least gap between two controls of a row
  const auto startAfter = [least](QWidget* widget, const QWidget* before) {
    widget->move(std::max(widget->x(), before->geometry().right() + 1 + least), widget->y());
  };
  const auto wholeCaption = [](QAbstractButton* button) {
    button->resize(std::max(button->width(), ButtonWidthFor(button)), button->height());
  };
  for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
           Button1, Button_Clear, Button_save, Button_chart, Button_Now, Button_about}) {
    wholeCaption(button);
  }
  // The Chart button stands above Save, as wide as it.
  const int saveColumn = std::max(Button_save->width(), Button_chart->width());
  Button_save->resize(saveColumn, Button_save->height());
  Button_chart->resize(saveColumn, Button_chart->height());

  // The results: each label ends where the layout ends it, before its box.
  // When a label (a translation) needs more room than there is to its left,
  // the boxes' column moves right, with the table's row beside it, and the
  // labels stand right-aligned against it.
  const int labelEdge = Scaled(8);
  NarrowToTheirRoom({Label1, Label2, Label3}, labelEdge);
  int columnShift = 0;
  for (const QLabel* label : {Label1, Label2, Label3}) {
    const int right = label->property(kLayoutRight).toInt();
    columnShift = std::max(columnShift, labelEdge - (right - label->width()));
  }
  for (QWidget* widget : std::initializer_list<QWidget*>{
           Edit_JD, Edit_MJD, Edit_KESTROVALUNDE, Button1, Label6, Edit_days_generate, Label5,
           Button_Clear, Button_save, Button_chart}) {
    widget->move(widget->x() + columnShift, widget->y());
  }
  for (QLabel* label : {Label1, Label2, Label3}) {
    const int right = label->property(kLayoutRight).toInt();
    if (columnShift > 0 || label->geometry().right() >= right)
      label->move(right + columnShift - label->width(), label->y());
  }

  // The day count holds up to the most days a table can have (2,958,466 from
  // 1899-12-30): seven digits. The table's row follows Generate in its order:
  // "For", the day count, "Days", Clear and Save.
  Edit_days_generate->resize(std::max(Edit_days_generate->width(),
                                      EditWidthFor(Edit_days_generate, QStringLiteral("0000000"))),
                             Edit_days_generate->height());
  startAfter(Label6, Button1);
  startAfter(Edit_days_generate, Label6);
  startAfter(Label5, Edit_days_generate);
  startAfter(Button_Clear, Label5);
  startAfter(Button_save, Button_Clear);
  Button_chart->move(Button_save->x(), Button_chart->y());
  // About keeps its right edge where the layout has it (FormResize).
  Button_about->move(Button_about->x() - (Button_about->width() - Scaled(49)), Button_about->y());

  // The group box's bottom row: Now, then Real Time with its whole caption;
  // the zone's label and box follow (FitZoneBox). The group box is at least
  // as wide as its title needs.
  CheckBox_Real_Time->resize(std::max(CheckBox_Real_Time->width(),
                                      CheckBox_Real_Time->sizeHint().width()),
                             CheckBox_Real_Time->height());
  startAfter(CheckBox_Real_Time, Button_Now);
  GroupBox_Time_and_Date->resize(
      std::max(GroupBox_Time_and_Date->width(), GroupBox_Time_and_Date->minimumSizeHint().width()),
      GroupBox_Time_and_Date->height());

  // The zone box holds at least a signed offset with minutes and seconds
  // (-05:30:00); a longer text, such as a zone's name, widens it as it is
  // typed or shown (FitZoneBox).
  zoneLeast_ = Edit_timezone->width();
  for (const QString& widest : {QStringLiteral("-00:00:00"), QStringLiteral("+00:00:00")}) {
    zoneLeast_ = std::max(zoneLeast_, EditWidthFor(Edit_timezone, widest));
  }
  // The gap the layout leaves between the zone's label and its box, also
  // when the label's text (a translation) is wider than the layout's.
  zoneLabelGap_ = Edit_timezone->x() - (Label4->property(kLayoutRight).toInt() - 1);
  zoneEdgeGap_ = GroupBox_Time_and_Date->width() - (Edit_timezone->x() + Edit_timezone->width());
  groupLeast_ = GroupBox_Time_and_Date->width();
  utBeside_ = Label_UT->pos();
  utGap_ = Label_UT->x() - GroupBox_Time_and_Date->geometry().right();
  sunBeside_ = Label_longitude->pos();

  // The window is at least as wide as the rows need: Save sets the least
  // width (FormResize).
  setMinimumSize(LeastOuterSize() - QSize(kFrameWidth, kFrameHeight));
  FitZoneBox();
  connect(Edit_timezone, &QLineEdit::textChanged, this, [this] { FitZoneBox(); });
  // Right to left, the UT label takes the room of its widest text from the
  // start, its text against the group box: a longer text then does not grow
  // it towards the group box.
  if (isRightToLeft()) {
    Label_UT->setMinimumWidth(Label_UT->fontMetrics().horizontalAdvance(
        QStringLiteral("UT = 00:00:00  -00000.00.00  *")));
  }
  MirrorPlaces(true);
}

bool TForm1::MirrorPlaces(bool mirrored) {
  // Right to left (Arabic), the places are mirrored in their parents, as
  // Qt's layouts do (QStyle::visualRect); the arrangement itself is worked
  // out left to right. Mirroring back uses the widths the parents had when
  // the places were mirrored, so a resize in between restores them exactly.
  if (mirrored == placesMirrored_ || (mirrored && !isRightToLeft())) return false;
  const auto flip = [](QWidget* parent, int width) {
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!child->isWindow()) child->move(width - child->x() - child->width(), child->y());
    }
  };
  if (mirrored) mirroredWidths_ = {width(), GroupBox_Time_and_Date->width()};
  flip(this, mirroredWidths_.width());
  flip(GroupBox_Time_and_Date, mirroredWidths_.height());
  placesMirrored_ = mirrored;
  return true;
}

void TForm1::FitZoneBox() {
  const bool mirrored = MirrorPlaces(false);
  // The box keeps its right edge at its distance to the group box's edge and
  // grows to the left, its label keeping its distance to it, as far as the
  // Real Time box allows; past that the group box grows to the right. Both
  // stop where the group box would pass the window's least width (a text
  // wider than that scrolls in the box; the longest name of the time-zone
  // database, America/Argentina/ComodRivadavia, needs less than half of it).
  const int wanted = std::max(zoneLeast_, EditWidthFor(Edit_timezone, Edit_timezone->text()));
  const int boxLeast = CheckBox_Real_Time->geometry().right() + 4 + Label4->width() + zoneLabelGap_;
  const int rowsLeast = RowsLeastWidth();
  const int groupMost = rowsLeast - 2 * GroupBox_Time_and_Date->x();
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
  if (beside + utWidest < rowsLeast) {
    Label_UT->move(beside, utBeside_.y());
    Paint(Label_UT, BackgroundStart());
  } else {
    Label_UT->move(utBeside_.x(), Label1->y());
    Paint(Label_UT, BackgroundEnd());
  }
  PlaceSunControls();
  // The longitude's row and labels stay beside the group box: where a zone's
  // name has widened it past their room, the window widens to keep them whole.
  const int sunLeast = std::max({Edit_longitude->geometry().right(),
                                 Label_solar_noon->geometry().right(),
                                 Label_sundial->geometry().right()}) + 1 + Scaled(8);
  if (sunLeast != sunLeastWidth_) {
    sunLeastWidth_ = sunLeast;
    setMinimumSize(LeastOuterSize() - QSize(kFrameWidth, kFrameHeight));
    if (width() < minimumWidth()) resize(minimumWidth(), height());
  }
  if (mirrored) MirrorPlaces(true);
}

// ---------------------------------------------------------------------------
// Resize and paint

int TForm1::RowsLeastWidth() const {
  // Save's left edge + 60: the right edge keeps the layout's margin after
  // Save, however wide its caption makes it.
  return Button_save->x() + Scaled(60) + std::max(0, Button_save->width() - Scaled(49)) -
         kFrameWidth;
}

QSize TForm1::LeastOuterSize() const {
  // As wide as the rows need, and as the longitude's row beside the group
  // box needs; Save's top edge + 120 high.
  return {std::max(RowsLeastWidth(), sunLeastWidth_) + kFrameWidth,
          Button_save->y() + Scaled(120)};
}

void TForm1::FormResize() {
  const bool mirrored = MirrorPlaces(false);
  const int outerWidth = width() + kFrameWidth;
  const int outerHeight = height() + kFrameHeight;

  // The list keeps to the bottom edge and grows and shrinks upward.
  const int listHeight = std::max(0, outerHeight - Scaled(270));
  ListBox1->setGeometry(0, height() - listHeight, width(), listHeight);

  const int leastWidth = LeastOuterSize().width();
  const int leastHeight = LeastOuterSize().height();
  if (outerWidth < leastWidth || outerHeight < leastHeight) {
    // Runs this handler again with the new size.
    resize(std::max(outerWidth, leastWidth) - kFrameWidth,
           std::max(outerHeight, leastHeight) - kFrameHeight);
  }

  // A caption wider than the layout's widens the button to the left.
  Button_about->move(width() + kFrameWidth - Scaled(65) - (Button_about->width() - Scaled(49)),
                     Button_about->y());
  if (mirrored) MirrorPlaces(true);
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
