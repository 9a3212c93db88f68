// Message boxes, the error report and the dispatch error boundary.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <memory>
#include <optional>
#include <new>
#include <stdexcept>

#include "platform/dialogs.hpp"
#include "platform/error.hpp"
#include "widget_test_support.hpp"

using platform::ConfirmAnswer;
using test_support::RecordedBoxes;

Q_DECLARE_METATYPE(platform::ConfirmAnswer)

namespace {

QStringList ButtonTexts(const QMessageBox* box) {
  QStringList texts;
  for (const QAbstractButton* button : box->buttons()) texts << button->text();
  return texts;
}

// The modal box on the screen, told as a list to compare with a literal one:
// "modal to its window" (a child of `window`, window-modal; or not), its
// caption, text, icon and buttons.
QStringList ShownBox(const QWidget* window) {
  const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return {QStringLiteral("no box")};
  const QString modality = box->windowModality() == Qt::WindowModal && box->parentWidget() == window
                               ? QStringLiteral("modal to its window")
                               : QStringLiteral("not modal to its window");
  return {modality, box->windowTitle(), box->text(), QString::number(box->icon()),
          ButtonTexts(box).join(u'|')};
}

int VisibleMessageBoxes() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (qobject_cast<QMessageBox*>(widget) && widget->isVisible()) ++count;
  return count;
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kestrovalunde"));
    window_ = std::make_unique<QWidget>();
    window_->show();
  }
  void cleanupTestCase() { window_.reset(); }

  // The boxes are captioned with the application's display name, which the
  // program sets to its title, not with its lower-case name.
  void titleIsTheDisplayName() {
    QCOMPARE(platform::ApplicationTitle(), QStringLiteral("Kestrovalunde"));
    const auto restore = qScopeGuard(
        [] { QGuiApplication::setApplicationDisplayName(QStringLiteral("Kestrovalunde")); });
    QCoreApplication::setApplicationName(QStringLiteral("kestrovalunde"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kestrovalunde Display"));
    QCOMPARE(platform::ApplicationTitle(), QStringLiteral("Kestrovalunde Display"));
  }

  void errorReportText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    // The dot is added after a last character above '.' (code 46) only.
    QTest::newRow("letter") << "Invalid argument to date encode"
                            << "Invalid argument to date encode.";
    QTest::newRow("quote (39)") << "ends in '" << "ends in '";
    QTest::newRow("dot itself") << "Stream write error." << "Stream write error.";
    QTest::newRow("minus (45)") << "ends in -" << "ends in -";
    QTest::newRow("comma (44)") << "ends in ," << "ends in ,";
    QTest::newRow("slash (47)") << "ends in /" << "ends in /.";
    QTest::newRow("digit") << "Cannot create file /tmp/2" << "Cannot create file /tmp/2.";
    QTest::newRow("space") << "trailing " << "trailing ";
    QTest::newRow("non-ASCII") << QString::fromUtf8("Jahr ä") << QString::fromUtf8("Jahr ä.");
    QTest::newRow("empty") << "" << "";
  }
  void errorReportText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(platform::ErrorReportText(message), shown);
  }

  // The timer meets the same error every second while its report is open.
  void repeatedReportWhileOpen_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QStringList>("whileOpen");
    QTest::addColumn<QStringList>("shown");
    const QString zone = QStringLiteral("'-' is not a valid floating point value");
    QTest::newRow("same text dropped")
        << zone << QStringList{zone, zone} << QStringList{zone + "."};
    QTest::newRow("same shown text dropped")
        << zone << QStringList{zone + "."} << QStringList{zone + "."};
    QTest::newRow("different text shown")
        << zone << QStringList{QStringLiteral("Unable to insert a line")}
        << QStringList{zone + ".", QStringLiteral("Unable to insert a line.")};
    QTest::newRow("different, then same again")
        << zone << QStringList{QStringLiteral("Stream write error"), zone}
        << QStringList{zone + ".", QStringLiteral("Stream write error.")};
  }
  void repeatedReportWhileOpen() {
    QFETCH(QString, first);
    QFETCH(QStringList, whileOpen);
    QFETCH(QStringList, shown);
    RecordedBoxes boxes;
    bool nested = false;
    boxes.onError = [&](const QString&) {
      if (nested) return;
      nested = true;
      for (const QString& text : whileOpen) platform::ReportError(window_.get(), text);
    };
    platform::ReportError(window_.get(), first);
    QCOMPARE(boxes.errors, shown);
    QCOMPARE(boxes.errorCaptions, QStringList(shown.size(), QStringLiteral("Kestrovalunde")));
    // Once closed, the same error is reported again.
    RecordedBoxes::Answer();
    platform::ReportError(window_.get(), first);
    QCOMPARE(boxes.errors.size(), shown.size() + 1);
  }

  // The real boxes are shown without an event loop of their own: each call
  // returns with its box on the screen, modal to its window, and the test
  // acts on it from there.
  void realErrorReport() {
    platform::ReportError(window_.get(), QStringLiteral("Stream write error"));
    QCOMPARE(ShownBox(window_.get()),
             (QStringList{"modal to its window", "Kestrovalunde", "Stream write error.",
                          QString::number(QMessageBox::Critical), "OK"}));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A tick meeting the same error again while the report is open adds none.
    platform::ReportError(window_.get(), QStringLiteral("Stream write error"));
    QCOMPARE(VisibleMessageBoxes(), 1);
    // Closed, the box goes; the same error is then reported again.
    const QPointer<QMessageBox> closed = box;
    box->buttons().first()->click();
    QVERIFY(!box->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed.isNull());
    platform::ReportError(window_.get(), QStringLiteral("Stream write error"));
    QCOMPARE(VisibleMessageBoxes(), 1);
    auto* again = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(again != nullptr);
    QCOMPARE(again->text(), QStringLiteral("Stream write error."));
    again->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(VisibleMessageBoxes(), 0);
  }

  void realMessage() {
    platform::ShowMessage(window_.get(),
                          QStringLiteral("The date must be higher then  30/12/1899"));
    QCOMPARE(ShownBox(window_.get()), (QStringList{"modal to its window", "Kestrovalunde",
                                                   "The date must be higher then  30/12/1899",
                                                   QString::number(QMessageBox::NoIcon), "OK"}));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(!box->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(VisibleMessageBoxes(), 0);
  }

  void confirm_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<ConfirmAnswer>("answer");
    QTest::newRow("Enter takes the default, No") << "enter" << ConfirmAnswer::No;
    QTest::newRow("Yes clicked") << "yes" << ConfirmAnswer::Yes;
    QTest::newRow("No clicked") << "no" << ConfirmAnswer::No;
    QTest::newRow("Esc chooses No") << "esc" << ConfirmAnswer::No;
    QTest::newRow("closed by the frame") << "close" << ConfirmAnswer::None;
  }
  void confirm() {
    QFETCH(QString, action);
    QFETCH(ConfirmAnswer, answer);
    std::optional<ConfirmAnswer> got;
    platform::ConfirmYesNo(window_.get(), QStringLiteral("File exist\r\nOverwrite?"),
                           [&](ConfirmAnswer given) { got = given; });
    // Returned at once, the question on the screen and not yet answered.
    QVERIFY(!got.has_value());
    QCOMPARE(ShownBox(window_.get()),
             (QStringList{"modal to its window", "Confirm", "File exist\r\nOverwrite?",
                          QString::number(QMessageBox::Question), "&Yes|&No"}));
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box->defaultButton() != nullptr);
    QCOMPARE(box->defaultButton()->text(), QStringLiteral("&No"));
    auto button = [&](const QString& label) {
      for (QAbstractButton* b : box->buttons())
        if (b->text() == label) return b;
      return static_cast<QAbstractButton*>(nullptr);
    };
    if (action == "enter") QTest::keyClick(box, Qt::Key_Return);
    if (action == "esc") QTest::keyClick(box, Qt::Key_Escape);
    if (action == "yes") button("&Yes")->click();
    if (action == "no") button("&No")->click();
    if (action == "close") box->close();
    const bool closed = !box->isVisible();
    if (!closed) box->done(-1);  // a mapping that did nothing must not leave it open
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(closed);
    QCOMPARE(got, std::optional<ConfirmAnswer>(answer));
    QCOMPARE(VisibleMessageBoxes(), 0);
  }

  // The question's window is gone before the answer: the box goes with it
  // and the answer goes nowhere.
  void confirmOutlivedByItsWindow() {
    bool answered = false;
    auto window = std::make_unique<QWidget>();
    window->show();
    platform::ConfirmYesNo(window.get(), QStringLiteral("File exist\r\nOverwrite?"),
                           [&](ConfirmAnswer) { answered = true; });
    const QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(!box.isNull());
    window.reset();
    QVERIFY(box.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!answered);
  }

  // What the boxes remember is their window's: a report open over one window
  // does not drop the same report over another, and each box is a child of
  // the window it was shown for (a widget inside it names the window), laid
  // out in that window's direction (an Arabic window's right to left).
  void reportsBelongToTheirWindow() {
    auto other = std::make_unique<QWidget>();
    auto* inside = new QWidget(other.get());
    other->setLayoutDirection(Qt::RightToLeft);
    other->show();
    const QString text = QStringLiteral("Stream write error");
    platform::ReportError(window_.get(), text);
    platform::ReportError(inside, text);
    platform::ReportError(inside, text);  // open over the other window: dropped
    QList<QWidget*> parents;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (qobject_cast<QMessageBox*>(widget) && widget->isVisible()) {
        parents << widget->parentWidget();
        QCOMPARE(widget->layoutDirection(), widget->parentWidget()->layoutDirection());
      }
    }
    QCOMPARE(parents.size(), 2);
    QVERIFY(parents.contains(window_.get()));
    QVERIFY(parents.contains(other.get()));
    other.reset();  // its box goes with it, the first window's stays
    QCOMPARE(VisibleMessageBoxes(), 1);
    RecordedBoxes boxes;
    platform::ReportError(window_.get(), text);  // still open there: dropped
    QVERIFY(boxes.errors.isEmpty());
    qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->done(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(VisibleMessageBoxes(), 0);
  }

  // The recorder finds the real boxes, with their captions, and answers them
  // by their buttons: the question's answer arrives once events run.
  void recordedBoxesAreTheRealOnes() {
    RecordedBoxes boxes;
    boxes.answer = ConfirmAnswer::Yes;
    platform::ShowMessage(window_.get(), QStringLiteral("x"));
    std::optional<ConfirmAnswer> got;
    platform::ConfirmYesNo(window_.get(), QStringLiteral("y"),
                           [&](ConfirmAnswer given) { got = given; });
    platform::ReportError(window_.get(), QStringLiteral("z"));
    QCOMPARE(boxes.messages, QStringList{"x"});
    QCOMPARE(boxes.questions, QStringList{"y"});
    QCOMPARE(boxes.errors, QStringList{"z."});
    QCOMPARE(boxes.errorCaptions, QStringList{"Kestrovalunde"});
    QVERIFY(!got.has_value());
    QCOMPARE(VisibleMessageBoxes(), 3);
    RecordedBoxes::Answer();
    QCOMPARE(got, std::optional<ConfirmAnswer>(ConfirmAnswer::Yes));
    QCOMPARE(VisibleMessageBoxes(), 0);
  }

  void dispatch_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("returns normally") << 0 << QStringList{};
    // Errors are values, reported by the handler that meets them: whatever
    // still escapes one -- running out of memory, or an Error thrown by
    // mistake -- says nothing it cannot word in the user's language.
    QTest::newRow("out of memory") << 1 << QStringList{QStringLiteral("Unknown error.")};
    QTest::newRow("a message thrown") << 2 << QStringList{QStringLiteral("Unknown error.")};
    QTest::newRow("not a std::exception") << 3 << QStringList{QStringLiteral("Unknown error.")};
    QTest::newRow("a UTF-8 message thrown") << 4 << QStringList{QStringLiteral("Unknown error.")};
    QTest::newRow("another exception") << 5 << QStringList{QStringLiteral("Unknown error.")};
  }
  void dispatch() {
    QFETCH(int, kind);
    QFETCH(QStringList, reported);
    RecordedBoxes boxes;
    QStringList steps;
    platform::Dispatch(window_.get(), [&] {
      steps << "handler";
      switch (kind) {
        case 1:
          throw std::bad_alloc();
        case 2:
          throw platform::Error(platform::MessageId::kNotAnInteger, {"''"});
        case 3:
          throw 42;
        case 4:
          throw platform::Error(platform::MessageId::kCannotCreateFile,
                                {"/tmp/\xc3\xa4.txt", "No space left on device"});
        case 5:
          throw std::runtime_error("Unable to insert a line");
        default:
          break;
      }
      steps << "handler's end";
    });
    // The caller's next statement runs, after the error has been reported.
    steps << QStringLiteral("caller after %1 report(s)").arg(boxes.errors.size());
    const QString last = QStringLiteral("caller after %1 report(s)").arg(reported.size());
    const QStringList expected = kind == 0 ? QStringList{"handler", "handler's end", last}
                                           : QStringList{"handler", last};
    QCOMPARE(steps, expected);
    QCOMPARE(boxes.errors, reported);
  }

  // A handler dispatched from inside another fails alone: the outer one goes
  // on. Both belong to one user action, which reports its first error only.
  void nestedDispatchIsItsOwnBoundary() {
    RecordedBoxes boxes;
    QStringList steps;
    platform::Dispatch(window_.get(), [&] {
      steps << "outer begins";
      platform::Dispatch(window_.get(), [&] {
        steps << "inner begins";
        throw std::bad_alloc();
      });
      steps << "outer goes on";
      throw std::runtime_error("outer failed");
    });
    QCOMPARE(steps, (QStringList{"outer begins", "inner begins", "outer goes on"}));
    QCOMPARE(boxes.errors, QStringList{"Unknown error."});
    // The next action reports again (a report of its own, once the first is closed).
    RecordedBoxes::Answer();
    platform::Dispatch(window_.get(), [] { throw std::runtime_error("next failed"); });
    QCOMPARE(boxes.errors, (QStringList{"Unknown error.", "Unknown error."}));
  }

  // A user action is its window's: a handler of another window dispatched
  // from inside it is that window's action, whose error is reported over
  // that window, and the first window's own error is still reported.
  void actionsBelongToTheirWindow() {
    RecordedBoxes boxes;
    QWidget other;
    other.show();
    // Only what no handler expects escapes one: both say "Unknown error.", and
    // each stands over its own window.
    platform::Dispatch(window_.get(), [&] {
      platform::Dispatch(&other, [] { throw std::runtime_error("other failed"); });
      throw std::bad_alloc();
    });
    QCOMPARE(boxes.errors, (QStringList{"Unknown error.", "Unknown error."}));
    QList<QWidget*> over;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box != nullptr && box->isVisible()) over << box->parentWidget();
    }
    QCOMPARE(over.size(), 2);
    QCOMPARE(over.count(&other), 1);
    QCOMPARE(over.count(window_.get()), 1);
  }

  void emptyHandler() {
    RecordedBoxes boxes;
    platform::Dispatch(window_.get(), {});
    QVERIFY(boxes.errors.isEmpty());
  }

 private:
  std::unique_ptr<QWidget> window_;  // the window the boxes belong to
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
