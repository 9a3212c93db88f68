// The main window: its controls, start-up, the current moment and its
// recomputation, and the date, time and zone entry.
#include "ui/main.hpp"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "astro/calendar.hpp"
#include "astro/earth.hpp"
#include "astro/equation_of_time.hpp"
#include "astro/nutation.hpp"
#include "platform/conversions.hpp"
#include "platform/dialogs.hpp"
#include "platform/edit_box.hpp"
#include "platform/line_list.hpp"
#include "ui/result_texts.hpp"

namespace {

// Sizes are modelled on the classic Windows frame the layout was drawn for:
// a 4-pixel border all round and a 19-pixel caption bar, so the outer size is
// the client size plus 8 x 27 (outer 640 x 480 = client 632 x 453). The resize
// rules are stated for the outer size; computing it with this fixed frame
// keeps them the same whatever frame the window manager draws.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;
constexpr int kOuterWidth = 640;
constexpr int kOuterHeight = 480;

// The gradient of the client area: at most this many bands per half.
constexpr int kGradientBands = 60;

// Colour numbers of the form library: the low three bytes are red, green, blue.
QColor FromColorNumber(int number) {
  return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}
const QColor kBackgroundStart = FromColorNumber(16048082);  // 210, 223, 244
const QColor kBackgroundEnd = FromColorNumber(16379881);    // 233, 239, 249

// The first Julian Day of the Gregorian calendar: 1582-10-15 00:00 UT.
constexpr double kGregorianReformJD = 2299160.5;

// "MS Sans Serif" where it is installed, else the desktop's sans-serif; 11
// pixels high, which is 8 points at 96 pixels per inch. The height is given in
// pixels because the controls are placed in pixels: the texts then fit their
// boxes at any screen resolution.
QFont WindowFont() {
  QFont font = QFontDatabase::families().contains(QStringLiteral("MS Sans Serif"))
                   ? QFont(QStringLiteral("MS Sans Serif"))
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

template <typename Widget>
Widget* Place(Widget* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(left, top, width, height);
  return widget;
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

// An edit that is not being typed in shows the start of its text, as boxes
// of the desktop do when their text is wider than they are.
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

QString DecimalText(int value) { return QString::number(value); }

// Clamps of the entry boxes, in the widths of the variables they feed.
std::uint16_t AtMost(std::int32_t value, std::uint16_t largest) {
  return static_cast<std::uint16_t>(std::clamp<std::int32_t>(value, 0, largest));
}

}  // namespace

// ---------------------------------------------------------------------------
// Text filters

void KeepDigits(platform::EditBox* edit) { edit->SetText(ui::DigitsOnly(edit->Text())); }

void KeepSignedNumber(platform::EditBox* edit) {
  edit->SetText(ui::SignedNumberChars(edit->Text()));
}

// ---------------------------------------------------------------------------
// Construction

TForm1::TForm1(const platform::LocaleSettings& locale, const platform::Clock& clock,
               QWidget* parent)
    : QWidget(parent), locale_(locale), clock_(clock) {
  setObjectName(QStringLiteral("Form1"));
  setFont(WindowFont());
  resize(kOuterWidth - kFrameWidth, kOuterHeight - kFrameHeight);
  BuildControls();
  // FormResize never lets the window shrink under 604 x 320; the same limit
  // given to the window manager keeps a drag from fighting it.
  setMinimumSize(Button_save->x() + 60 - kFrameWidth, Button_save->y() + 120 - kFrameHeight);
  SetTabOrder();
  BindHandlers();

  // Opens centred on the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - kOuterWidth) / 2,
         area.y() + (area.height() - kOuterHeight) / 2);
  }

