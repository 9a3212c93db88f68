// The look of the main window: font, colours, the gradient, and the layouts
// that place its controls.
#include "ui/main_look.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/line_list.hpp"
#include "ui/entry_box.hpp"
#include "ui/main.hpp"
#include "ui/results_panel.hpp"
#include "ui/sun_panel.hpp"
#include "ui/table_panel.hpp"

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

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = Named(new QLabel(caption, parent), name);
  label->setFont(BoldFont());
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

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QString& hint) {
  auto* edit = Named(new QLineEdit(parent), name);
  edit->setToolTip(hint);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  return Named(new QPushButton(caption, parent), name);
}

QSpinBox* MakeUpDown(QWidget* parent, const char* name) {
  // The arrows alone, 16 by 24, beside the box that shows the value.
  auto* upDown = Named(new QSpinBox(parent), name);
  upDown->setFixedSize(16, 24);
  return upDown;
}

int ButtonWidthFor(const QAbstractButton* button, const QString& caption) {
  // As QCommonStyle sizes a push button around its text, without the least
  // width some styles add (Fusion's 80 pixels would push the table's row
  // past the window's width).
  QStyleOptionButton option;
  option.initFrom(button);
  const QStyle* style = button->style();
  const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
  const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
  QString text = caption;
  text.remove(u'&');
  const QFontMetrics metrics = button->fontMetrics();
  return metrics.horizontalAdvance(text) + margin + 2 * frame + metrics.averageCharWidth();
}

int EditWidthFor(const QLineEdit* edit, const QString& text) {
  QStyleOptionFrame option;
  option.initFrom(edit);
  option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  const QMargins margins = edit->textMargins();
  constexpr int kInnerMargins = 2 * 2;  // QLineEdit's horizontal margin, each side
  const QSize contents(edit->fontMetrics().horizontalAdvance(text) + margins.left() +
                           margins.right() + kInnerMargins + 1,
                       edit->fontMetrics().height());
  return edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, edit).width();
}

}  // namespace ui::look

using namespace ui::look;

// ---------------------------------------------------------------------------
// The layouts

namespace {

// Gaps of the arrangement, in device-independent pixels.
constexpr int kMargin = 8;        // the window's edges to its controls
constexpr int kPairGap = 24;      // between two box-and-up-down pairs
constexpr int kRowGap = 6;        // between the controls of a row
constexpr int kBesideGap = 23;    // from the group box to the UT label's column
constexpr int kUnderGap = 15;     // from the group box to the results
constexpr int kAboveList = 18;    // from the results to the list

// The widest texts the boxes take, typed or shown. The day count holds up to
// the most days a table can have (2,958,466 from 1899-12-30): seven digits.
const QString kWidestDigits = QStringLiteral("-32768");  // a year; the others need less
const QString kWidestDayNumber = QStringLiteral("60384.4166666667");
const QString kWidestEquation = QStringLiteral("-14.599 = -14m 35.940s");
const QString kWidestDayCount = QStringLiteral("0000000");
const QString kWidestLongitude = QStringLiteral("-179:59:59W");
// The UT label at its widest: a six-place year and the mark of a skipped or
// repeated local time.
const QString kWidestUt = QStringLiteral("UT = 00:00:00  -00000.00.00  *");

// A row of `widgets`, `gap` pixels apart, centred on the row's height.
QHBoxLayout* Row(std::initializer_list<QWidget*> widgets, int gap = kRowGap) {
  auto* row = new QHBoxLayout;
  row->setSpacing(gap);
  for (QWidget* widget : widgets) row->addWidget(widget, 0, Qt::AlignVCenter);
  return row;
}

// A box and its up-down, side by side.
QHBoxLayout* Pair(QLineEdit* edit, QSpinBox* upDown) {
  auto* pair = new QHBoxLayout;
  pair->setSpacing(0);
  pair->addWidget(edit, 0, Qt::AlignVCenter);
  pair->addWidget(upDown);
  pair->addStretch(1);
  upDown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return pair;
}

// Makes `edit` as wide as `widest` and a character more, so that the text
// does not touch the frame.
void FitToText(QLineEdit* edit, const QString& widest) {
  edit->setFixedWidth(EditWidthFor(edit, widest) + edit->fontMetrics().averageCharWidth());
}

}  // namespace

// ---- The parts' own arrangements ----

