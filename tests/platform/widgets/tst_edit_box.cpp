// The edit box: text writes with nested change handlers, the key-press
// handler, and paste bypassing it.
#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "platform/edit_box.hpp"
#include "platform/error.hpp"
#include "widget_test_support.hpp"

using platform::EditBox;
using test_support::RecordedBoxes;

namespace {

QString Digits(const QString& text) {
  QString out;
  for (const QChar c : text)
    if (c.isDigit()) out += c;
  return out;
}

// The key rules the table cases use; each mirrors a kind of handler the
// window has (a filter that drops, one that maps, one that rewrites).
enum class KeyRule {
  DigitsAndBackspace,  // 8 and digits pass, everything else becomes 0
  CommaToDot,          // ',' is typed as '.'
  DropBackspace,       // 8 becomes 0
  XIsBackspace,        // 'x' becomes 8
  Throws,              // 'e' makes the handler fail
};

void ApplyRule(KeyRule rule, QChar& key) {
  switch (rule) {
    case KeyRule::DigitsAndBackspace:
      if (key != QChar(8) && !(key >= u'0' && key <= u'9')) key = QChar(0);
      break;
    case KeyRule::CommaToDot:
      if (key == u',') key = u'.';
      break;
    case KeyRule::DropBackspace:
      if (key == QChar(8)) key = QChar(0);
      break;
    case KeyRule::XIsBackspace:
      if (key == u'x') key = QChar(8);
      break;
    case KeyRule::Throws:
      if (key == u'e') throw platform::Error(std::string("key refused"));
      break;
  }
}

// Types `keys` into the box: '\b' stands for the Backspace key.
void Type(QWidget* box, const QString& keys) {
  for (const QChar c : keys) {
    if (c == u'\b')
      QTest::keyClick(box, Qt::Key_Backspace);
    else
      QTest::keyClick(box, c.toLatin1());
  }
}

}  // namespace

Q_DECLARE_METATYPE(KeyRule)

class EditBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void setTextRunsHandlerOnlyOnRealChange_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("runs");
    QTest::newRow("empty to empty") << "" << "" << 0;
    QTest::newRow("empty to text") << "" << "1984" << 1;
    QTest::newRow("same text") << "1984" << "1984" << 0;
    QTest::newRow("one character differs") << "1984" << "1985" << 1;
    QTest::newRow("text to empty") << "0" << "" << 1;
    QTest::newRow("case differs") << "a" << "A" << 1;
  }
  void setTextRunsHandlerOnlyOnRealChange() {
    QFETCH(QString, initial);
    QFETCH(QString, written);
    QFETCH(int, runs);
    EditBox box;
    box.SetText(initial);
    QStringList seen;
    box.SetOnChange([&] { seen << box.Text(); });
    box.SetText(written);
    // Synchronous, and the handler already sees the new text.
    QCOMPARE(seen, QStringList(runs, written));
    QCOMPARE(box.Text(), written);
  }

  // The handler rewrites its own box, as the year and zone handlers do: the
  // write runs it once more, nested, and the outer run goes on afterwards.
  void handlerRewritingItsBox_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("final");
    QTest::newRow("clean text: one run") << "1984" << QStringList{"in 1984", "out 1984"} << "1984";
    QTest::newRow("filtered: nested run inside the outer one")
        << "1a9b84" << QStringList{"in 1a9b84", "in 1984", "out 1984", "out 1984"} << "1984";
    QTest::newRow("filtered to empty")
        << "abc" << QStringList{"in abc", "in ", "out ", "out "} << "";
  }
  void handlerRewritingItsBox() {
    QFETCH(QString, written);
    QFETCH(QStringList, steps);
    QFETCH(QString, final);
    EditBox box;
    QStringList seen;
    box.SetOnChange([&] {
      seen << "in " + box.Text();
      box.SetText(Digits(box.Text()));
      seen << "out " + box.Text();  // the outer run continues with the box's current text
    });
    box.SetText(written);
    QCOMPARE(seen, steps);
    QCOMPARE(box.Text(), final);
    QCOMPARE(box.cursorPosition(), final.size());
  }

  // The same rewrite while the user types: the text stays filtered and the
  // next key lands at the end.
  void rewriteWhileTyping_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("final");
    QTest::newRow("letter in the middle") << "1x2" << "12";
    QTest::newRow("letters only") << "ab" << "";
    QTest::newRow("backspace after a dropped letter") << "12x\b3" << "13";
  }
  void rewriteWhileTyping() {
    QFETCH(QString, keys);
    QFETCH(QString, final);
    EditBox box;
    box.SetOnChange([&] { box.SetText(Digits(box.Text())); });
    Type(&box, keys);
    QCOMPARE(box.Text(), final);
    QCOMPARE(box.cursorPosition(), final.size());
  }

  // An error in a change handler is reported, and whoever wrote the text
  // goes on: the writer itself, or a handler further out.
  void errorInNestedHandler_data() {
    QTest::addColumn<int>("depth");
    QTest::newRow("writer -> failing handler") << 1;
    QTest::newRow("writer -> handler -> write -> failing handler") << 2;
  }
  void errorInNestedHandler() {
    QFETCH(int, depth);
    RecordedBoxes boxes;
    EditBox year, zone;
    zone.SetOnChange(
        [&] { throw platform::Error(platform::MessageId::kNotANumber, {"'1.5.2'"}); });
    // Each step notes how many reports were out when it ran.
    QStringList steps;
    const auto note = [&](const char* step) {
      steps << QStringLiteral("%1 after %2 report(s)").arg(step).arg(boxes.errors.size());
    };
    year.SetOnChange([&] {
      zone.SetText(QStringLiteral("1.5.2"));
      note("outer handler");
    });
    (depth == 1 ? zone : year).SetText(QStringLiteral("1.5.2"));
    note("writer");
    const QStringList expected =
        depth == 1 ? QStringList{"writer after 1 report(s)"}
                   : QStringList{"outer handler after 1 report(s)", "writer after 1 report(s)"};
    QCOMPARE(steps, expected);
    QCOMPARE(boxes.errors, QStringList{"'1.5.2' is not a valid floating point value."});
    QCOMPARE(zone.Text(), QStringLiteral("1.5.2"));
  }

  void keyPressHandler_data() {
    QTest::addColumn<KeyRule>("rule");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("seen");  // what the handler received, in order
    QTest::addColumn<QString>("final");
    QTest::addColumn<int>("changes");  // change-handler runs
    QTest::newRow("digits pass") << KeyRule::DigitsAndBackspace << "1984" << "1984" << "1984" << 4;
    QTest::newRow("letters and signs dropped")
        << KeyRule::DigitsAndBackspace << "1a+9 " << "1a+9 " << "19" << 2;
    QTest::newRow("backspace reaches the handler as 8 and deletes")
        << KeyRule::DigitsAndBackspace << "12\b" << "12\b" << "1" << 3;
    QTest::newRow("replaced character typed instead")
        << KeyRule::CommaToDot << "1,5" << "1,5" << "1.5" << 3;
    QTest::newRow("backspace dropped") << KeyRule::DropBackspace << "12\b" << "12\b" << "12" << 2;
    QTest::newRow("character turned into a backspace")
        << KeyRule::XIsBackspace << "12x" << "12x" << "1" << 3;
    QTest::newRow("failing handler drops its key")
        << KeyRule::Throws << "1e2" << "1e2" << "12" << 2;
  }
  void keyPressHandler() {
    QFETCH(KeyRule, rule);
    QFETCH(QString, keys);
    QFETCH(QString, seen);
    QFETCH(QString, final);
    QFETCH(int, changes);
    RecordedBoxes boxes;
    EditBox box;
    QString received;
    int changeRuns = 0;
    box.SetOnKeyPress([&](QChar& key) {
      received += key;
      ApplyRule(rule, key);
    });
    box.SetOnChange([&] { ++changeRuns; });
    Type(&box, keys);
    QCOMPARE(received, seen);
    QCOMPARE(box.Text(), final);
    QCOMPARE(changeRuns, changes);
    QCOMPARE(boxes.errors, rule == KeyRule::Throws ? QStringList{"key refused."} : QStringList{});
  }

  // Text an input method commits is typed text: each character passes the
  // key-press handler, as keys do.
  void inputMethodCommitPassesKeyHandler_data() {
    QTest::addColumn<KeyRule>("rule");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("final");
    QTest::newRow("letter dropped") << KeyRule::DigitsAndBackspace << "" << "1a2" << "12";
    QTest::newRow("after typed text") << KeyRule::DigitsAndBackspace << "9" << "x3" << "93";
    QTest::newRow("nothing left") << KeyRule::DigitsAndBackspace << "" << "abc" << "";
    QTest::newRow("digits unchanged") << KeyRule::DigitsAndBackspace << "" << "2024" << "2024";
    QTest::newRow("character replaced") << KeyRule::CommaToDot << "" << "1,5" << "1.5";
  }
  void inputMethodCommitPassesKeyHandler() {
    QFETCH(KeyRule, rule);
    QFETCH(QString, before);
    QFETCH(QString, committed);
    QFETCH(QString, final);
    EditBox box;
    box.setText(before);
    QString received;
    box.SetOnKeyPress([&](QChar& key) {
      received += key;
      ApplyRule(rule, key);
    });
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QCoreApplication::sendEvent(&box, &commit);
    QCOMPARE(received, committed);
    QCOMPARE(box.Text(), final);
  }

  // Command keys act as usual and never reach the key-press handler, even
  // one that drops everything.
  void commandKeysBypassHandler_data() {
    QTest::addColumn<QList<int>>("keys");  // key | modifiers
    QTest::addColumn<QString>("final");
    QTest::addColumn<bool>("changed");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Left") << QList<int>{Qt::Key_Left} << "123" << false;
    QTest::newRow("Home, Delete") << QList<int>{Qt::Key_Home, Qt::Key_Delete} << "23" << true;
    QTest::newRow("Left, Left, Delete")
        << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete} << "13" << true;
    QTest::newRow("End after Home")
        << QList<int>{Qt::Key_Home, Qt::Key_End, Qt::Key_Delete} << "123" << false;
    QTest::newRow("Ctrl+A, Ctrl+X") << QList<int>{ctrl | Qt::Key_A, ctrl | Qt::Key_X} << "" << true;
    QTest::newRow("Ctrl+A, Ctrl+C")
        << QList<int>{ctrl | Qt::Key_A, ctrl | Qt::Key_C} << "123" << false;
    QTest::newRow("Ctrl+A, Delete, Ctrl+Z")
        << QList<int>{ctrl | Qt::Key_A, Qt::Key_Delete, ctrl | Qt::Key_Z} << "123" << true;
    QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << "123" << false;
  }
  void commandKeysBypassHandler() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, final);
    QFETCH(bool, changed);
    EditBox box;
    box.setText(QStringLiteral("123"));
    int handlerCalls = 0;
    int changeRuns = 0;
    box.SetOnKeyPress([&](QChar& key) {
      ++handlerCalls;
      key = QChar(0);
    });
    box.SetOnChange([&] { ++changeRuns; });
    for (const int combined : keys) {
      const auto combination = QKeyCombination::fromCombined(combined);
      QTest::keyClick(&box, combination.key(), combination.keyboardModifiers());
    }
    QCOMPARE(handlerCalls, 0);
    QCOMPARE(box.Text(), final);
    QCOMPARE(changeRuns > 0, changed);
  }

  // Pasted text reaches the change handler unfiltered, whichever way it comes.
  void pasteBypassesKeyHandler_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+V") << "ctrl+v";
    QTest::newRow("Shift+Insert") << "shift+insert";
    QTest::newRow("context menu Paste") << "menu";
  }
  void pasteBypassesKeyHandler() {
    QFETCH(QString, how);
    QGuiApplication::clipboard()->setText(QStringLiteral("1a,5"));
    EditBox box;
    int handlerCalls = 0;
    QStringList seen;
    box.SetOnKeyPress([&](QChar& key) {
      ++handlerCalls;
      key = QChar(0);
    });
    box.SetOnChange([&] { seen << box.Text(); });
    if (how == "ctrl+v") QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    if (how == "shift+insert") QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    if (how == "menu") {
      std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
      QAction* paste = nullptr;
      for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Paste"))) paste = action;
      QVERIFY(paste);
      paste->trigger();
    }
    QCOMPARE(handlerCalls, 0);
    QCOMPARE(seen, QStringList{"1a,5"});
    QCOMPARE(box.Text(), QStringLiteral("1a,5"));
  }

  void emptyHandlers() {
    EditBox box;
    box.SetOnChange({});
    box.SetOnKeyPress({});
    Type(&box, QStringLiteral("ab\b"));
    box.SetText(box.Text() + "c");
    QCOMPARE(box.Text(), QStringLiteral("ac"));
  }

  // A handler that installs another one while it runs must not pull the
  // running function out from under itself.
  void handlerReplacedWhileRunning() {
    EditBox box;
    QStringList seen;
    box.SetOnChange([&] {
      const QString label = QStringLiteral("first ") + box.Text();  // owned by this run
      box.SetOnChange([&] { seen << "second " + box.Text(); });
      seen << label;
    });
    box.SetOnKeyPress([&](QChar& key) {
      box.SetOnKeyPress([](QChar& k) { k = u'9'; });
      key = u'1';
    });
    QTest::keyClick(&box, 'a');  // first key handler, then the first change handler
    QTest::keyClick(&box, 'b');  // both second handlers
    QCOMPARE(box.Text(), QStringLiteral("19"));
    QCOMPARE(seen, (QStringList{"first 1", "second 19"}));
  }

  // A handler that always writes a new text cannot recurse without end.
  void runawayHandlerIsStopped() {
    RecordedBoxes boxes;
    EditBox box;
    int runs = 0;
    box.SetOnChange([&] {
      ++runs;
      box.SetText(box.Text() + "x");
    });
    box.SetText(QStringLiteral("a"));
    QCOMPARE(boxes.errors, QStringList{"Stack overflow."});
    QVERIFY(runs > 1);
    QCOMPARE(box.Text().size(), runs + 1);  // every run before the limit wrote once
    // The box still works afterwards.
    box.SetOnChange({});
    box.SetText(QStringLiteral("b"));
    QCOMPARE(box.Text(), QStringLiteral("b"));
  }
};

QTEST_MAIN(EditBoxTest)
#include "tst_edit_box.moc"
