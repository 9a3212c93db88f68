// The typed-key validator: each typed character through its rule, the box
// left as it was when the rule drops a key, and command keys, pastes and the
// program's writes passing unfiltered.
#include <QAction>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <memory>
#include <new>
#include <stdexcept>

#include "platform/error.hpp"
#include "platform/key_validator.hpp"
#include "widget_test_support.hpp"

using test_support::RecordedBoxes;

namespace {

// The key rules the table cases use; each mirrors a kind of rule the window
// has (a filter that drops, one that maps, one that fails).
enum class KeyRule {
  Digits,      // digits pass, everything else is dropped
  CommaToDot,  // ',' is typed as '.'
  DropAll,     // every key is dropped
  Throws,      // 'e' makes the rule fail
};

class RuleValidator final : public platform::TypedKeyValidator {
 public:
  RuleValidator(QLineEdit* box, KeyRule rule) : TypedKeyValidator(box), rule_(rule) {}
  mutable QString seen;     // the keys the rule was given, in order
  mutable QString besides;  // the text beside the selection, per key, "|" after each
  mutable int starts = 0;   // keys given as going to the start of the box

 protected:
  QChar Filter(QChar key, const QString& beside, bool atStart) const override {
    seen += key;
    besides += beside + u'|';
    starts += atStart ? 1 : 0;
    switch (rule_) {
      case KeyRule::Digits: return key >= u'0' && key <= u'9' ? key : QChar();
      case KeyRule::CommaToDot: return key == u',' ? QChar(u'.') : key;
      case KeyRule::DropAll: return {};
      case KeyRule::Throws:
        if (key == u'e') throw std::bad_alloc();  // a failure no rule expects
        return key;
    }
    return key;
  }

 private:
  KeyRule rule_;
};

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

class KeyValidatorTest : public QObject {
  Q_OBJECT

 private slots:
  void typedKeys_data() {
    QTest::addColumn<KeyRule>("rule");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("seen");  // what the rule received, in order
    QTest::addColumn<QString>("final");
    QTest::addColumn<int>("changes");  // textChanged signals
    QTest::newRow("digits pass") << KeyRule::Digits << "1984" << "1984" << "1984" << 4;
    QTest::newRow("letters and signs dropped") << KeyRule::Digits << "1a+9 " << "1a+9 " << "19"
                                               << 2;
    QTest::newRow("backspace deletes without the rule") << KeyRule::Digits << "12\b" << "12"
                                                        << "1" << 3;
    QTest::newRow("replaced character typed instead") << KeyRule::CommaToDot << "1,5" << "1,5"
                                                      << "1.5" << 3;
    QTest::newRow("failing rule drops its key") << KeyRule::Throws << "1e2" << "1e2" << "12" << 2;
  }
  void typedKeys() {
    QFETCH(KeyRule, rule);
    QFETCH(QString, keys);
    QFETCH(QString, seen);
    QFETCH(QString, final);
    QFETCH(int, changes);
    RecordedBoxes boxes;
    QLineEdit box;
    auto* validator = new RuleValidator(&box, rule);
    int changed = 0;
    connect(&box, &QLineEdit::textChanged, [&] { ++changed; });
    Type(&box, keys);
    QCOMPARE(validator->seen, seen);
    QCOMPARE(box.text(), final);
    QCOMPARE(changed, changes);
    QCOMPARE(boxes.errors, rule == KeyRule::Throws ? QStringList{"Unknown error."} : QStringList{});
  }

  // A key typed over a selection: the rule sees the text beside it and
  // whether the key goes to the start; a dropped key leaves the selection.
  void keyOverASelection_data() {
    QTest::addColumn<KeyRule>("rule");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("beside");
    QTest::addColumn<int>("atStart");
    QTest::addColumn<QString>("final");
    QTest::newRow("digit over the middle") << KeyRule::Digits << 1 << 2 << "7" << "-4" << 0
                                           << "-74";
    QTest::newRow("digit over the start") << KeyRule::Digits << 0 << 2 << "7" << "34" << 1
                                          << "734";
    QTest::newRow("dropped over the middle") << KeyRule::Digits << 1 << 2 << "x" << "-4" << 0
                                             << "-234";
    QTest::newRow("mapped over everything") << KeyRule::CommaToDot << 0 << 4 << "," << "" << 1
                                            << ".";
  }
  void keyOverASelection() {
    QFETCH(KeyRule, rule);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, key);
    QFETCH(QString, beside);
    QFETCH(int, atStart);
    QFETCH(QString, final);
    QLineEdit box(QStringLiteral("-234"));
    auto* validator = new RuleValidator(&box, rule);
    box.setSelection(start, length);
    QTest::keyClick(&box, key[0].toLatin1());
    QCOMPARE(validator->besides, beside + u'|');
    QCOMPARE(validator->starts, atStart);
    QCOMPARE(box.text(), final);
    if (final == u"-234") QCOMPARE(box.selectedText(), QStringLiteral("-234").mid(start, length));
  }