  platform::Dispatch([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::BuildControls() {
  ListBox1 = Place(new platform::ListBox(this), "ListBox1", 0, 280, 632, 173);
  Edit_JD = MakeEdit(this, "Edit_JD", 136, 136, 121, QStringLiteral("Julian Day"));
  Edit_MJD = MakeEdit(this, "Edit_MJD", 136, 168, 121, QStringLiteral("Modified Julian Day"));
  Edit_KESTROVALUNDE =
      MakeEdit(this, "Edit_KESTROVALUNDE", 136, 200, 121, QStringLiteral("Kestrovalunde"));

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);

  Label1 = MakeLabel(this, "Label1", 56, 140, 71, QStringLiteral("Julian Day ="));
  Label2 = MakeLabel(this, "Label2", 8, 172, 123, QStringLiteral("Modified Julian Day ="));
  Label3 = MakeLabel(this, "Label3", 32, 204, 93, QStringLiteral("Kestrovalunde ="));
  Button1 = MakeButton(this, "Button1", 272, 200, 57, 25, QStringLiteral("Generate"));
  Button_Clear = MakeButton(this, "Button_Clear", 464, 200, 57, 25, QStringLiteral("Clear"));
  Edit_days_generate = Place(new platform::EditBox(this), "Edit_days_generate", 360, 202, 41, 21);
  Edit_days_generate->setText(QStringLiteral("30"));
  Label5 = MakeLabel(this, "Label5", 408, 206, 29, QStringLiteral("Days"));
  Button_save = MakeButton(this, "Button_save", 544, 200, 49, 25, QStringLiteral("Save"));
  Button_save->setEnabled(false);
  SaveDialog1.SetFilter(QStringLiteral("Text File *.txt|*.txt|All Files *.*|*.*"));
  Label6 = MakeLabel(this, "Label6", 336, 206, 19, QStringLiteral("For"));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Save1 = PopupMenu1->addAction(QStringLiteral("Save"));
  Save1->setObjectName(QStringLiteral("Save1"));
  Save1->setEnabled(false);
  CopytoClipboard1 = PopupMenu1->addAction(QStringLiteral("Copy to Clipboard"));
  CopytoClipboard1->setObjectName(QStringLiteral("CopytoClipboard1"));
  ListBox1->SetPopupMenu(PopupMenu1);

  GroupBox_Time_and_Date = Place(new QGroupBox(QStringLiteral("Local Time and Date"), this),
                                 "GroupBox_Time_and_Date", 8, 8, 265, 113);
  BuildGroupBox();

  // Open to the right: the UT label keeps its font whatever its text's width.
  Label_UT = MakeLabel(this, "Label_UT", 296, 48, QWIDGETSIZE_MAX, QStringLiteral("UT = "));
  Label_UT->setToolTip(QStringLiteral("Universal Time (UT) = Hour:Minute:Second  Year.Month.Day"));
  Button_about = MakeButton(this, "Button_about", 576, 8, 49, 17, QStringLiteral("About"));
}

void TForm1::BuildGroupBox() {
  QWidget* box = GroupBox_Time_and_Date;
  Edit_year = MakeEdit(box, "Edit_year", 8, 24, 49, QStringLiteral("Year"));
  UpDown_hour = MakeUpDown(box, "UpDown_hour", 56, 55);
  UpDown_year = MakeUpDown(box, "UpDown_year", 56, 23);
  Edit_month = MakeEdit(box, "Edit_month", 96, 24, 49, QStringLiteral("Month"));
  Edit_min = MakeEdit(box, "Edit_min", 96, 56, 49, QStringLiteral("Minute"));
  UpDown_min = MakeUpDown(box, "UpDown_min", 144, 55);
  UpDown_month = MakeUpDown(box, "UpDown_month", 144, 23);
  Edit_day = MakeEdit(box, "Edit_day", 184, 24, 49, QStringLiteral("Day"));
  Edit_sec = MakeEdit(box, "Edit_sec", 184, 56, 49, QStringLiteral("Second"));
  UpDown_sec = MakeUpDown(box, "UpDown_sec", 232, 55);
  UpDown_day = MakeUpDown(box, "UpDown_day", 232, 23);
  Button_Now = MakeButton(box, "Button_Now", 8, 88, 41, 17, QStringLiteral("Now"));
  CheckBox_Real_Time =
      Place(new QCheckBox(QStringLiteral("Real Time"), box), "CheckBox_Real_Time", 56, 88, 73, 17);
  Edit_timezone = MakeEdit(box, "Edit_timezone", 208, 86, 41, QStringLiteral("Time Zone"));
  Edit_timezone->setText(QStringLiteral("0"));
  Label4 = MakeLabel(box, "Label4", 136, 92, 65, QStringLiteral("Time Zone:"));
  Edit_hour = MakeEdit(box, "Edit_hour", 8, 56, 49, QStringLiteral("Hour"));
}

void TForm1::SetTabOrder() {
  // Form level: ListBox1, the three result boxes, Generate, Clear, the day
  // count, Save, the group box, About. Inside the group box its own order.
  const std::vector<QWidget*> chain{ListBox1,           Edit_JD,     Edit_MJD,
                                    Edit_KESTROVALUNDE, Button1,     Button_Clear,
                                    Edit_days_generate, Button_save, Edit_year,
                                    UpDown_hour,        UpDown_year, Edit_month,
                                    Edit_min,           UpDown_min,  UpDown_month,
                                    Edit_day,           Edit_sec,    UpDown_sec,
                                    UpDown_day,         Button_Now,  CheckBox_Real_Time,
                                    Edit_timezone,      Edit_hour,   Button_about};
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void TForm1::BindHandlers() {
  // Every handler runs as its own error boundary: an error ends that handler
  // only. Edit boxes dispatch their own change and key-press handlers.
  auto dispatched = [this](void (TForm1::*handler)()) {
    return [this, handler] { platform::Dispatch([this, handler] { (this->*handler)(); }); };
  };
  auto clicks = [this](platform::UpDown* upDown, void (TForm1::*handler)(platform::UDBtnType)) {
    connect(upDown, &platform::UpDown::Clicked, this, [this, handler](platform::UDBtnType button) {
      platform::Dispatch([this, handler, button] { (this->*handler)(button); });
    });
  };
  auto edits = [this](platform::EditBox* edit, void (TForm1::*change)(),
                      void (TForm1::*keyPress)(QChar&)) {
    edit->SetOnChange([this, change] { (this->*change)(); });
    edit->SetOnKeyPress([this, keyPress](QChar& key) { (this->*keyPress)(key); });
  };

  edits(Edit_year, &TForm1::Edit_yearChange, &TForm1::Edit_yearKeyPress);
  edits(Edit_month, &TForm1::Edit_monthChange, &TForm1::Edit_yearKeyPress);
  edits(Edit_day, &TForm1::Edit_dayChange, &TForm1::Edit_yearKeyPress);
  edits(Edit_hour, &TForm1::Edit_hourChange, &TForm1::Edit_yearKeyPress);
  edits(Edit_min, &TForm1::Edit_minChange, &TForm1::Edit_yearKeyPress);
  edits(Edit_sec, &TForm1::Edit_secChange, &TForm1::Edit_yearKeyPress);
  edits(Edit_timezone, &TForm1::Edit_timezoneChange, &TForm1::Edit_timezoneKeyPress);
  edits(Edit_days_generate, &TForm1::Edit_days_generateChange, &TForm1::Edit_yearKeyPress);

  clicks(UpDown_year, &TForm1::UpDown_yearClick);
  clicks(UpDown_month, &TForm1::UpDown_monthClick);
  clicks(UpDown_day, &TForm1::UpDown_dayClick);
  clicks(UpDown_hour, &TForm1::UpDown_hourClick);
  clicks(UpDown_min, &TForm1::UpDown_minClick);
  clicks(UpDown_sec, &TForm1::UpDown_secClick);

  connect(Button_Now, &QPushButton::clicked, this, dispatched(&TForm1::Button_NowClick));
  connect(CheckBox_Real_Time, &QCheckBox::toggled, this,
          dispatched(&TForm1::CheckBox_Real_TimeClick));
  connect(Timer1, &QTimer::timeout, this, dispatched(&TForm1::Timer1Timer));

  connect(Button1, &QPushButton::clicked, this, dispatched(&TForm1::Button1Click));
  connect(Button_Clear, &QPushButton::clicked, this, dispatched(&TForm1::Button_ClearClick));
  connect(Button_save, &QPushButton::clicked, this, dispatched(&TForm1::Button_saveClick));
  connect(Save1, &QAction::triggered, this, dispatched(&TForm1::Button_saveClick));
  connect(CopytoClipboard1, &QAction::triggered, this, dispatched(&TForm1::CopytoClipboard1Click));
  connect(Button_about, &QPushButton::clicked, this, dispatched(&TForm1::Button_aboutClick));
}

// ---------------------------------------------------------------------------
// The form's own handlers

void TForm1::FormCreate() {
  // The static parts take their colours from the background gradient.
  Paint(GroupBox_Time_and_Date, kBackgroundStart);
  Paint(Label_UT, GroupBox_Time_and_Date->palette().color(QPalette::Window));
  Paint(Label1, kBackgroundEnd);
  Paint(Label2, Label1->palette().color(QPalette::Window));
  Paint(Label3, Label1->palette().color(QPalette::Window));
  Paint(Label4, kBackgroundStart);
  Paint(Label5, Label1->palette().color(QPalette::Window));
  Paint(Label6, Label1->palette().color(QPalette::Window));

  StopRequested = false;
  setWindowTitle(QStringLiteral("Kestrovalunde"));

  // Both tables must be loaded before the first equation of time.
  astro::LoadNutationTable();
  astro::LoadEarthSeries();

  Fill_time(true);
}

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

void TForm1::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
  const Qt::KeyboardModifiers held =
      Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (Key != Qt::Key_Escape || held != Qt::NoModifier) return;
  if (isMaximized()) {
    showNormal();
  } else {
    showMaximized();
  }
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  platform::Dispatch([this] { FormResize(); });
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Key preview: the native window receives every key press once, before it
  // is handed to the focused control, so the form sees keys typed into any of
  // its boxes exactly once.
  if (QWindow* window = windowHandle(); window != nullptr && window != previewWindow_) {
    window->installEventFilter(this);
    previewWindow_ = window;
  }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == previewWindow_ && event->type() == QEvent::KeyPress) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    int key = keyEvent->key();
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
    platform::Dispatch([this, &key, modifiers] { FormKeyDown(key, modifiers); });
    // Not consumed: the focused control still gets the key.
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // The form has seen the key already, through the preview above.
  QWidget::keyPressEvent(event);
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
        qRound(kBackgroundStart.red() + (kBackgroundEnd.red() - kBackgroundStart.red()) * share),
        qRound(kBackgroundStart.green() +
               (kBackgroundEnd.green() - kBackgroundStart.green()) * share),
        qRound(kBackgroundStart.blue() +
               (kBackgroundEnd.blue() - kBackgroundStart.blue()) * share));
    const int from = band * half / bands;
    const int to = (band + 1) * half / bands;
    painter.fillRect(0, from, width(), to - from, colour);           // upper half
    painter.fillRect(0, height() - to, width(), to - from, colour);  // lower half
  }
}

