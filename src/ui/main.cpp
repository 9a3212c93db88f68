// The main window's lifetime and wiring: construction, the controls, tab
// order, handler binding, start-up and the form's key preview.
#include "ui/main.hpp"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "platform/conversions.hpp"
#include "platform/dialogs.hpp"
#include "platform/line_list.hpp"
#include "ui/main_look.hpp"
#include "ui/main_parts.hpp"

using namespace ui::look;

// ---------------------------------------------------------------------------
// Construction

TForm1::TForm1(const platform::LocaleSettings& locale, const platform::Clock& clock,
               QWidget* parent)
    : QWidget(parent), moment_(new ui::MomentModel(clock, this)), locale_(locale), clock_(clock) {
  setObjectName(QStringLiteral("Form1"));
  setFont(WindowFont());
  // Opens at the classic frame's 640 x 480, or larger where the texts need
  // it: the layouts set the window's least size, which the window manager
  // keeps to.
  resize(kOuterWidth - kFrameWidth, kOuterHeight - kFrameHeight);
  BuildControls();
  BuildTable();
  BuildChartControls();
  BuildSunControls();
  // Bound before the controls are arranged, which follow the zone box's text:
  // a change of a box's text runs the box's handler first, and the
  // arrangement then sees what the handler showed.
  BindHandlers();
  ArrangeControls();
  SetTabOrder();
  SetUpAccess();

  // Opens centred on the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - (width() + kFrameWidth)) / 2,
         area.y() + (area.height() - (height() + kFrameHeight)) / 2);
  }

  platform::Dispatch(this, [this] { FormCreate(); });
}

TForm1::~TForm1() {
  // The worker's thread ends before the window: a batch being computed is
  // cancelled and waited for, and nothing it made is delivered.
  EndTableRunQuietly();
  tableWorker_.reset();
  // The boxes read when they lose the focus would lose it while QWidget's
  // destructor deletes them, after this window's own part is gone: their
  // handlers must not run on what is left of it.
  for (QObject* box : {static_cast<QObject*>(Edit_JD), static_cast<QObject*>(Edit_MJD),
                       static_cast<QObject*>(Edit_longitude),
                       static_cast<QObject*>(Edit_timezone)}) {
    QObject::disconnect(box, nullptr, this, nullptr);
  }
}

void TForm1::BuildControls() {
  ListBox1 = Named(new platform::ListBox(this), "ListBox1");
  Edit_JD = MakeEdit(this, "Edit_JD", tr("Julian Day"));
  Edit_MJD = MakeEdit(this, "Edit_MJD", tr("Modified Julian Day"));
  Edit_KESTROVALUNDE = MakeEdit(this, "Edit_KESTROVALUNDE", tr("Kestrovalunde"));
  // The results can be selected and copied; a Julian Day or an MJD typed
  // into its box is read back to its local moment (Enter, or leaving the box),
  // the equation of time is not typed over.
  Edit_KESTROVALUNDE->setReadOnly(true);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);

  Label1 = MakeLabel(this, "Label1", tr("Julian Day ="));
  Label2 = MakeLabel(this, "Label2", tr("Modified Julian Day ="));
  Label3 = MakeLabel(this, "Label3", tr("Kestrovalunde ="));
  Button1 = MakeButton(this, "Button1", tr("Generate"));
  Button_Clear = MakeButton(this, "Button_Clear", tr("Clear"));
  Edit_days_generate = Named(new QLineEdit(this), "Edit_days_generate");
  Edit_days_generate->setText(QStringLiteral("30"));
  Label5 = MakeLabel(this, "Label5", tr("Days"));
  Button_save = MakeButton(this, "Button_save", tr("Save"));
  Button_save->setEnabled(false);
  SaveDialog1.SetFilter(tr("Text files (*.txt);;CSV files (*.csv);;All files (*)"));
  Label6 = MakeLabel(this, "Label6", tr("For"));

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Save1 = PopupMenu1->addAction(tr("Save"));
  Save1->setObjectName(QStringLiteral("Save1"));
  Save1->setEnabled(false);
  CopytoClipboard1 = PopupMenu1->addAction(tr("Copy to Clipboard"));
  CopytoClipboard1->setObjectName(QStringLiteral("CopytoClipboard1"));
  ListBox1->SetPopupMenu(PopupMenu1);

  GroupBox_Time_and_Date =
      Named(new QGroupBox(tr("Local Time and Date"), this), "GroupBox_Time_and_Date");
  BuildGroupBox();

  Label_UT = MakeLabel(this, "Label_UT", tr("UT = "));
  Label_UT->setToolTip(tr("Universal Time (UT) = Hour:Minute:Second  Year.Month.Day"));
  Button_about = MakeButton(this, "Button_about", tr("About"));
}

