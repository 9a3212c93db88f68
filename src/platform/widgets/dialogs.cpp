#include "platform/dialogs.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <cstdio>
#include <exception>
#include <utility>

#include "platform/messages.hpp"

namespace platform {
namespace {

// The application object's state: one title and one set of hooks per process,
// like the single application object the window library is built around.
struct DialogState {
  QString title;
  DialogHooks hooks;
  QSet<QString> openReports;  // texts of the error reports shown right now
  int dispatchDepth = 0;       // Dispatch calls running, one inside the other
  bool actionReported = false;  // the running user action has shown its report
};

DialogState& State() {
  static DialogState state;
  return state;
}

// The window the boxes are modal to: the active one, if any.
QWidget* BoxParent() { return QApplication::activeWindow(); }

// Boxes need a QApplication; without one (a console test of the core) the
// text goes to stderr so that nothing is lost.
bool HaveWidgets() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

void PrintInstead(const QString& caption, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", caption.toLocal8Bit().constData(),
               text.toLocal8Bit().constData());
}

// Shows `box` as the modal boxes of the window library are, application-modal,
// without waiting for it: it deletes itself when it closes.
void ShowWithoutWaiting(QMessageBox* box) {
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::ApplicationModal);
  box->show();
}

// The box shown, or nothing where there are no widgets.
QMessageBox* ShowBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
  if (!HaveWidgets()) {
    PrintInstead(caption, text);
    return nullptr;
  }
  auto* box = new QMessageBox(icon, caption, text, QMessageBox::NoButton, BoxParent());
  box->addButton(QCoreApplication::translate("Dialogs", "OK"), QMessageBox::AcceptRole);
  ShowWithoutWaiting(box);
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
  QPushButton* yes_;
  QPushButton* no_;
};

// Drops the text from the open reports when the report closes, however it ends.
class OpenReport {
 public:
  explicit OpenReport(QString text) : text_(std::move(text)) { State().openReports.insert(text_); }
  ~OpenReport() { State().openReports.remove(text_); }
  OpenReport(const OpenReport&) = delete;
  OpenReport& operator=(const OpenReport&) = delete;

 private:
  QString text_;
};

}  // namespace

void SetApplicationTitle(const QString& title) { State().title = title; }

QString ApplicationTitle() {
  // With none set, the application's display name (its name where it has
  // none): the chart's module holds its own copy of this library, and its
  // boxes take the program's title from there.
  const QString& title = State().title;
  return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

QString ErrorReportText(const QString& message) {
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void SetDialogHooks(DialogHooks hooks) { State().hooks = std::move(hooks); }

void ResetDialogHooks() { State().hooks = DialogHooks{}; }

void ReportError(const QString& message) {
  const QString text = ErrorReportText(message);
  // A report of this text is already on the screen: the user has not read it
  // yet, a second copy would tell nothing new (and a timer would stack them).
  if (State().openReports.contains(text)) return;
  // Copied: a hook may replace the hooks while it runs.
  const auto hook = State().hooks.error;
  if (hook) {
    const OpenReport open(text);
    hook(ApplicationTitle(), text);
    return;
  }
  if (QMessageBox* box = ShowBox(QMessageBox::Critical, ApplicationTitle(), text)) {
    // Open until the box is gone, however it closes.
    State().openReports.insert(text);
    QObject::connect(box, &QObject::destroyed, [text] { State().openReports.remove(text); });
  }
}

void ShowMessage(const QString& text) {
  const auto hook = State().hooks.message;
  if (hook)
    hook(ApplicationTitle(), text);
  else
    ShowBox(QMessageBox::NoIcon, ApplicationTitle(), text);
}

void ConfirmYesNo(const QString& text, const QObject* context,
                  std::function<void(ConfirmAnswer)> answered) {
  const QString caption = QCoreApplication::translate("Dialogs", "Confirm");
  const auto hook = State().hooks.confirm;
  const auto answer = [answered = std::move(answered)](ConfirmAnswer given) {
    if (answered) Dispatch([&] { answered(given); });
  };
  if (hook) {
    answer(hook(caption, text));
    return;
  }
  if (!HaveWidgets()) {
    PrintInstead(caption, text);
    answer(ConfirmAnswer::None);
    return;
  }
  auto* box = new ConfirmBox(caption, text, BoxParent());
  // Emitted as the box closes, whichever way, before it deletes itself.
  QObject::connect(box, &QDialog::finished, context != nullptr ? context : box,
                   [box, answer] { answer(box->Answer()); });
  ShowWithoutWaiting(box);
}

void WriteUnlessKept(const QString& path, const QString& question, const QObject* context,
                     std::function<void()> write) {
  if (!QFileInfo(path).isFile()) {
    write();
    return;
  }
  ConfirmYesNo(question, context, [write = std::move(write)](ConfirmAnswer answer) {
    if (answer == ConfirmAnswer::Yes) write();
  });
}

namespace {

// The boundary must hold even if showing the report fails (a hook that
// throws, no memory for the box): the message then goes to stderr.
void ReportFromBoundary(const QString& message) {
  try {
    ReportError(message);
  } catch (...) {
    PrintInstead(ApplicationTitle(), ErrorReportText(message));
  }
}

// One user action is the outermost Dispatch and every Dispatch nested inside
// it (the change handlers its text writes start). Its first error is reported;
// later ones are dropped: nested levels that meet the same bad text one after
// the other would otherwise show the same box once per level.
class ActionScope {
 public:
  ActionScope() { ++State().dispatchDepth; }
  ~ActionScope() {
    if (--State().dispatchDepth == 0) State().actionReported = false;
  }
  ActionScope(const ActionScope&) = delete;
  ActionScope& operator=(const ActionScope&) = delete;
};

void ReportOncePerAction(const QString& message) {
  if (State().actionReported) return;
  State().actionReported = true;
  ReportFromBoundary(message);
}

}  // namespace

void Dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  const ActionScope action;
  // Handlers report what they meet and return; no error of the program's is
  // thrown. What may still escape one is a failure no handler expects, such
  // as running out of memory: it has no message the window could word.
  try {
    handler();
  } catch (...) {
    ReportOncePerAction(WindowText(Message{MessageId::kUnknown, {}}));
  }
}

}  // namespace platform
