// The daily table, Save, Copy to Clipboard and About, driven through the real
// window with a fixed clock and recorded message boxes.
#include <QAction>
#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTime>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "evaluation/moment.hpp"
#include "evaluation/texts.hpp"
#include "form_controls.hpp"
#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/files.hpp"
#include "platform/line_list.hpp"
#include "platform/system_locale.hpp"
#include "support/fake_clock.hpp"
#include "support/locales.hpp"
#include "support/recorded_boxes.hpp"
#include "support/save_dialogs.hpp"
#include "support/small_file_system.hpp"
#include "ui/entry_box.hpp"
#include "ui/eot_table_model.hpp"
#include "ui/main.hpp"
#include "ui/sun_panel.hpp"
#include "ui/table_panel.hpp"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
  return f.readAll();
}

// The lines as a saved file holds them, each followed by CR LF.
QByteArray WithCrLf(const std::vector<std::string>& lines) {
  QByteArray bytes;
  for (const std::string& line : lines) bytes += QByteArray::fromStdString(line) + "\r\n";
  return bytes;
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

}  // namespace

class TableTest : public QObject {
  Q_OBJECT

 private:
  platform::LocaleSettings locale_ = test_support::Dot24();
  test_support::FakeClock clock_;
  std::unique_ptr<TForm1> form_;
  // The window's boxes, found as they are shown and answered as a user would.
  test_support::RecordedBoxes boxes_;
  std::optional<QString> chosenFile_;  // empty optional: the user cancels
  QTemporaryDir settingsDir_;

  std::vector<std::string> Lines() const { return controls::TableLines(form_); }

  void SetMoment(std::uint16_t y, std::uint16_t mo, std::uint16_t d, std::uint16_t h,
                 std::uint16_t mi, std::uint16_t s, std::uint16_t ms = 0) {
    clock_.moment = {y, mo, d, h, mi, s, ms};
    controls::Button_Now(form_)->click();
  }
  void SetDays(const QString& days) { controls::Edit_days_generate(form_)->setText(days); }
  // Clicks Generate and lets the event loop run until the table is done.
  // Saves as the user would: `act` opens the save dialog, which is answered
  // with chosenFile_, or cancelled when there is none.
  void Save(const std::function<void()>& act) {
    act();
    test_support::AnswerSaveDialog(chosenFile_.value_or(QString()));
    test_support::RecordedBoxes::Answer();  // the question of overwriting, if any
  }

  bool Generate() { return controls::GenerateTable(form_); }

  // Runs `action` once, when the first batch of a table run started
  // afterwards is in the list (1000 rows), with the run still going.
  void AtFirstBatch(std::function<void()> action) {
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(form_.get(), &TForm1::tableRowsAdded, this, [once, action] {
      QObject::disconnect(*once);
      action();
    });
  }

  // A table of two rows in the list, for the tests that show it is kept.
  std::vector<std::string> KeptTable() {
    SetDays("2");
    if (!Generate() || Lines().size() != 3) qFatal("no table to keep");
    return Lines();
  }

  // A new window under the named locale, as the program makes it at start.
  void UseLocale(const char* name) {
    locale_ = platform::LocaleSettingsFromNames(name, name);
    form_ = std::make_unique<TForm1>(locale_, clock_);
  }

  std::string Row(std::size_t k) const { return Lines().at(k); }

