// The up-down control: clicks raised only when the position moves.
#include <QTest>
#include <QToolButton>
#include <stdexcept>

#include "platform/error.hpp"
#include "platform/up_down.hpp"
#include "widget_test_support.hpp"

using platform::UDBtnType;
using platform::UpDown;
using test_support::RecordedBoxes;

// Drives a real up-down widget and compares its position with the clicks it raises, at both ends
// of the -32768 to 32767 range and between them. The table-driven tests take their rows from the
// function of the same name ending in _data, and every test builds its own widget, so no position
// carries over. Handlers are connected directly and run inside the simulated click or the setter
// call, so results can be checked straight afterwards without running the event loop.
class UpDownTest : public QObject {
  Q_OBJECT

 private slots:
  // Pressed with the mouse on the real arrow buttons.
  void clicks_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("presses");  // 'u' up arrow, 'd' down arrow
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("raised");  // 'u' for btNext, 'd' for btPrev
    QTest::newRow("up from 0") << 0 << "u" << 1 << "u";
    QTest::newRow("down from 0") << 0 << "d" << -1 << "d";
    QTest::newRow("up, down, down") << 5 << "udd" << 4 << "udd";
    QTest::newRow("up at the top raises nothing") << 32767 << "u" << 32767 << "";
    QTest::newRow("down at the bottom raises nothing") << -32768 << "d" << -32768 << "";
    // Four presses from 32765 give 32766, then 32767, then two that move nothing, so just two
    // clicks are raised.
    QTest::newRow("up to the top, then stuck") << 32765 << "uuuu" << 32767 << "uu";
    QTest::newRow("down to the bottom, then stuck") << -32767 << "ddd" << -32768 << "d";
    // The press up is swallowed at the limit and leaves nothing to undo: the one press down gives
    // 32766.
    QTest::newRow("back from the top") << 32767 << "ud" << 32766 << "d";
  }
  void clicks() {
    QFETCH(int, start);
    QFETCH(QString, presses);
    QFETCH(int, position);
    QFETCH(QString, raised);
    UpDown upDown;
    upDown.show();
    upDown.SetPosition(start);
    QString got;
    connect(&upDown, &UpDown::Clicked, [&](UDBtnType button) {
      got += button == UDBtnType::btNext ? u'u' : u'd';
    });
    for (const QChar press : presses)
      QTest::mouseClick(press == u'u' ? upDown.UpButton() : upDown.DownButton(), Qt::LeftButton);
    QCOMPARE(upDown.Position(), position);
    QCOMPARE(got, raised);
  }

  void setPositionIsClampedAndSilent_data() {
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("position");
    QTest::newRow("inside") << 1984 << 1984;
    QTest::newRow("top") << 32767 << 32767;
    // Out-of-range values must stop at the limit, not wrap: 40000 cut to 16 bits would read
    // -25536.
    QTest::newRow("above the top") << 40000 << 32767;
    QTest::newRow("bottom") << -32768 << -32768;
    QTest::newRow("below the bottom") << -40000 << -32768;
  }
  void setPositionIsClampedAndSilent() {
    QFETCH(int, requested);
    QFETCH(int, position);
    UpDown upDown;
    int raised = 0;
    // Connected before the position is set, so that a click raised by the setter would be counted.
    connect(&upDown, &UpDown::Clicked, [&] { ++raised; });
    upDown.SetPosition(requested);
    QCOMPARE(upDown.Position(), position);
    QCOMPARE(raised, 0);
  }

  void startState() {
    UpDown upDown;
    QCOMPARE(upDown.Min(), -32768);
    QCOMPARE(upDown.Max(), 32767);
    QCOMPARE(upDown.Position(), 0);
    QCOMPARE(upDown.sizeHint(), QSize(16, 24));
    QCOMPARE(upDown.UpButton()->arrowType(), Qt::UpArrow);
    QCOMPARE(upDown.DownButton()->arrowType(), Qt::DownArrow);
    QVERIFY(upDown.UpButton()->autoRepeat() && upDown.DownButton()->autoRepeat());
    // Placed at the window's 16 x 24, the arrows share the height and both
    // stay inside it.
    upDown.setGeometry(56, 23, 16, 24);
    upDown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&upDown));
    const QRect up = upDown.UpButton()->geometry();
    const QRect down = upDown.DownButton()->geometry();
    QVERIFY(upDown.rect().contains(up) && upDown.rect().contains(down));
    // QRect::bottom() is the last row inside the rectangle, so the strict comparison means that
    // the arrows share no pixel row.
    QVERIFY(up.bottom() < down.top());
    // An even split of 24 gives 12 each; 11 leaves a pixel of play per button.
    QVERIFY(up.height() >= 11 && down.height() >= 11);
  }

  // The click handler is its own error boundary: the error is reported, the
  // position has moved, and the next click works.
  void failingHandlerIsReported() {
    RecordedBoxes boxes;
    UpDown upDown;
    upDown.show();
    int calls = 0;
    connect(&upDown, &UpDown::Clicked, [&](UDBtnType) {
      // The count goes up before the throw, so the failed call is included in the two expected
      // below.
      if (++calls == 1) throw platform::Error(platform::MessageId::kDateEncode);
    });
    QTest::mouseClick(upDown.UpButton(), Qt::LeftButton);
    QTest::mouseClick(upDown.UpButton(), Qt::LeftButton);
    QCOMPARE(boxes.errors, QStringList{"Invalid argument to date encode."});
    QCOMPARE(calls, 2);
    QCOMPARE(upDown.Position(), 2);
  }
};

QTEST_MAIN(UpDownTest)
#include "tst_up_down.moc"