// ---------------------------------------------------------------------------
// The current moment and its results

void TForm1::LimitDayToMonth() {
  if (CurMonth < 1 || CurMonth > 12) return;
  const std::int32_t length = astro::DaysInMonth(CurYear, CurMonth);
  if (CurDay > length) CurDay = static_cast<std::uint16_t>(length);
}

void TForm1::Fill_time(bool now) {
  if (now) {
    const platform::LocalMoment moment = clock_.Now();
    CurYear = static_cast<std::int16_t>(moment.year);
    CurMonth = moment.month;
    CurDay = moment.day;
    CurHour = moment.hour;
    CurMin = moment.minute;
    CurSec = moment.second;
    CurMSec = moment.msec;
  }

  // A day beyond the month's length is limited before anything is written or
  // computed, so that the day box, CurDay, the results and the UT label all
  // speak of the same day (31 April becomes 30 April everywhere).
  LimitDayToMonth();

  const QString zone = Edit_timezone->Text();
  if (zone == u"-" || zone == u"+") Edit_timezone->SetText(QStringLiteral("0"));

  // Each write of a changed text runs that box's change handler, nested.
  Edit_year->SetText(DecimalText(CurYear));
  UpDown_year->SetPosition(CurYear);
  Edit_month->SetText(DecimalText(CurMonth));
  UpDown_month->SetPosition(CurMonth);
  Edit_day->SetText(DecimalText(CurDay));
  UpDown_day->SetPosition(CurDay);
  Edit_hour->SetText(DecimalText(CurHour));
  UpDown_hour->SetPosition(CurHour);
  Edit_min->SetText(DecimalText(CurMin));
  UpDown_min->SetPosition(CurMin);
  Edit_sec->SetText(DecimalText(CurSec));
  UpDown_sec->SetPosition(CurSec);

  if (Edit_timezone->Text().isEmpty()) Edit_timezone->SetText(QStringLiteral("0"));
  CurZone = platform::StrToFloat(Edit_timezone->Text().toStdString(), locale_);

  ++computeCount_;
  CurJD = astro::DateTimeToJD(CurYear, CurMonth, CurDay, CurHour, CurMin, CurSec, CurZone);
  ShowFromStart(Edit_JD, QString::fromStdString(platform::FloatToStr(CurJD, locale_)));
  CurMJD = astro::DateTimeToMJD(CurYear, CurMonth, CurDay, CurHour, CurMin, CurSec, CurZone);
  ShowFromStart(Edit_MJD, QString::fromStdString(platform::FloatToStr(CurMJD, locale_)));
  CurEoT = astro::EquationOfTime(CurJD);
  ShowFromStart(Edit_KESTROVALUNDE,
                QString::fromStdString(ui::EquationOfTimeText(CurEoT, locale_)));

  // Day and month 0 stand for 1; the write nests a full recomputation with it.
  if (CurDay == 0) {
    CurDay = 1;
    Edit_day->SetText(QStringLiteral("1"));
  }
  if (CurMonth == 0) {
    CurMonth = 1;
    Edit_month->SetText(QStringLiteral("1"));
  }

  // The UT date in the calendar the entry is read in: Julian before the
  // reform, Gregorian from 1582-10-15 on (Meeus, Astronomical Algorithms,
  // chapter 7).
  std::int16_t year = 0;
  std::uint16_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
  astro::JDToDateTime(CurJD, CurJD >= kGregorianReformJD, year, month, day, hour, minute, second);
  Label_UT->setText(
      QString::fromStdString(ui::UtLabelText(year, month, day, hour, minute, second)));
  Label_UT->adjustSize();
}