 private slots:
  // The window reads its remembered longitude at start: the suite keeps its
  // settings in a folder of its own, empty, never the user's.
  void initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir_.path());
  }

  void init() {
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "kestrovalunde", "kestrovalunde")
        .clear();
    boxes_.errors.clear();
    boxes_.messages.clear();
    boxes_.questions.clear();
    boxes_.questionCaptions.clear();
    boxes_.answer = platform::ConfirmAnswer::Yes;
    chosenFile_.reset();
    clock_.moment = {2024, 3, 15, 10, 0, 0, 250};
    locale_ = test_support::Dot24();
    form_ = std::make_unique<TForm1>(locale_, clock_);
    boxes_.errors.clear();
  }

  void cleanup() {
    test_support::RecordedBoxes::Answer();
    form_.reset();
  }

  // One row per day at the same clock time. The time and date of every row
  // are worked out with QDate; the equation of time is pinned on the days with
  // published values (2000-01-01 -3.281229, 02-10 -14.224746, 03-20 -7.374395,
  // 11-03 16.432473 minutes, all at 12h UT), cut to the thousandth of a second
  // by hand.
  void rowsFollowTheMomentDayByDay() {
    SetMoment(2000, 1, 1, 12, 0, 0);
    SetDays("308");
    QVERIFY(Generate());
    QVERIFY(boxes_.errors.isEmpty());
    QCOMPARE(Lines().size(), std::size_t{309});
    QCOMPARE(Row(0), std::string(evaluation::kTableHeader));
    const QDate first(2000, 1, 1);
    for (int k = 0; k < 308; ++k) {
      const QString day = first.addDays(k).toString(QStringLiteral("yyyy-MM-dd"));
      const QString row = QString::fromStdString(Row(static_cast<std::size_t>(k) + 1));
      QVERIFY2(row.startsWith("12:00:00    " + day + "     "), qPrintable(row));
    }
    QCOMPARE(Row(1), std::string("12:00:00    2000-01-01     -03 16.873"));
    QCOMPARE(Row(41), std::string("12:00:00    2000-02-10     -14 13.484"));
    QCOMPARE(Row(80), std::string("12:00:00    2000-03-20     -07 22.463"));
    QCOMPARE(Row(308), std::string("12:00:00    2000-11-03     16 25.948"));
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
    QVERIFY(controls::Button_save(form_)->isEnabled());
    QVERIFY(controls::Save1(form_)->isEnabled());
  }

  void emptyDayCountBecomesThirty() {
    SetDays("");
    QVERIFY(Generate());
    QCOMPARE(controls::Edit_days_generate(form_)->text(), QString("30"));
    QCOMPARE(Lines().size(), std::size_t{31});
  }

  // The header line is the list's header, from the model's headerData, not
  // one of its rows: each row is a day, the first the start's; a cleared
  // table has no header and the list hides it.
  void headerIsTheListsHeader() {
    SetMoment(2024, 4, 15, 10, 0, 0);
    SetDays("3");
    QVERIFY(Generate());
    const platform::ListBox* list = controls::ListBox1(form_);
    const QAbstractItemModel& model = *list->model();
    QCOMPARE(model.rowCount(), 3);
    QVERIFY(!list->horizontalHeader()->isHidden());
    QCOMPARE(model.headerData(ui::EotTableModel::kText, Qt::Horizontal).toString(),
             QString::fromLatin1(evaluation::kTableHeader.data(),
                                 static_cast<qsizetype>(evaluation::kTableHeader.size())));
    QCOMPARE(list->horizontalHeader()->model(), &model);
    QVERIFY(model.data(model.index(0, ui::EotTableModel::kText))
                .toString()
                .startsWith(QStringLiteral("10:00:00    2024-04-15 ")));
    // Only the text column shows.
    for (int column = 1; column < model.columnCount(); ++column)
      QVERIFY(list->isColumnHidden(column));
    controls::Button_Clear(form_)->click();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.headerData(ui::EotTableModel::kText, Qt::Horizontal).isValid());
    QVERIFY(list->horizontalHeader()->isHidden());
  }

  void zeroDaysGivesTheHeaderOnly() {
    SetDays("0");
    QVERIFY(Generate());
    QCOMPARE(Lines().size(), std::size_t{1});
    QVERIFY(!controls::Button_save(form_)->isEnabled());
    QVERIFY(!controls::Save1(form_)->isEnabled());
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
  }

  void startDateBoundary_data() {
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("1899-12-30 00:00:00") << 30 << 0 << 0 << 0 << true;
    QTest::newRow("1899-12-29 23:59:59") << 29 << 23 << 59 << 59 << false;
  }
  void startDateBoundary() {
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(bool, accepted);
    const std::vector<std::string> kept = KeptTable();
    SetMoment(1899, 12, day, hour, minute, second);
    SetDays("2");
    QVERIFY(Generate());
    QVERIFY(boxes_.errors.isEmpty());
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
    if (accepted) {
      QVERIFY(boxes_.messages.isEmpty());
      QCOMPARE(Lines().size(), std::size_t{3});
      QCOMPARE(Lines()[1].substr(0, 22), std::string("00:00:00    1899-12-30"));
    } else {
      QCOMPARE(boxes_.messages, QStringList{"The date must be higher then  30/12/1899"});
      QCOMPARE(Lines(), kept);
    }
  }

  void yearsOutsideTheDateRangeAreAnError_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("year 0") << "0";
    QTest::newRow("negative year") << "-44";
    QTest::newRow("year 10000") << "10000";
  }
  void yearsOutsideTheDateRangeAreAnError() {
    QFETCH(QString, year);
    const std::vector<std::string> kept = KeptTable();
    controls::Button_save(form_)->setEnabled(false);
    controls::Edit_year(form_)->setText(year);
    boxes_.errors.clear();
    QVERIFY(Generate());
    QCOMPARE(boxes_.errors, QStringList{"Invalid argument to date encode."});
    QCOMPARE(Lines(), kept);
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
    QVERIFY(!controls::Button_save(form_)->isEnabled());
  }

  // Refused before anything is cleared: the list keeps what it held.
  void dayCountBeyondTheIntegerRangeIsAnError() {
    const std::vector<std::string> kept = KeptTable();
    SetDays("99999999999");
    QVERIFY(Generate());
    QCOMPARE(boxes_.errors, QStringList{"'99999999999' is not a valid integer value."});
    QCOMPARE(Lines(), kept);
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
  }

  void dayCountKeepsOnlyDigits() {
    controls::Edit_days_generate(form_)->setText("1a2-3");  // as pasted: no key filter
    QCOMPARE(controls::Edit_days_generate(form_)->text(), QString("123"));
  }

  // Generate returns at once: the rows are computed off the window's thread
  // and come in batches while the event loop runs (1000 rows, then twice as
  // many each time), the list growing with each, and the button reads "Stop"
  // until the last is in.
  void rowsArriveWhileTheEventLoopRuns() {
    SetDays("8500");
    QSignalSpy ended(form_.get(), &TForm1::tableRunEnded);
    std::vector<std::size_t> shownAtEachBatch;
    QList<QList<qint64>> progress;
    connect(form_.get(), &TForm1::tableRowsAdded, this, [&](qint64 done, qint64 total) {
      shownAtEachBatch.push_back(Lines().size());
      progress.append({done, total});
    });
    controls::Button1(form_)->click();
    QVERIFY(form_->TableRunning());
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Stop"));
    QCOMPARE(Lines(), std::vector<std::string>{std::string(evaluation::kTableHeader)});
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
    QVERIFY(!form_->TableRunning());
    // 1000 + 2000 + 4000 rows, then the 1500 left.
    QCOMPARE(shownAtEachBatch, (std::vector<std::size_t>{1001, 3001, 7001, 8501}));
    QCOMPARE(progress, (QList<QList<qint64>>{{1000, 8500}, {3000, 8500}, {7000, 8500},
                                             {8500, 8500}}));
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
    // 2024-03-15 + 8499 days (Python's datetime): 2047-06-22.
    QCOMPARE(Row(8500).substr(0, 22), std::string("10:00:00    2047-06-22"));
  }

  // While a run goes on, the Clear button reads "Stop" and clears nothing:
  // the rows made stay; pressed again once the run has ended, it clears.
  void clearDuringARunStopsAndKeepsTheRows() {
    SetDays("5000");
    std::vector<std::string> atStop;
    AtFirstBatch([&] {
      atStop = Lines();
      controls::Button_Clear(form_)->click();
    });
    QVERIFY(Generate());
    QCOMPARE(atStop.size(), std::size_t{1001});
    QCOMPARE(Lines(), atStop);
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
    controls::Button_Clear(form_)->click();
    QVERIFY(Lines().empty());
  }

  void stopDuringTheFirstThousandRowsEndsAtOneThousand() {
    SetDays("2500");
    bool stopRead = false;
    bool progressShown = false;
    QString progressText;
    AtFirstBatch([&] {
      stopRead = controls::Button_Clear(form_)->text() == "Stop";
      const auto* progress = form_->findChild<QLabel*>("Label_progress");
      progressShown = progress != nullptr && !progress->isHidden();
      if (progress != nullptr) progressText = progress->text();
      controls::Button_Clear(form_)->click();
    });
    QVERIFY(Generate());
    QVERIFY(stopRead);
    QVERIFY(progressShown);
    QCOMPARE(progressText, QStringLiteral("1000 of 2500 days (40%)"));
    QCOMPARE(Lines().size(), std::size_t{1001});
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
    QVERIFY(form_->findChild<QLabel*>("Label_progress")->isHidden());
  }

  // The progress of the longest table a date allows is read whole, at its
  // first batch and as it will stand at its end (its label does not grow as
  // the run goes), inside the window, under en_US and de_DE.
  void progressOfTheLongestTableFitsItsLabel_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US.UTF-8";
    QTest::newRow("de_DE") << "de_DE.UTF-8";
  }
  void progressOfTheLongestTableFitsItsLabel() {
    QFETCH(QString, locale);
    UseLocale(locale.toLatin1().constData());
    SetMoment(1899, 12, 30, 0, 0, 0);
    SetDays("2958465");
    QString shown;
    QStringList faults;
    AtFirstBatch([&] {
      const auto* progress = form_->findChild<QLabel*>("Label_progress");
      if (progress == nullptr) {
        faults << "no progress";
      } else {
        shown = progress->text();
        const int room = progress->contentsRect().width();
        for (const QString& text : {shown, QStringLiteral("2958465 of 2958465 days (100%)"),
                                    QStringLiteral("655000 of 2958465 days (22%)")}) {
          const int needed = progress->fontMetrics().horizontalAdvance(text);
          if (needed > room) {
            faults << QStringLiteral("%1 needs %2, has %3").arg(text).arg(needed).arg(room);
          }
        }
        if (progress->geometry().right() >= form_->width()) faults << "beyond the window";
        if (progress->fontMetrics().height() > progress->contentsRect().height())
          faults << "too low";
      }
      controls::Button_Clear(form_)->click();
    });
    QVERIFY(Generate());
    QCOMPARE(shown, QStringLiteral("1000 of 2958465 days (0%)"));
    QCOMPARE(faults, QStringList());
    QCOMPARE(Lines().size(), std::size_t{1001});
  }

  // The progress label follows the run batch by batch: after each batch of
  // a 100,000-day table it says how many rows are done, and the share.
  void progressFollowsEachBatch() {
    SetDays("100000");
    QStringList shown, expected;
    QMetaObject::Connection watch = connect(
        form_.get(), &TForm1::tableRowsAdded, this,
        [this, &shown, &expected](std::int64_t done, std::int64_t total) {
          const auto* progress = form_->findChild<QLabel*>("Label_progress");
          shown << (progress != nullptr && !progress->isHidden() ? progress->text()
                                                                  : QStringLiteral("<none>"));
          expected << QStringLiteral("%1 of %2 days (%3%)").arg(done).arg(total).arg(done / 1000);
          if (shown.size() == 4) controls::Button_Clear(form_)->click();
        });
    QVERIFY(Generate());
    disconnect(watch);
    QCOMPARE(shown, expected);
    QCOMPARE(shown.size(), 4);
    QVERIFY(expected.first() != expected.last());
  }

  void runNotStoppedEndsWithAllRows() {
    SetDays("2500");
    QVERIFY(Generate());
    QCOMPARE(Lines().size(), std::size_t{2501});
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
  }

  // The second run takes over the list and ends the first: the list holds one
  // table of consecutive days, from the second run's moment.
  void generatePressedDuringARunStartsANewTable() {
    SetDays("2500");
    AtFirstBatch([&] {
      // The nested run starts from a moment one day later.
      clock_.moment = {2024, 3, 16, 10, 0, 0, 250};
      controls::Button_Now(form_)->click();
      controls::Button1(form_)->click();
    });
    QVERIFY(Generate());
    QVERIFY(boxes_.errors.isEmpty());
    QCOMPARE(Lines().size(), std::size_t{1 + 2500});
    QCOMPARE(Lines()[0], std::string(evaluation::kTableHeader));
    // Days counted by hand from 2024-03-16: +0 and +2499.
    QCOMPARE(Row(1).substr(0, 26), std::string("10:00:00    2024-03-16    "));
    QCOMPARE(Row(2500).substr(0, 26), std::string("10:00:00    2031-01-18    "));
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
  }

  // Row 1000 is 2000-03-20 06:00 at zone 0, that is 06h UT (-7.448946 min);
  // row 1001 is 2000-03-21 06:00 at zone 18, that is 2000-03-20 12h UT
  // (-7.374395 min). The time and date texts stay those of the local moment.
  void zoneChangeTakesEffectFromTheNextBatch() {
    SetMoment(1997, 6, 25, 6, 0, 0);  // 999 days before 2000-03-20
    SetDays("1500");
    AtFirstBatch([&] { controls::Edit_timezone(form_)->setText("18"); });
    QVERIFY(Generate());
    QVERIFY(boxes_.errors.isEmpty());
    QCOMPARE(Row(1000), std::string("06:00:00    2000-03-20     -07 26.936"));
    QCOMPARE(Row(1001), std::string("06:00:00    2000-03-21     -07 22.463"));
  }

  // A run of several batches, computed on the pool, against the same days
  // evaluated one by one here: the core's JD and equation of time of each
  // local moment, and the row text made from them.
  void rowsOfManyBatchesAreThoseOfOneLoop() {
    SetMoment(2023, 12, 20, 17, 45, 30, 250);
    controls::Edit_timezone(form_)->setText("5.5");
    SetDays("4321");
    QVERIFY(Generate());
    QVERIFY(boxes_.errors.isEmpty());
    const std::vector<std::string> lines = Lines();
    QCOMPARE(lines.size(), std::size_t{4322});
    double moment =
        platform::EncodeDate(2023, 12, 20).value() + platform::EncodeTime(17, 45, 30, 250).value();
    for (std::size_t k = 1; k < lines.size(); ++k, moment += 1) {
      const platform::DateTimeParts l = platform::DecodeDateTime(moment).value();
      const evaluation::Evaluation day =
          evaluation::Evaluate({{l.year, l.month, l.day, l.hour, l.minute, l.second},
                                evaluation::Offset{19800}});
      QCOMPARE(lines[k], evaluation::TableRow(moment, day.equationOfTime, locale_));
    }
  }

  // Stop or Clear leave nothing behind that would cut the next run short.
  void generateAfterStopOrClearRunsToTheEnd_data() {
    QTest::addColumn<bool>("stop");
    QTest::newRow("after Stop") << true;
    QTest::newRow("after Clear") << false;
  }
  void generateAfterStopOrClearRunsToTheEnd() {
    QFETCH(bool, stop);
    SetDays(stop ? "2500" : "3");
    if (stop) AtFirstBatch([&] { controls::Button_Clear(form_)->click(); });
    QVERIFY(Generate());
    QCOMPARE(Lines().size(), std::size_t{stop ? 1001u : 4u});
    if (!stop) controls::Button_Clear(form_)->click();
    SetDays("2500");
    QVERIFY(Generate());
    QVERIFY(boxes_.errors.isEmpty());
    QCOMPARE(Lines().size(), std::size_t{2501});
    QCOMPARE(Row(2500).substr(0, 22), std::string("10:00:00    2031-01-17"));
  }

  // Two user actions while a run goes on (queued together, served one after
  // the other by the event loop), each failing: each is an action of its
  // own, and each shows its report; the run goes on.
  void twoFailuresDuringARunAreBothReported() {
    QTemporaryDir dir;
    SetDays("1");
    QVERIFY(Generate());  // Save is enabled from the first run on
    SetDays("2500");
    const QString first = dir.filePath("no/such/folder/a.txt");
    const QString second = dir.filePath("nor/this/one/b.txt");
    AtFirstBatch([&] {
      QTimer::singleShot(0, this, [&] {
        chosenFile_ = first;
        Save([this] { controls::Button_save(form_)->click(); });
      });
      QTimer::singleShot(0, this, [&] {
        chosenFile_ = second;
        Save([this] { controls::Save1(form_)->trigger(); });
      });
    });
    QVERIFY(Generate());
    QCOMPARE(boxes_.errors,
             (QStringList{"Cannot create file " + first + ": No such file or directory.",
                          "Cannot create file " + second + ": No such file or directory."}));
    QCOMPARE(Lines().size(), std::size_t{2501});
  }

  // The last day a date can hold is 9999-12-31. A table that would pass it is
  // refused before anything is computed, naming the most days that fit (worked
  // out here with QDate); one that reaches it ends with that day's row, and no
  // empty row follows it in the list, the saved file or the clipboard.
  void tablePastTheLastDayIsRefused_data() {
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("fits");
    QTest::newRow("3,000,000 days from 2026") << QDate(2026, 1, 1) << QTime(12, 0) << 3'000'000
                                             << false;
    QTest::newRow("one day too many") << QDate(9999, 12, 20) << QTime(8, 0) << 13 << false;
    QTest::newRow("from the first day, one too many")
        << QDate(1899, 12, 30) << QTime(0, 0) << 2'958'467 << false;
    QTest::newRow("to the last day") << QDate(9999, 12, 20) << QTime(8, 0) << 12 << true;
    QTest::newRow("the last day's last second")
        << QDate(9999, 12, 31) << QTime(23, 59, 59) << 1 << true;
  }
  void tablePastTheLastDayIsRefused() {
    QFETCH(QDate, start);
    QFETCH(QTime, time);
    QFETCH(int, days);
    QFETCH(bool, fits);
    QTemporaryDir dir;
    const std::vector<std::string> kept = KeptTable();
    controls::Button_save(form_)->setEnabled(false);
    controls::Save1(form_)->setEnabled(false);
    SetMoment(static_cast<std::uint16_t>(start.year()), static_cast<std::uint16_t>(start.month()),
              static_cast<std::uint16_t>(start.day()), static_cast<std::uint16_t>(time.hour()),
              static_cast<std::uint16_t>(time.minute()), static_cast<std::uint16_t>(time.second()));
    SetDays(QString::number(days));
    const std::uint64_t computed = form_->Moment().RecomputeCount();
    QVERIFY(Generate());
    QCOMPARE(boxes_.errors, QStringList());
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
    const qint64 most = start.daysTo(QDate(9999, 12, 31)) + 1;
    if (!fits) {
      QCOMPARE(boxes_.messages,
               QStringList{QString::number(days) + " days from " + start.toString(Qt::ISODate) +
                           " run past 9999-12-31, the last day a table can show: at "
                           "most " +
                           QString::number(most) + " days from that date."});
      QCOMPARE(Lines(), kept);
      QVERIFY(!controls::Button_save(form_)->isEnabled());
      QCOMPARE(form_->Moment().RecomputeCount(), computed);
      return;
    }
    QCOMPARE(boxes_.messages, QStringList());
    QCOMPARE(static_cast<qint64>(days), most);
    QCOMPARE(Lines().size(), static_cast<std::size_t>(1 + days));
    QCOMPARE(QString::fromStdString(Row(Lines().size() - 1).substr(0, 22)),
             time.toString("HH:mm:ss") + "    9999-12-31");
    for (const std::string& line : Lines()) QVERIFY(!line.empty());
    chosenFile_ = dir.filePath("end.txt");
    Save([this] { controls::Button_save(form_)->click(); });
    const QByteArray saved = ReadAll(*chosenFile_);
    QCOMPARE(saved, WithCrLf(Lines()));
    QVERIFY(!saved.contains("\r\n\r\n"));
    QCOMPARE(saved.count("\r\n"), 1 + days);
    controls::CopytoClipboard1(form_)->trigger();
    QCOMPARE(platform::ClipboardText(), saved);
  }

  // The rows whose local date lies past the year 6000 are drawn as the result
  // box is drawn for such a year, with its reason as their tooltip; the rows
  // before them, the header and a later table within the years are not.
  void rowsBeyondTheMethodsYearsAreMarked_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("firstMarked");  // the first marked row (1: the first day); 0: none
    QTest::newRow("across New Year 6001") << 6000 << 12 << 30 << 4 << 3;
    QTest::newRow("from 6001-01-01") << 6001 << 1 << 1 << 2 << 1;
    QTest::newRow("all past") << 9000 << 6 << 1 << 3 << 1;
    QTest::newRow("ending on 6000-12-31") << 6000 << 12 << 29 << 3 << 0;
    QTest::newRow("2024") << 2024 << 1 << 1 << 3 << 0;
  }
  void rowsBeyondTheMethodsYearsAreMarked() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, days);
    QFETCH(int, firstMarked);
    // The result box's marks for a moment beyond the years.
    SetMoment(6001, 1, 1, 12, 0, 0);
    const QPalette marked = controls::Edit_KESTROVALUNDE(form_)->palette();
    QCOMPARE(marked.color(QPalette::Base), QColor(255, 224, 160));
    // A marked table first, so that a later one shows its marks are gone.
    SetDays("2");
    QVERIFY(Generate());
    SetMoment(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
              static_cast<std::uint16_t>(day), 12, 0, 0);
    SetDays(QString::number(days));
    QVERIFY(Generate());
    QCOMPARE(boxes_.errors, QStringList());
    const QAbstractItemModel& model = *controls::ListBox1(form_)->model();
    // Line 0 is the list's header, line r its row r - 1.
    QCOMPARE(model.rowCount(), days);
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::BackgroundRole).isValid());
    for (int row = 1; row <= days; ++row) {
      const QModelIndex at = model.index(row - 1, 0);
      const bool beyond = firstMarked != 0 && row >= firstMarked;
      if (beyond) {
        QCOMPARE(model.data(at, Qt::BackgroundRole).value<QColor>(),
                 marked.color(QPalette::Base));
        QCOMPARE(model.data(at, Qt::ForegroundRole).value<QColor>(),
                 marked.color(QPalette::Text));
        QVERIFY(model.data(at, Qt::ToolTipRole).toString().contains(
            "outside the method's range, the years -2000 to 6000"));
      } else {
        QVERIFY2(!model.data(at, Qt::BackgroundRole).isValid(), qPrintable(QString::number(row)));
        QVERIFY(!model.data(at, Qt::ForegroundRole).isValid());
        QVERIFY(!model.data(at, Qt::ToolTipRole).isValid());
      }
    }
    // Cleared, nothing stays, marks included.
    controls::Button_Clear(form_)->click();
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(!model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
  }

  // The table's part over a model that takes 11 lines, header included, as
  // the window's takes as many as the memory allows.
  void fullListEndsTheRunWithItsRowsIntact() {
    ui::MomentModel moment(clock_);
    ui::EntryBox entry(moment, locale_, clock_);
    ui::SunPanel sun(moment, entry, locale_, clock_);
    ui::EotTableModel model(locale_, 11);
    ui::TablePanel table(model, moment, entry, sun, locale_, clock_, ui::ChartSource{});
    const auto find = [&table](const char* name) {
      return table.findChild<QPushButton*>(QString::fromLatin1(name));
    };
    entry.findChild<QPushButton*>("Button_Now")->click();
    table.findChild<QLineEdit*>("Edit_days_generate")->setText("30");
    find("Button1")->click();
    QVERIFY(QTest::qWaitFor([&table] { return !table.Running(); }, 120000));
    QCOMPARE(boxes_.errors, QStringList{"Unable to insert a line."});
    QCOMPARE(controls::ListLines(table.List()).size(), std::size_t{11});
    QCOMPARE(find("Button_Clear")->text(), QString("Clear"));
  }

  // A close during a run stops it: the window closes, the rows made stay,
  // no message is shown, and the window goes (its worker thread with it)
  // without waiting for anything the run had asked for.
  void closeDuringARunStopsIt() {
    form_->show();
    SetDays("2500");
    bool runningAtClose = false;
    AtFirstBatch([&] {
      runningAtClose = form_->TableRunning();
      form_->close();
    });
    QVERIFY(Generate());
    QVERIFY(runningAtClose);
    QVERIFY(!form_->isVisible());
    QCOMPARE(Lines().size(), std::size_t{1001});
    QCOMPARE(controls::Button_Clear(form_)->text(), QString("Clear"));
    QVERIFY(boxes_.errors.isEmpty());
    QVERIFY(boxes_.messages.isEmpty());
    // Gone while a run is under way: nothing arrives afterwards.
    SetDays("2500");
    controls::Button1(form_)->click();
    QVERIFY(form_->TableRunning());
    form_.reset();
    QTest::qWait(50);
  }

  void clearAfterARunEmptiesTheListAndSaveWritesNothing() {
    QTemporaryDir dir;
    SetDays("3");
    QVERIFY(Generate());
    controls::Button_Clear(form_)->click();
    QVERIFY(Lines().empty());
    QVERIFY(controls::Button_save(form_)->isEnabled());
    chosenFile_ = dir.filePath("empty.txt");
    Save([this] { controls::Button_save(form_)->click(); });
    QVERIFY(boxes_.errors.isEmpty());
    QCOMPARE(QFileInfo(*chosenFile_).size(), qint64{0});
  }

  void saveNamesAndContent_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "table" << "table.txt";
    QTest::newRow("txt") << "table.txt" << "table.txt";
    QTest::newRow("other extension") << "table.dat" << "table.dat";
    QTest::newRow("bare trailing dot") << "table." << "table.";
  }
  void saveNamesAndContent() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    SetDays("2");
    QVERIFY(Generate());
    chosenFile_ = dir.filePath(typed);
    Save([this] { controls::Button_save(form_)->click(); });
    QVERIFY(boxes_.errors.isEmpty());
    QVERIFY(boxes_.questions.isEmpty());
    const QByteArray bytes = ReadAll(dir.filePath(written));
    QCOMPARE(bytes, WithCrLf(Lines()));
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // The dialog keeps the name, with the extension that was added: Save
    // offers it again, in the folder it went to.
    controls::Button_save(form_)->click();
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), written);
    QCOMPARE(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
    test_support::AnswerSaveDialog(QString());
  }

  void headerOnlyListSavesOneLine() {
    QTemporaryDir dir;
    SetDays("0");
    QVERIFY(Generate());
    controls::Button_save(form_)->setEnabled(true);  // enabled by an earlier run in real use
    chosenFile_ = dir.filePath("header");
    Save([this] { controls::Button_save(form_)->click(); });
    QCOMPARE(ReadAll(dir.filePath("header.txt")),
             QByteArray("Local Time  Date           Kestrovalunde, Min Sec\r\n"));
  }

  // The date column shows four-digit years under every locale, also where the
  // locale's short date form has two ("M/d/yy" in en_US, "dd.MM.yy" in de_DE).
  void dateColumnShowsFourDigitYears_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("date");
    QTest::newRow("en_US 1924") << "en_US.UTF-8" << 1924 << "1/1/1924";
    QTest::newRow("en_US 2024") << "en_US.UTF-8" << 2024 << "1/1/2024";
    QTest::newRow("en_US 2124") << "en_US.UTF-8" << 2124 << "1/1/2124";
    QTest::newRow("en_US 9999") << "en_US.UTF-8" << 9999 << "1/1/9999";
    QTest::newRow("de_DE 1924") << "de_DE.UTF-8" << 1924 << "01.01.1924";
    QTest::newRow("C 2124") << "C" << 2124 << "1/1/2124";
    QTest::newRow("sv_SE 1924") << "sv_SE.UTF-8" << 1924 << "1924-01-01";
  }
  void dateColumnShowsFourDigitYears() {
    QFETCH(QString, locale);
    QFETCH(int, year);
    QFETCH(QString, date);
    UseLocale(qPrintable(locale));
    SetMoment(static_cast<std::uint16_t>(year), 1, 1, 12, 0, 0);
    SetDays("1");
    QVERIFY(Generate());
    QVERIFY(boxes_.errors.isEmpty());
    QCOMPARE(Lines().size(), std::size_t{2});
    const QString row = QString::fromStdString(Row(1));
    QVERIFY2(row.contains("    " + date + "     "), qPrintable(row));
  }

  // The whole file, byte for byte, under the locales the program is used in:
  // 2000-01-01 12:00 at zone 0 has the published -3.281229 minutes.
  void savedFileUnderTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray header("Local Time  Date           Kestrovalunde, Min Sec\r\n");
    QTest::newRow("en_US") << "en_US.UTF-8"
                           << header + "12:00:00 PM    1/1/2000     -03 16.873\r\n";
    QTest::newRow("de_DE") << "de_DE.UTF-8"
                           << header + "12:00:00    01.01.2000     -03 16,873\r\n";
  }
  void savedFileUnderTheLocale() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    UseLocale(qPrintable(locale));
    SetMoment(2000, 1, 1, 12, 0, 0);
    SetDays("1");
    QVERIFY(Generate());
    chosenFile_ = dir.filePath("table");
    Save([this] { controls::Button_save(form_)->click(); });
    QVERIFY(boxes_.errors.isEmpty());
    QCOMPARE(ReadAll(dir.filePath("table.txt")), bytes);
  }

  void overwriteOnlyOnAnExplicitYes_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("Yes") << int(platform::ConfirmAnswer::Yes) << true;
    QTest::newRow("No") << int(platform::ConfirmAnswer::No) << false;
    QTest::newRow("closed without an answer") << int(platform::ConfirmAnswer::None) << false;
  }
  void overwriteOnlyOnAnExplicitYes() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QTemporaryDir dir;
    const QString path = dir.filePath("old.txt");
    const QByteArray old("an older and longer table that must survive a No\r\n");
    QVERIFY(WriteAll(path, old));
    SetDays("1");
    QVERIFY(Generate());
    boxes_.answer = static_cast<platform::ConfirmAnswer>(answer);
    chosenFile_ = dir.filePath("old");  // ".txt" is added before the existence test
    Save([this] { controls::Button_save(form_)->click(); });
    QCOMPARE(boxes_.questions, QStringList{"File exist\r\nOverwrite?"});
    QCOMPARE(boxes_.questionCaptions, QStringList{"Confirm"});
    QCOMPARE(ReadAll(path), replaced ? WithCrLf(Lines()) : old);
  }

  void cancelledDialogWritesNothing() {
    QTemporaryDir dir;
    SetDays("1");
    QVERIFY(Generate());
    chosenFile_.reset();
    Save([this] { controls::Button_save(form_)->click(); });
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(boxes_.errors.isEmpty());
  }

  void failedSaveIsReportedAndLosesNothing_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("missing folder") << false;
    QTest::newRow("full disk") << true;
  }
  void failedSaveIsReportedAndLosesNothing() {
    QFETCH(bool, fullDisk);
    QTemporaryDir dir;
    std::unique_ptr<test_support::SmallFileSystem> small;  // after `dir`: unmounted first
    QString path = dir.filePath("no/such/folder/table.txt");
    QString error = "Cannot create file " + path + ": No such file or directory.";
    const QByteArray old("the table saved before\r\n");
    if (fullDisk) {
      // 12 KiB, of which the old file takes 4; 300 rows are about 12,000 bytes.
      small = std::make_unique<test_support::SmallFileSystem>(dir.path(), "12k");
      if (!small->mounted()) QSKIP("mounting a tmpfs needs root");
      path = dir.filePath("table.txt");
      QVERIFY(WriteAll(path, old));
      error = QStringLiteral("Stream write error: No space left on device.");
    }
    SetDays(fullDisk ? "300" : "1");
    QVERIFY(Generate());
    const auto lines = Lines();
    chosenFile_ = path;
    Save([this] { controls::Button_save(form_)->click(); });
    QCOMPARE(boxes_.errors, QStringList{error});
    QCOMPARE(Lines(), lines);
    if (fullDisk) {
      QCOMPARE(ReadAll(path), old);
      QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.txt"});
    } else {
      QVERIFY(!QFileInfo::exists(path));
    }
  }

  // Through the real dialog: a save into /proc fails and is reported; Save
  // again opens the dialog where a save can go (the user's documents, then
  // the folder of the last file saved), not in /proc, and the table the
  // failure kept is saved whole.
  void saveAgainAfterAFailedSave() {
#ifndef Q_OS_LINUX
    QSKIP("/proc is Linux's");
#else
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SetDays("3");
    QVERIFY(Generate());
    const auto lines = Lines();
    const auto saveAs = [this](const QString& name) -> QString {
      controls::Button_save(form_)->click();
      auto* box = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (box == nullptr) return QStringLiteral("<no dialog>");
      const QString folder = box->directory().absolutePath();
      box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
      static_cast<QDialog*>(box)->accept();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();  // the save runs as an action of its own
      return folder;
    };
    saveAs(QStringLiteral("/proc/kv.txt"));
    QCOMPARE(boxes_.errors.size(), 1);
    QVERIFY2(boxes_.errors[0].startsWith("Cannot create file /proc/kv.txt"),
             qPrintable(boxes_.errors[0]));
    QCOMPARE(Lines(), lines);
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(documents).exists()) documents = QDir::homePath();
    const QString saved = dir.filePath(QStringLiteral("eot.txt"));
    QCOMPARE(saveAs(saved), QDir(documents).absolutePath());
    QCOMPARE(ReadAll(saved), WithCrLf(lines));
    QCOMPARE(saveAs(dir.filePath(QStringLiteral("again.txt"))), QDir(dir.path()).absolutePath());
    QCOMPARE(boxes_.errors.size(), 1);
