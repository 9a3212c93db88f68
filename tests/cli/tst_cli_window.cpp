// kestrovalunde-cli against the real window: for the same moment and locale it
// prints the texts of the window's result boxes and UT label, and its table
// with --crlf is byte for byte what the window's Save writes.
#include <QAction>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>
#include <string>
#include <vector>

#include "../ui/window_test_support.hpp"
#include "cli/cli.hpp"
#include "platform/files.hpp"
#include "support/save_dialogs.hpp"

namespace {

struct CliResult {
  int status;
  std::string out;
};

// The program run in-process, its system zone `systemZone` (an IANA id).
CliResult RunCli(const std::vector<std::string>& args, const platform::LocaleSettings& locale,
                 const char* systemZone = "UTC") {
  test_support::FakeClock clock;
  clock.SetZone(systemZone);
  std::ostringstream out, err;
  const int status = cli::Run(args, cli::Environment{locale, &clock}, out, err);
  return {status, out.str()};
}

// The lines of the CLI's output, without their ends.
QStringList Lines(const std::string& text) {
  QStringList lines = QString::fromStdString(text).split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

}  // namespace

class CliWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void resultsAreTheWindowsTexts_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("moment");  // year, month, day, hour, minute, second, zone
    QTest::newRow("March") << false << QStringList{"2024", "3", "15", "10", "0", "0", "0"};
    QTest::newRow("March, comma") << true << QStringList{"2024", "3", "15", "10", "0", "0", "0"};
    QTest::newRow("back into the old year")
        << false << QStringList{"2024", "1", "1", "0", "30", "0", "1"};
    QTest::newRow("half-hour zone, comma")
        << true << QStringList{"2024", "3", "15", "10", "0", "0", "5,5"};
    QTest::newRow("before the reform")
        << false << QStringList{"1582", "10", "15", "0", "0", "0", "1"};
    QTest::newRow("Ides of March") << false << QStringList{"-44", "3", "15", "12", "0", "0", "0"};
  }
  // The JD, MJD, equation-of-time and UT lines.
  void resultsAreTheWindowsTexts() {
    QFETCH(bool, comma);
    QFETCH(QStringList, moment);
    window_test::Window w(comma ? test_support::Comma24() : test_support::Dot24());
    w.Enter(moment[0], moment[1], moment[2], moment[3], moment[4], moment[5], moment[6]);

    const auto two = [](const QString& n) { return n.rightJustified(2, u'0').toStdString(); };
    const std::string date = moment[0].toStdString() + "-" + two(moment[1]) + "-" + two(moment[2]);
    const std::string time = two(moment[3]) + ":" + two(moment[4]) + ":" + two(moment[5]);
    const CliResult cli = RunCli({"at", date, time, "--zone", moment[6].toStdString()}, w.locale);
    QCOMPARE(cli.status, 0);
    const QStringList lines = Lines(cli.out);
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], "JD   " + w.Text("Edit_JD"));
    QCOMPARE(lines[1], "MJD  " + w.Text("Edit_MJD"));
    QCOMPARE(lines[2], "EoT  " + w.Text("Edit_KESTROVALUNDE"));
    QCOMPARE(lines[3], w.form->findChild<QLabel*>(QStringLiteral("Label_UT"))->text());
  }

  void tableIsTheSavedFile_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("zone");
    QTest::newRow("dot, zone 0") << false << "0";
    QTest::newRow("comma, zone -3,5") << true << "-3,5";
  }
  void tableIsTheSavedFile() {
    QFETCH(bool, comma);
    QFETCH(QString, zone);
    window_test::Window w(comma ? test_support::Comma24() : test_support::Dot24());
    w.Enter("2024", "2", "27", "10", "0", "0", zone);
    w.Edit("Edit_days_generate")->setText(QStringLiteral("5"));
    QVERIFY(controls::GenerateTable(w.form));
    QByteArray saved;  // each line followed by CR LF, as Save writes it
    for (const std::string& line : controls::TableLines(w.form)) {
      saved += QByteArray::fromStdString(line) + "\r\n";
    }

    const CliResult cli = RunCli(
        {"table", "2024-02-27", "10:00:00", "--days", "5", "--zone", zone.toStdString(), "--crlf"},
        w.locale);
    QCOMPARE(cli.status, 0);
    QCOMPARE(QByteArray::fromStdString(cli.out), saved);
  }

  void csvIsTheCommandLinesCsv_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("filter");  // the Save dialog's choice: 2 is CSV, 3 all files
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("CSV filter, comma, zone -3,5")
        << true << "-3,5" << 2 << "eot" << "eot.csv";
    QTest::newRow("CSV filter, dot, zone 5.75")
        << false << "5.75" << 2 << "eot.data" << "eot.data";
    QTest::newRow("all files, a .csv name") << false << "0" << 3 << "eot.CSV" << "eot.CSV";
  }
  // Save as CSV writes the bytes of `table ... --format csv` for the same
  // table: a time of day with minutes and seconds (and the clock's
  // milliseconds, which neither shows), across the end of February.
  void csvIsTheCommandLinesCsv() {
    QFETCH(bool, comma);
    QFETCH(QString, zone);
    QFETCH(int, filter);
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test_support::RecordedBoxes boxes;
    window_test::Window w(comma ? test_support::Comma24() : test_support::Dot24());
    w.Enter("2024", "2", "27", "12", "34", "56", zone);
    w.Edit("Edit_days_generate")->setText(QStringLiteral("4"));
    QVERIFY(controls::GenerateTable(w.form));
    w.form->findChild<QPushButton*>(QStringLiteral("Button_save"))->click();
    const int offered = test_support::AnswerSaveDialog(dir.filePath(typed), filter);
    QCOMPARE(offered, 1);  // the text table stays the default
    QCOMPARE(boxes.errors, QStringList());
    QFile file(dir.filePath(written));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written));
    const QByteArray bytes = file.readAll();

    const CliResult cli = RunCli({"table", "2024-02-27", "12:34:56", "--days", "4", "--zone",
                                  zone.toStdString(), "--format", "csv"},
                                 w.locale);
    QCOMPARE(cli.status, 0);
    QCOMPARE(bytes, QByteArray::fromStdString(cli.out));
    // The rows as a spreadsheet reads them: the seconds and the zone as entered.
    const QString zoneDot = QString(zone).replace(u',', u'.');
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 6);  // header, 4 rows, nothing after the last end
    const QStringList days{"2024-02-27", "2024-02-28", "2024-02-29", "2024-03-01"};
    for (int i = 0; i < 4; ++i) {
      const QByteArray& row = lines[i + 1];
      QVERIFY2(row.startsWith((days[i] + "T12:34:56,").toUtf8()), row);
      QVERIFY2(row.endsWith(("," + zoneDot).toUtf8()), row);
    }
  }

  // Across changes of the offset, with no zone typed or given, the window's
  // table and the program's are the same bytes: both take each day's offset
  // from the system's zone. The long table runs past the window's first batch
  // of 1,000 rows (2024-01-01 + 1,000 days is 2026-09-27, summer time) into
  // the winter of 2026/27 and the summer of 2027, so a batch reading another
  // batch's offset shows. `summer` and `winter` are rows (1: the first day)
  // that are and are not read in summer time, checked against the table of
  // the one offset 1.
  void tableAcrossChangesInTheSystemsZone_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("summer");
    QTest::addColumn<int>("winter");
    QTest::newRow("4 days into March 2026") << "2026-03-27" << 4 << 3 << 2;
    // 2027-01-04 and 2027-07-22, both after the first batch.
    QTest::newRow("1,500 days from 2024") << "2024-01-01" << 1500 << 1300 << 1100;
  }
  void tableAcrossChangesInTheSystemsZone() {
    QFETCH(QString, start);
    QFETCH(int, days);
    QFETCH(int, summer);
    QFETCH(int, winter);
    const QDate date = QDate::fromString(start, Qt::ISODate);
    window_test::Window w;
    w.clock.SetZone("Europe/Berlin");
    w.clock.moment = {static_cast<std::uint16_t>(date.year()),
                      static_cast<std::uint16_t>(date.month()),
                      static_cast<std::uint16_t>(date.day()), 12, 0, 0, 0};
    w.form->findChild<QPushButton*>(QStringLiteral("Button_Now"))->click();
    w.Edit("Edit_days_generate")->setText(QString::number(days));
    QVERIFY(controls::GenerateTable(w.form));
    QByteArray saved;  // each line followed by CR LF, as Save writes it
    for (const std::string& line : controls::TableLines(w.form)) {
      saved += QByteArray::fromStdString(line) + "\r\n";
    }

    const CliResult cli = RunCli({"table", start.toStdString(), "12:00:00", "--days",
                                  std::to_string(days), "--crlf"},
                                 w.locale, "Europe/Berlin");
    QCOMPARE(cli.status, 0);
    QCOMPARE(QByteArray::fromStdString(cli.out), saved);
    QCOMPARE(saved.count("\r\n"), 1 + days);
    // And it is not the table of one offset: summer rows are read in 2.
    const CliResult winterTable = RunCli({"table", start.toStdString(), "12:00:00", "--days",
                                          std::to_string(days), "--zone", "1"},
                                         w.locale);
    const QStringList oneOffset = Lines(winterTable.out);
    const QStringList shown = Lines(saved.replace("\r\n", "\n").toStdString());
    QCOMPARE(oneOffset.size(), shown.size());
    QCOMPARE(oneOffset[winter], shown[winter]);
    QVERIFY(oneOffset[summer] != shown[summer]);
  }

  // What the window writes of a table made off its thread, in batches, read
  // in the system's Berlin zone across its changes (2024-03-31, 2024-10-27,
  // 2025-03-30, ...): the saved text, the clipboard and the saved CSV are
  // the command line's bytes for the rows the list holds, also when the run
  // was stopped after its first batch of 1000 rows.
  void savedCopiedAndCsvBytesAreTheCommandLines_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<int>("rows");  // the rows the list holds at the end
    QTest::newRow("1,500 days, run to the end") << 1500 << false << 1500;
    QTest::newRow("2,500 days, stopped after the first batch") << 2500 << true << 1000;
  }
  void savedCopiedAndCsvBytesAreTheCommandLines() {
    QFETCH(int, days);
    QFETCH(bool, stop);
    QFETCH(int, rows);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test_support::RecordedBoxes boxes;
    window_test::Window w;
    w.clock.SetZone("Europe/Berlin");
    w.clock.moment = {2024, 1, 1, 12, 0, 0, 0};
    w.form->findChild<QPushButton*>(QStringLiteral("Button_Now"))->click();
    w.Edit("Edit_days_generate")->setText(QString::number(days));
    QMetaObject::Connection atFirst;
    if (stop) {
      atFirst = connect(w.form.get(), &TForm1::tableRowsAdded, this, [&] {
        w.form->findChild<QPushButton*>(QStringLiteral("Button_Clear"))->click();
      });
    }
    QVERIFY(controls::GenerateTable(w.form));
    disconnect(atFirst);
    QCOMPARE(controls::TableLines(w.form).size(), static_cast<std::size_t>(1 + rows));

    const auto save = [&](const QString& name, int filter) {
      w.form->findChild<QPushButton*>(QStringLiteral("Button_save"))->click();
      test_support::AnswerSaveDialog(dir.filePath(name), filter);
      QFile file(dir.filePath(name));
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not saved>");
    };
    const QByteArray text = save(QStringLiteral("eot.txt"), 1);
    const QByteArray csv = save(QStringLiteral("eot.csv"), 2);
    w.form->findChild<QAction*>(QStringLiteral("CopytoClipboard1"))->trigger();
    const QByteArray copied = platform::ClipboardText();
    QCOMPARE(boxes.errors, QStringList());

    const std::vector<std::string> table{"table", "2024-01-01", "12:00:00", "--days",
                                         std::to_string(rows)};
    std::vector<std::string> crlf = table, asCsv = table;
    crlf.push_back("--crlf");
    asCsv.insert(asCsv.end(), {"--format", "csv"});
    const CliResult cliText = RunCli(crlf, w.locale, "Europe/Berlin");
    const CliResult cliCsv = RunCli(asCsv, w.locale, "Europe/Berlin");
    QCOMPARE(cliText.status, 0);
    QCOMPARE(cliCsv.status, 0);
    QCOMPARE(text, QByteArray::fromStdString(cliText.out));
    QCOMPARE(copied, QByteArray::fromStdString(cliText.out));
    QCOMPARE(csv, QByteArray::fromStdString(cliCsv.out));
    // Both offsets are in the rows: 1 in winter, 2 in summer (by the zone
    // column of the CSV, hours east of Greenwich).
    QVERIFY(csv.contains("T12:00:00,") && csv.contains(",1\n") && csv.contains(",2\n"));
  }

  // The solar noon and sundial labels are the lines `at ... --longitude`
  // prints for the same moment, zone and longitude: a fixed offset, a
  // typed zone with rules and the system's own, east and west, on either
  // side of a change of the offset.
  void sunLabelsAreTheCommandLines_data() {
    QTest::addColumn<QString>("systemZone");
    QTest::addColumn<QString>("zone");  // typed; empty: the system's
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QStringList>("moment");  // year, month, day, hour, minute, second
    QTest::newRow("Boston, summer, system zone")
        << "America/New_York" << "" << "71:03:36W"
        << QStringList{"2024", "7", "4", "15", "20", "5"};
    QTest::newRow("Boston, winter, typed zone")
        << "UTC" << "America/New_York" << "71:03:36W"
        << QStringList{"2024", "12", "21", "8", "0", "0"};
    QTest::newRow("Berlin time in Brandenburg, fixed offset")
        << "UTC" << "1" << "13.4" << QStringList{"2024", "2", "11", "23", "59", "59"};
    QTest::newRow("the morning after a change, system zone")
        << "Europe/Berlin" << "" << "13:24E" << QStringList{"2024", "3", "31", "3", "30", "0"};
    QTest::newRow("far east of its zone")
        << "UTC" << "-10" << "179.9" << QStringList{"2024", "6", "1", "0", "0", "1"};
  }
  void sunLabelsAreTheCommandLines() {
    QFETCH(QString, systemZone);
    QFETCH(QString, zone);
    QFETCH(QString, longitude);
    QFETCH(QStringList, moment);
    test_support::RecordedBoxes boxes;
    window_test::Window w;
    w.clock.SetZone(systemZone.toLatin1().constData());
    w.clock.moment = {static_cast<std::uint16_t>(moment[0].toInt()),
                      static_cast<std::uint16_t>(moment[1].toInt()),
                      static_cast<std::uint16_t>(moment[2].toInt()),
                      static_cast<std::uint16_t>(moment[3].toInt()),
                      static_cast<std::uint16_t>(moment[4].toInt()),
                      static_cast<std::uint16_t>(moment[5].toInt()), 0};
    w.form->findChild<QPushButton*>(QStringLiteral("Button_Now"))->click();
    if (!zone.isEmpty()) w.Paste("Edit_timezone", zone);
    QLineEdit* box = w.Edit("Edit_longitude");
    w.Type("Edit_longitude", longitude);
    QTest::keyClick(box, Qt::Key_Return);

    const auto two = [](const QString& n) { return n.rightJustified(2, u'0').toStdString(); };
    std::vector<std::string> args{
        "at", moment[0].toStdString() + "-" + two(moment[1]) + "-" + two(moment[2]),
        two(moment[3]) + ":" + two(moment[4]) + ":" + two(moment[5]), "--longitude",
        longitude.toStdString()};
    if (!zone.isEmpty()) args.insert(args.end(), {"--zone", zone.toStdString()});
    const CliResult cli = RunCli(args, w.locale, systemZone.toLatin1().constData());
    QCOMPARE(cli.status, 0);
    const QStringList lines = Lines(cli.out);
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[0], "JD   " + w.Text("Edit_JD"));  // the same moment
    QCOMPARE(lines[4], w.form->findChild<QLabel*>(QStringLiteral("Label_solar_noon"))->text());
    QCOMPARE(lines[5], w.form->findChild<QLabel*>(QStringLiteral("Label_sundial"))->text());
    QCOMPARE(boxes.errors, QStringList());
  }

  // A JD or an MJD typed into its box gives the moment `jd` and `mjd` print
  // on their first line for the same number and zone, and the results of
  // their other lines.
  void dayNumberIsTheCommandLines_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("number");  // with "."
    QTest::addColumn<QString>("zone");
    QTest::newRow("JD, zone 0") << false << "Edit_JD" << "2460384.91666667" << "0";
    QTest::newRow("JD, comma, zone 5,5") << true << "Edit_JD" << "2451545.123456" << "5.5";
    QTest::newRow("MJD, New York") << false << "Edit_MJD" << "60617.5"
                                   << "America/New_York";
    QTest::newRow("JD before the reform") << false << "Edit_JD" << "2299159.9" << "1";
    QTest::newRow("negative JD") << false << "Edit_JD" << "-1000000.25" << "-3";
  }
  void dayNumberIsTheCommandLines() {
    QFETCH(bool, comma);
    QFETCH(QString, box);
    QFETCH(QString, number);
    QFETCH(QString, zone);
    test_support::RecordedBoxes boxes;
    window_test::Window w(comma ? test_support::Comma24() : test_support::Dot24());
    w.Paste("Edit_timezone", comma ? QString(zone).replace(u'.', u',') : zone);
    w.Type(box, comma ? QString(number).replace(u'.', u',') : number);
    QTest::keyClick(w.Edit(box), Qt::Key_Return);
    QCOMPARE(boxes.errors, QStringList());

    const CliResult cli =
        RunCli({box == "Edit_JD" ? "jd" : "mjd", number.toStdString(), "--zone",
                zone.toStdString()},
               w.locale);
    QCOMPARE(cli.status, 0);
    const QStringList lines = Lines(cli.out);
    QCOMPARE(lines.size(), 5);
    const QString local = QStringLiteral("Local %1-%2-%3 %4:%5:%6")
                              .arg(w.Text("Edit_year").toInt() < 0
                                       ? "-" + w.Text("Edit_year").mid(1).rightJustified(4, u'0')
                                       : w.Text("Edit_year").rightJustified(4, u'0'))
                              .arg(w.Text("Edit_month").rightJustified(2, u'0'),
                                   w.Text("Edit_day").rightJustified(2, u'0'),
                                   w.Text("Edit_hour").rightJustified(2, u'0'),
                                   w.Text("Edit_min").rightJustified(2, u'0'),
                                   w.Text("Edit_sec").rightJustified(2, u'0'));
    QVERIFY2(lines[0].startsWith(local), qPrintable(lines[0] + " / " + local));
    QCOMPARE(lines[1], "JD   " + w.Text("Edit_JD"));
    QCOMPARE(lines[2], "MJD  " + w.Text("Edit_MJD"));
    QCOMPARE(lines[4], w.form->findChild<QLabel*>(QStringLiteral("Label_UT"))->text());
  }

  // With a longitude, the saved text, the clipboard and the saved CSV are
  // the bytes of `table ... --longitude L`: in a fixed offset, and in the
  // system's New York zone across its change of 10 March 2024, where the
  // solar noon steps by an hour.
  void tableWithLongitudeIsTheCommandLines_data() {
    QTest::addColumn<QString>("zone");  // typed; empty: the system's
    QTest::addColumn<QString>("longitude");
    QTest::newRow("Boston, system zone") << "" << "71:03:36W";
    QTest::newRow("fixed offset, east") << "5.5" << "77.2";
  }
  void tableWithLongitudeIsTheCommandLines() {
    QFETCH(QString, zone);
    QFETCH(QString, longitude);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test_support::RecordedBoxes boxes;
    window_test::Window w;
    w.clock.SetZone("America/New_York");
    w.clock.moment = {2024, 3, 7, 9, 30, 0, 0};
    w.form->findChild<QPushButton*>(QStringLiteral("Button_Now"))->click();
    if (!zone.isEmpty()) w.Paste("Edit_timezone", zone);
    w.Type("Edit_longitude", longitude);
    QTest::keyClick(w.Edit("Edit_longitude"), Qt::Key_Return);
    w.Edit("Edit_days_generate")->setText(QStringLiteral("6"));
    QVERIFY(controls::GenerateTable(w.form));

    const auto save = [&](const QString& name, int filter) {
      w.form->findChild<QPushButton*>(QStringLiteral("Button_save"))->click();
      test_support::AnswerSaveDialog(dir.filePath(name), filter);
      QFile file(dir.filePath(name));
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<not saved>");
    };
    const QByteArray text = save(QStringLiteral("eot.txt"), 1);
    const QByteArray csv = save(QStringLiteral("eot.csv"), 2);
    w.form->findChild<QAction*>(QStringLiteral("CopytoClipboard1"))->trigger();
    const QByteArray copied = platform::ClipboardText();
    QCOMPARE(boxes.errors, QStringList());

    std::vector<std::string> table{"table", "2024-03-07", "09:30:00", "--days", "6",
                                   "--longitude", longitude.toStdString()};
    if (!zone.isEmpty()) table.insert(table.end(), {"--zone", zone.toStdString()});
    std::vector<std::string> crlf = table, asCsv = table;
    crlf.push_back("--crlf");
    asCsv.insert(asCsv.end(), {"--format", "csv"});
    const CliResult cliText = RunCli(crlf, w.locale, "America/New_York");
    const CliResult cliCsv = RunCli(asCsv, w.locale, "America/New_York");
    QCOMPARE(cliText.status, 0);
    QCOMPARE(cliCsv.status, 0);
    QCOMPARE(text, QByteArray::fromStdString(cliText.out));
    QCOMPARE(copied, QByteArray::fromStdString(cliText.out));
    QCOMPARE(csv, QByteArray::fromStdString(cliCsv.out));
    // The solar-noon field and column are there.
    QVERIFY(text.startsWith("Local Time  Date           Kestrovalunde, Min Sec  Solar noon\r\n"));
    QVERIFY(csv.startsWith("local_time,jd,equation_of_time_min,equation_of_time_s,zone_hours,"
                           "solar_noon\n"));
    if (zone.isEmpty()) {
      // Boston lies 3.94 degrees east of its zone's meridian (75 W): its noon
      // comes near 11:55 EST before 10 March and near 12:55 EDT after it.
      QVERIFY2(text.contains("  11:5") && text.contains("  12:5"), text);
    }
  }

  // The window's table reads each row's solar noon as `at` does: with the
  // offset in force at the transit's instant, and none on a date whose
  // clock no transit falls on. Berlin at 160 W on the Sunday of the spring
  // change (PyEphem: 23:44:54 CET on the 28th, 00:44:36 CEST on the 30th),
  // and New York at 102.5 E on the Sunday of the autumn change (00:53:35
  // EST on 1 November).
  void tableSolarNoonIsTheDaysAt_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QStringList>("start");  // year, month, day
    QTest::addColumn<QStringList>("noons");
    QTest::newRow("Berlin, 160 W") << "Europe/Berlin" << "-160"
                                   << QStringList{"2026", "3", "28"}
                                   << QStringList{"23:44:54", "--:--:--", "00:44:36"};
    QTest::newRow("New York, 102.5 E") << "America/New_York" << "102.5"
                                       << QStringList{"2026", "10", "31"}
                                       << QStringList{"00:53:37", "00:53:35", "23:53:33"};
  }
  void tableSolarNoonIsTheDaysAt() {
    QFETCH(QString, zone);
    QFETCH(QString, longitude);
    QFETCH(QStringList, start);
    QFETCH(QStringList, noons);
    test_support::RecordedBoxes boxes;
    window_test::Window w;
    w.Enter(start[0], start[1], start[2], "12", "0", "0", zone);
    w.Type("Edit_longitude", longitude);
    QTest::keyClick(w.Edit("Edit_longitude"), Qt::Key_Return);
    w.Edit("Edit_days_generate")->setText(QStringLiteral("3"));
    QVERIFY(controls::GenerateTable(w.form));
    const std::vector<std::string> lines = controls::TableLines(w.form);
    QCOMPARE(lines.size(), std::size_t{4});
    for (int k = 0; k < 3; ++k) {
      const QString row = QString::fromStdString(lines[static_cast<std::size_t>(k) + 1]);
      QVERIFY2(row.endsWith("  " + noons[k]), qPrintable(row));
    }
    QCOMPARE(boxes.errors, QStringList());
  }
};

QTEST_MAIN(CliWindowTest)
#include "tst_cli_window.moc"