// ---------------------------------------------------------------------------
// Date and time entry

void TForm1::Edit_yearChange() {
  const QString text = Edit_year->Text();
  if (text.isEmpty()) return;
  // A lone sign lets the user start typing a signed year.
  if (text == u"-" || text == u"+") return;
  KeepSignedNumber(Edit_year);
  const std::int32_t value = platform::StrToInt(Edit_year->Text().toStdString());
  CurYear = static_cast<std::int16_t>(std::clamp<std::int32_t>(value, -32768, 32767));
  // Shows the clamped value, without a plus or leading zeros.
  Edit_year->SetText(DecimalText(CurYear));
  Fill_time(false);
}

// The five digit boxes share one scheme: keep the digits, convert, clamp the
// whole value from above (month and day 0 are stored as they are; Fill_time
// turns them into 1), store, recompute. The box itself is rewritten by
// Fill_time, so a clamped value shows there.
void TForm1::StoreDigitBox(platform::EditBox* box, std::uint16_t& variable,
                           std::uint16_t highest) {
  if (box->Text().isEmpty()) return;
  KeepDigits(box);
  variable = AtMost(platform::StrToInt(box->Text().toStdString()), highest);
  Fill_time(false);
}

void TForm1::Edit_monthChange() { StoreDigitBox(Edit_month, CurMonth, 12); }
void TForm1::Edit_dayChange() { StoreDigitBox(Edit_day, CurDay, 31); }
void TForm1::Edit_hourChange() { StoreDigitBox(Edit_hour, CurHour, 23); }
void TForm1::Edit_minChange() { StoreDigitBox(Edit_min, CurMin, 59); }
void TForm1::Edit_secChange() { StoreDigitBox(Edit_sec, CurSec, 59); }