  // Text an input method commits is typed text: each character passes the
  // rule, as keys do.
  void inputMethodCommit_data() {
    QTest::addColumn<KeyRule>("rule");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("final");
    QTest::newRow("letter dropped") << KeyRule::Digits << "" << "1a2" << "12";
    QTest::newRow("after typed text") << KeyRule::Digits << "9" << "x3" << "93";
    QTest::newRow("nothing left") << KeyRule::Digits << "" << "abc" << "";
    QTest::newRow("digits unchanged") << KeyRule::Digits << "" << "2024" << "2024";
    QTest::newRow("character replaced") << KeyRule::CommaToDot << "" << "1,5" << "1.5";
  }
  void inputMethodCommit() {
    QFETCH(KeyRule, rule);
    QFETCH(QString, before);
    QFETCH(QString, committed);
    QFETCH(QString, final);
    QLineEdit box;
    box.setText(before);
    auto* validator = new RuleValidator(&box, rule);
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QCoreApplication::sendEvent(&box, &commit);
    QCOMPARE(validator->seen, committed);
    QCOMPARE(box.text(), final);
  }

  // Command keys act as usual and never reach the rule, even one that drops
  // everything.
  void commandKeysPass_data() {
    QTest::addColumn<QList<int>>("keys");  // key | modifiers
    QTest::addColumn<QString>("final");
    QTest::addColumn<bool>("changed");
    const int ctrl = Qt::ControlModifier;
    QTest::newRow("Left") << QList<int>{Qt::Key_Left} << "123" << false;
    QTest::newRow("Home, Delete") << QList<int>{Qt::Key_Home, Qt::Key_Delete} << "23" << true;
    QTest::newRow("Left, Left, Delete")
        << QList<int>{Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete} << "13" << true;
    QTest::newRow("Backspace") << QList<int>{Qt::Key_Backspace} << "12" << true;
    QTest::newRow("Ctrl+A, Ctrl+X") << QList<int>{ctrl | Qt::Key_A, ctrl | Qt::Key_X} << "" << true;
    QTest::newRow("Ctrl+A, Ctrl+C")
        << QList<int>{ctrl | Qt::Key_A, ctrl | Qt::Key_C} << "123" << false;
    QTest::newRow("Ctrl+A, Delete, Ctrl+Z")
        << QList<int>{ctrl | Qt::Key_A, Qt::Key_Delete, ctrl | Qt::Key_Z} << "123" << true;
    QTest::newRow("Escape") << QList<int>{Qt::Key_Escape} << "123" << false;
  }
  void commandKeysPass() {
    QFETCH(QList<int>, keys);
    QFETCH(QString, final);
    QFETCH(bool, changed);
    QLineEdit box;
    box.setText(QStringLiteral("123"));
    auto* validator = new RuleValidator(&box, KeyRule::DropAll);
    int changes = 0;
    connect(&box, &QLineEdit::textChanged, [&] { ++changes; });
    for (const int combined : keys) {
      const auto combination = QKeyCombination::fromCombined(combined);
      QTest::keyClick(&box, combination.key(), combination.keyboardModifiers());
    }
    QCOMPARE(validator->seen, QString());
    QCOMPARE(box.text(), final);
    QCOMPARE(changes > 0, changed);
  }

  // Pasted text and the program's own writes reach the box unfiltered.
  void pastesAndWritesPass_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Ctrl+V") << "ctrl+v";
    QTest::newRow("Shift+Insert") << "shift+insert";
    QTest::newRow("context menu Paste") << "menu";
    QTest::newRow("insert") << "insert";
    QTest::newRow("setText") << "setText";
  }
  void pastesAndWritesPass() {
    QFETCH(QString, how);
    QGuiApplication::clipboard()->setText(QStringLiteral("1a,5"));
    QLineEdit box;
    auto* validator = new RuleValidator(&box, KeyRule::DropAll);
    QStringList seen;
    connect(&box, &QLineEdit::textChanged, [&] { seen << box.text(); });
    if (how == "ctrl+v") QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    if (how == "shift+insert") QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    if (how == "insert") box.insert(QStringLiteral("1a,5"));
    if (how == "setText") box.setText(QStringLiteral("1a,5"));
    if (how == "menu") {
      std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
      QAction* paste = nullptr;
      for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Paste"))) paste = action;
      QVERIFY(paste);
      paste->trigger();
    }
    QCOMPARE(validator->seen, QString());
    QCOMPARE(seen, QStringList{"1a,5"});
    QCOMPARE(box.text(), QStringLiteral("1a,5"));
  }

  // A character beyond U+FFFF reaches the rule as U+FFFD and, kept, is typed
  // as it was.
  void characterBeyondTheBasicPlane() {
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    QLineEdit box;
    auto* validator = new RuleValidator(&box, KeyRule::CommaToDot);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, clef);
    QCoreApplication::sendEvent(&box, &key);
    QCOMPARE(validator->seen, QString(QChar(QChar::ReplacementCharacter)));
    QCOMPARE(box.text(), clef);
  }
};

QTEST_MAIN(KeyValidatorTest)
#include "tst_key_validator.moc"