void TForm1::BuildGroupBox() {
  QWidget* box = GroupBox_Time_and_Date;
  Edit_year = MakeEdit(box, "Edit_year", tr("Year"));
  UpDown_hour = MakeUpDown(box, "UpDown_hour");
  UpDown_year = MakeUpDown(box, "UpDown_year");
  Edit_month = MakeEdit(box, "Edit_month", tr("Month"));
  Edit_min = MakeEdit(box, "Edit_min", tr("Minute"));
  UpDown_min = MakeUpDown(box, "UpDown_min");
  UpDown_month = MakeUpDown(box, "UpDown_month");
  Edit_day = MakeEdit(box, "Edit_day", tr("Day"));
  Edit_sec = MakeEdit(box, "Edit_sec", tr("Second"));
  UpDown_sec = MakeUpDown(box, "UpDown_sec");
  UpDown_day = MakeUpDown(box, "UpDown_day");
  for (QSpinBox* upDown :
       {UpDown_year, UpDown_month, UpDown_day, UpDown_hour, UpDown_min, UpDown_sec}) {
    SetUpArrows(upDown);
  }
  Button_Now = MakeButton(box, "Button_Now", tr("Now"));
  CheckBox_Real_Time = Named(new QCheckBox(tr("Real Time"), box), "CheckBox_Real_Time");
  Edit_timezone = MakeEdit(box, "Edit_timezone", tr("Time Zone"));
  // The system's offset from UT when the window opens; the zone follows the
  // system's rules from then on until the user types one. Written before the
  // handlers are bound: it computes nothing yet.
  Edit_timezone->setText(QString::fromStdString(
      evaluation::OffsetText(clock_.Now().offset,
                             locale_.decimalSeparator)));
  Label4 = MakeLabel(box, "Label4", tr("Time Zone:"));
  Edit_hour = MakeEdit(box, "Edit_hour", tr("Hour"));
}