void TForm1::Edit_yearKeyPress(QChar& Key) {
  // Backspace, "-" and digits pass; every other key is dropped.
  const char16_t c = Key.unicode();
  if (!(c == 8 || c == u'-' || (c >= u'0' && c <= u'9'))) Key = QChar(0);
  // One minus only, and none at all in any box while the year is negative.
  if (Edit_year->Text().contains(u'-') && Key == u'-') Key = QChar(0);
}

// The up-down steps run in the variables' own 16-bit widths: the up arrow
// adds one, the down arrow subtracts one unless the value stands at `lowest`,
// and then anything above `highest` becomes `highest` (so an unsigned month of
// 0 stepped down wraps and becomes 12).
namespace {
std::uint16_t Stepped(std::uint16_t value, platform::UDBtnType button, std::uint16_t lowest,
                      std::uint16_t highest) {
  if (button == platform::UDBtnType::btNext) {
    ++value;
  } else if (value != lowest) {
    --value;
  }
  return std::min(value, highest);
}
}  // namespace

void TForm1::UpDown_yearClick(platform::UDBtnType Button) {
  CurYear = static_cast<std::int16_t>(CurYear + (Button == platform::UDBtnType::btNext ? 1 : -1));
  Edit_year->SetText(DecimalText(CurYear));
}