void ui::EntryBox::Arrange() {
  // Each box as wide as the widest text it takes and a character more, so
  // that the text does not touch the frame.
  for (QLineEdit* edit : {Edit_year, Edit_month, Edit_day, Edit_hour, Edit_min, Edit_sec}) {
    FitToText(edit, kWidestDigits);
  }
  zoneLeast_ = std::max(EditWidthFor(Edit_timezone, QStringLiteral("-00:00:00")),
                        EditWidthFor(Edit_timezone, QStringLiteral("+00:00:00")));
  Button_Now->setFixedWidth(ButtonWidthFor(Button_Now, Button_Now->text()));
  // Year, month, day over hour, minute, second, each box with its up-down;
  // under them Now, Real Time, and the zone's label and box, the box against
  // the right edge.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(kMargin, kMargin / 2, kMargin, kMargin);
  grid->setHorizontalSpacing(kPairGap);
  grid->setVerticalSpacing(kMargin);
  grid->addLayout(Pair(Edit_year, UpDown_year), 0, 0);
  grid->addLayout(Pair(Edit_month, UpDown_month), 0, 1);
  grid->addLayout(Pair(Edit_day, UpDown_day), 0, 2);
  grid->addLayout(Pair(Edit_hour, UpDown_hour), 1, 0);
  grid->addLayout(Pair(Edit_min, UpDown_min), 1, 1);
  grid->addLayout(Pair(Edit_sec, UpDown_sec), 1, 2);
  QHBoxLayout* zoneRow = Row({Button_Now, CheckBox_Real_Time});
  zoneRow->addStretch(1);
  zoneRow->addWidget(Label4, 0, Qt::AlignVCenter);
  zoneRow->addWidget(Edit_timezone, 0, Qt::AlignVCenter);
  grid->addLayout(zoneRow, 2, 0, 1, 3);
  FitZoneBox(QWIDGETSIZE_MAX);
}

bool ui::EntryBox::FitZoneBox(int mostWidth) {
  // The zone box is as wide as its text, at least as the widest offset; it
  // grows into the room its row leaves, its label moving with it, and past
  // that the group box grows, as far as `mostWidth`: a text wider than that
  // scrolls in the box (the longest name of the time-zone database,
  // America/Argentina/ComodRivadavia, needs about half of the results' width).
  const int before = Edit_timezone->minimumWidth();
  const int wanted = std::max(zoneLeast_, EditWidthFor(Edit_timezone, Edit_timezone->text()));
  Edit_timezone->setFixedWidth(wanted);
  // Without a bound there is nothing to measure the group box against: its
  // layout is asked only once the window's is in place.
  if (mostWidth < QWIDGETSIZE_MAX) {
    const int over = minimumSizeHint().width() - mostWidth;
    if (over > 0) Edit_timezone->setFixedWidth(std::max(zoneLeast_, wanted - over));
  }
  return Edit_timezone->minimumWidth() != before;
}

