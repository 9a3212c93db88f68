// The main window's lifetime and wiring: construction of its parts, tab
// order, start-up, About, the close and the form's key preview.
#include "ui/main.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <utility>
#include <initializer_list>
#include <vector>

#include "platform/dialogs.hpp"
#include "ui/about.hpp"
#include "ui/entry_box.hpp"
#include "ui/eot_table_model.hpp"
#include "ui/main_look.hpp"
#include "ui/main_parts.hpp"
#include "ui/results_panel.hpp"
#include "ui/sun_panel.hpp"
#include "ui/table_panel.hpp"

using namespace ui::look;

// ---------------------------------------------------------------------------
// Construction

TForm1::TForm1(const platform::LocaleSettings& locale, const platform::Clock& clock,
               ui::ChartSource chart, QWidget* parent)
    : QWidget(parent), locale_(locale), clock_(clock), moment_(new ui::MomentModel(clock, this)) {
  setObjectName(QStringLiteral("Form1"));
  setFont(WindowFont());
  // Opens at the classic frame's 640 x 480, or larger where the texts need
  // it: the layouts set the window's least size, which the window manager
  // keeps to.
  resize(kOuterWidth - kFrameWidth, kOuterHeight - kFrameHeight);
  TableModel = new ui::EotTableModel(locale_, this);
  TableModel->setObjectName(QStringLiteral("TableModel"));
  // Each part shows the moment after each change of it, in this order.
  entry_ = new ui::EntryBox(*moment_, locale_, clock_, this);
  results_ = new ui::ResultsPanel(*moment_, *entry_, locale_, clock_, this);
  sun_ = new ui::SunPanel(*moment_, *entry_, locale_, clock_, this);
  table_ = new ui::TablePanel(*TableModel, *moment_, *entry_, *sun_, locale_, clock_,
                              std::move(chart), this);
  connect(table_, &ui::TablePanel::tableRowsAdded, this, &TForm1::tableRowsAdded);
  connect(table_, &ui::TablePanel::tableRunEnded, this, &TForm1::tableRunEnded);
  connect(this, &TForm1::firstPainted, this, [this] {
    results_->MakeTextSelectable();
    sun_->MakeTextSelectable();
  });
  Button_about = MakeButton(this, "Button_about", tr("About"));
  ShortcutFor(Button_about, "Alt+A", tr("About Kestrovalunde"));
  connect(Button_about, &QPushButton::clicked, this,
          [this] { platform::Dispatch(this, [this] { Button_aboutClick(); }); });
  ArrangeControls();
  SetTabOrder();

  // Opens centred on the screen.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - (width() + kFrameWidth)) / 2,
         area.y() + (area.height() - (height() + kFrameHeight)) / 2);
  }

  platform::Dispatch(this, [this] { FormCreate(); });
}

TForm1::~TForm1() {
  // The parts go before the models they read: the table's first, whose
  // worker's thread ends with it (a batch being computed is cancelled and
  // waited for, and nothing it made is delivered).
  for (QObject* part : std::initializer_list<QObject*>{table_, sun_, results_, entry_}) {
    QObject::disconnect(part, nullptr, this, nullptr);
  }
  delete table_;
  delete sun_;
  delete results_;
  delete entry_;
}

bool TForm1::TableRunning() const { return table_->Running(); }

void TForm1::SetTabOrder() {
  // The up-downs take no focus: the Up and Down keys step their boxes.
  std::vector<QWidget*> chain = entry_->TabOrder();
  chain.push_back(results_->UtLabel());
  for (const std::vector<QWidget*>& part :
       {sun_->TabOrder(), results_->TabOrder(), table_->TabOrder()}) {
    chain.insert(chain.end(), part.begin(), part.end());
  }
  chain.push_back(Button_about);
  for (std::size_t i = 0; i + 1 < chain.size(); ++i) QWidget::setTabOrder(chain[i], chain[i + 1]);
}

// ---------------------------------------------------------------------------
// The form's own handlers

void TForm1::FormCreate() {
  setWindowTitle(tr("Kestrovalunde"));

  // The core's tables parse themselves on first use: no load step here.
  entry_->TakeNow();
}

void TForm1::Button_aboutClick() { platform::ShowMessage(this, AboutText()); }

void TForm1::closeEvent(QCloseEvent* event) {
  // A close during a run stops it, keeping its rows; the window then closes.
  // The batch being computed is cancelled and its result never delivered.
  table_->EndRun();
  QWidget::closeEvent(event);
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

