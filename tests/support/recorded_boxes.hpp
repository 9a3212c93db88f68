#pragma once
// The message boxes the window library shows, found on the screen as they
// open and answered as a user would, for the widget and window suites.
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/dialogs.hpp"

namespace test_support {

// For its lifetime, records every QMessageBox as it is shown (through an
// event filter on the application: the box is the real one, owned by its
// window): the texts of the error reports (and their captions), the plain
// messages and the questions. Each recorded box is then answered as a user
// would answer it, by its buttons, as soon as events run (Answer() runs them
// now): a report or a message is closed with its OK, a question gets
// `answer` (its Yes or No button, or closed by its frame for None).
class RecordedBoxes : public QObject {
 public:
  RecordedBoxes() { QCoreApplication::instance()->installEventFilter(this); }
  ~RecordedBoxes() override {
    QCoreApplication::instance()->removeEventFilter(this);
    Answer();
  }
  RecordedBoxes(const RecordedBoxes&) = delete;
  RecordedBoxes& operator=(const RecordedBoxes&) = delete;

  // Answers the boxes recorded so far, and lets the closed ones go.
  static void Answer() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  QStringList errors;
  QStringList errorCaptions;
  QStringList messages;
  QStringList questions;
  QStringList questionCaptions;
  platform::ConfirmAnswer answer = platform::ConfirmAnswer::None;
  // Runs as the error report shows, while it is open on the screen.
  std::function<void(const QString& text)> onError;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) Record(box);
    }
    return false;
  }

 private:
  void Record(QMessageBox* box) {
    const QString text = box->text();
    if (box->icon() == QMessageBox::Critical) {
      errorCaptions << box->windowTitle();
      errors << text;
    } else if (box->icon() == QMessageBox::Question) {
      questionCaptions << box->windowTitle();
      questions << text;
    } else {
      messages << text;
    }
    const QMessageBox::Icon icon = box->icon();
    const platform::ConfirmAnswer given = answer;
    QMetaObject::invokeMethod(
        box, [box, icon, given] { Press(box, icon, given); }, Qt::QueuedConnection);
    if (icon == QMessageBox::Critical && onError) onError(text);
  }

  // The button a user presses: OK, or the question's answer.
  static void Press(QMessageBox* box, QMessageBox::Icon icon, platform::ConfirmAnswer given) {
    if (!box->isVisible()) return;
    if (icon == QMessageBox::Question && given == platform::ConfirmAnswer::None) {
      box->close();  // by its frame
      return;
    }
    const QMessageBox::ButtonRole role = icon != QMessageBox::Question ? QMessageBox::AcceptRole
                                         : given == platform::ConfirmAnswer::Yes
                                             ? QMessageBox::YesRole
                                             : QMessageBox::NoRole;
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) == role) {
        button->click();
        return;
      }
    }
    box->close();
  }
};

}  // namespace test_support
