// The daily table, Save, Copy to Clipboard and About, driven through the real
// window with a fixed clock and recorded message boxes.
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "astro/calendar.hpp"
#include "astro/equation_of_time.hpp"
#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/edit_box.hpp"
#include "platform/files.hpp"
#include "platform/line_list.hpp"
#include "platform/save_dialog.hpp"
#include "support/fake_clock.hpp"
#include "support/locales.hpp"
#include "ui/main.hpp"
#include "ui/table_rows.hpp"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
  return f.readAll();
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
  QStringList errors_;
  QStringList messages_;
  QStringList questions_;
  platform::ConfirmAnswer answer_ = platform::ConfirmAnswer::Yes;
  std::optional<QString> chosenFile_;  // empty optional: the user cancels

  const std::vector<std::string>& Lines() const { return form_->ListBox1->Items().Lines(); }

  void SetMoment(std::uint16_t y, std::uint16_t mo, std::uint16_t d, std::uint16_t h,
                 std::uint16_t mi, std::uint16_t s, std::uint16_t ms = 0) {
    clock_.moment = {y, mo, d, h, mi, s, ms};
    form_->Fill_time(true);
  }
  void SetDays(const QString& days) { form_->Edit_days_generate->SetText(days); }
  void Generate() { form_->Button1->click(); }

  // Runs `action` at the first pump of a table run started afterwards.
  void AtFirstPump(std::function<void()> action) { QTimer::singleShot(0, this, action); }

  std::string ExpectedRow(double moment, double zone) const {
    const platform::DateTimeParts p = platform::DecodeDateTime(moment);
    const double jd = astro::DateTimeToJD(p.year, p.month, p.day, p.hour, p.minute, p.second, zone);
    return TableRow(moment, astro::EquationOfTime(jd), locale_);
  }

 private slots:
  void init() {
    errors_.clear();
    messages_.clear();
    questions_.clear();
    answer_ = platform::ConfirmAnswer::Yes;
    chosenFile_.reset();
    platform::SetDialogHooks({
        [this](const QString&, const QString& text) { errors_ << text; },
        [this](const QString&, const QString& text) { messages_ << text; },
        [this](const QString& caption, const QString& text) {
          questions_ << caption + "|" + text;
          return answer_;
        },
    });
    platform::SaveDialog::SetHook([this](const QString&) { return chosenFile_.value_or(QString()); });
    clock_.moment = {2024, 3, 15, 10, 0, 0, 250};
    form_ = std::make_unique<TForm1>(locale_, clock_);
    errors_.clear();
  }

  void cleanup() {
    form_.reset();
    platform::ResetDialogHooks();
    platform::SaveDialog::SetHook({});
  }

  void rowsFollowTheMomentDayByDay() {
    SetMoment(2024, 2, 28, 10, 0, 0);
    SetDays("3");
    Generate();
    QVERIFY(errors_.isEmpty());
    QCOMPARE(Lines().size(), std::size_t{4});
    QCOMPARE(Lines()[0], std::string(kTableHeader));
    const double first = platform::EncodeDate(2024, 2, 28) + platform::EncodeTime(10, 0, 0, 0);
    for (int k = 0; k < 3; ++k) QCOMPARE(Lines()[k + 1], ExpectedRow(first + k, 0.0));
    QCOMPARE(Lines()[2].substr(0, 22), std::string("10:00:00    2024-02-29"));
    QCOMPARE(form_->Button_Clear->text(), QString("Clear"));
    QVERIFY(form_->Button_save->isEnabled());
    QVERIFY(form_->Save1->isEnabled());
  }

  void emptyDayCountBecomesThirty() {
    SetDays("");
    Generate();
    QCOMPARE(form_->Edit_days_generate->Text(), QString("30"));
    QCOMPARE(Lines().size(), std::size_t{31});
  }

  void zeroDaysGivesTheHeaderOnly() {
    SetDays("0");
    Generate();
    QCOMPARE(Lines().size(), std::size_t{1});
    QVERIFY(!form_->Button_save->isEnabled());
    QVERIFY(!form_->Save1->isEnabled());
    QCOMPARE(form_->Button_Clear->text(), QString("Clear"));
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
    form_->ListBox1->Items().Add("kept");
    SetMoment(1899, 12, day, hour, minute, second);
    SetDays("2");
    Generate();
    QVERIFY(errors_.isEmpty());
    QCOMPARE(form_->Button_Clear->text(), QString("Clear"));
    if (accepted) {
      QVERIFY(messages_.isEmpty());
      QCOMPARE(Lines().size(), std::size_t{3});
      QCOMPARE(Lines()[1].substr(0, 22), std::string("00:00:00    1899-12-30"));
    } else {
      QCOMPARE(messages_, QStringList{"The date must be higher then  30/12/1899"});
      QCOMPARE(Lines(), std::vector<std::string>{"kept"});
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
    form_->ListBox1->Items().Add("kept");
    form_->Edit_year->SetText(year);
    errors_.clear();
    Generate();
    QCOMPARE(errors_, QStringList{"Invalid argument to date encode."});
    QCOMPARE(Lines(), std::vector<std::string>{"kept"});
    QCOMPARE(form_->Button_Clear->text(), QString("Clear"));
    QVERIFY(!form_->Button_save->isEnabled());
  }

  void dayCountBeyondTheIntegerRangeIsAnError() {
    SetDays("99999999999");
    Generate();
    QCOMPARE(errors_, QStringList{"'99999999999' is not a valid integer value."});
    QCOMPARE(Lines(), std::vector<std::string>{std::string(kTableHeader)});
    QCOMPARE(form_->Button_Clear->text(), QString("Clear"));
  }

  void dayCountKeepsOnlyDigits() {
    form_->Edit_days_generate->SetText("1a2-3");  // as pasted: no key filter
    QCOMPARE(form_->Edit_days_generate->Text(), QString("123"));
  }

  void stopDuringTheFirstThousandRowsEndsAtOneThousand() {
    SetDays("2500");
    bool stopRead = false;
    bool progressShown = false;
    AtFirstPump([&] {
      stopRead = form_->Button_Clear->text() == "Stop";
      const auto* progress = form_->findChild<QLabel*>("Label_progress");
      progressShown = progress != nullptr && !progress->isHidden();
      form_->Button_Clear->click();
    });
    Generate();
    QVERIFY(stopRead);
    QVERIFY(progressShown);
    QCOMPARE(Lines().size(), std::size_t{1001});
    QCOMPARE(form_->Button_Clear->text(), QString("Clear"));
    QVERIFY(form_->findChild<QLabel*>("Label_progress")->isHidden());
  }

  void runNotStoppedEndsWithAllRows() {
    SetDays("2500");
    Generate();
    QCOMPARE(Lines().size(), std::size_t{2501});
    QCOMPARE(form_->Button_Clear->text(), QString("Clear"));
  }

  // The second run takes over the list and ends the first: the list holds one
  // table of consecutive days, from the second run's moment.
  void generatePressedDuringARunStartsANewTable() {
    SetDays("2500");
    const double start = platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(10, 0, 0, 250);
    AtFirstPump([&] {
      // The nested run starts from a moment one day later.
      clock_.moment = {2024, 3, 16, 10, 0, 0, 250};
      form_->Fill_time(true);
      form_->Button1->click();
    });
    Generate();
    QVERIFY(errors_.isEmpty());
    QCOMPARE(Lines().size(), std::size_t{1 + 2500});
    QCOMPARE(Lines()[0], std::string(kTableHeader));
    QCOMPARE(Lines()[1], ExpectedRow(start + 1, 0.0));
    QCOMPARE(Lines()[2500], ExpectedRow(start + 2500, 0.0));
    QCOMPARE(form_->Button_Clear->text(), QString("Clear"));
  }

  void zoneChangeTakesEffectAfterThePump() {
    SetDays("1500");
    AtFirstPump([&] { form_->Edit_timezone->SetText("5"); });
    Generate();
    const double start = platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(10, 0, 0, 250);
    QCOMPARE(Lines()[1000], ExpectedRow(start + 999, 0.0));
    QCOMPARE(Lines()[1001], ExpectedRow(start + 1000, 5.0));
    QVERIFY(Lines()[1001] != ExpectedRow(start + 1000, 0.0));
    // The time and date texts stay those of the local moment.
    QCOMPARE(Lines()[1001].substr(0, 22), ExpectedRow(start + 1000, 0.0).substr(0, 22));
  }

  void fullListEndsTheRunWithItsRowsIntact() {
    form_->ListBox1->Items().SetLimit(11);
    SetDays("30");
    Generate();
    QCOMPARE(errors_, QStringList{"Unable to insert a line."});
    QCOMPARE(Lines().size(), std::size_t{11});
    QCOMPARE(form_->Button_Clear->text(), QString("Clear"));
  }

  // A close stops the run; the window closes right after the pump that
  // served it, with no message.
  void closeDuringARunStopsItAtThePump() {
    form_->show();
    SetDays("2500");
    bool stillOpenInPump = false;
    AtFirstPump([&] {
      form_->close();
      stillOpenInPump = form_->isVisible();
    });
    Generate();
    QVERIFY(stillOpenInPump);
    QCOMPARE(Lines().size(), std::size_t{1001});
    QVERIFY(!form_->isVisible());
    QVERIFY(errors_.isEmpty());
    QVERIFY(messages_.isEmpty());
  }

  void clearAfterARunEmptiesTheListAndSaveWritesNothing() {
    QTemporaryDir dir;
    SetDays("3");
    Generate();
    form_->Button_Clear->click();
    QVERIFY(Lines().empty());
    QVERIFY(form_->Button_save->isEnabled());
    chosenFile_ = dir.filePath("empty.txt");
    form_->Button_save->click();
    QVERIFY(errors_.isEmpty());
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
    Generate();
    chosenFile_ = dir.filePath(typed);
    form_->Button_save->click();
    QVERIFY(errors_.isEmpty());
    QVERIFY(questions_.isEmpty());
    const QByteArray bytes = ReadAll(dir.filePath(written));
    QCOMPARE(bytes, JoinLinesCrLf(Lines()));
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // The dialog keeps the name, with the extension that was added.
    QCOMPARE(form_->SaveDialog1.FileName(), dir.filePath(written));
  }

  void headerOnlyListSavesOneLine() {
    QTemporaryDir dir;
    SetDays("0");
    Generate();
    form_->Button_save->setEnabled(true);  // enabled by an earlier run in real use
    chosenFile_ = dir.filePath("header");
    form_->Button_save->click();
    QCOMPARE(ReadAll(dir.filePath("header.txt")),
             QByteArray("Local Time  Date           Kestrovalunde, Min Sec\r\n"));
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
    Generate();
    answer_ = static_cast<platform::ConfirmAnswer>(answer);
    chosenFile_ = dir.filePath("old");  // ".txt" is added before the existence test
    form_->Button_save->click();
    QCOMPARE(questions_, QStringList{"Confirm|File exist\r\nOverwrite?"});
    QCOMPARE(ReadAll(path), replaced ? JoinLinesCrLf(Lines()) : old);
  }

  void cancelledDialogWritesNothing() {
    QTemporaryDir dir;
    SetDays("1");
    Generate();
    chosenFile_.reset();
    form_->Button_save->click();
    QVERIFY(QDir(dir.path()).isEmpty());
    QVERIFY(errors_.isEmpty());
  }

  void failedSaveIsReportedAndLosesNothing() {
    QTemporaryDir dir;
    SetDays("1");
    Generate();
    const auto lines = Lines();
    const QString missing = dir.filePath("no/such/folder/table.txt");
    chosenFile_ = missing;
    form_->Button_save->click();
    QCOMPARE(errors_, QStringList{"Cannot create file " + missing + "."});
    QCOMPARE(Lines(), lines);
    QVERIFY(!QFileInfo::exists(missing));
  }

  void clipboardHoldsTheSavedBytes() {
    QTemporaryDir dir;
    SetDays("5");
    Generate();
    chosenFile_ = dir.filePath("t.txt");
    form_->Button_save->click();
    form_->CopytoClipboard1->trigger();
    QCOMPARE(platform::ClipboardText(), ReadAll(*chosenFile_));
  }

  void copyingAnEmptyListLeavesTheClipboardAlone() {
    platform::SetClipboardText("before");
    form_->Button_ClearClick();
    QVERIFY(Lines().empty());
    form_->CopytoClipboard1->trigger();
    QCOMPARE(platform::ClipboardText(), QByteArray("before"));
  }

  void aboutShowsTheSameTextAtEveryClick() {
    form_->Button_about->click();
    form_->Button_about->click();
    QCOMPARE(messages_.size(), 2);
    QCOMPARE(messages_[0], messages_[1]);
    QVERIFY(messages_[0].startsWith(QString(17, ' ') + "Kestrovalunde\n\n"));
    QVERIFY(messages_[0].endsWith("\n\nLight marks the hour"));
  }
};

QTEST_MAIN(TableTest)
#include "tst_table.moc"