void TForm1::UpDown_monthClick(platform::UDBtnType Button) {
  CurMonth = Stepped(CurMonth, Button, 1, 12);
  Edit_month->SetText(DecimalText(CurMonth));
}

void TForm1::UpDown_dayClick(platform::UDBtnType Button) {
  CurDay = Stepped(CurDay, Button, 1, UINT16_MAX);
  LimitDayToMonth();
  Edit_day->SetText(DecimalText(CurDay));
}

void TForm1::UpDown_hourClick(platform::UDBtnType Button) {
  CurHour = Stepped(CurHour, Button, 0, 23);
  Edit_hour->SetText(DecimalText(CurHour));
}

void TForm1::UpDown_minClick(platform::UDBtnType Button) {
  CurMin = Stepped(CurMin, Button, 0, 59);
  Edit_min->SetText(DecimalText(CurMin));
}

void TForm1::UpDown_secClick(platform::UDBtnType Button) {
  CurSec = Stepped(CurSec, Button, 0, 59);
  Edit_sec->SetText(DecimalText(CurSec));
}

// ---------------------------------------------------------------------------
// Zone entry, Now and Real Time

void TForm1::Edit_timezoneChange() {
  const QString text = Edit_timezone->Text();
  if (text.isEmpty()) return;
  if (text == u"-" || text == u"+") return;
  Edit_timezone->SetText(ui::CollapseSeparators(text, QChar::fromLatin1(locale_.decimalSeparator)));
  KeepSignedNumber(Edit_timezone);
  CurZone = platform::StrToFloat(Edit_timezone->Text().toStdString(), locale_);
  Fill_time(false);
}

void TForm1::Edit_timezoneKeyPress(QChar& Key) {
  const QString text = Edit_timezone->Text();
  const QChar separator = QChar::fromLatin1(locale_.decimalSeparator);
  if (text.contains(u'-') && Key == u'-') Key = QChar(0);
  if (text.contains(u'+') && Key == u'+') Key = QChar(0);
  if (Key == u'.' || Key == u',') Key = separator;
  if (text.contains(separator) && Key == separator) Key = QChar(0);
  // Backspace, "+", ",", "-", "." and digits pass.
  const char16_t c = Key.unicode();
  if (!(c == 8 || (c >= u'+' && c <= u'.') || (c >= u'0' && c <= u'9'))) Key = QChar(0);
}

void TForm1::Button_NowClick() { Fill_time(true); }

void TForm1::CheckBox_Real_TimeClick() {
  // The first tick comes one interval after the box is ticked.
  if (!CheckBox_Real_Time->isChecked()) {
    Timer1->stop();
  } else if (!Timer1->isActive()) {
    Timer1->start();
  }
}

void TForm1::Timer1Timer() { Fill_time(true); }
