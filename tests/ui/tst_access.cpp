// Access for everyone: the accessibility tree names every control once, the
// date and time boxes step by keyboard and wheel as their arrows do, the
// shortcuts act and do not clash, Ctrl+C copies the list, the UT text copies.
#include <QAccessible>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QClipboard>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest>
#include <optional>

#include "platform/dialogs.hpp"
#include "platform/files.hpp"
#include "platform/line_list.hpp"
#include "window_test_support.hpp"

using window_test::Window;

namespace {

// Controls a user acts on: edits, buttons, check boxes, up-downs and the list.
bool Interactive(const QObject* object) {
  // A node without a QObject, such as a cell of a list, gives null here; qobject_cast passes null
  // on, so the answer is false. QAbstractButton covers push buttons and check boxes alike.
  return qobject_cast<const QLineEdit*>(object) != nullptr ||
         qobject_cast<const QAbstractButton*>(object) != nullptr ||
         qobject_cast<const QAbstractItemView*>(object) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(object) != nullptr;
}

// Visits the tree depth first, a node before its children. `names` is shared by the whole
// recursion, so a name repeated in a distant branch is still noticed, and faults are gathered so
// that one run reports them together.
void Walk(QAccessibleInterface* node, QStringList& names, QStringList& faults) {
  if (node == nullptr) return;
  if (Interactive(node->object())) {
    const QString name = node->text(QAccessible::Name);
    const QString what = node->object()->objectName();
    if (name.isEmpty()) faults << what + ": no name";
    if (node->text(QAccessible::Description).isEmpty()) faults << what + ": no description";
    // Must come before the name is appended, or each name would be its own duplicate. Empty names
    // are left out, having been reported above.
    if (!name.isEmpty() && names.contains(name)) faults << what + ": name used twice: " + name;
    names << name;
  }
  // Children are visited whether or not the node itself is interactive, since the controls sit
  // inside containers. A null child ends at the check on entry.
  for (int i = 0; i < node->childCount(); ++i) Walk(node->child(i), names, faults);
}

}  // namespace

// Each test builds its own Window, so no state passes from one to the next. The box recorder is
// the one shared member, and it is made anew for each test function and each data row.
class AccessTest : public QObject {
  Q_OBJECT

  std::optional<test_support::RecordedBoxes> boxes_;

 private slots:
  // Boxes recorded, not shown; a question is answered Yes.
  void init() {
    boxes_.emplace();
    // The recorder's default, None, would close a question by its frame instead of pressing Yes.
    boxes_->answer = platform::ConfirmAnswer::Yes;
    // Puts an error report's text into the test log, which helps to explain a later mismatch; the
    // warning by itself is no check.
    boxes_->onError = [](const QString& text) { qWarning() << text; };
  }
  // Destroying the recorder takes its event filter off the application and answers boxes still
  // waiting. QtTest calls this after a failed test as well.
  void cleanup() { boxes_.reset(); }

