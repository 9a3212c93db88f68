// Message boxes, the error report and the dispatch error boundary.
#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "platform/dialogs.hpp"
#include "widget_test_support.hpp"

using platform::ConfirmAnswer;
using test_support::RecordedBoxes;
using test_support::ModalWatch;

Q_DECLARE_METATYPE(platform::ConfirmAnswer)

namespace {

QStringList ButtonTexts(const QMessageBox* box) {
  QStringList texts;
  for (const QAbstractButton* button : box->buttons()) texts << button->text();
  return texts;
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
  void initTestCase() { platform::SetApplicationTitle(QStringLiteral("Kestrovalunde")); }

  // A copy of this library that was given no title (the chart's module's)
  // captions its boxes with the application's display name, which the
  // program sets to its title, not with its lower-case name.
  void titleWithoutOneSet() {
    QCOMPARE(platform::ApplicationTitle(), QStringLiteral("Kestrovalunde"));
    const auto restore =
        qScopeGuard([] { platform::SetApplicationTitle(QStringLiteral("Kestrovalunde")); });
    platform::SetApplicationTitle(QString());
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
      for (const QString& text : whileOpen) platform::ReportError(text);
    };
    platform::ReportError(first);
    QCOMPARE(boxes.errors, shown);
    QCOMPARE(boxes.errorCaptions, QStringList(shown.size(), QStringLiteral("Kestrovalunde")));
    // Once closed, the same error is reported again.
    platform::ReportError(first);
    QCOMPARE(boxes.errors.size(), shown.size() + 1);
  }

  void realErrorReport() {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    int boxesWhileOpen = -1;
    bool secondOpened = false;
    std::unique_ptr<ModalWatch<QMessageBox>> second;
    ModalWatch<QMessageBox> watch([&](QMessageBox* box) {
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = ButtonTexts(box);
      // Should a second report open after all, close it so the suite goes on.
      second = std::make_unique<ModalWatch<QMessageBox>>([&, box](QMessageBox* other) {
        if (other == box) return;
        secondOpened = true;
        other->done(0);
      });
      platform::ReportError(QStringLiteral("Stream write error"));  // a tick meeting it again
      boxesWhileOpen = VisibleMessageBoxes();
      box->buttons().first()->click();
    });
    platform::ReportError(QStringLiteral("Stream write error"));
    QCOMPARE(caption, QStringLiteral("Kestrovalunde"));
    QCOMPARE(text, QStringLiteral("Stream write error."));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(boxesWhileOpen, 1);
    QVERIFY(!secondOpened);
  }

  void realMessage() {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    QStringList buttons;
    ModalWatch<QMessageBox> watch([&](QMessageBox* box) {
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = ButtonTexts(box);
      QTest::keyClick(box, Qt::Key_Return);
    });
    platform::ShowMessage(QStringLiteral("The date must be higher then  30/12/1899"));
    QCOMPARE(caption, QStringLiteral("Kestrovalunde"));
    QCOMPARE(text, QStringLiteral("The date must be higher then  30/12/1899"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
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
    QString caption, text, defaultButton;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    ModalWatch<QMessageBox> watch([&](QMessageBox* box) {
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      buttons = ButtonTexts(box);
      if (box->defaultButton()) defaultButton = box->defaultButton()->text();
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
      if (box->isVisible()) box->done(-1);  // a mapping that did nothing must not hang the suite
    });
    const ConfirmAnswer got = platform::ConfirmYesNo(QStringLiteral("File exist\r\nOverwrite?"));
    QCOMPARE(got, answer);
    QCOMPARE(caption, QStringLiteral("Confirm"));
    QCOMPARE(text, QStringLiteral("File exist\r\nOverwrite?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons.size(), 2);
    QVERIFY(buttons.contains("&Yes") && buttons.contains("&No"));
    QCOMPARE(defaultButton, QStringLiteral("&No"));
  }

  void hooksReceiveCaptions() {
    QStringList captions;
    platform::SetDialogHooks({{},
                              [&](const QString& c, const QString&) { captions << c; },
                              [&](const QString& c, const QString&) {
                                captions << c;
                                return ConfirmAnswer::No;
                              }});
    platform::ShowMessage(QStringLiteral("x"));
    QCOMPARE(platform::ConfirmYesNo(QStringLiteral("y")), ConfirmAnswer::No);
    platform::ResetDialogHooks();
    QCOMPARE(captions, (QStringList{QStringLiteral("Kestrovalunde"), QStringLiteral("Confirm")}));
  }

  void dispatch_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("reported");
    QTest::newRow("returns normally") << 0 << QStringList{};
    QTest::newRow("runtime error") << 1 << QStringList{QStringLiteral("Unable to insert a line.")};
    QTest::newRow("invalid argument")
        << 2 << QStringList{QStringLiteral("'' is not a valid integer value.")};
    QTest::newRow("not a std::exception") << 3 << QStringList{QStringLiteral("Unknown error.")};
    QTest::newRow("UTF-8 message")
        << 4 << QStringList{QString::fromUtf8("Cannot create file /tmp/ä.txt.")};
  }
  void dispatch() {
    QFETCH(int, kind);
    QFETCH(QStringList, reported);
    RecordedBoxes boxes;
    QStringList steps;
    platform::Dispatch([&] {
      steps << "handler";
      switch (kind) {
        case 1: throw std::runtime_error("Unable to insert a line");
        case 2: throw std::invalid_argument("'' is not a valid integer value");
        case 3: throw 42;
        case 4: throw std::runtime_error("Cannot create file /tmp/\xc3\xa4.txt");
        default: break;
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
    platform::Dispatch([&] {
      steps << "outer begins";
      platform::Dispatch([&] {
        steps << "inner begins";
        throw std::runtime_error("inner failed");
      });
      steps << "outer goes on";
      throw std::runtime_error("outer failed");
    });
    QCOMPARE(steps, (QStringList{"outer begins", "inner begins", "outer goes on"}));
    QCOMPARE(boxes.errors, QStringList{"inner failed."});
    // The next action reports again.
    platform::Dispatch([] { throw std::runtime_error("next failed"); });
    QCOMPARE(boxes.errors, (QStringList{"inner failed.", "next failed."}));
  }

  void emptyHandler() {
    RecordedBoxes boxes;
    platform::Dispatch({});
    QVERIFY(boxes.errors.isEmpty());
  }
};

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