#endif
  }

  void clipboardHoldsTheSavedBytes() {
    QTemporaryDir dir;
    SetDays("5");
    QVERIFY(Generate());
    chosenFile_ = dir.filePath("t.txt");
    Save([this] { controls::Button_save(form_)->click(); });
    controls::CopytoClipboard1(form_)->trigger();
    QCOMPARE(platform::ClipboardText(), ReadAll(*chosenFile_));
  }

  void copyingAnEmptyListLeavesTheClipboardAlone() {
    platform::SetClipboardText("before");
    controls::Button_Clear(form_)->click();
    QVERIFY(Lines().empty());
    controls::CopytoClipboard1(form_)->trigger();
    QCOMPARE(platform::ClipboardText(), QByteArray("before"));
  }

  void aboutShowsTheSameTextAtEveryClick() {
    controls::Button_about(form_)->click();
    controls::Button_about(form_)->click();
    QCOMPARE(boxes_.messages.size(), 2);
    QCOMPARE(boxes_.messages[0], boxes_.messages[1]);
    QVERIFY(boxes_.messages[0].startsWith(QString(17, ' ') + "Kestrovalunde\n\n"));
    QVERIFY(boxes_.messages[0].endsWith("\n\nLight marks the hour"));
  }
};

QTEST_MAIN(TableTest)
#include "tst_table.moc"