void ui::ResultsPanel::Arrange() {
  FitToText(Edit_JD, kWidestDayNumber);
  FitToText(Edit_MJD, kWidestDayNumber);
  FitToText(Edit_KESTROVALUNDE, kWidestEquation);
  // The captions right-aligned against their boxes.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(kMargin);
  grid->setVerticalSpacing(kMargin);
  const std::pair<QLabel*, QLineEdit*> rows[] = {
      {Label1, Edit_JD}, {Label2, Edit_MJD}, {Label3, Edit_KESTROVALUNDE}};
  for (int row = 0; row < 3; ++row) {
    grid->addWidget(rows[row].first, row, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(rows[row].second, row, 1, Qt::AlignLeft | Qt::AlignVCenter);
  }
}

void ui::SunPanel::Arrange() {
  FitToText(Edit_longitude, kWidestLongitude);
  // The longitude's row, then the solar noon and the sundial time, each
  // label as wide as the panel, their texts against the group box.
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  QHBoxLayout* longitude = Row({Label_longitude, Edit_longitude});
  longitude->addStretch(1);
  column->addLayout(longitude);
  column->addSpacing(kRowGap);
  column->addWidget(Label_solar_noon);
  column->addWidget(Label_sundial);
}

void ui::TablePanel::Arrange() {
  FitToText(Edit_days_generate, kWidestDayCount);
  Button1->setFixedWidth(ButtonWidthFor(Button1, Button1->text()));
  // Clear reads Stop while a table is being made; Chart stands above Save,
  // as wide as it.
  Button_Clear->setFixedWidth(std::max(ButtonWidthFor(Button_Clear, Button_Clear->text()),
                                       ButtonWidthFor(Button_Clear, tr("Stop"))));
  const int saveColumn = std::max(ButtonWidthFor(Button_save, Button_save->text()),
                                  ButtonWidthFor(Button_chart, Button_chart->text()));
  Button_save->setFixedWidth(saveColumn);
  Button_chart->setFixedWidth(saveColumn);
  // Generate, "For", the day count, "Days" and Clear, then Save, with Chart
  // above Save; both rows as high as the results' rows beside them.
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setHorizontalSpacing(kMargin);
  grid->setVerticalSpacing(kMargin);
  QHBoxLayout* row = Row({Button1, Label6, Edit_days_generate, Label5});
  row->insertSpacing(1, kRowGap);
  row->addSpacing(kRowGap);
  row->addWidget(Button_Clear, 0, Qt::AlignVCenter);
  grid->addLayout(row, 1, 0);
  grid->addWidget(Button_chart, 0, 1);
  grid->addWidget(Button_save, 1, 1);
  grid->setColumnStretch(2, 1);
  for (int r : {0, 1}) grid->setRowMinimumHeight(r, Edit_days_generate->sizeHint().height());
}

// ---- The window's arrangement of its parts ----

void TForm1::ArrangeControls() {
  Button_about->setFixedWidth(ButtonWidthFor(Button_about, Button_about->text()));
  // About at the top right, above the column beside the group box: the two
  // share the width right of the group box.
  auto* top = new QGridLayout;
  top->setSpacing(0);
  top->setHorizontalSpacing(kBesideGap);
  top->addWidget(entry_, 0, 0, 2, 1, Qt::AlignTop);
  top->addWidget(Button_about, 0, 1, Qt::AlignRight | Qt::AlignTop);
  top->addLayout(ArrangeBeside(), 1, 1, Qt::AlignLeft);
  top->setColumnStretch(1, 1);

  auto* upper = new QVBoxLayout;
  upper->setContentsMargins(kMargin, kMargin, kMargin, kAboveList);
  upper->setSpacing(kUnderGap);
  upper->addLayout(top);
  upper->addLayout(ArrangeResults());

  // The list takes the room the rows leave, from edge to edge: it grows and
  // shrinks with the window's height, the rows keep theirs.
  auto* window = new QVBoxLayout(this);
  window->setContentsMargins(0, 0, 0, 0);
  window->setSpacing(0);
  window->addLayout(upper);
  window->addWidget(table_->List(), 1);

  FitZoneBox();
  LayOutNow();
  connect(entry_, &ui::EntryBox::zoneTextChanged, this, [this] { FitZoneBox(); });
}

QLayout* TForm1::ArrangeBeside() {
  // Beside the group box: the UT label, the longitude's row, the solar noon
  // and the sundial time, level with the group box's lower part.
  QLabel* ut = results_->UtLabel();
  beside_ = new QVBoxLayout;
  beside_->setSpacing(0);
  // As wide as the UT label's widest text from the start, so that the
  // seconds ticking by move nothing. The UT label is as wide as its text,
  // against the group box: it is painted in the group box's colour, and
  // across the whole column it would draw a band over the gradient.
  beside_->addStrut(ut->fontMetrics().horizontalAdvance(kWidestUt));
  // Its text is left to right in every language: right to left it is
  // aligned to the right by hand, the side of the group box.
  ut->setAlignment((isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  beside_->addStretch(1);
  beside_->addWidget(ut, 0, Qt::AlignLeft);
  beside_->addSpacing(kMargin);
  beside_->addWidget(sun_);
  return beside_;
}

QGridLayout* TForm1::ArrangeResults() {
  // The results' three rows; the table's row follows the equation of time
  // in its order, with Chart above Save beside the Modified Julian Day. Each
  // row is as high as a result box, so that the two parts' rows are level.
  lower_ = new QGridLayout;
  lower_->setHorizontalSpacing(kMargin);
  lower_->setVerticalSpacing(kMargin);
  lower_->addWidget(results_, 0, 0, 3, 1, Qt::AlignLeft | Qt::AlignTop);
  lower_->addWidget(table_, 1, 1, 2, 1);
  for (int row = 0; row < 3; ++row) lower_->setRowMinimumHeight(row, results_->RowHeight());
  lower_->setColumnStretch(2, 1);
  return lower_;
}

void TForm1::FitZoneBox() {
  // The zone box grows as far as the results' width.
  const bool wasUnder = utUnder_;
  const bool resized = entry_->FitZoneBox(lower_->minimumSize().width());
  PlaceUtLabel();
  // The clock's ticks rewrite the box every second: mostly nothing moves.
  if (!resized && utUnder_ == wasUnder) return;
  LayOutNow();
}

void TForm1::LayOutNow() {
  // At once, rather than at the next pass of the event loop: what reads the
  // places after a keystroke finds them laid out, also in a window not shown
  // yet (whose parts get no resize event to lay their own controls out by).
  // The group box's layout first, so that the window's layout sees its new
  // size; then each part's in the size it was given.
  QLayout* group = entry_->layout();
  for (QLayout* pass : {group, layout(), group, results_->layout(), sun_->layout(),
                        table_->layout()}) {
    pass->invalidate();
    pass->activate();
  }
}

void TForm1::PlaceUtLabel() {
  // The UT label stays beside the group box while its widest text fits
  // there within the results' width; else it stands under the group box,
  // beside the Julian Day, in the colour of the labels there.
  QLabel* ut = results_->UtLabel();
  const int besideNeeds = kMargin + entry_->minimumSizeHint().width() + kBesideGap +
                          ut->fontMetrics().horizontalAdvance(kWidestUt) + kMargin;
  const int rowsNeed = kMargin + lower_->minimumSize().width() + kMargin;
  const bool under = besideNeeds > rowsNeed;
  if (under == utUnder_) return;
  utUnder_ = under;
  if (under) {
    beside_->removeWidget(ut);
    lower_->addWidget(ut, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    Paint(ut, BackgroundEnd());
  } else {
    lower_->removeWidget(ut);
    beside_->insertWidget(1, ut, 0, Qt::AlignLeft);
    Paint(ut, BackgroundStart());
  }
}

// ---------------------------------------------------------------------------
// Paint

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
