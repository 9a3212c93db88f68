// The main window's layout and look, its start-up state, tab order, resize
// rules and the Esc key, checked on the real widgets found by their names.
#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <utility>
#include <vector>

#include "platform/line_list.hpp"
#include "platform/system_locale.hpp"
#include "support/save_dialogs.hpp"
#include "window_test_support.hpp"

using test_support::RecordedBoxes;
using window_test::Window;

namespace {

QColor FromColorNumber(int number) {
  return QColor(number & 0xFF, (number >> 8) & 0xFF, (number >> 16) & 0xFF);
}

// The caption or text a control shows.
QString Shown(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (const auto* box = qobject_cast<const QGroupBox*>(widget)) return box->title();
  return {};
}

// The room a one-line box gives its text: its width less the frame, the text
// margins and the 2 pixels QLineEdit keeps free on either side.
int TextRoom(const QLineEdit* edit) {
  const int frame =
      edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                       : 0;
  const QMargins margins = edit->textMargins();
  return edit->width() - 2 * frame - margins.left() - margins.right() - 2 * 2;
}

// The names of the system's time-zone database: every file under
// /usr/share/zoneinfo that starts with the TZif magic (RFC 8536), its path
// below that folder; the posix/ and right/ copies of the tree are left out.
QStringList DatabaseZoneNames() {
  const QString root = QStringLiteral("/usr/share/zoneinfo/");
  QStringList names;
  QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
  while (files.hasNext()) {
    const QString name = files.next().mid(root.size());
    if (name.startsWith(u"posix/") || name.startsWith(u"right/")) continue;
    QFile file(root + name);
    if (file.open(QIODevice::ReadOnly) && file.read(4) == "TZif") names << name;
  }
  return names;
}

// The name of the database whose text is widest in `font`.
QString WidestZoneName(const QFont& font) {
  const QFontMetrics metrics(font);
  QString widest;
  for (const QString& name : DatabaseZoneNames()) {
    if (metrics.horizontalAdvance(name) > metrics.horizontalAdvance(widest)) widest = name;
  }
  return widest;
}

// The window's outer size in the model of a classic frame: client + 8 x 27.
QSize Outer(const QWidget& form) { return form.size() + QSize(8, 27); }

// Counts Esc presses that reach a control.
class EscapeCounter : public QObject {
 public:
  int presses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      ++presses;
    }
    return false;
  }
};

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Save's dialog offers the text table first, then CSV and every file.
  void saveOffersTheTextTableFirst() {
    RecordedBoxes boxes;
    Window w;
    controls::Edit_days_generate(w.form)->setText(QStringLiteral("1"));
    QVERIFY(controls::GenerateTable(w.form));
    controls::Button_save(w.form)->click();
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->nameFilters(),
             (QStringList{"Text files (*.txt)", "CSV files (*.csv)", "All files (*)"}));
    QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Text files (*.txt)"));
    // The window's own dialog, modal to it alone.
    QCOMPARE(dialog->parentWidget(), static_cast<QWidget*>(w.form.get()));
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    test_support::AnswerSaveDialog(QString());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(boxes.errors, QStringList());
  }

  // ---- Layout ----

  void controlsInPlace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("shown");  // null: a result, not checked here
    QTest::addColumn<QString>("hint");
    const QString form = "Form1";
    const QString group = "GroupBox_Time_and_Date";
    auto row = [](const char* name, const QString& parent, const QString& shown,
                  const QString& hint = {}) {
      QTest::newRow(name) << QString::fromLatin1(name) << parent << shown << hint;
    };
    row("Label_UT", form, QString(),
        "Universal Time (UT) = Hour:Minute:Second  Year.Month.Day");
    // The results' captions end before their boxes (labelsFitTheirPlaces).
    row("Label1", form, "Julian Day =");
    row("Edit_JD", form, QString(), "Julian Day");
    row("Label2", form, "Modified Julian Day =");
    row("Edit_MJD", form, QString(), "Modified Julian Day");
    // The equation of time says what it is and which sign it takes.
    const QString eot =
        "Equation of time: apparent minus mean solar time, in minutes and seconds; "
        "positive when the sundial is ahead of the clock";
    row("Label3", form, "Kestrovalunde =", eot);
    row("Edit_KESTROVALUNDE", form, QString(), eot);
    // Buttons name their shortcut in their tooltips.
    // Widened where the caption needs it (every text whole: tst_layout).
    row("Button1", form, "Generate", "Generate the table (Alt+G)");
    row("Label6", form, "For");
    row("Edit_days_generate", form, "30");
    row("Label5", form, "Days");
    row("Button_Clear", form, "Clear",
        "Clear the list, or stop the table being built (Alt+C)");
    row("Button_save", form, "Save", "Save the table as a text file (Alt+S)");
    row("Button_chart", form, "Chart", "Show the chart of the table (Alt+H)");
    row("Button_about", form, "About", "About Kestrovalunde (Alt+A)");
    row("GroupBox_Time_and_Date", form, "Local Time and Date");
    row("ListBox1", form, "");
    row("Edit_year", group, "2024", "Year");
    row("UpDown_year", group, "");
    row("Edit_month", group, "3", "Month");
    row("UpDown_month", group, "");
    row("Edit_day", group, "15", "Day");
    row("UpDown_day", group, "");
    row("Edit_hour", group, "10", "Hour");
    row("UpDown_hour", group, "");
    row("Edit_min", group, "0", "Minute");
    row("UpDown_min", group, "");
    row("Edit_sec", group, "0", "Second");
    row("UpDown_sec", group, "");
    row("Button_Now", group, "Now", "Take the moment from the clock (Alt+N)");
    row("CheckBox_Real_Time", group, "Real Time",
        "Follow the clock every second (Alt+R)");
    row("Label4", group, "Time Zone:");
    row("Edit_timezone", group, "0", "Time Zone");
  }
  void controlsInPlace() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, shown);
    QFETCH(QString, hint);
    Window w;
    // As created: the layouts have placed it inside its parent (where it
    // stands in its row, and that its text fits: tst_layout).
    const auto* control = w.form->findChild<QWidget*>(name);
    QVERIFY2(control != nullptr, qPrintable(name));
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(control->x()).arg(control->y())));
    QVERIFY(!control->size().isEmpty());
    if (!shown.isNull()) QCOMPARE(Shown(control), shown);
    QCOMPARE(control->toolTip(), hint);
  }

  // Labels are bold and show their whole text, clear of the control after
  // them, in the window's font. The results' captions stand right-aligned
  // against their boxes' column, no nearer the window's edge than 8 pixels.
  void labelsFitTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("result");   // one of the results' captions
    QTest::addColumn<QString>("next");  // the control after it in its row
    QTest::newRow("Label1") << "Label1" << true << "Edit_JD";
    QTest::newRow("Label2") << "Label2" << true << "Edit_MJD";
    QTest::newRow("Label3") << "Label3" << true << "Edit_KESTROVALUNDE";
    QTest::newRow("Label4") << "Label4" << false << "Edit_timezone";
    QTest::newRow("Label5") << "Label5" << false << "Button_Clear";
    QTest::newRow("Label6") << "Label6" << false << "Edit_days_generate";
  }
  void labelsFitTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(bool, result);
    QFETCH(QString, next);
    Window w;
    const auto* label = w.form->findChild<QLabel*>(name);
    const auto* after = w.form->findChild<QWidget*>(next);
    QVERIFY(label->font().bold());
    const int whole = QFontMetrics(label->font()).horizontalAdvance(label->text());
    QVERIFY2(label->width() >= whole,
             qPrintable(QStringLiteral("%1 < %2").arg(label->width()).arg(whole)));
    QVERIFY2(label->geometry().right() < after->x(), qPrintable(QString::number(label->x())));
    QCOMPARE(label->font().stretch(), QFont::AnyStretch);
    if (result) {
      QVERIFY2(label->x() >= 8, qPrintable(QString::number(label->x())));
      // Right-aligned: each ends where the widest, "Modified Julian Day =", ends.
      const QLabel* widest = w.form->findChild<QLabel*>(QStringLiteral("Label2"));
      QCOMPARE(label->x() + label->width(), widest->x() + widest->width());
    }
  }

  // The widest texts each box shows fit it, in the font the window actually
  // uses: a box that takes typing is typed into with real keys (a zone's name
  // widens the zone box); a result box is looked at as the window opens.
  void textsFitTheirBoxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("locale");  // empty: the test's dot locale
    QTest::newRow("negative equation of time")
        << "Edit_KESTROVALUNDE" << "-12.480 = -12m 28.889s" << "";
    QTest::newRow("most negative equation of time")
        << "Edit_KESTROVALUNDE" << "-14.599 = -14m 35.940s" << "";
    QTest::newRow("largest equation of time")
        << "Edit_KESTROVALUNDE" << "16.499 = 16m 29.940s" << "";
    QTest::newRow("a hundred thousand days") << "Edit_days_generate" << "100000" << "";
    QTest::newRow("Julian Day") << "Edit_JD" << "2460384.91666667" << "";
    QTest::newRow("Modified Julian Day") << "Edit_MJD" << "60384.4166666667" << "";
    QTest::newRow("lowest year") << "Edit_year" << "-32768" << "";
    QTest::newRow("half-hour zone west") << "Edit_timezone" << "-3.5" << "";
    QTest::newRow("zone in h:mm:ss") << "Edit_timezone" << "05:30:00" << "";
    QTest::newRow("signed zone in h:mm:ss") << "Edit_timezone" << "-05:30:00" << "";
    QTest::newRow("local mean time of Berlin") << "Edit_timezone" << "0:53:28" << "";
    QTest::newRow("the most days a table can have") << "Edit_days_generate" << "2958465" << "";
    QTest::newRow("de_DE: quarter-hour zone west")
        << "Edit_timezone" << "-12,75" << "de_DE.UTF-8";
    QTest::newRow("de_DE: signed zone in h:mm:ss")
        << "Edit_timezone" << "+05:30:00" << "de_DE.UTF-8";
    QTest::newRow("de_DE: the most days") << "Edit_days_generate" << "2958465" << "de_DE.UTF-8";
    QTest::newRow("de_DE: most negative equation of time")
        << "Edit_KESTROVALUNDE" << "-14,599 = -14m 35,940s" << "de_DE.UTF-8";
    // Zone names and UTC with an offset; a null text stands for the name of
    // the system's database that is widest in the box's font.
    QTest::newRow("zone name") << "Edit_timezone" << "Europe/Berlin" << "";
    QTest::newRow("abbreviated zone") << "Edit_timezone" << "EST" << "";
    QTest::newRow("UTC with an offset") << "Edit_timezone" << "UTC+5:30" << "";
    QTest::newRow("UTC with hours, minutes and seconds")
        << "Edit_timezone" << "UTC-05:30:00" << "";
    QTest::newRow("long zone name")
        << "Edit_timezone" << "America/Argentina/Buenos_Aires" << "";
    QTest::newRow("longest name of the database")
        << "Edit_timezone" << "America/Argentina/ComodRivadavia" << "";
    QTest::newRow("widest name of the database") << "Edit_timezone" << QString() << "";
    QTest::newRow("de_DE: long zone name")
        << "Edit_timezone" << "America/Argentina/Buenos_Aires" << "de_DE.UTF-8";
    QTest::newRow("de_DE: UTC with a decimal offset")
        << "Edit_timezone" << "UTC+5,75" << "de_DE.UTF-8";
    QTest::newRow("de_DE: widest name of the database")
        << "Edit_timezone" << QString() << "de_DE.UTF-8";
  }
  void textsFitTheirBoxes() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, locale);
    const QByteArray localeName = locale.toLatin1();
    Window w(locale.isEmpty() ? test_support::Dot24()
                              : platform::LocaleSettingsFromNames(localeName.constData(),
                                                                          localeName.constData()));
    RecordedBoxes boxes;
    QLineEdit* edit = w.Edit(name);
    if (text.isNull()) text = WidestZoneName(edit->font());
    QVERIFY(!text.isEmpty());
    if (!edit->isReadOnly()) {
      w.Type(name, text);
      QCOMPARE(edit->text(), text);
      QCOMPARE(boxes.errors, QStringList());
    }
    const int needed = QFontMetrics(edit->font()).horizontalAdvance(text);
    QVERIFY2(needed <= TextRoom(edit), qPrintable(QStringLiteral("%1 needs %2 pixels, has %3")
                                                      .arg(text)
                                                      .arg(needed)
                                                      .arg(TextRoom(edit))));
  }

  // The boxes widened for their texts keep their rows: each control of the
  // zone's row and of the table's row stays clear of the next, in the order of
  // the layout, and the zone box keeps its distance to the group box's edge.
  // A zone's name typed into the zone box shows whole; the group box grows for
  // it, and the UT label, at its widest, stays clear of every other control
  // and inside the window at its least width. A text longer than any zone
  // widens the group box no further than that width, and scrolls.
  void controlsMakeRoomForTheirTexts_data() {
    QTest::addColumn<QString>("locale");
    // Typed into the zone box; empty: as opened; null: the database's widest name.
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("whole");    // the zone box shows all of it
    for (const char* locale : {"en_US.UTF-8", "de_DE.UTF-8"}) {
      const QString language = QString::fromLatin1(locale).left(5);
      QTest::addRow("%s", qPrintable(language)) << locale << "" << true;
      QTest::addRow("%s: zone name", qPrintable(language)) << locale << "Asia/Kolkata" << true;
      QTest::addRow("%s: long zone name", qPrintable(language))
          << locale << "America/Argentina/Buenos_Aires" << true;
      QTest::addRow("%s: widest name of the database", qPrintable(language))
          << locale << QString() << true;
    }
    QTest::newRow("a text longer than any zone")
        << "en_US.UTF-8" << QString(30, u'W') + "/" + QString(30, u'M') << false;
  }
  void controlsMakeRoomForTheirTexts() {
    QFETCH(QString, locale);
    QFETCH(QString, zone);
    QFETCH(bool, whole);
    const QByteArray name = locale.toLatin1();
    Window w(platform::LocaleSettingsFromNames(name.constData(), name.constData()));
    QLineEdit* zoneBox = w.Edit("Edit_timezone");
    if (zone.isNull()) zone = WidestZoneName(zoneBox->font());
    if (!zone.isEmpty()) w.Type("Edit_timezone", zone);
    QCOMPARE(zoneBox->text(), zone.isEmpty() ? QStringLiteral("0") : zone);
    const int needed = QFontMetrics(zoneBox->font()).horizontalAdvance(zoneBox->text());
    QVERIFY2((needed <= TextRoom(zoneBox)) == whole,
             qPrintable(QStringLiteral("needs %1, has %2").arg(needed).arg(TextRoom(zoneBox))));
    const auto extent = [&w](const char* control) {
      const auto* widget = w.form->findChild<QWidget*>(QString::fromLatin1(control));
      // A check box's text reaches as far as its size hint.
      const int width = qobject_cast<const QCheckBox*>(widget) != nullptr
                            ? widget->sizeHint().width()
                            : widget->width();
      return std::pair{widget->x(), widget->x() + width};
    };
    const std::vector<std::vector<const char*>> rows{
        {"Button_Now", "CheckBox_Real_Time", "Label4", "Edit_timezone"},
        {"Button1", "Label6", "Edit_days_generate", "Label5", "Button_Clear", "Button_save"}};
    for (const auto& row : rows) {
      for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        QVERIFY2(extent(row[i]).second < extent(row[i + 1]).first,
                 qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4")
                                .arg(row[i])
                                .arg(extent(row[i]).second)
                                .arg(row[i + 1])
                                .arg(extent(row[i + 1]).first)));
      }
    }
    // The zone box keeps its distance to the group box's edge, the margin
    // Now keeps on the other side, and the group box stays clear of the UT label.
    const auto* group = w.form->findChild<QWidget*>("GroupBox_Time_and_Date");
    QCOMPARE(group->width() - extent("Edit_timezone").second, extent("Button_Now").first);
    QVERIFY(group->geometry().right() < w.form->minimumWidth());
    // The UT label at its widest: a year of six places and the mark of a
    // skipped or repeated local time.
    const auto* ut = w.form->findChild<QLabel*>("Label_UT");
    const QRect utWidest(ut->pos(),
                         QSize(ut->fontMetrics().horizontalAdvance(
                                   QStringLiteral("UT = 23:59:59  -32769.12.31  *")),
                               ut->height()));
    QVERIFY2(utWidest.right() < w.form->minimumWidth(),
             qPrintable(QString::number(utWidest.right())));
    for (const QWidget* other : w.form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == ut || !other->isVisibleTo(w.form.get()) || other->isWindow()) continue;
      QVERIFY2(!utWidest.intersects(other->geometry()), qPrintable(other->objectName()));
    }
    // And the Real Time box shows its whole caption.
    const auto* realTime = w.form->findChild<QCheckBox*>("CheckBox_Real_Time");
    QVERIFY(realTime->width() >= realTime->sizeHint().width());
  }

  // The equation of time can be selected and copied, but typing changes
  // nothing. (A Julian Day or an MJD typed into its box is read back to its
  // moment: tst_day_numbers.)
  void resultBoxesAreReadOnly_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("equation of time") << "Edit_KESTROVALUNDE";
  }
  void resultBoxesAreReadOnly() {
    QFETCH(QString, name);
    RecordedBoxes boxes;
    Window w;
    QLineEdit* edit = w.Edit(name);
    const QString shown = edit->text();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "12");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), shown);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    QCOMPARE(boxes.errors, QStringList());
  }

  void fonts() {
    Window w;
    const QString family = QFontDatabase::families().contains("MS Sans Serif")
                               ? QStringLiteral("MS Sans Serif")
                               : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QCOMPARE(w.form->font().family(), family);
    QCOMPARE(w.form->font().pixelSize(), 11);
    QVERIFY(!w.form->font().bold());
    for (const char* plain :
         {"Edit_year", "Button1", "CheckBox_Real_Time", "GroupBox_Time_and_Date"}) {
      const auto* control = w.form->findChild<QWidget*>(plain);
      QVERIFY2(!control->font().bold(), plain);
      QCOMPARE(control->font().pixelSize(), 11);
    }
    QVERIFY(controls::Label_UT(w.form)->font().bold());
  }

  void startUpState() {
    Window w;
    TForm1& f = *w.form;
    QCOMPARE(f.objectName(), QStringLiteral("Form1"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Kestrovalunde"));
    QVERIFY(!controls::Button_save(f)->isEnabled());
    QVERIFY(!controls::Save1(f)->isEnabled());
    QVERIFY(controls::CopytoClipboard1(f)->isEnabled());
    QCOMPARE(controls::PopupMenu1(f)->actions(),
             (QList<QAction*>{controls::Save1(f), controls::CopytoClipboard1(f),
                              controls::ShowChart1(f)}));
    QCOMPARE(controls::Save1(f)->text(), QStringLiteral("Save"));
    QCOMPARE(controls::CopytoClipboard1(f)->text(), QStringLiteral("Copy to Clipboard"));
    QCOMPARE(controls::ListBox1(f)->PopupMenu(), controls::PopupMenu1(f));
    QCOMPARE(controls::TableLines(f).size(), 0u);
    QVERIFY(!controls::Timer1(f)->isActive());
    QCOMPARE(controls::Timer1(f)->interval(), 1000);
    QVERIFY(!controls::CheckBox_Real_Time(f)->isChecked());
    for (QSpinBox* upDown :
         {controls::UpDown_year(f), controls::UpDown_month(f), controls::UpDown_day(f),
          controls::UpDown_hour(f), controls::UpDown_min(f), controls::UpDown_sec(f)}) {
      QCOMPARE(upDown->minimum(), -32768);
      QCOMPARE(upDown->maximum(), 32767);
      QVERIFY(!upDown->wrapping());
    }
    // Centred on the screen, taking the outer size as 640 x 480.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(f.pos(),
             QPoint(area.x() + (area.width() - 640) / 2, area.y() + (area.height() - 480) / 2));
    QCOMPARE(Outer(f), QSize(640, 480));
  }

  // The work that waits for the first sight of the window (the program's
  // icon) starts once, after the first paint, and not again with the next.
  void firstPaintedFollowsTheFirstPaint() {
    Window w;
    struct PaintCount : QObject {
      int paints = 0;
      bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
      }
    } counter;
    w.form->installEventFilter(&counter);
    int paintsBefore = -1;
    int emitted = 0;
    QObject::connect(w.form.get(), &TForm1::firstPainted, [&] {
      if (emitted++ == 0) paintsBefore = counter.paints;
    });
    QCoreApplication::processEvents();
    QCOMPARE(emitted, 0);  // nothing before the window is shown
    w.form->show();
    QTRY_COMPARE(emitted, 1);
    QVERIFY(paintsBefore >= 1);
    w.form->hide();
    w.form->show();
    w.form->repaint();
    QTest::qWait(50);
    QCOMPARE(emitted, 1);
  }

  // The table's thread is no part of the start: none runs until the first
  // Generate, which starts one; closing the window ends it. Threads are
  // found by the names the system gives them (Linux, /proc).
  void tableThreadStartsWithTheFirstTable() {
    if (!QDir(QStringLiteral("/proc/self/task")).exists()) QSKIP("needs /proc/self/task");
    const auto threadsNamed = [](const QByteArray& name) {
      int count = 0;
      QDirIterator tasks(QStringLiteral("/proc/self/task"), QDir::Dirs | QDir::NoDotAndDotDot);
      while (tasks.hasNext()) {
        QFile comm(tasks.next() + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name) ++count;
      }
      return count;
    };
    // No window yet. A thread ended by an earlier test's window is waited for
    // there, but its last exit steps (under AddressSanitizer, its allocator's
    // clean-up) may still be running as it leaves the system's list.
    QTRY_COMPARE(threadsNamed("TableWorker"), 0);
    {
      Window w;
      QSignalSpy painted(w.form.get(), &TForm1::firstPainted);
      w.form->show();
      QVERIFY(painted.wait(5000));
      QTest::qWait(20);
      QCOMPARE(threadsNamed("TableWorker"), 0);
      QSignalSpy ended(w.form.get(), &TForm1::tableRunEnded);
      controls::Button1(*w.form)->click();
      QTRY_COMPARE(threadsNamed("TableWorker"), 1);  // named once it runs
      QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
      // A second table uses the same thread.
      controls::Button1(*w.form)->click();
      QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 30000);
      QCOMPARE(threadsNamed("TableWorker"), 1);
    }
    QTRY_COMPARE(threadsNamed("TableWorker"), 0);
  }

  // ---- Look ----

  void staticColours_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("colour");
    QTest::newRow("group box") << "GroupBox_Time_and_Date" << 16048082;
    QTest::newRow("Label_UT") << "Label_UT" << 16048082;
    QTest::newRow("Label1") << "Label1" << 16379881;
    QTest::newRow("Label2") << "Label2" << 16379881;
    QTest::newRow("Label3") << "Label3" << 16379881;
    QTest::newRow("Label4") << "Label4" << 16048082;
    QTest::newRow("Label5") << "Label5" << 16379881;
    QTest::newRow("Label6") << "Label6" << 16379881;
  }
  void staticColours() {
    QFETCH(QString, name);
    QFETCH(int, colour);
    Window w;
    auto* control = w.form->findChild<QWidget*>(name);
    QVERIFY(control->autoFillBackground());
    QCOMPARE(control->palette().color(QPalette::Window), FromColorNumber(colour));
    // Opaque on the gradient: a third or more of the control's rectangle in the
    // rendered window shows its own colour (the text covers the rest; the group
    // box is looked at above its frame, where the style draws no panel).
    const QImage image = w.form->grab().toImage();
    QRect area(control->mapTo(w.form.get(), QPoint(0, 0)), control->size());
    if (qobject_cast<QGroupBox*>(control) != nullptr) area.setHeight(12);
    int painted = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (image.pixelColor(x, y) == FromColorNumber(colour)) ++painted;
    QVERIFY2(painted * 3 > area.width() * area.height(), qPrintable(QString::number(painted)));
  }

  // Vertical gradient from the centre: the start colour at the top and bottom
  // edges, the end colour along the middle, in at most 60 bands per half.
  void backgroundGradient_data() {
    QTest::addColumn<int>("height");
    QTest::newRow("as stored") << 453;
    QTest::newRow("smallest") << 293;
    QTest::newRow("tall") << 900;
    QTest::newRow("few rows") << 41;
  }
  void backgroundGradient() {
    QFETCH(int, height);
    Window w;
    TForm1& f = *w.form;
    f.resize(f.width(), height);
    controls::ListBox1(f)->hide();
    const QImage image = f.grab().toImage();
    QCOMPARE(image.height(), f.height());
    const int x = f.width() - 2;  // a column no control covers
    const int last = image.height() - 1;
    const QColor start = FromColorNumber(16048082);
    const QColor end = FromColorNumber(16379881);
    QCOMPARE(image.pixelColor(x, 0), start);
    QCOMPARE(image.pixelColor(x, last), start);
    QCOMPARE(image.pixelColor(x, last / 2), end);
    QSet<QRgb> bands;
    for (int y = 0; y <= last / 2; ++y) {
      const QColor here = image.pixelColor(x, y);
      QCOMPARE(image.pixelColor(x, last - y), here);  // mirrored about the middle
      if (y > 0) {
        const QColor above = image.pixelColor(x, y - 1);
        QVERIFY(here.red() >= above.red() && here.green() >= above.green() &&
                here.blue() >= above.blue());
      }
      bands.insert(here.rgb());
    }
    QVERIFY(bands.size() <= 60);
    QVERIFY(bands.size() >= std::min(30, last / 2));
  }

  // ---- Tab order ----

  // Reading order: the date and time, Now, Real Time and the zone, the
  // results, the table's controls and the list, About last.
  void tabOrderChain() {
    Window w;
    const QStringList expected{
        "Edit_year", "Edit_month", "Edit_day", "Edit_hour", "Edit_min", "Edit_sec", "Button_Now",
        "CheckBox_Real_Time", "Edit_timezone", "Label_UT", "Edit_longitude", "Edit_JD",
        "Edit_MJD",
        "Edit_KESTROVALUNDE", "Button1", "Edit_days_generate", "Button_Clear", "Button_save",
        "Button_chart", "ListBox1", "Button_about"};
    QStringList chain;
    QWidget* start = controls::Edit_year(w.form);
    QWidget* widget = start;
    do {
      if (expected.contains(widget->objectName())) chain << widget->objectName();
      widget = widget->nextInFocusChain();
    } while (widget != start && chain.size() <= expected.size());
    QCOMPARE(chain, expected);
  }

  void tabKeyVisitsTheControlsInOrder() {
    Window w;
    TForm1& f = *w.form;
    QVERIFY(w.ShowActive());
    controls::Edit_year(f)->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int press = 0; press < 30; ++press) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      if (QApplication::focusWidget() == controls::Edit_year(f)) break;
      visited << QApplication::focusWidget()->objectName();
    }
    // The up-downs take no focus and the disabled Save button is passed over.
    QCOMPARE(visited, (QStringList{"Edit_year", "Edit_month", "Edit_day", "Edit_hour", "Edit_min",
                                   "Edit_sec", "Button_Now", "CheckBox_Real_Time",
                                   "Edit_timezone", "Label_UT", "Edit_longitude", "Edit_JD",
                                   "Edit_MJD",
                                   "Edit_KESTROVALUNDE", "Button1", "Edit_days_generate",
                                   "Button_Clear", "Button_chart", "ListBox1", "Button_about"}));
  }

  // ---- Resizing ----

  void resizeRules_data() {
    QTest::addColumn<QSize>("requested");  // outer sizes; -1: the least the window allows
    QTest::addColumn<QSize>("outer");      // -1: the least
    QTest::newRow("as stored") << QSize(640, 480) << QSize(640, 480);
    QTest::newRow("800 wide") << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("smallest") << QSize(-1, -1) << QSize(-1, -1);
    QTest::newRow("too small") << QSize(300, 100) << QSize(-1, -1);
    QTest::newRow("too narrow") << QSize(500, 400) << QSize(-1, 400);
    QTest::newRow("too low") << QSize(700, 250) << QSize(700, -1);
  }
  void resizeRules() {
    QFETCH(QSize, requested);
    QFETCH(QSize, outer);
    Window w;
    TForm1& f = *w.form;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // In English at the window's text size, the rows fit the classic 640 x 480.
    const QSize least = f.minimumSize() + QSize(8, 27);
    QVERIFY2(least.width() <= 640 && least.height() <= 480,
             qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
    const auto orLeast = [&least](QSize size) {
      return QSize(size.width() < 0 ? least.width() : size.width(),
                   size.height() < 0 ? least.height() : size.height());
    };
    const int listTop = controls::ListBox1(f)->y();
    f.resize(orLeast(requested) - QSize(8, 27));
    QTRY_COMPARE(Outer(f), orLeast(outer));
    // The list keeps to the bottom edge, as wide as the window, and takes
    // what the rows above it leave; About keeps to the top right corner.
    QCOMPARE(controls::ListBox1(f)->geometry(),
             QRect(0, listTop, f.width(), f.height() - listTop));
    const QWidget* about = controls::Button_about(f);
    QCOMPARE(about->x() + about->width(), f.width() - 8);
    QCOMPARE(about->y(), 8);
  }

  // ---- Esc ----

  void escapeTogglesMaximised_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("Esc") << int(Qt::NoModifier) << true;
    QTest::newRow("Esc on the keypad") << int(Qt::KeypadModifier) << true;
    QTest::newRow("Shift+Esc") << int(Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Esc") << int(Qt::ControlModifier) << false;
    QTest::newRow("Alt+Esc") << int(Qt::AltModifier) << false;
  }
  void escapeTogglesMaximised() {
    QFETCH(int, modifiers);
    QFETCH(bool, toggles);
    RecordedBoxes boxes;
    Window w;
    TForm1& f = *w.form;
    QVERIFY(w.ShowActive());
    // The form sees the key while a box has the focus, and the box still gets it.
    controls::Edit_year(f)->setFocus();
    EscapeCounter counter;
    controls::Edit_year(f)->installEventFilter(&counter);
    const auto held = Qt::KeyboardModifiers(modifiers);

    QTest::keyClick(f.windowHandle(), Qt::Key_Escape, held);
    QTRY_COMPARE(f.isMaximized(), toggles);
    QCOMPARE(counter.presses, 1);
    if (toggles) {
      // The list follows the new height, down to the bottom edge.
      QTRY_COMPARE(controls::ListBox1(f)->geometry().bottom(), f.height() - 1);
      QTest::keyClick(f.windowHandle(), Qt::Key_Escape, held);
      QTRY_VERIFY(!f.isMaximized());
      QCOMPARE(counter.presses, 2);
    }
    // Other keys leave the window as it is.
    QTest::keyClick(f.windowHandle(), Qt::Key_F11);
    QVERIFY(!f.isMaximized());
    QCOMPARE(boxes.errors, QStringList());
  }

  // Esc that closes the list's pop-up menu is the menu's: the window keeps
  // its state.
  void escapeClosingThePopupMenuTogglesNothing() {
    RecordedBoxes boxes;
    Window w;
    TForm1& f = *w.form;
    QVERIFY(w.ShowActive());
    controls::PopupMenu1(f)->popup(controls::ListBox1(f)->mapToGlobal(QPoint(10, 10)));
    QTRY_VERIFY(controls::PopupMenu1(f)->isVisible());
    QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!controls::PopupMenu1(f)->isVisible());
    QTest::qWait(50);
    QVERIFY(!f.isMaximized());
    // With the menu gone, Esc is the window's again.
    QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(f.isMaximized());
    QCOMPARE(boxes.errors, QStringList());
  }
};

QTEST_MAIN(WindowTest)
#include "tst_window.moc"
