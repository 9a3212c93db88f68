#include "platform/dialogs.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QWidget>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/messages.hpp"

namespace platform {
namespace {

// What the boxes of one window remember: a child of the window, made with
// its first box or action and gone with it.
class WindowBoxes final : public QObject {
 public:
  explicit WindowBoxes(QWidget* window) : QObject(window) {}

  QSet<QString> openReports;    // texts of the error reports shown right now
  int dispatchDepth = 0;        // Dispatch calls running, one inside the other
  bool actionReported = false;  // the running user action has shown its report
};

// The top-level window of `widget`, or null where there is no widget.
QWidget* OwnerOf(QWidget* widget) { return widget != nullptr ? widget->window() : nullptr; }

// The state of `window` (a top-level window, not null), made on first use.
WindowBoxes& StateOf(QWidget* window) {
  for (QObject* child : window->children()) {
    if (auto* boxes = dynamic_cast<WindowBoxes*>(child)) return *boxes;
  }
  return *new WindowBoxes(window);
}

// Boxes need a QApplication and a window to belong to; without them (a
// console test of the core) the text goes to stderr so that nothing is lost.
bool CanShow(const QWidget* window) {
  return window != nullptr && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void PrintInstead(const QString& caption, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(),
               text.toLocal8Bit().constData());
}

// Shows `box`, a child of its window, modal to that window alone and in its
// language, without waiting for it: it deletes itself when it closes.
void ShowWithoutWaiting(QMessageBox* box, const QWidget* window) {
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setLocale(window->locale());
  box->setLayoutDirection(window->layoutDirection());
  box->open();  // window-modal, returns at once
}

// The box shown over `window` (a top-level window, not null).
QMessageBox* ShowBox(QWidget* window, QMessageBox::Icon icon, const QString& text) {
  auto* box = new QMessageBox(icon, ApplicationTitle(), text, QMessageBox::NoButton, window);
  box->addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole);
  ShowWithoutWaiting(box, window);
  return box;
}

// A question box that tells "No" (the button, or Esc) apart from a box closed
// through its frame: QMessageBox alone maps a close to its escape button.
class ConfirmBox : public QMessageBox {
 public:
  ConfirmBox(const QString& caption, const QString& text, QWidget* parent)
      : QMessageBox(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent) {
    yes_ = addButton(QCoreApplication::translate("Dialogs", "&Yes"), QMessageBox::YesRole);
    no_ = addButton(QCoreApplication::translate("Dialogs", "&No"), QMessageBox::NoRole);
    // Enter must not replace a file: only a deliberate Yes does.
    setDefaultButton(no_);
    setEscapeButton(no_);  // Esc goes through keyPressEvent and clicks it
  }

  ConfirmAnswer Answer() const {
    if (clickedButton() == yes_) return ConfirmAnswer::Yes;
    if (clickedButton() == no_) return ConfirmAnswer::No;
    return ConfirmAnswer::None;
  }

 protected:
  // Closed by the window frame (or close()): reject without choosing a button.
  void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }

 private:
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
};

}  // namespace

QString ApplicationTitle() { return QGuiApplication::applicationDisplayName(); }

QString ErrorReportText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void ReportError(QWidget* window, const QString& message) {
  const QString text = ErrorReportText(message);
  QWidget* owner = OwnerOf(window);
  if (!CanShow(owner)) {
    PrintInstead(ApplicationTitle(), text);
    return;
  }
  // A report of this text is already on the screen: the user has not read it
  // yet, a second copy would tell nothing new (and a timer would stack them).
  WindowBoxes& state = StateOf(owner);
  if (state.openReports.contains(text)) return;
  // Open from before the box shows until the box is gone, however it closes.
  state.openReports.insert(text);
  QMessageBox* box = ShowBox(owner, QMessageBox::Critical, text);
  QObject::connect(box, &QObject::destroyed, &state,
                   [boxes = &state, text] { boxes->openReports.remove(text); });
}

void ShowMessage(QWidget* window, const QString& text) {
  QWidget* owner = OwnerOf(window);
  if (CanShow(owner))
    ShowBox(owner, QMessageBox::NoIcon, text);
  else
    PrintInstead(ApplicationTitle(), text);
}

void ConfirmYesNo(QWidget* window, const QString& text,
                  std::function<void(ConfirmAnswer)> answered) {
  const QString caption = QCoreApplication::translate("Dialogs", "Confirm");
  QWidget* owner = OwnerOf(window);
  const auto answer = [owner, answered = std::move(answered)](ConfirmAnswer given) {
    if (answered) Dispatch(owner, [&] { answered(given); });
  };
  if (!CanShow(owner)) {
    PrintInstead(caption, text);
    answer(ConfirmAnswer::None);
    return;
  }
  auto* box = new ConfirmBox(caption, text, owner);
  // Emitted as the box closes, whichever way, before it deletes itself; not
  // at all when the window (and the box with it) is destroyed first.
  QObject::connect(box, &QDialog::finished, box, [box, answer] { answer(box->Answer()); });
  ShowWithoutWaiting(box, owner);
}

void WriteUnlessKept(QWidget* window, const QString& path, const QString& question,
                     std::function<void()> write) {
  if (!QFileInfo(path).isFile()) {
    write();
    return;
  }
  ConfirmYesNo(window, question, [write = std::move(write)](ConfirmAnswer answer) {
    if (answer == ConfirmAnswer::Yes) write();
  });
}

namespace {

// The boundary must hold even if showing the report fails (no memory for the
// box): the message then goes to stderr.
void ReportFromBoundary(QWidget* window, const QString& message) {
  try {
    ReportError(window, message);
  } catch (...) {
    PrintInstead(ApplicationTitle(), ErrorReportText(message));
  }
}

// One user action of a window is its outermost Dispatch and every Dispatch
// nested inside it (the change handlers its text writes start). Its first
// error is reported; later ones are dropped: nested levels that meet the same
// bad text one after the other would otherwise show the same box once per
// level. The window may go while its handler runs (a handler that closes
// it): the scope then has nothing left to count.
class ActionScope {
 public:
  explicit ActionScope(QWidget* window) : window_(window) {
    if (window_ != nullptr) ++StateOf(window_).dispatchDepth;
  }
  ~ActionScope() {
    if (window_.isNull()) return;
    WindowBoxes& state = StateOf(window_);
    if (--state.dispatchDepth == 0) state.actionReported = false;
  }
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;

  void ReportOnce(const QString& message) {
    if (!window_.isNull()) {
      WindowBoxes& state = StateOf(window_);
      if (state.actionReported) return;
      state.actionReported = true;
    }
    ReportFromBoundary(window_, message);
  }

 private:
  QPointer<QWidget> window_;
};

}  // namespace

void Dispatch(QWidget* window, const std::function<void()>& handler) {
  if (!handler) return;
  ActionScope action(OwnerOf(window));
  // Handlers report what they meet and return; no error of the program's is
  // thrown. What may still escape one is a failure no handler expects, such
  // as running out of memory: it has no message the window could word.
  try {
    handler();
  } catch (...) {
    action.ReportOnce(WindowText(Message{MessageId::kUnknown, {}}));
  }
}

}  // namespace platform