void TForm1::SetTabOrder() {
  // Reading order: the date and time, Now, Real Time and the zone; the
  // results; the table's controls and the list; About last. The up-downs take
  // no focus: the Up and Down keys step their boxes.
  const std::vector<QWidget*> chain{
      Edit_year, Edit_month, Edit_day, Edit_hour, Edit_min, Edit_sec,
      Button_Now, CheckBox_Real_Time, Edit_timezone,
      Label_UT, Edit_longitude, Edit_JD, Edit_MJD, Edit_KESTROVALUNDE,
      Button1, Edit_days_generate, Button_Clear, Button_save, Button_chart, ListBox1,
      Button_about};
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void TForm1::BindHandlers() {
  // Every handler runs as its own error boundary: an error ends that handler
  // only.
  auto dispatched = [this](void (TForm1::*handler)()) {
    return [this, handler] { platform::Dispatch(this, [this, handler] { (this->*handler)(); }); };
  };
  // An up-down's position moves only by its arrows (its own text is hidden).
  auto clicks = [this](QSpinBox* upDown, void (TForm1::*handler)(int)) {
    connect(upDown, &QSpinBox::valueChanged, this, [this, handler](int position) {
      platform::Dispatch(this, [this, handler, position] { (this->*handler)(position); });
    });
  };
  // A change of a box's text, typed or written, runs its handler at once.
  auto edits = [this](QLineEdit* edit, void (TForm1::*change)()) {
    connect(edit, &QLineEdit::textChanged, this, [this, change] {
      platform::Dispatch(this, [this, change] { (this->*change)(); });
    });
  };

  for (QLineEdit* box :
       {Edit_year, Edit_month, Edit_day, Edit_hour, Edit_min, Edit_sec, Edit_days_generate}) {
    SetDigitEntryRule(box, locale_);
  }
  SetZoneEntryRule(Edit_timezone, locale_);
  edits(Edit_year, &TForm1::Edit_yearChange);
  edits(Edit_month, &TForm1::Edit_monthChange);
  edits(Edit_day, &TForm1::Edit_dayChange);
  edits(Edit_hour, &TForm1::Edit_hourChange);
  edits(Edit_min, &TForm1::Edit_minChange);
  edits(Edit_sec, &TForm1::Edit_secChange);
  edits(Edit_timezone, &TForm1::Edit_timezoneChange);
  connect(Edit_timezone, &QLineEdit::editingFinished, this,
          dispatched(&TForm1::Edit_timezoneEntered));
  edits(Edit_days_generate, &TForm1::Edit_days_generateChange);

  clicks(UpDown_year, &TForm1::UpDown_yearClick);
  clicks(UpDown_month, &TForm1::UpDown_monthClick);
  clicks(UpDown_day, &TForm1::UpDown_dayClick);
  clicks(UpDown_hour, &TForm1::UpDown_hourClick);
  clicks(UpDown_min, &TForm1::UpDown_minClick);
  clicks(UpDown_sec, &TForm1::UpDown_secClick);

  // The boxes show the moment after each change of it.
  connect(moment_, &ui::MomentModel::changed, this, &TForm1::ShowMoment);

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
  Paint(GroupBox_Time_and_Date, BackgroundStart());
  Paint(Label_UT, GroupBox_Time_and_Date->palette().color(QPalette::Window));
  Paint(Label1, BackgroundEnd());
  Paint(Label2, Label1->palette().color(QPalette::Window));
  Paint(Label3, Label1->palette().color(QPalette::Window));
  Paint(Label4, BackgroundStart());
  Paint(Label5, Label1->palette().color(QPalette::Window));
  Paint(Label6, Label1->palette().color(QPalette::Window));

  setWindowTitle(tr("Kestrovalunde"));

  // The core's tables parse themselves on first use: no load step here.
  Button_NowClick();
}

void TForm1::FormKeyDown(int Key, Qt::KeyboardModifiers Shift) {
  const Qt::KeyboardModifiers held =
      Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (Key != Qt::Key_Escape || held != Qt::NoModifier) return;
  if (isMaximized()) {
    showNormal();
  } else {
    showMaximized();
  }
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
  // The first exposure paints the window before the event returns; what
  // waits for that paint runs from the event loop after it.
  if (watched == previewWindow_ && event->type() == QEvent::Expose && !painted_) {
    painted_ = true;
    QMetaObject::invokeMethod(this, &TForm1::firstPainted, Qt::QueuedConnection);
  }
  // While a pop-up menu is open the keys are the menu's (Esc closes it), even
  // though they arrive through the form's window.
  if (watched == previewWindow_ && event->type() == QEvent::KeyPress &&
      QApplication::activePopupWidget() == nullptr) {
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    const int key = keyEvent->key();
    const Qt::KeyboardModifiers modifiers = keyEvent->modifiers();
    platform::Dispatch(this, [this, key, modifiers] { FormKeyDown(key, modifiers); });
    // Not consumed: the focused control still gets the key.
  }
  return QWidget::eventFilter(watched, event);
}