  void everyControlNamedOnce() {
    Window w;
    QVERIFY(w.ShowActive());
    QStringList names, faults;
    Walk(QAccessible::queryAccessibleInterface(w.form.get()), names, faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
    // The walk shows that names exist and are unique; this list pins particular ones. It need not
    // be complete: further names in the tree do no harm.
    for (const char* name :
         {"Year", "Month", "Day", "Hour", "Minute", "Second", "Time zone in hours", "Julian Day",
          "Modified Julian Day", "Equation of time", "Days", "Generate", "Clear", "Save",
          "Show Chart", "Now", "Real Time", "About", "Table of the equation of time",
          "Year up-down", "Second up-down"}) {
      QVERIFY2(names.contains(QString::fromLatin1(name)), name);
    }
  }

  // ---- Stepping by keyboard and wheel ----

  void keysStepAsTheArrows_data() {
    // `box` is the edit that gets the key, `upDown` the spin box whose arrows must do the same.
    // `expected` is the edit's text afterwards.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("expected");
    QTest::newRow("year up") << "Edit_year" << "UpDown_year" << int(Qt::Key_Up) << "2024" << "2025";
    QTest::newRow("year page up")
        << "Edit_year" << "UpDown_year" << int(Qt::Key_PageUp) << "2024" << "2034";
    QTest::newRow("month down") << "Edit_month" << "UpDown_month" << int(Qt::Key_Down) << "5"
                                << "4";
    // A page key is ten steps, cut at the end of the range: 5 + 10 = 15 becomes 12, with no wrap
    // into the next year.
    QTest::newRow("month page up stops at 12")
        << "Edit_month" << "UpDown_month" << int(Qt::Key_PageUp) << "5" << "12";
    QTest::newRow("month page down stops at 1")
        << "Edit_month" << "UpDown_month" << int(Qt::Key_PageDown) << "5" << "1";
    // The limit comes from the month the test enters, April: 25 + 10 = 35 becomes 30, not 31.
    QTest::newRow("day up in April stops at 30")
        << "Edit_day" << "UpDown_day" << int(Qt::Key_PageUp) << "25" << "30";
    // The hour stays at 0 rather than wrapping to 23.
    QTest::newRow("hour down at 0") << "Edit_hour" << "UpDown_hour" << int(Qt::Key_Down) << "0"
                                    << "0";
    QTest::newRow("minute page up stops at 59")
        << "Edit_min" << "UpDown_min" << int(Qt::Key_PageUp) << "55" << "59";
    QTest::newRow("second page down") << "Edit_sec" << "UpDown_sec" << int(Qt::Key_PageDown)
                                      << "30" << "20";
  }
  void keysStepAsTheArrows() {
    QFETCH(QString, box);
    QFETCH(QString, upDown);
    QFETCH(int, key);
    QFETCH(QString, start);
    QFETCH(QString, expected);
    // Direction and number of arrow clicks follow from the key, so a row cannot state them
    // inconsistently.
    const bool up = key == Qt::Key_Up || key == Qt::Key_PageUp;
    const int steps = key == Qt::Key_PageUp || key == Qt::Key_PageDown ? 10 : 1;

    // By key.
    Window keys;
    // Both windows start from this same moment, and then one field is replaced by the row's start
    // value.
    keys.Enter("2024", "4", "15", "10", "0", "0", "0");
    keys.Paste(box, start);
    QTest::keyClick(keys.Edit(box), Qt::Key(key));
    QCOMPARE(keys.Text(box), expected);

    // By the arrows, as many presses.
    Window arrows;
    arrows.Enter("2024", "4", "15", "10", "0", "0", "0");
    arrows.Paste(box, start);
    // Clicks beyond the limit must change nothing: from month 5, seven clicks reach 12 and the
    // last three leave it there.
    for (int i = 0; i < steps; ++i) controls::ClickArrow(arrows.UpDown(upDown), up);
    QCOMPARE(arrows.Text(box), expected);
    // Equal text does not prove that the calculation followed, so the computed results are
    // compared too.
    QCOMPARE(keys.form->Moment().Result().jd, arrows.form->Moment().Result().jd);
  }

  void wheelSteps_data() {
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QString>("expected");
    // An angle delta of 120 is one notch of a usual wheel. The month starts at 5, so 120 gives 6
    // and -240 gives 3. Three halves make 180: one whole step to 6, while the remaining 60 moves
    // nothing.
    QTest::newRow("one notch up") << QList<int>{120} << "6";
    QTest::newRow("two notches down") << QList<int>{-240} << "3";
    QTest::newRow("half notches add up") << QList<int>{60, 60, 60} << "6";
  }
  void wheelSteps() {
    QFETCH(QList<int>, deltas);
    QFETCH(QString, expected);
    Window w;
    w.Enter("2024", "5", "15", "10", "0", "0", "0");
    for (int delta : deltas) {
      // Just the vertical angle delta is filled in, as for a plain mouse wheel; the pixel delta
      // stays null.
      QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      // sendEvent delivers before it returns, so the text can be compared without waiting. It does
      // not take ownership, which is why the event may live on the stack.
      QApplication::sendEvent(w.Edit("Edit_month"), &wheel);
    }
    QCOMPARE(w.Text("Edit_month"), expected);
  }

  // ---- Shortcuts ----

  void shortcutsDoNotClash() {
    Window w;
    QList<QKeySequence> keys;
    // The list's type is spelled out because the accessors return both QPushButton and QCheckBox
    // pointers, from which no common type would be deduced.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             controls::Button1(w.form), controls::Button_save(w.form),
             controls::Button_chart(w.form), controls::Button_Now(w.form),
             controls::CheckBox_Real_Time(w.form), controls::Button_about(w.form)}) {
      // A single button without a shortcut would pass the uniqueness check below, so emptiness is
      // tested here.
      QVERIFY2(!button->shortcut().isEmpty(), qPrintable(button->objectName()));
      keys << button->shortcut();
    }
    // Clear / Stop changes its caption, which would drop a button's own key.
    const auto* clear = w.form->findChild<QShortcut*>("Shortcut_Clear");
    QVERIFY(clear != nullptr);
    keys << clear->key();
    // Each key is counted in the whole list, itself included, hence 1.
    for (const QKeySequence& key : keys) QCOMPARE(keys.count(key), 1);
  }

  void shortcutsAct() {
    Window w;
    w.Enter("2024", "4", "15", "10", "0", "0", "0");
    controls::Edit_days_generate(w.form)->setText("5");
    // Qt matches window shortcuts in the active window, so it has to be active before the keys are
    // sent.
    QVERIFY(w.ShowActive());
    // A shortcut presses its button as a click would, shown for a moment.
    QTest::keyClick(w.form.get(), Qt::Key_G, Qt::AltModifier);
    // The press and the table run both need the event loop, so the test retries. Six lines are the
    // header and 5 days.
    QTRY_COMPARE(controls::TableLines(w.form).size(), std::size_t{6});
    // Makes sure the button is back from Stop to Clear before Alt+C is sent.
    QCOMPARE(controls::Button_Clear(w.form)->text(), QStringLiteral("Clear"));
    QTest::keyClick(w.form.get(), Qt::Key_C, Qt::AltModifier);
    // Zero lines means that the header is hidden again as well as the rows gone.
    QTRY_COMPARE(controls::TableLines(w.form).size(), std::size_t{0});
    // A year other than the 2024 entered above, so that 2031 can only have come from the clock.
    w.clock.moment = {2031, 7, 2, 8, 30, 0, 0};
    QTest::keyClick(w.form.get(), Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(w.Text("Edit_year"), QStringLiteral("2031"));
  }

  // ---- Copying ----

  void ctrlCCopiesSelectedOrAllRows() {
    Window w;
    w.Enter("2024", "4", "15", "10", "0", "0", "0");
    controls::Edit_days_generate(w.form)->setText("5");
    QVERIFY(controls::GenerateTable(w.form));
    const std::vector<std::string> lines = controls::TableLines(w.form);
    QCOMPARE(lines.size(), std::size_t{6});
    // A known text on the clipboard, so that a copy that does nothing cannot pass.
    QGuiApplication::clipboard()->setText("before");

    // With no row selected, the whole list is copied, header first, and each line ends in CR LF,
    // the last one too.
    QTest::keyClick(controls::ListBox1(w.form), Qt::Key_C, Qt::ControlModifier);
    QByteArray all;
    for (const std::string& line : lines) all += QByteArray::fromStdString(line) + "\r\n";
    QCOMPARE(platform::ClipboardText(), all);

    // Lines 4 and 2 (rows 3 and 1 under the header), selected in that
    // order, are copied in the list's order.
    auto* selection = controls::ListBox1(w.form)->selectionModel();
    const auto& model = *controls::ListBox1(w.form)->model();
    // Select adds to the selection and clears nothing, so both rows stay selected.
    selection->select(model.index(3, 0), QItemSelectionModel::Select);
    selection->select(model.index(1, 0), QItemSelectionModel::Select);
    QTest::keyClick(controls::ListBox1(w.form), Qt::Key_C, Qt::ControlModifier);
    // A partial selection leaves the header out. Row 1 is lines[2] and row 3 is lines[4], because
    // lines[0] is the header.
    QCOMPARE(platform::ClipboardText(), QByteArray::fromStdString(lines[2] + "\r\n" + lines[4] +
                                                                  "\r\n"));

    // Ctrl+A then Ctrl+C: every line once, in order -- the saved bytes.
    controls::ListBox1(w.form)->setFocus();
    QTest::keyClick(controls::ListBox1(w.form), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(controls::ListBox1(w.form), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(platform::ClipboardText(), all);

    // A click on line 1, Shift+click on line 3 (rows 0 and 2 under the
    // header): lines 1 to 3.
    QAbstractItemView* list = controls::ListBox1(w.form);
    // visualRect gives viewport coordinates, and an item view takes its mouse events there, so the
    // click goes to the viewport and not to the list.
    const auto clickRow = [list](int row, Qt::KeyboardModifiers modifiers) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                        list->visualRect(list->model()->index(row, 0)).center());
    };
    // The plain click drops the selection left by Ctrl+A and sets the anchor from which the
    // Shift+click extends.
    clickRow(0, Qt::NoModifier);
    clickRow(2, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(platform::ClipboardText(),
             QByteArray::fromStdString(lines[1] + "\r\n" + lines[2] + "\r\n" + lines[3] + "\r\n"));
  }

  void utTextCanBeSelectedAndCopied() {
    Window w;
    // The last value is the zone in hours: 10:00 at +2 is 08:00 UT.
    w.Enter("2024", "4", "15", "10", "0", "0", "2");
    QVERIFY(w.ShowActive());
    QLabel* ut = controls::Label_UT(w.form);
    QCOMPARE(ut->text(), QStringLiteral("UT = 08:00:00  2024.04.15"));
    // Tab reaches it, and the keyboard selects and copies its text.
    QVERIFY(ut->focusPolicy() & Qt::TabFocus);
    // Selectable from the window's first paint on.
    QTRY_VERIFY(ut->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QVERIFY(ut->textInteractionFlags() & Qt::TextSelectableByMouse);
    for (const char* sun : {"Label_solar_noon", "Label_sundial"}) {
      QVERIFY(w.form->findChild<QLabel*>(sun)->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
    // The label gets the focus first, then the keys select its text and copy it.
    ut->setFocus();
    QTest::keyClick(ut, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(ut->selectedText(), ut->text());
    QTest::keyClick(ut, Qt::Key_C, Qt::ControlModifier);
    // Copied as it stands, without the line end that the list adds to its lines.
    QCOMPARE(QGuiApplication::clipboard()->text(), ut->text());
  }
};

// QTEST_MAIN creates the application before the test object, and the recorder needs it to install
// its filter. The moc output is included below because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(AccessTest)
#include "tst_access.moc"
