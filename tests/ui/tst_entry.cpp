// The current moment, its results and the date, time and zone entry, driven
// through the real window: boxes found by name, typed key by key, pasted, and
// stepped with the up-down arrows; the clock is the test's.
#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "platform/system_locale.hpp"
#include "window_test_support.hpp"

using test_support::RecordedBoxes;
using window_test::Window;

namespace {

// The variable that a box feeds.
// Empties `edit` (select all, Backspace) and types `text` as a keyboard of
// the text's script does: each key event carries its character as its text.
void TypeAsTheLocalesKeyboard(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Backspace);
  for (const QChar c : text) {
    QTest::sendKeyEvent(QTest::Click, edit, static_cast<Qt::Key>(c.unicode()), QString(c),
                        Qt::NoModifier);
  }
}

double Variable(const TForm1& form, const QString& box) {
  if (box == "Edit_year") return form.Moment().Moment().local.year;
  if (box == "Edit_month") return form.Moment().Moment().local.month;
  if (box == "Edit_day") return form.Moment().Moment().local.day;
  if (box == "Edit_hour") return form.Moment().Moment().local.hour;
  if (box == "Edit_min") return form.Moment().Moment().local.minute;
  if (box == "Edit_sec") return form.Moment().Moment().local.second;
  if (box == "Edit_timezone") return form.Moment().Moment().offset.Hours();
  return -999999;
}

// The Julian Day text of a local date and clock time at a zone, worked out
// apart from the program: Qt's day number of the date (at noon) less half a
// day, plus the UT hours; 15 significant digits, with the locale's separator.
QString JDText(QDate date, double localHours, double zone, const platform::LocaleSettings& locale) {
  const double jd = static_cast<double>(date.toJulianDay()) - 0.5 + (localHours - zone) / 24.0;
  return QString::number(jd, 'g', 15).replace(u'.', QChar::fromLatin1(locale.decimalSeparator));
}

QString IntegerError(const QString& text) {
  return QStringLiteral("'%1' is not a valid integer value.").arg(text);
}
// The report of a text that is no zone, with the forms a zone takes.
QString Forms(const QString& text) {
  return QStringLiteral("'%1' is not a valid time zone: use hours (1, 5.5, -3.5), hours and "
                        "minutes (+05:30, -03:30, 5:45), UTC or GMT with an offset (UTC, UTC+1, "
                        "GMT-3), Z, or a zone name (Europe/Berlin, Asia/Kolkata, EST, CET).")
      .arg(text);
}
// The report of a name the time-zone database does not have.
QString Unknown(const QString& text) {
  return QString(Forms(text)).replace(QStringLiteral("is not a valid time zone"),
                                      QStringLiteral("is not a known time zone"));
}
QString ZoneError(const QString& text) {
  return QStringLiteral("'%1' is not a valid time zone: the offset from UT must lie between -24 "
                        "and 24 hours.")
      .arg(text);
}

// The six date and time boxes with the texts they should show.
void CheckBoxes(const Window& w, const QStringList& expected) {
  const QStringList names{"Edit_year", "Edit_month", "Edit_day",
                          "Edit_hour", "Edit_min",   "Edit_sec"};
  QStringList shown;
  for (const QString& name : names) shown << w.Text(name);
  QCOMPARE(shown, expected);
}

}  // namespace

class EntryTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- Start-up and results ----

  void startUpShowsTheClocksMoment_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("jd");
    QTest::addColumn<QString>("mjd");
    QTest::addColumn<QString>("eot");
    QTest::newRow("'.'") << false << "2460384.91666667" << "60384.4166666667"
                         << "-8.781 = -8m 46.889s";
    QTest::newRow("','") << true << "2460384,91666667" << "60384,4166666667"
                         << "-8,781 = -8m 46,889s";
  }
  void startUpShowsTheClocksMoment() {
    QFETCH(bool, comma);
    QFETCH(QString, jd);
    QFETCH(QString, mjd);
    QFETCH(QString, eot);
    RecordedBoxes boxes;
    Window w(comma ? test_support::Comma24() : test_support::Dot24());
    TForm1& f = *w.form;

    // The clock's reading fills six boxes and computes once: the boxes'
    // writes compute nothing more.
    QCOMPARE(f.Moment().RecomputeCount(), 1u);
    CheckBoxes(w, {"2024", "3", "15", "10", "0", "0"});
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("0"));
    QCOMPARE(f.Moment().MSec(), 250);
    QCOMPARE(w.Text("Edit_JD"), jd);
    QCOMPARE(w.Text("Edit_MJD"), mjd);
    QCOMPARE(w.Text("Edit_KESTROVALUNDE"), eot);
    // 10:00:00 comes back as 10:00:00, not 09:59:59.
    QCOMPARE(controls::Label_UT(f)->text(), QStringLiteral("UT = 10:00:00  2024.03.15"));
    QCOMPARE(controls::UpDown_year(f)->value(), 2024);
    QCOMPARE(controls::UpDown_day(f)->value(), 15);
    QCOMPARE(boxes.errors, QStringList());
  }

  void utLabelUsesTheCalendarOfTheEntry_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("label");
    QTest::newRow("whole hour") << "2024" << "3" << "15" << "10" << "0" << "0"
                                << "UT = 10:00:00  2024.03.15";
    QTest::newRow("half-hour zone") << "2024" << "3" << "15" << "10" << "0" << "5.5"
                                    << "UT = 04:30:00  2024.03.15";
    QTest::newRow("negative zone") << "2000" << "1" << "1" << "0" << "0" << "-1"
                                   << "UT = 01:00:00  2000.01.01";
    QTest::newRow("back into the old year") << "2024" << "1" << "1" << "0" << "30" << "1"
                                            << "UT = 23:30:00  2023.12.31";
    QTest::newRow("last Julian day") << "1582" << "10" << "4" << "0" << "0" << "0"
                                     << "UT = 00:00:00  1582.10.04";
    QTest::newRow("first Gregorian day") << "1582" << "10" << "15" << "0" << "0" << "0"
                                         << "UT = 00:00:00  1582.10.15";
    QTest::newRow("an hour before the reform") << "1582" << "10" << "15" << "0" << "0" << "1"
                                               << "UT = 23:00:00  1582.10.04";
    QTest::newRow("Ides of March") << "-44" << "3" << "15" << "12" << "0" << "0"
                                   << "UT = 12:00:00  -44.03.15";
    // The last and first years the year box holds, a day's zone beyond them:
    // the UT year lies outside 16 bits.
    QTest::newRow("after the last year") << "32767" << "12" << "31" << "23" << "0" << "-24"
                                         << "UT = 23:00:00  32768.01.01";
    QTest::newRow("before the first year") << "-32768" << "1" << "1" << "0" << "0" << "24"
                                           << "UT = 00:00:00  -32769.12.31";
  }
  void utLabelUsesTheCalendarOfTheEntry() {
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, zone);
    QFETCH(QString, label);
    RecordedBoxes boxes;
    Window w;
    w.Enter(year, month, day, hour, minute, "0", zone);
    QCOMPARE(controls::Label_UT(w.form)->text(), label);
    QCOMPARE(boxes.errors, QStringList());
  }

  // The equation of time to the millisecond. The values in minutes are those
  // published for these moments (UT = local time at zone 0, or the zone's
  // shift); the seconds are |E| x 60 rounded to the millisecond by hand.
  void equationOfTimeBox_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QStringList>("moment");  // year, month, day, hour, minute, zone
    QTest::addColumn<QString>("shown");
    // -14.224746 min = -853.48476 s
    QTest::newRow("2000-02-10 12h") << false << QStringList{"2000", "2", "10", "12", "0", "0"}
                                    << "-14.225 = -14m 13.485s";
    // 13.709405 min = 822.5643 s
    QTest::newRow("1992-10-13 0h") << false << QStringList{"1992", "10", "13", "0", "0", "0"}
                                   << "13.709 = 13m 42.564s";
    // 16.432473 min = 985.94838 s
    QTest::newRow("2000-11-03 12h") << true << QStringList{"2000", "11", "3", "12", "0", "0"}
                                    << "16,432 = 16m 25,948s";
    // -3.281229 min = -196.87374 s; local 15:30 at zone 3.5 is 12:00 UT.
    QTest::newRow("2000-01-01 12h UT") << false << QStringList{"2000", "1", "1", "15", "30", "3.5"}
                                       << "-3.281 = -3m 16.874s";
    // -7.448946 min = -446.93676 s; local 01:00 at zone -5 is 06:00 UT.
    QTest::newRow("2000-03-20 6h UT") << true << QStringList{"2000", "3", "20", "1", "0", "-5"}
                                      << "-7,449 = -7m 26,937s";
  }
  void equationOfTimeBox() {
    QFETCH(bool, comma);
    QFETCH(QStringList, moment);
    QFETCH(QString, shown);
    RecordedBoxes boxes;
    Window w(comma ? test_support::Comma24() : test_support::Dot24());
    w.Enter(moment[0], moment[1], moment[2], moment[3], moment[4], "0", moment[5]);
    QCOMPARE(w.Text("Edit_KESTROVALUNDE"), shown);
    QCOMPARE(boxes.errors, QStringList());
  }

  // ---- Date and time boxes ----

  void dateAndTimeEntry_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how");  // type, paste, or keys (clipboard and Ctrl+V)
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("error");
    // Clamps: the whole converted number is clamped.
    QTest::newRow("month 13") << "Edit_month" << "type" << "13" << "12" << 12.0 << "";
    QTest::newRow("month 65536") << "Edit_month" << "paste" << "65536" << "12" << 12.0 << "";
    QTest::newRow("month 0 stands for 1") << "Edit_month" << "type" << "0" << "1" << 1.0 << "";
    QTest::newRow("day 0 stands for 1") << "Edit_day" << "type" << "0" << "1" << 1.0 << "";
    QTest::newRow("day 45 in March") << "Edit_day" << "type" << "45" << "31" << 31.0 << "";
    QTest::newRow("hour 24") << "Edit_hour" << "type" << "24" << "23" << 23.0 << "";
    QTest::newRow("minute 60") << "Edit_min" << "type" << "60" << "59" << 59.0 << "";
    QTest::newRow("second 75") << "Edit_sec" << "type" << "75" << "59" << 59.0 << "";
    QTest::newRow("leading zeros go") << "Edit_hour" << "paste" << "007" << "7" << 7.0 << "";
    // Filters: keys dropped as typed, characters dropped from pasted text.
    QTest::newRow("letters typed") << "Edit_month" << "type" << "1a2" << "12" << 12.0 << "";
    QTest::newRow("letters pasted") << "Edit_day" << "paste" << "1x2" << "12" << 12.0 << "";
    QTest::newRow("Ctrl+V") << "Edit_min" << "keys" << "4 5" << "45" << 45.0 << "";
    // Signed years.
    QTest::newRow("year lone minus") << "Edit_year" << "type" << "-" << "-" << 2024.0 << "";
    QTest::newRow("year lone plus") << "Edit_year" << "paste" << "+" << "+" << 2024.0 << "";
    QTest::newRow("year minus 5") << "Edit_year" << "type" << "-5" << "-5" << -5.0 << "";
    QTest::newRow("year 40000") << "Edit_year" << "type" << "40000" << "32767" << 32767.0 << "";
    QTest::newRow("year minus 40000") << "Edit_year" << "type" << "-40000" << "-32768"
                                      << -32768.0 << "";
    QTest::newRow("year plus 12") << "Edit_year" << "paste" << "+12" << "12" << 12.0 << "";
    QTest::newRow("year plus typed") << "Edit_year" << "type" << "+12" << "12" << 12.0 << "";
    QTest::newRow("year 0012 typed") << "Edit_year" << "type" << "0012" << "12" << 12.0 << "";
    QTest::newRow("year 0012 pasted") << "Edit_year" << "paste" << "0012" << "12" << 12.0 << "";
    QTest::newRow("minus inside the year") << "Edit_year" << "type" << "19-84" << "1984" << 1984.0
                                           << "";
    QTest::newRow("second minus typed") << "Edit_year" << "type" << "-5-" << "-5" << -5.0 << "";
    // Conversion errors: the variable keeps its value, the box the filtered text.
    QTest::newRow("year 1.5") << "Edit_year" << "paste" << "1.5" << "1.5" << 2024.0
                              << IntegerError("1.5");
    QTest::newRow("year letters") << "Edit_year" << "paste" << "abc" << "" << 2024.0
                                  << IntegerError("");
    QTest::newRow("year two leading minus") << "Edit_year" << "paste" << "--5" << "--5" << 2024.0
                                            << IntegerError("--5");
    QTest::newRow("year letters then minus") << "Edit_year" << "paste" << "ab-" << "-" << 2024.0
                                             << IntegerError("-");
    QTest::newRow("minus into the month") << "Edit_month" << "type" << "-" << "" << 3.0
                                          << IntegerError("");
    QTest::newRow("eleven nines") << "Edit_hour" << "paste" << "99999999999" << "99999999999"
                                  << 10.0 << IntegerError("99999999999");
  }
  void dateAndTimeEntry() {
    QFETCH(QString, box);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QFETCH(QString, error);
    RecordedBoxes boxes;
    Window w;
    if (how == "type") {
      w.Type(box, text);
    } else if (how == "paste") {
      w.Paste(box, text);
    } else {
      w.PasteWithKeys(box, text);
    }
    QCOMPARE(w.Text(box), shown);
    QCOMPARE(Variable(*w.form, box), value);
    QCOMPARE(boxes.errors, error.isEmpty() ? QStringList() : QStringList{error});
  }

  void noMinusWhileTheYearIsNegative_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("shown");
    QTest::newRow("year") << "Edit_year" << "-5";
    QTest::newRow("month") << "Edit_month" << "3";
    QTest::newRow("days to generate") << "Edit_days_generate" << "30";
  }
  void noMinusWhileTheYearIsNegative() {
    QFETCH(QString, box);
    QFETCH(QString, shown);
    RecordedBoxes boxes;
    Window w;
    w.Paste("Edit_year", "-5");
    QLineEdit* edit = w.Edit(box);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Minus);
    QCOMPARE(w.Text(box), shown);
    QCOMPARE(boxes.errors, QStringList());
  }

  // Backspace passes the key filters and deletes the digit before the cursor.
  void backspaceDeletesADigit_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");  // pasted first; the cursor then goes to the end
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");   // the variable fed; -1: none (the day count)
    QTest::newRow("year") << "Edit_year" << "1984" << "198" << 198.0;
    QTest::newRow("negative year") << "Edit_year" << "-12" << "-1" << -1.0;
    QTest::newRow("day") << "Edit_day" << "28" << "2" << 2.0;
    QTest::newRow("days to generate") << "Edit_days_generate" << "365" << "36" << -1.0;
    QTest::newRow("zone") << "Edit_timezone" << "5.5" << "5." << 5.0;
  }
  void backspaceDeletesADigit() {
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, shown);
    QFETCH(double, value);
    RecordedBoxes boxes;
    Window w;
    w.Paste(box, start);
    QLineEdit* edit = w.Edit(box);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(w.Text(box), shown);
    if (value != -1.0) QCOMPARE(Variable(*w.form, box), value);
    QCOMPARE(boxes.errors, QStringList());
  }

  void upDownSteps_data() {
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");  // pasted into the box first
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("recomputed");
    QTest::newRow("month up") << "UpDown_month" << "Edit_month" << "3" << true << "4" << 1;
    QTest::newRow("month up at 12") << "UpDown_month" << "Edit_month" << "12" << true << "12" << 0;
    QTest::newRow("month down at 1") << "UpDown_month" << "Edit_month" << "1" << false << "1" << 0;
    QTest::newRow("day down at 1") << "UpDown_day" << "Edit_day" << "1" << false << "1" << 0;
    QTest::newRow("day up on the 31st") << "UpDown_day" << "Edit_day" << "31" << true << "31" << 0;
    QTest::newRow("day down") << "UpDown_day" << "Edit_day" << "31" << false << "30" << 1;
    QTest::newRow("hour down at 0") << "UpDown_hour" << "Edit_hour" << "0" << false << "0" << 0;
    QTest::newRow("hour up at 23") << "UpDown_hour" << "Edit_hour" << "23" << true << "23" << 0;
    QTest::newRow("minute down at 0") << "UpDown_min" << "Edit_min" << "0" << false << "0" << 0;
    QTest::newRow("minute down") << "UpDown_min" << "Edit_min" << "59" << false << "58" << 1;
    QTest::newRow("second down at 0") << "UpDown_sec" << "Edit_sec" << "0" << false << "0" << 0;
    QTest::newRow("second up at 59") << "UpDown_sec" << "Edit_sec" << "59" << true << "59" << 0;
    QTest::newRow("year up at 32767") << "UpDown_year" << "Edit_year" << "32767" << true << "32767"
                                      << 0;
    QTest::newRow("year down at -32768") << "UpDown_year" << "Edit_year" << "-32768" << false
                                         << "-32768" << 0;
    QTest::newRow("year down to 0") << "UpDown_year" << "Edit_year" << "1" << false << "0" << 1;
    QTest::newRow("year up to 0") << "UpDown_year" << "Edit_year" << "-1" << true << "0" << 1;
  }
  void upDownSteps() {
    QFETCH(QString, upDown);
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(bool, up);
    QFETCH(QString, shown);
    QFETCH(int, recomputed);
    RecordedBoxes boxes;
    Window w;
    w.Paste(box, start);
    QCOMPARE(w.Text(box), start);
    const auto before = w.form->Moment().RecomputeCount();
    controls::ClickArrow(w.UpDown(upDown), up);
    QCOMPARE(w.Text(box), shown);
    QCOMPARE(Variable(*w.form, box), shown.toDouble());
    QCOMPARE(w.form->Moment().RecomputeCount() - before, static_cast<std::uint64_t>(recomputed));
    QCOMPARE(boxes.errors, QStringList());
  }

  // Presses that change nothing (Up on December) leave nothing behind: the
  // next press in the other direction steps the field from where it stands.
  void upDownPressesAfterAStop_data() {
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("presses");  // 'u' up arrow, 'd' down arrow
    QTest::addColumn<QString>("shown");
    QTest::newRow("December: up, up, down") << "UpDown_month" << "Edit_month" << "12" << "uud"
                                            << "11";
    QTest::newRow("the 1st: down, down, up") << "UpDown_day" << "Edit_day" << "1" << "ddu" << "2";
    QTest::newRow("23 h: up three times, down twice") << "UpDown_hour" << "Edit_hour" << "23"
                                                      << "uuudd" << "21";
    QTest::newRow("year 32767: up, down") << "UpDown_year" << "Edit_year" << "32767" << "ud"
                                          << "32766";
  }
  void upDownPressesAfterAStop() {
    QFETCH(QString, upDown);
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, presses);
    QFETCH(QString, shown);
    RecordedBoxes boxes;
    Window w;
    w.Paste(box, start);
    for (const QChar press : presses) controls::ClickArrow(w.UpDown(upDown), press == u'u');
    QCOMPARE(w.Text(box), shown);
    QCOMPARE(boxes.errors, QStringList());
  }

  void dayStepsStopAtTheMonthsEnd_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::newRow("leap February") << "2024" << "2" << "29";
    QTest::newRow("common February") << "2023" << "2" << "28";
    QTest::newRow("April") << "2024" << "4" << "30";
    QTest::newRow("1900 is no leap year") << "1900" << "2" << "28";
  }
  void dayStepsStopAtTheMonthsEnd() {
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    Window w;
    w.Enter(year, month, day, "10", "0", "0", "0");
    controls::ClickArrow(controls::UpDown_day(w.form), true);
    QCOMPARE(w.Text("Edit_day"), day);
    QCOMPARE(static_cast<int>(w.form->Moment().Moment().local.day), day.toInt());
  }

  // ---- The day limit ----

  // A day beyond the month's length is limited before anything is computed:
  // the box, CurDay, the Julian Day and the UT label all name the same day.
  void dayLimitedBeforeTheResults_data() {
    QTest::addColumn<QString>("first");   // box written first
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("then");    // box written next
    QTest::addColumn<QString>("thenText");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::newRow("31, then April") << "Edit_day" << "31" << "Edit_month" << "4" << 2024 << 4 << 30;
    QTest::newRow("31, then February") << "Edit_day" << "31" << "Edit_month" << "2" << 2024 << 2
                                       << 29;
    QTest::newRow("29 February, then 2023") << "Edit_month" << "2" << "Edit_year" << "2023" << 2023
                                            << 2 << 28;
    QTest::newRow("45 typed in June") << "Edit_month" << "6" << "Edit_day" << "45" << 2024 << 6
                                      << 30;
    QTest::newRow("0 typed in April") << "Edit_month" << "4" << "Edit_day" << "0" << 2024 << 4 << 1;
  }
  void dayLimitedBeforeTheResults() {
    QFETCH(QString, first);
    QFETCH(QString, firstText);
    QFETCH(QString, then);
    QFETCH(QString, thenText);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    RecordedBoxes boxes;
    Window w;
    w.Paste("Edit_day", "29");
    w.Type(first, firstText);
    w.Type(then, thenText);

    const TForm1& f = *w.form;
    QCOMPARE(w.Text("Edit_day"), QString::number(day));
    QCOMPARE(static_cast<int>(f.Moment().Moment().local.day), day);
    QCOMPARE(controls::UpDown_day(f)->value(), day);
    QCOMPARE(w.Text("Edit_JD"), JDText(QDate(year, month, day), 10, 0, w.locale));
    QCOMPARE(controls::Label_UT(f)->text(), QStringLiteral("UT = 10:00:00  %1.%2.%3")
                                                .arg(year)
                                                .arg(month, 2, 10, QChar('0'))
                                                .arg(day, 2, 10, QChar('0')));
    QCOMPARE(boxes.errors, QStringList());
  }

  // ---- Recomputations ----

  void recomputationsOfAClockReading_data() {
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("recomputed");
    // One reading, one computation, however many boxes it rewrites.
    QTest::newRow("nothing changed") << 10 << 0 << 0 << 1;
    QTest::newRow("the second") << 10 << 0 << 1 << 1;
    QTest::newRow("minute and second") << 10 << 1 << 1 << 1;
    QTest::newRow("hour, minute and second") << 11 << 1 << 1 << 1;
  }
  void recomputationsOfAClockReading() {
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(int, recomputed);
    Window w;
    const auto before = w.form->Moment().RecomputeCount();
    w.clock.moment.hour = static_cast<std::uint16_t>(hour);
    w.clock.moment.minute = static_cast<std::uint16_t>(minute);
    w.clock.moment.second = static_cast<std::uint16_t>(second);
    w.Tick();
    QCOMPARE(w.form->Moment().RecomputeCount() - before, static_cast<std::uint64_t>(recomputed));
    CheckBoxes(w, {"2024", "3", "15", QString::number(hour), QString::number(minute),
                   QString::number(second)});
  }

  void recomputationsOfAnEntry_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("recomputed");
    QTest::newRow("plain value") << "Edit_hour" << "7" << 1;
    // The box rewritten with the value in use computes nothing more.
    QTest::newRow("rewritten as 7") << "Edit_hour" << "007" << 1;
    QTest::newRow("clamped month") << "Edit_month" << "13" << 1;
    QTest::newRow("day 0 becomes 1") << "Edit_day" << "0" << 1;
    QTest::newRow("zone") << "Edit_timezone" << "2" << 1;
  }
  void recomputationsOfAnEntry() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, recomputed);
    Window w;
    const auto before = w.form->Moment().RecomputeCount();
    w.Paste(box, text);
    QCOMPARE(w.form->Moment().RecomputeCount() - before, static_cast<std::uint64_t>(recomputed));
  }

  // ---- Zone ----

  // What the zone box keeps of a text typed or pasted, the zone it gives,
  // and what Enter then reports: a text that is no zone is reported then,
  // not while it is typed, and until it is a zone the results are not
  // computed (empty) rather than left from the zone before.
  void zoneEntry_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("zone");
    QTest::addColumn<QString>("error");  // at Enter; the results are empty until then
    QTest::newRow("',' typed under '.'") << false << "type" << "5,5" << "5.5" << 5.5 << "";
    QTest::newRow("second separator typed") << false << "type" << "1.5." << "1.5" << 1.5 << "";
    QTest::newRow("separators collapsed") << false << "paste" << "1..5" << "1.5" << 1.5 << "";
    QTest::newRow("separator alone") << false << "type" << "." << "." << 0.0 << "";
    QTest::newRow("letters typed") << false << "type" << "-2a" << "-2" << -2.0 << "";
    QTest::newRow("plus sign kept") << false << "paste" << "+5.5" << "+5.5" << 5.5 << "";
    QTest::newRow("late minus dropped") << false << "paste" << "5.5-" << "5.5" << 5.5 << "";
    QTest::newRow("separators apart") << false << "paste" << "1.5.2" << "1.5.2" << 0.0
                                      << Forms("1.5.2");
    // A name the database does not have may be on its way to one: kept, and
    // reported when the user is done with it.
    QTest::newRow("letters pasted") << false << "paste" << "abc" << "abc" << 0.0
                                    << Unknown("abc");
    QTest::newRow("name not finished") << false << "type" << "Europe/Berl" << "Europe/Berl" << 0.0
                                       << Unknown("Europe/Berl");
    QTest::newRow("an abbreviation no database has") << false << "type" << "PST" << "PST" << 0.0
                                                     << Unknown("PST");
    QTest::newRow("',' pasted under '.'") << false << "paste" << "5,5" << "5,5" << 0.0
                                          << Forms("5,5");
    QTest::newRow("two leading minus") << false << "paste" << "--1" << "--1" << 0.0
                                       << Forms("--1");
    // "5" was a zone on the way to "5:".
    QTest::newRow("on the way to h:mm") << false << "type" << "5:" << "5:" << 5.0 << Forms("5:");
    QTest::newRow("'.' typed under ','") << true << "type" << "5.5" << "5,5" << 5.5 << "";
    QTest::newRow("',' pasted under ','") << true << "paste" << "-5,5" << "-5,5" << -5.5 << "";
    QTest::newRow("',' collapsed under ','") << true << "paste" << "1,,5" << "1,5" << 1.5 << "";
    // "." can mean nothing else, as --zone reads it.
    QTest::newRow("'.' pasted under ','") << true << "paste" << "5.5" << "5.5" << 5.5 << "";
  }
  void zoneEntry() {
    QFETCH(bool, comma);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(double, zone);
    QFETCH(QString, error);
    RecordedBoxes boxes;
    Window w(comma ? test_support::Comma24() : test_support::Dot24());
    if (how == "type") {
      w.Type("Edit_timezone", text);
    } else {
      w.Paste("Edit_timezone", text);
    }
    QCOMPARE(w.Text("Edit_timezone"), shown);
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), zone);
    QCOMPARE(boxes.errors, QStringList());
    if (error.isEmpty()) {
      QCOMPARE(w.Text("Edit_JD"), JDText(QDate(2024, 3, 15), 10, zone, w.locale));
    } else {
      for (const char* result : {"Edit_JD", "Edit_MJD", "Edit_KESTROVALUNDE"}) {
        QCOMPARE(w.Text(result), QString());
        QVERIFY2(w.Edit(result)->toolTip().contains(w.Text("Edit_timezone")),
                 qPrintable(w.Edit(result)->toolTip()));
      }
      QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = --:--:--"));
    }
    // Enter reports a text that is no zone, once; a second Enter does not.
    QTest::keyClick(w.Edit("Edit_timezone"), Qt::Key_Return);
    QTest::keyClick(w.Edit("Edit_timezone"), Qt::Key_Return);
    QCOMPARE(boxes.errors, error.isEmpty() ? QStringList() : QStringList{error});
  }

  // The zone box in the order a user meets it: "0", then "5", then "53". At
  // "53" the results of "5" go; the report comes when the user leaves the
  // box (Tab), and a zone typed then computes again.
  void zoneRefusedWhileTypedThenLeft() {
    RecordedBoxes boxes;
    Window w;
    QVERIFY(w.ShowActive());
    w.Paste("Edit_hour", "12");
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("0"));
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 12:00:00  2024.03.15"));
    w.Type("Edit_timezone", "5");
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("5"));
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), 5.0);
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 07:00:00  2024.03.15"));
    QTest::keyClicks(w.Edit("Edit_timezone"), "3");
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("53"));
    QCOMPARE(boxes.errors, QStringList());
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = --:--:--"));
    QCOMPARE(w.Text("Edit_JD"), QString());
    QVERIFY(controls::Label_UT(w.form)->toolTip().contains(QStringLiteral("'53'")));
    w.Edit("Edit_timezone")->setFocus();
    QTest::keyClick(w.Edit("Edit_timezone"), Qt::Key_Tab);
    QCOMPARE(boxes.errors, QStringList{ZoneError("53")});
    // The refused text stays; a zone typed over it computes.
    w.Type("Edit_timezone", "Asia/Tokyo");
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 03:00:00  2024.03.15"));
    QCOMPARE(w.Edit("Edit_JD")->toolTip().contains(QStringLiteral("53")), false);
    QCOMPARE(boxes.errors.size(), 1);
  }

  // A sign alone, or an empty box, left in the zone box converts nothing
  // until the next recomputation writes "0" into it.
  void loneSignOrEmptyZoneBecomesZero_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("byTimer");
    QTest::newRow("minus, Real Time tick") << "-" << true;
    QTest::newRow("plus, Real Time tick") << "+" << true;
    QTest::newRow("minus, Now") << "-" << false;
    QTest::newRow("empty, Now") << "" << false;
  }
  void loneSignOrEmptyZoneBecomesZero() {
    QFETCH(QString, typed);
    QFETCH(bool, byTimer);
    RecordedBoxes boxes;
    Window w;
    w.Paste("Edit_timezone", "3");
    w.Type("Edit_timezone", typed);
    QCOMPARE(w.Text("Edit_timezone"), typed);
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), 3.0);  // a lone sign or an empty box converts nothing
    if (byTimer) {
      w.Tick();
    } else {
      QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    }
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("0"));
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), 0.0);
    QCOMPARE(w.Text("Edit_JD"), QStringLiteral("2460384.91666667"));
    QCOMPARE(boxes.errors, QStringList());
  }

  // A sign alone in the zone box becomes the zone 0 with the next step that
  // changes the moment; a step that changes nothing leaves it alone.
  void loneSignAndSteps_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("zone");  // the zone box after the step
    QTest::addColumn<double>("offset");  // the zone the results are of
    QTest::addColumn<int>("recomputed");
    QTest::newRow("Up on December") << "Edit_month" << "12" << "UpDown_month" << true << "-"
                                    << 3.0 << 0;
    QTest::newRow("Down on the 1st") << "Edit_day" << "1" << "UpDown_day" << false << "-" << 3.0
                                     << 0;
    QTest::newRow("Up on minute 59") << "Edit_min" << "59" << "UpDown_min" << true << "-" << 3.0
                                     << 0;
    QTest::newRow("Up on minute 7") << "Edit_min" << "7" << "UpDown_min" << true << "0" << 0.0
                                    << 1;
    QTest::newRow("Down on March") << "Edit_month" << "3" << "UpDown_month" << false << "0"
                                   << 0.0 << 1;
  }
  void loneSignAndSteps() {
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, upDown);
    QFETCH(bool, up);
    QFETCH(QString, zone);
    QFETCH(double, offset);
    QFETCH(int, recomputed);
    RecordedBoxes boxes;
    Window w;
    w.Paste(box, start);
    w.Paste("Edit_timezone", "3");
    w.Type("Edit_timezone", "-");
    const auto before = w.form->Moment().RecomputeCount();
    controls::ClickArrow(w.UpDown(upDown), up);
    QCOMPARE(w.Text("Edit_timezone"), zone);
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), offset);
    QCOMPARE(w.form->Moment().RecomputeCount() - before, static_cast<std::uint64_t>(recomputed));
    QCOMPARE(boxes.errors, QStringList());
  }

  // An offset beyond a day either way is no zone on Earth: an input error
  // like any other bad zone, which changes nothing.
  void zonesBeyondADay_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("error");  // empty: accepted
    QTest::newRow("24 hours") << "24" << "";
    QTest::newRow("-24 hours") << "-24" << "";
    QTest::newRow("24.5 hours") << "24.5" << ZoneError("24.5");
    QTest::newRow("-24.5 hours") << "-24.5" << ZoneError("-24.5");
    QTest::newRow("1400 hours") << "1400" << ZoneError("1400");
    QTest::newRow("99999999999 hours") << "99999999999" << ZoneError("99999999999");
    QTest::newRow("1e300 hours") << "1" + QString(300, '0')
                                 << ZoneError("1" + QString(59, '0') + QString::fromUtf8("…"));
    QTest::newRow("beyond a double") << "1" + QString(309, '0')
                                     << Forms("1" + QString(59, '0') + QString::fromUtf8("…"));
  }
  void zonesBeyondADay() {
    QFETCH(QString, zone);
    QFETCH(QString, error);
    RecordedBoxes boxes;
    Window w;
    const auto before = w.form->Moment().RecomputeCount();
    w.Paste("Edit_timezone", zone);
    if (error.isEmpty()) {
      QCOMPARE(boxes.errors, QStringList());
      QCOMPARE(w.form->Moment().Moment().offset.Hours(), zone.toDouble());
      QCOMPARE(w.form->Moment().RecomputeCount() - before, 1u);
    } else {
      // Nothing computed, the results shown as not computed, the report at Enter.
      QCOMPARE(w.form->Moment().Moment().offset.Hours(), 0.0);
      QCOMPARE(w.form->Moment().RecomputeCount(), before);
      QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = --:--:--"));
      QCOMPARE(w.Text("Edit_JD"), QString());
      QCOMPARE(boxes.errors, QStringList());
      QTest::keyClick(w.Edit("Edit_timezone"), Qt::Key_Return);
      QCOMPARE(boxes.errors, QStringList{error});
    }
  }

  // ---- Errors in recomputations ----

  // A zone text that does not convert is reported once, when the user
  // presses Enter or leaves the box. Ticks and typing in the other boxes
  // then compute nothing and report nothing, and the results stay shown as
  // not computed, until the zone text changes; a new bad text is reported.
  void badZoneIsReportedOncePerInput() {
    RecordedBoxes boxes;
    Window w;
    w.Paste("Edit_timezone", "1.5.2");
    QTest::keyClick(w.Edit("Edit_timezone"), Qt::Key_Return);
    QCOMPARE(boxes.errors, QStringList{Forms("1.5.2")});
    const auto before = w.form->Moment().RecomputeCount();
    controls::CheckBox_Real_Time(w.form)->click();
    for (std::uint16_t second = 1; second <= 3; ++second) {
      w.clock.moment.second = second;
      w.Tick();
      QCOMPARE(w.Text("Edit_sec"), QString::number(second));  // the clock still shows
    }
    // Typed key by key while the zone is wrong: no box, no lost digit.
    w.Type("Edit_year", "023");
    QCOMPARE(w.Text("Edit_year"), QStringLiteral("23"));
    QCOMPARE(w.form->Moment().Moment().local.year, 23);
    QTest::keyClick(w.Edit("Edit_timezone"), Qt::Key_Return);
    QCOMPARE(boxes.errors, QStringList{Forms("1.5.2")});
    QCOMPARE(w.form->Moment().RecomputeCount(), before);
    QCOMPARE(w.Text("Edit_JD"), QString());
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = --:--:--"));

    w.Paste("Edit_timezone", "1.5.3");
    QTest::keyClick(w.Edit("Edit_timezone"), Qt::Key_Return);
    QCOMPARE(boxes.errors, (QStringList{Forms("1.5.2"), Forms("1.5.3")}));
    w.Paste("Edit_timezone", "2");
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), 2.0);
    QCOMPARE(w.form->Moment().RecomputeCount(), before + 1);
    QCOMPARE(boxes.errors.size(), 2);
    QVERIFY(!w.Text("Edit_JD").isEmpty());
    // Now gives the zone back to the system's (UTC here), over a refused text too.
    w.Paste("Edit_timezone", "1.5.4");
    QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("0"));
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), 0.0);
    QCOMPARE(boxes.errors.size(), 2);
  }

  // Ticks keep coming while an error report is open (its box runs the event
  // loop); none of them may open another report.
  void ticksOpenNoReportWhileOneIsOpen() {
    RecordedBoxes boxes;
    Window w;
    int open = 0;
    int mostOpen = 0;
    boxes.onError = [&](const QString&) {
      ++open;
      mostOpen = std::max(mostOpen, open);
      for (int tick = 0; tick < 5; ++tick) {
        w.clock.moment.second = static_cast<std::uint16_t>(w.clock.moment.second + 1);
        w.Tick();
      }
      --open;
    };
    w.Paste("Edit_timezone", "1.5.2");
    QTest::keyClick(w.Edit("Edit_timezone"), Qt::Key_Return);
    QCOMPARE(mostOpen, 1);
    QCOMPARE(boxes.errors, QStringList{Forms("1.5.2")});
    // The ticks inside still wrote the clock into the boxes.
    QCOMPARE(w.Text("Edit_sec"), QStringLiteral("5"));
  }

  // ---- Now and Real Time ----

  void nowTakesTheClock() {
    RecordedBoxes boxes;
    Window w;
    w.Paste("Edit_year", "1999");
    w.clock.moment = {2025, 12, 31, 23, 59, 58, 999};
    QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    CheckBoxes(w, {"2025", "12", "31", "23", "59", "58"});
    QCOMPARE(w.form->Moment().MSec(), 999);
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 23:59:58  2025.12.31"));
    QCOMPARE(boxes.errors, QStringList());
  }

  void realTimeFollowsTheCheckBox() {
    Window w;
    TForm1& f = *w.form;
    QVERIFY(!controls::Timer1(f)->isActive());
    // The clock shows at the click itself, not a second later.
    w.clock.moment.second = 7;
    controls::CheckBox_Real_Time(f)->click();
    QVERIFY(controls::Timer1(f)->isActive());
    QCOMPARE(controls::Timer1(f)->interval(), 1000);
    QCOMPARE(w.Text("Edit_sec"), QStringLiteral("7"));
    w.clock.moment.second = 8;
    QTRY_COMPARE(w.Text("Edit_sec"), QStringLiteral("8"));
    controls::CheckBox_Real_Time(f)->click();
    QVERIFY(!controls::Timer1(f)->isActive());
  }

  // ---- Long pastes ----

  // A long paste settles in one pass of the filters, gives one report at
  // most, and the report quotes only the start of a long text.
  void longPastes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");
    const QString storm = QStringLiteral("abc 12.5 -x,").repeated(417);  // 5004 characters
    const QString kept = QStringLiteral("12.5,").repeated(417);
    const QString quote = QStringLiteral("12.5,").repeated(12) + QString::fromUtf8("…");
    // In the zone box, a text that starts with a letter is a name: the
    // characters of names stay, and the whole is refused.
    const QString named = QStringLiteral("abc12.5-x,").repeated(417);
    const QString namedQuote = named.left(60) + QString::fromUtf8("…");
    QTest::newRow("zone, 5000 characters") << "Edit_timezone" << storm << named
                                           << Forms(namedQuote);
    QTest::newRow("year, 5000 characters") << "Edit_year" << storm << kept << IntegerError(quote);
    QTest::newRow("zone, 120 characters") << "Edit_timezone" << storm.left(120) << named.left(100)
                                          << Forms(namedQuote);
    QTest::newRow("year, a hundred inner signs")
        << "Edit_year" << "19" + QStringLiteral("-+").repeated(100) + "84" << "1984" << "";
    QTest::newRow("zone, a hundred inner signs")
        << "Edit_timezone" << "1" + QStringLiteral("-+").repeated(100) + "5" << "15" << "";
  }
  void longPastes() {
    QFETCH(QString, box);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    RecordedBoxes boxes;
    Window w;
    const auto before = w.form->Moment().RecomputeCount();
    w.Paste(box, pasted);
    QCOMPARE(w.Text(box), shown);
    QTest::keyClick(w.Edit(box), Qt::Key_Return);  // the zone box reports at Enter
    QCOMPARE(boxes.errors, error.isEmpty() ? QStringList() : QStringList{error});
    // The filtered text and the value's own rewrite compute nothing more: a
    // paste that converts computes once, a refused one not at all.
    QCOMPARE(w.form->Moment().RecomputeCount() - before, error.isEmpty() ? 1u : 0u);
  }

  // ---- The system's zone ----

  // The fake clock reads 2024-03-15 10:00:00 in each zone of the database.
  void zoneStartsAtTheSystemsOffset_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("offset");
    QTest::addColumn<QString>("label");
    QTest::newRow("Kolkata") << "Asia/Kolkata" << false << "5.5" << 5.5
                             << "UT = 04:30:00  2024.03.15";
    QTest::newRow("Kolkata, ','") << "Asia/Kolkata" << true << "5,5" << 5.5
                                  << "UT = 04:30:00  2024.03.15";
    QTest::newRow("Kathmandu") << "Asia/Kathmandu" << false << "5.75" << 5.75
                               << "UT = 04:15:00  2024.03.15";
    QTest::newRow("Berlin, winter time") << "Europe/Berlin" << false << "1" << 1.0
                                         << "UT = 09:00:00  2024.03.15";
    // Summer time from 2024-03-10 in Newfoundland: -2.5, not its winter -3.5.
    QTest::newRow("St. John's, summer time") << "America/St_Johns" << false << "-2.5" << -2.5
                                             << "UT = 12:30:00  2024.03.15";
    QTest::newRow("Kiritimati") << "Pacific/Kiritimati" << false << "14" << 14.0
                                << "UT = 20:00:00  2024.03.14";
    QTest::newRow("UTC") << "UTC" << false << "0" << 0.0 << "UT = 10:00:00  2024.03.15";
  }
  void zoneStartsAtTheSystemsOffset() {
    QFETCH(QString, zone);
    QFETCH(bool, comma);
    QFETCH(QString, shown);
    QFETCH(double, offset);
    QFETCH(QString, label);
    RecordedBoxes boxes;
    test_support::FakeClock clock;
    clock.SetZone(zone.toLatin1().constData());
    const platform::LocaleSettings locale = comma ? test_support::Comma24() : test_support::Dot24();
    TForm1 form(locale, clock);
    QCOMPARE(controls::Edit_timezone(form)->text(), shown);
    QCOMPARE(form.Moment().Moment().offset.Hours(), offset);
    QCOMPARE(controls::Label_UT(form)->text(), label);
    QVERIFY(form.Moment().FollowsSystemZone());
    QCOMPARE(boxes.errors, QStringList());
  }

  // Until a zone is typed, the zone is the system's with the offset of the
  // moment shown: across a change under Real Time, for a date of the other
  // season typed in, and for Now. Hand-worked: Berlin is UT+1 in winter and
  // UT+2 from 2026-03-29 01:00 UT to 2026-10-25 01:00 UT.
  void zoneFollowsTheSystemsRules() {
    RecordedBoxes boxes;
    Window w;
    w.clock.SetZone("Europe/Berlin");
    w.clock.moment = {2026, 3, 29, 1, 59, 56, 0};
    controls::CheckBox_Real_Time(w.form)->click();
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("1"));
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 00:59:56  2026.03.29"));
    // Nine seconds later the clock reads 03:00:05 summer time: 01:00:05 UT.
    w.clock.moment = {2026, 3, 29, 3, 0, 5, 0};
    w.Tick();
    QCOMPARE(w.Text("Edit_hour"), QStringLiteral("3"));
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("2"));
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), 2.0);
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 01:00:05  2026.03.29"));
    QCOMPARE(w.Text("Edit_JD"), JDText(QDate(2026, 3, 29), 3 + 5 / 3600.0, 2, w.locale));
    controls::CheckBox_Real_Time(w.form)->click();

    // A summer date typed in winter, and back.
    w.clock.moment = {2026, 1, 15, 12, 0, 0, 0};
    QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("1"));
    w.Paste("Edit_month", "7");
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("2"));
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 10:00:00  2026.07.15"));
    QCOMPARE(w.Text("Edit_JD"), JDText(QDate(2026, 7, 15), 12, 2, w.locale));
    w.Paste("Edit_month", "12");
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("1"));
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 11:00:00  2026.12.15"));
    QCOMPARE(boxes.errors, QStringList());
  }

  // Real Time with a typed zone: each tick shows the clock's instant as the
  // local time in that zone, in every form a zone is written. The clock is
  // in New York at 03:20:09 EST on 2026-12-18: 08:20:09 UT.
  void realTimeShowsTheClocksInstantInATypedZone_data() {
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QStringList>("local");  // year, month, day, hour, minute, second
    QTest::addColumn<double>("offset");
    const auto at = [](const char* day, const char* hour, const char* minute) {
      return QStringList{"2026", "12", day, hour, minute, "9"};
    };
    QTest::newRow("Asia/Tokyo") << "Asia/Tokyo" << at("18", "17", "20") << 9.0;
    QTest::newRow("Etc/UTC") << "Etc/UTC" << at("18", "8", "20") << 0.0;
    QTest::newRow("UTC") << "UTC" << at("18", "8", "20") << 0.0;
    QTest::newRow("Z") << "Z" << at("18", "8", "20") << 0.0;
    QTest::newRow("9") << "9" << at("18", "17", "20") << 9.0;
    QTest::newRow("-3.5") << "-3.5" << at("18", "4", "50") << -3.5;
    QTest::newRow("+05:30") << "+05:30" << at("18", "13", "50") << 5.5;
    QTest::newRow("UTC+1") << "UTC+1" << at("18", "9", "20") << 1.0;
    QTest::newRow("-10") << "-10" << at("17", "22", "20") << -10.0;
    QTest::newRow("Pacific/Kiritimati") << "Pacific/Kiritimati" << at("18", "22", "20") << 14.0;
  }
  void realTimeShowsTheClocksInstantInATypedZone() {
    QFETCH(QString, zone);
    QFETCH(QStringList, local);
    QFETCH(double, offset);
    RecordedBoxes boxes;
    Window w;
    w.clock.SetZone("America/New_York");
    w.clock.moment = {2026, 12, 18, 3, 20, 9, 0};
    w.Type("Edit_timezone", zone);
    controls::CheckBox_Real_Time(w.form)->click();  // ticks at once
    CheckBoxes(w, local);
    QCOMPARE(w.Text("Edit_timezone"), zone);
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), offset);
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 08:20:09  2026.12.18"));
    // 8:20:09 UT is JD 2461392.5 + 30009 s.
    QCOMPARE(w.Text("Edit_JD"), JDText(QDate(2026, 12, 18), 8 + 20 / 60.0 + 9 / 3600.0, 0,
                                       w.locale));
    // A second later, the next tick.
    w.clock.moment.second = 10;
    w.Tick();
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 08:20:10  2026.12.18"));
    QCOMPARE(w.Text("Edit_sec"), QStringLiteral("10"));
    controls::CheckBox_Real_Time(w.form)->click();
    QCOMPARE(boxes.errors, QStringList());
  }

  // Ticks across the autumn change of a typed zone, the clock in another:
  // Berlin's clocks go back from 03:00 CEST to 02:00 CET at 01:00 UT on
  // 2026-10-25, when New York reads 21:00 EDT the evening before. Each tick
  // shows the offset in force, and 02:xx twice.
  void realTimeFollowsATypedZonesChange() {
    RecordedBoxes boxes;
    Window w;
    w.clock.SetZone("America/New_York");
    w.clock.moment = {2026, 10, 24, 20, 59, 59, 0};
    w.Type("Edit_timezone", "Europe/Berlin");
    controls::CheckBox_Real_Time(w.form)->click();
    CheckBoxes(w, {"2026", "10", "25", "2", "59", "59"});
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), 2.0);
    // The label's mark says the local time happens twice.
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 00:59:59  2026.10.25  *"));
    w.clock.moment = {2026, 10, 24, 21, 0, 0, 0};
    w.Tick();
    CheckBoxes(w, {"2026", "10", "25", "2", "0", "0"});
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), 1.0);
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 01:00:00  2026.10.25  *"));
    QVERIFY(w.form->Moment().ZoneNote().contains(QStringLiteral("second time")));
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("Europe/Berlin"));
    controls::CheckBox_Real_Time(w.form)->click();
    QCOMPARE(boxes.errors, QStringList());
  }

  // A typed zone holds for every date; Now, or an emptied zone box, gives the
  // zone back to the system's rules.
  void typedZoneHoldsUntilGivenBack() {
    RecordedBoxes boxes;
    Window w;
    w.clock.SetZone("Europe/Berlin");
    w.clock.moment = {2026, 7, 15, 12, 0, 0, 0};
    QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    w.Type("Edit_timezone", "1");
    QVERIFY(!w.form->Moment().FollowsSystemZone());
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 11:00:00  2026.07.15"));
    w.Paste("Edit_month", "1");
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 11:00:00  2026.01.15"));
    // A tick shows the clock's instant (12:00 summer time in Berlin, 10:00
    // UT) at the typed zone: 11:00 there.
    w.Tick();
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("1"));
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), 1.0);
    QCOMPARE(w.Text("Edit_hour"), QStringLiteral("11"));
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 10:00:00  2026.07.15"));

    QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    QVERIFY(w.form->Moment().FollowsSystemZone());
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("2"));
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 10:00:00  2026.07.15"));

    w.Type("Edit_timezone", "-3");
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 15:00:00  2026.07.15"));
    w.Type("Edit_timezone", "");  // emptied: the next computation is the system's
    QCOMPARE(w.Text("Edit_timezone"), QString());
    w.Paste("Edit_hour", "13");
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("2"));
    QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 11:00:00  2026.07.15"));
    QCOMPARE(boxes.errors, QStringList());
  }

  // A local time the clocks skip or pass twice is read with the offset before
  // the change, shown in the zone box, and marked "*" after the UT, its
  // tooltip saying how it was read. The clock's own reading of the second
  // pass keeps the clock's offset.
  void localTimesInAChange_data() {
    QTest::addColumn<QStringList>("moment");  // year, month, day, hour, minute
    QTest::addColumn<int>("clockOffset");     // 0: typed in, not read from the clock
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("note");
    QTest::newRow("skipped") << QStringList{"2026", "3", "29", "2", "30"} << 0 << "1"
                             << "UT = 01:30:00  2026.03.29  *"
                             << "02:30:00 on 2026-03-29 does not exist in Europe/Berlin";
    QTest::newRow("twice, typed") << QStringList{"2026", "10", "25", "2", "30"} << 0 << "2"
                                  << "UT = 00:30:00  2026.10.25  *"
                                  << "02:30:00 on 2026-10-25 happens twice in Europe/Berlin";
    QTest::newRow("twice, clock's second pass")
        << QStringList{"2026", "10", "25", "2", "30"} << 3600 << "1"
        << "UT = 01:30:00  2026.10.25  *" << "the clock is at the second time, UT+01:00";
    QTest::newRow("just before the gap") << QStringList{"2026", "3", "29", "1", "59"} << 0 << "1"
                                         << "UT = 00:59:00  2026.03.29" << "";
    QTest::newRow("just after the repeated hour")
        << QStringList{"2026", "10", "25", "3", "0"} << 0 << "1"
        << "UT = 02:00:00  2026.10.25" << "";
  }
  void localTimesInAChange() {
    QFETCH(QStringList, moment);
    QFETCH(int, clockOffset);
    QFETCH(QString, zone);
    QFETCH(QString, label);
    QFETCH(QString, note);
    RecordedBoxes boxes;
    Window w;
    w.clock.SetZone("Europe/Berlin");
    if (clockOffset != 0) {
      w.clock.moment = {static_cast<std::uint16_t>(moment[0].toInt()),
                        static_cast<std::uint16_t>(moment[1].toInt()),
                        static_cast<std::uint16_t>(moment[2].toInt()),
                        static_cast<std::uint16_t>(moment[3].toInt()),
                        static_cast<std::uint16_t>(moment[4].toInt()), 0, 0};
      w.clock.offsetSeconds = clockOffset;
      QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    } else {
      w.Paste("Edit_day", "1");
      w.Paste("Edit_year", moment[0]);
      w.Paste("Edit_month", moment[1]);
      w.Paste("Edit_day", moment[2]);
      w.Paste("Edit_hour", moment[3]);
      w.Paste("Edit_min", moment[4]);
      w.Paste("Edit_sec", "0");
    }
    QCOMPARE(w.Text("Edit_timezone"), zone);
    QCOMPARE(controls::Label_UT(w.form)->text(), label);
    const QString tip = controls::Label_UT(w.form)->toolTip();
    QCOMPARE(controls::Label_UT(w.form)->accessibleDescription(), tip);
    if (note.isEmpty()) {
      QVERIFY2(!tip.contains(u'\n'), qPrintable(tip));
    } else {
      QVERIFY2(tip.contains(note), qPrintable(tip));
    }
    QCOMPARE(boxes.errors, QStringList());
  }

  // While the zone follows the system, each row of the table has its own
  // day's offset: a year at 12:00 on the clock crosses both changes. Each row
  // equals the row of a table built in the fixed zone of that season.
  void tableRowsTakeTheirDaysOffset() {
    RecordedBoxes boxes;
    Window w;
    w.clock.SetZone("Europe/Berlin");
    w.clock.moment = {2026, 1, 1, 12, 0, 0, 0};
    QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    const auto table = [&w] {
      w.Paste("Edit_days_generate", "365");
      QTest::mouseClick(controls::Button1(w.form), Qt::LeftButton);
      controls::TableDone(w.form);
      return controls::TableLines(w.form);
    };
    const std::vector<std::string> followed = table();
    w.Type("Edit_timezone", "1");
    const std::vector<std::string> winter = table();
    w.Type("Edit_timezone", "2");
    const std::vector<std::string> summer = table();
    QCOMPARE(followed.size(), std::size_t{366});
    // Rows 1.. are 2026-01-01..; summer time from day 88 (29 March) to day
    // 297 (24 October); 25 October at noon is winter time again.
    for (std::size_t day = 1; day <= 365; ++day) {
      const bool isSummer = day >= 88 && day <= 297;
      QCOMPARE(followed[day], isSummer ? summer[day] : winter[day]);
    }
    QVERIFY(winter[100] != summer[100]);  // the offset shows in the rows
    QCOMPARE(boxes.errors, QStringList());
  }

  // The zone box takes every form --zone takes, typed key by key: names with
  // their rules for the moment shown, UTC with an offset, Z, the database's
  // abbreviated names. The UT is worked by hand for 2026-07-15 12:00 local
  // (Berlin and CET in summer time, UT+2; EST is UT-5 all year).
  void zoneBoxTakesEveryForm_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("ut");
    QTest::newRow("Europe/Berlin") << "Europe/Berlin" << "10:00:00  2026.07.15";
    QTest::newRow("America/St_Johns") << "America/St_Johns" << "14:30:00  2026.07.15";
    QTest::newRow("Etc/GMT-3") << "Etc/GMT-3" << "09:00:00  2026.07.15";
    QTest::newRow("UTC+1") << "UTC+1" << "11:00:00  2026.07.15";
    QTest::newRow("GMT-3") << "GMT-3" << "15:00:00  2026.07.15";
    QTest::newRow("UTC+5:30") << "UTC+5:30" << "06:30:00  2026.07.15";
    QTest::newRow("Z") << "Z" << "12:00:00  2026.07.15";
    QTest::newRow("EST") << "EST" << "17:00:00  2026.07.15";
    QTest::newRow("CET") << "CET" << "10:00:00  2026.07.15";
  }
  void zoneBoxTakesEveryForm() {
    QFETCH(QString, typed);
    QFETCH(QString, ut);
    RecordedBoxes boxes;
    Window w;
    w.clock.moment = {2026, 7, 15, 12, 0, 0, 0};
    QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    w.Type("Edit_timezone", typed);
    QCOMPARE(w.Text("Edit_timezone"), typed);
    QCOMPARE(controls::Label_UT(w.form)->text(), "UT = " + ut);
    QCOMPARE(boxes.errors, QStringList());
    // A date typed after it is read in the same zone: winter in Berlin.
    if (typed == u"Europe/Berlin") {
      w.Type("Edit_month", "1");
      QCOMPARE(controls::Label_UT(w.form)->text(), QStringLiteral("UT = 11:00:00  2026.01.15"));
    }
  }

  // A name on its way raises no box and computes nothing; Generate refuses
  // it with the forms the box takes; a refused offset names the same forms
  // when the user is done with it (Enter).
  void zoneBoxRefusals() {
    RecordedBoxes boxes;
    Window w;
    w.clock.moment = {2026, 7, 15, 12, 0, 0, 0};
    QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    w.Type("Edit_timezone", "Europe/Berl");
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("Europe/Berl"));
    QCOMPARE(boxes.errors, QStringList());
    QTest::mouseClick(controls::Button1(w.form), Qt::LeftButton);
    QCOMPARE(boxes.errors, QStringList{Forms("Europe/Berl").replace(
                               QStringLiteral("not a valid"), QStringLiteral("not a known"))});
    boxes.errors.clear();
    w.Type("Edit_timezone", "5:60");
    QCOMPARE(boxes.errors, QStringList());
    QTest::keyClick(w.Edit("Edit_timezone"), Qt::Key_Return);
    QCOMPARE(boxes.errors, QStringList{Forms("5:60")});
    // Emptied, the box gives the zone back to the system's rules.
    w.Type("Edit_timezone", "");
    QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    QCOMPARE(w.Text("Edit_timezone"), QStringLiteral("0"));
  }

  // A zone with rules, named in the box or followed from the system, gives
  // each row of a table longer than a batch (1,000 rows) its own day's
  // offset. Summer time in the EU runs from the last Sunday of March to the
  // last Sunday of October (01:00 UT), so at noon a row is in summer time
  // from the first of those Sundays up to the day before the second.
  void tableRowsOfANamedZone_data() {
    QTest::addColumn<bool>("named");
    QTest::newRow("named in the box") << true;
    QTest::newRow("the system's zone") << false;
  }
  void tableRowsOfANamedZone() {
    QFETCH(bool, named);
    using namespace std::chrono;
    RecordedBoxes boxes;
    Window w;
    w.clock.SetZone(named ? "UTC" : "Europe/Berlin");
    w.clock.moment = {2024, 1, 1, 12, 0, 0, 0};
    QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    if (named) w.Type("Edit_timezone", "Europe/Berlin");
    constexpr int kDays = 1500;
    const auto table = [&w] {
      w.Paste("Edit_days_generate", QString::number(kDays));
      QTest::mouseClick(controls::Button1(w.form), Qt::LeftButton);
      controls::TableDone(w.form);
      return controls::TableLines(w.form);
    };
    const std::vector<std::string> ruled = table();
    w.Type("Edit_timezone", "1");
    const std::vector<std::string> winter = table();
    w.Type("Edit_timezone", "2");
    const std::vector<std::string> summer = table();
    QCOMPARE(ruled.size(), std::size_t{kDays + 1});
    int summerRows = 0;
    for (int row = 1; row <= kDays; ++row) {
      const year_month_day date{sys_days(2024y / January / 1) + days(row - 1)};
      const auto lastSunday = [&](month m) {
        return sys_days(year_month_weekday_last(date.year(), m, weekday_last(Sunday)));
      };
      const bool isSummer =
          sys_days(date) >= lastSunday(March) && sys_days(date) < lastSunday(October);
      summerRows += isSummer;
      QCOMPARE(ruled[row], isSummer ? summer[row] : winter[row]);
    }
    QVERIFY(summerRows > 600);  // four summers are in the table
    QCOMPARE(boxes.errors, QStringList());
  }

  // ---- Texts the results do not use ----

  // While a box holds a text that was refused (or one on its way to a zone),
  // Generate reports that error and builds nothing: the table that was
  // there stays. (A zone box left for the Generate button reports its text
  // as the user leaves it; a click that reaches Generate reports it again.)
  void generateRefusesTextsNotInUse_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("errors");  // those of the entry, then Generate's
    QTest::newRow("zone beyond a day") << "Edit_timezone" << "53" << QStringList{ZoneError("53")};
    QTest::newRow("zone that does not convert") << "Edit_timezone" << "1.5.2"
                                                << QStringList{Forms("1.5.2")};
    QTest::newRow("zone on its way, 5:") << "Edit_timezone" << "5:" << QStringList{Forms("5:")};
    QTest::newRow("zone on its way, +05:3") << "Edit_timezone" << "+05:3"
                                            << QStringList{Forms("+05:3")};
    QTest::newRow("lone minus in the zone") << "Edit_timezone" << "-" << QStringList{Forms("-")};
    QTest::newRow("lone minus in the year") << "Edit_year" << "-"
                                            << QStringList{IntegerError("-")};
    QTest::newRow("empty month") << "Edit_month" << "" << QStringList{IntegerError("")};
    QTest::newRow("empty second") << "Edit_sec" << "" << QStringList{IntegerError("")};
  }
  void generateRefusesTextsNotInUse() {
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QStringList, errors);
    RecordedBoxes boxes;
    Window w;
    w.Paste("Edit_timezone", "5");
    w.Paste("Edit_days_generate", "2");
    QTest::mouseClick(controls::Button1(w.form), Qt::LeftButton);
    QVERIFY(controls::TableDone(w.form));
    const std::vector<std::string> before = controls::TableLines(w.form);
    QCOMPARE(before.size(), std::size_t{3});
    w.Paste(box, text);
    QCOMPARE(w.Text(box), text);
    QCOMPARE(w.form->Moment().Moment().offset.Hours(), 5.0);  // the moment keeps zone 5
    QTest::mouseClick(controls::Button1(w.form), Qt::LeftButton);
    QCOMPARE(boxes.errors, errors);
    QVERIFY(controls::TableDone(w.form));
    QCOMPARE(controls::TableLines(w.form), before);
  }

  // The zone box takes h:mm and ±hh:mm; ':' is typed and pasted there only.
  // Texts on their way to a zone give no report and compute nothing; a text
  // that is no zone is reported at Enter.
  void zoneInHoursAndMinutes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");  // of the box's variable
    QTest::addColumn<QString>("error");
    QTest::newRow("5:30 typed") << "Edit_timezone" << "type" << "5:30" << "5:30" << 5.5 << "";
    QTest::newRow("+05:30 pasted") << "Edit_timezone" << "paste" << "+05:30" << "+05:30" << 5.5
                                   << "";
    QTest::newRow("-03:30 typed") << "Edit_timezone" << "type" << "-03:30" << "-03:30" << -3.5
                                  << "";
    QTest::newRow("5:45 pasted") << "Edit_timezone" << "paste" << "5:45" << "5:45" << 5.75 << "";
    // Typed key by key, "5" and "+05" were zones on the way.
    QTest::newRow("5: typed") << "Edit_timezone" << "type" << "5:" << "5:" << 5.0 << "";
    QTest::newRow("+05:3 typed") << "Edit_timezone" << "type" << "+05:3" << "+05:3" << 5.0 << "";
    QTest::newRow("+05:3 pasted") << "Edit_timezone" << "paste" << "+05:3" << "+05:3" << 3.0
                                  << "";
    QTest::newRow("+ typed") << "Edit_timezone" << "type" << "+" << "+" << 3.0 << "";
    QTest::newRow("third colon typed") << "Edit_timezone" << "type" << "5:30:00:" << "5:30:00"
                                       << 5.5 << "";
    QTest::newRow("minutes of 60") << "Edit_timezone" << "paste" << "5:60" << "5:60" << 3.0
                                   << Forms("5:60");
    QTest::newRow("24:30 beyond a day") << "Edit_timezone" << "paste" << "24:30" << "24:30" << 3.0
                                        << ZoneError("24:30");
    QTest::newRow("colon typed in the year") << "Edit_year" << "type" << "20:26" << "2026"
                                             << 2026.0 << "";
    QTest::newRow("colon pasted in the year") << "Edit_year" << "paste" << "20:26" << "2026"
                                              << 2026.0 << "";
    QTest::newRow("colon pasted in the hour") << "Edit_hour" << "paste" << "1:2" << "12" << 12.0
                                              << "";
  }
  void zoneInHoursAndMinutes() {
    QFETCH(QString, box);
    QFETCH(QString, how);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QFETCH(QString, error);
    RecordedBoxes boxes;
    Window w;
    w.Paste("Edit_timezone", "3");
    if (how == "type") {
      w.Type(box, text);
    } else {
      w.Paste(box, text);
    }
    QCOMPARE(w.Text(box), shown);
    QCOMPARE(Variable(*w.form, box), value);
    const bool complete = !shown.endsWith(u':') && shown != u"+" && !shown.endsWith(u"05:3");
    if (box == "Edit_timezone" && error.isEmpty() && complete) {
      QCOMPARE(w.Text("Edit_JD"), JDText(QDate(2024, 3, 15), 10, value, w.locale));
    }
    if (box == "Edit_timezone" && (!complete || !error.isEmpty())) {
      QCOMPARE(w.Text("Edit_JD"), QString());  // not computed while no zone is shown
    }
    QCOMPARE(boxes.errors, QStringList());
    if (box == "Edit_timezone" && complete) QTest::keyClick(w.Edit(box), Qt::Key_Return);
    QCOMPARE(boxes.errors, error.isEmpty() ? QStringList() : QStringList{error});
  }

  // The same through the system's own clock, in the zone the test's
  // environment names.
  void zoneFromTheSystemClock() {
    const QByteArray saved = qgetenv("TZ");
    qputenv("TZ", "Asia/Kolkata");
    tzset();
    {
      RecordedBoxes boxes;
      const platform::SystemClock clock;
      TForm1 form(test_support::Dot24(), clock);
      QCOMPARE(controls::Edit_timezone(form)->text(), QStringLiteral("5.5"));
      QCOMPARE(form.Moment().Moment().offset.Hours(), 5.5);
      QCOMPARE(boxes.errors, QStringList());
    }
    if (saved.isNull()) {
      qunsetenv("TZ");
    } else {
      qputenv("TZ", saved);
    }
    tzset();
  }

  // ---- The day the user entered ----

  // The day limit follows the calendar the entry is read in: Julian before
  // 1582-10-15 (every fourth year leap), Gregorian from then on.
  void dayLimitFollowsTheEntrysCalendar_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("label");
    QTest::newRow("1500, Julian leap") << "1500" << "29" << "UT = 10:00:00  1500.02.29";
    QTest::newRow("1300, Julian leap") << "1300" << "29" << "UT = 10:00:00  1300.02.29";
    QTest::newRow("1582, not leap") << "1582" << "28" << "UT = 10:00:00  1582.02.28";
    QTest::newRow("1600, Gregorian leap") << "1600" << "29" << "UT = 10:00:00  1600.02.29";
    QTest::newRow("1700, not Gregorian leap") << "1700" << "28" << "UT = 10:00:00  1700.02.28";
    QTest::newRow("-44, Julian leap") << "-44" << "29" << "UT = 10:00:00  -44.02.29";
    QTest::newRow("-45, not leap") << "-45" << "28" << "UT = 10:00:00  -45.02.28";
  }
  void dayLimitFollowsTheEntrysCalendar() {
    QFETCH(QString, year);
    QFETCH(QString, day);
    QFETCH(QString, label);
    RecordedBoxes boxes;
    Window w;
    w.Enter(year, "2", "29", "10", "0", "0", "0");
    QCOMPARE(w.Text("Edit_day"), day);
    QCOMPARE(w.form->Moment().Moment().local.day, day.toInt());
    QCOMPARE(controls::Label_UT(w.form)->text(), label);
    QCOMPARE(boxes.errors, QStringList());
  }

  // The day entered is the user's intent: a shorter month limits the day
  // computed and shown, and the entered day comes back with a longer month.
  void enteredDayComesBack_data() {
    QTest::addColumn<QString>("start");   // year-month-day pasted first
    QTest::addColumn<QStringList>("typed");  // box=text, typed key by key in turn
    QTest::addColumn<QStringList>("days");   // the day box after each
    QTest::newRow("29 February, year typed 2000")
        << "2024-2-29" << QStringList{"Edit_year=2000"} << QStringList{"29"};
    QTest::newRow("29 February, year typed 2023, then 2024")
        << "2024-2-29" << QStringList{"Edit_year=2023", "Edit_year=2024"}
        << QStringList{"28", "29"};
    QTest::newRow("31 March, April, then May")
        << "2024-3-31" << QStringList{"Edit_month=4", "Edit_month=5"} << QStringList{"30", "31"};
    QTest::newRow("31 March, February, then hour, then March")
        << "2023-3-31" << QStringList{"Edit_month=2", "Edit_hour=7", "Edit_month=3"}
        << QStringList{"28", "28", "31"};
    QTest::newRow("a new day replaces the intent")
        << "2024-3-31" << QStringList{"Edit_month=4", "Edit_day=30", "Edit_month=5"}
        << QStringList{"30", "30", "30"};
  }
  void enteredDayComesBack() {
    QFETCH(QString, start);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, days);
    RecordedBoxes boxes;
    Window w;
    const QStringList date = start.split('-');
    w.Enter(date[0], date[1], date[2], "10", "0", "0", "0");
    QCOMPARE(w.Text("Edit_day"), date[2]);
    for (qsizetype i = 0; i < typed.size(); ++i) {
      const QStringList entry = typed[i].split('=');
      w.Type(entry[0], entry[1]);
      QCOMPARE(w.Text("Edit_day"), days[i]);
      QCOMPARE(w.form->Moment().Moment().local.day, days[i].toInt());
    }
    QCOMPARE(boxes.errors, QStringList());
  }

  // ---- One change, one computation ----

  // Each user change checks and computes the moment once and tells the
  // window once; the window's own writes of the boxes are no entries, so the
  // only box changes are the user's own. The clock reads 2024-03-15
  // 10:00:00.250 in UTC when the window opens.
  void eachChangeComputesOnce_data() {
    QTest::addColumn<QStringList>("before");  // box=text pasted first, not counted
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("edits");  // box changes the user made
    QTest::addColumn<QString>("ut");
    QTest::addColumn<QString>("zone");  // the zone box after it
    const QStringList none;
    QTest::newRow("a digit typed") << none << "type Edit_sec 5" << 1
                                   << "UT = 10:00:05  2024.03.15" << "0";
    QTest::newRow("a digit typed past the hours") << none << "type Edit_hour 1" << 1
                                                   << "UT = 23:00:00  2024.03.15" << "0";
    QTest::newRow("Up on the minute") << none << "up UpDown_min" << 0
                                      << "UT = 10:01:00  2024.03.15" << "0";
    QTest::newRow("Down on the day") << none << "down UpDown_day" << 0
                                     << "UT = 10:00:00  2024.03.14" << "0";
    QTest::newRow("Now, a day later in Berlin") << QStringList{"Edit_timezone=3"} << "now" << 0
                                                << "UT = 10:30:00  2024.03.16" << "1";
    QTest::newRow("a tick of Real Time") << none << "tick" << 0 << "UT = 11:30:00  2024.03.16"
                                         << "0";
    // The clock's instant, shown at the typed zone: 09:30 there.
    QTest::newRow("a tick with a typed zone") << QStringList{"Edit_timezone=-2"} << "tick" << 0
                                              << "UT = 11:30:00  2024.03.16" << "-2";
    QTest::newRow("a zone in hours and minutes") << none << "paste Edit_timezone 5:30" << 1
                                                 << "UT = 04:30:00  2024.03.15" << "5:30";
    QTest::newRow("a zone's name") << none << "paste Edit_timezone Asia/Kathmandu" << 1
                                   << "UT = 04:15:00  2024.03.15" << "Asia/Kathmandu";
    QTest::newRow("a lone sign, then an hour") << QStringList{"Edit_timezone=-"}
                                               << "paste Edit_hour 7" << 1
                                               << "UT = 07:00:00  2024.03.15" << "0";
    QTest::newRow("April limits the 31st") << QStringList{"Edit_day=31"} << "paste Edit_month 4"
                                           << 1 << "UT = 10:00:00  2024.04.30" << "0";
    QTest::newRow("May gives it back") << QStringList{"Edit_day=31", "Edit_month=4"}
                                       << "up UpDown_month" << 0 << "UT = 10:00:00  2024.05.31"
                                       << "0";
  }
  void eachChangeComputesOnce() {
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    QFETCH(int, edits);
    QFETCH(QString, ut);
    QFETCH(QString, zone);
    RecordedBoxes boxes;
    Window w;
    for (const QString& entry : before) {
      const qsizetype equals = entry.indexOf('=');
      w.Paste(entry.left(equals), entry.mid(equals + 1));
    }
    // The clock has moved on when Now or Real Time reads it.
    w.clock.SetZone(action == "now" ? "Europe/Berlin" : "UTC");
    w.clock.moment = {2024, 3, 16, 11, 30, 0, 0};

    int changed = 0;
    QObject::connect(&w.form->Moment(), &ui::MomentModel::changed, [&changed] { ++changed; });
    int edited = 0;
    for (const char* name : {"Edit_year", "Edit_month", "Edit_day", "Edit_hour", "Edit_min",
                             "Edit_sec", "Edit_timezone"}) {
      QObject::connect(w.Edit(name), &QLineEdit::textChanged, [&edited] { ++edited; });
    }
    const auto computed = w.form->Moment().RecomputeCount();

    const QStringList words = action.split(' ');
    if (words[0] == "type") {
      QLineEdit* edit = w.Edit(words[1]);
      edit->end(false);
      QTest::keyClicks(edit, words[2]);
    } else if (words[0] == "paste") {
      w.Paste(words[1], words[2]);
    } else if (words[0] == "up" || words[0] == "down") {
      controls::ClickArrow(w.UpDown(words[1]), words[0] == "up");
    } else if (words[0] == "now") {
      QTest::mouseClick(controls::Button_Now(w.form), Qt::LeftButton);
    } else {
      w.Tick();
    }

    QCOMPARE(w.form->Moment().RecomputeCount() - computed, 1u);
    QCOMPARE(changed, 1);
    QCOMPARE(edited, edits);
    QCOMPARE(controls::Label_UT(w.form)->text(), ut);
    QCOMPARE(w.Text("Edit_timezone"), zone);
    // Every box shows the value the results are of.
    const evaluation::LocalTime m = w.form->Moment().Moment().local;
    CheckBoxes(w, {QString::number(m.year), QString::number(m.month), QString::number(m.day),
                   QString::number(m.hour), QString::number(m.minute),
                   QString::number(m.second)});
    QCOMPARE(boxes.errors, QStringList());
  }

  // ---- The ten days the 1582 reform skipped ----

  void daysTheReformSkippedAreMarked_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<bool>("marked");
    QTest::newRow("last Julian day") << "1582-10-4" << false;
    QTest::newRow("first skipped day") << "1582-10-5" << true;
    QTest::newRow("a skipped day") << "1582-10-10" << true;
    QTest::newRow("last skipped day") << "1582-10-14" << true;
    QTest::newRow("first Gregorian day") << "1582-10-15" << false;
    QTest::newRow("a month before") << "1582-9-10" << false;
    QTest::newRow("a year after") << "1583-10-10" << false;
  }
  // The results keep the core's arithmetic; the day box is drawn in the
  // warning colours and its tooltip says why.
  void daysTheReformSkippedAreMarked() {
    QFETCH(QString, date);
    QFETCH(bool, marked);
    RecordedBoxes boxes;
    Window w;
    const QLineEdit* day = w.Edit("Edit_day");
    const QString plainHint = day->toolTip();
    const QColor plainBase = w.Edit("Edit_month")->palette().color(QPalette::Base);
    const QStringList ymd = date.split('-');
    w.Enter(ymd[0], ymd[1], ymd[2], "0", "0", "0", "0");
    QCOMPARE(w.Text("Edit_day"), ymd[2]);
    QCOMPARE(day->toolTip().contains("never existed"), marked);
    QCOMPARE(day->toolTip().contains("reform"), marked);
    QCOMPARE(day->palette().color(QPalette::Base) != plainBase, marked);
    QCOMPARE(boxes.errors, QStringList());
    // Another date, and the mark goes.
    w.Paste("Edit_month", "11");
    QCOMPARE(day->toolTip(), plainHint);
    QCOMPARE(day->palette().color(QPalette::Base), plainBase);
  }

  // Stepping the day from 4 October into the gap, and on out of it: the mark
  // comes with the first skipped day and goes with 15 October; the Julian Day
  // of 1582-10-14 is that of 1582-10-04 (JD 2299159.5), as the core reads it.
  void steppingThroughTheReformMarksTheGap() {
    RecordedBoxes boxes;
    Window w;
    w.Enter("1582", "10", "4", "0", "0", "0", "0");
    const QLineEdit* day = w.Edit("Edit_day");
    const QColor plainBase = day->palette().color(QPalette::Base);
    for (int d = 5; d <= 15; ++d) {
      w.UpDown("UpDown_day")->stepUp();
      QCOMPARE(w.Text("Edit_day"), QString::number(d));
      QCOMPARE(day->palette().color(QPalette::Base) != plainBase, d <= 14);
    }
    w.UpDown("UpDown_day")->stepDown();
    QCOMPARE(w.Text("Edit_JD"), QStringLiteral("2299159.5"));
    QVERIFY(day->toolTip().contains("never existed"));
    QCOMPARE(boxes.errors, QStringList());
  }

  // ---- Years beyond the method ----

  void equationOfTimeMarkedBeyondTheMethodsYears_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("marked");
    QTest::newRow("2024") << "2024" << false;
    QTest::newRow("-2000") << "-2000" << false;
    QTest::newRow("6000") << "6000" << false;
    QTest::newRow("-2001") << "-2001" << true;
    QTest::newRow("6001") << "6001" << true;
    QTest::newRow("32767") << "32767" << true;
    QTest::newRow("-32768") << "-32768" << true;
  }
  void equationOfTimeMarkedBeyondTheMethodsYears() {
    QFETCH(QString, year);
    QFETCH(bool, marked);
    RecordedBoxes boxes;
    Window w;
    const QLineEdit* eot = w.Edit("Edit_KESTROVALUNDE");
    const QColor plainBase = w.Edit("Edit_JD")->palette().color(QPalette::Base);
    w.Paste("Edit_year", year);
    QVERIFY(eot->text().contains(" = "));  // the value is still shown
    QCOMPARE(eot->toolTip().contains("outside the method's range"), marked);
    QCOMPARE(eot->palette().color(QPalette::Base) != plainBase, marked);
    // Back in range, the mark goes.
    w.Paste("Edit_year", "2024");
    QCOMPARE(eot->toolTip(),
             QStringLiteral("Equation of time: apparent minus mean solar time, in minutes and "
                            "seconds; positive when the sundial is ahead of the clock"));
    QCOMPARE(eot->palette().color(QPalette::Base), plainBase);
  }

  // ---- Typing over a selection ----

  // What is typed over a selection replaces it, signs included, whatever the
  // old value held: the filters judge a key against the text it joins, not
  // against the selected text it replaces. Each way a user selects: Ctrl+A,
  // Shift+Home from the end, a mouse drag from the end to the start, and
  // Shift+End after the first character (which leaves a sign before the
  // selection, so a second one stays out).
  void typingOverASelection_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("wholeText");  // false: all but the first character
    const struct {
      const char* name;
      const char* box;
      const char* old;
      const char* typed;
      const char* shown;
      double value;
    } cases[] = {
        {"zone -3.5 by -2", "Edit_timezone", "-3.5", "-2", "-2", -2.0},
        {"zone -3.5 by +2", "Edit_timezone", "-3.5", "+2", "+2", 2.0},
        {"zone +5 by +3", "Edit_timezone", "+5", "+3", "+3", 3.0},
        {"zone -3:30 by -4:45", "Edit_timezone", "-3:30", "-4:45", "-4:45", -4.75},
        {"year -44 by -100", "Edit_year", "-44", "-100", "-100", -100.0},
        {"year -32768 by -32769", "Edit_year", "-32768", "-32769", "-32768", -32768.0},
        {"year 1984 by -44", "Edit_year", "1984", "-44", "-44", -44.0},
    };
    const struct {
      const char* name;
      bool whole;
    } ways[] = {{"Ctrl+A", true}, {"Shift+Home", true}, {"mouse drag", true}};
    for (const auto& c : cases) {
      for (const auto& way : ways) {
        QTest::addRow("%s, %s", c.name, way.name)
            << c.box << c.old << c.typed << c.shown << c.value << way.whole;
      }
    }
    QTest::newRow("year -44, 44 selected, -1 typed")
        << "Edit_year" << "-44" << "-1" << "-1" << -1.0 << false;
    QTest::newRow("zone -3.5, 3.5 selected, -2 typed")
        << "Edit_timezone" << "-3.5" << "-2" << "-2" << -2.0 << false;
  }
  void typingOverASelection() {
    QFETCH(QString, box);
    QFETCH(QString, old);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, value);
    QFETCH(bool, wholeText);
    RecordedBoxes boxes;
    Window w;
    QVERIFY(w.ShowActive());
    w.Paste(box, old);
    QCOMPARE(w.Text(box), old);
    QLineEdit* edit = w.Edit(box);
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    const QString way = QString::fromLatin1(QTest::currentDataTag());
    if (!wholeText) {
      QTest::keyClick(edit, Qt::Key_Home);
      QTest::keyClick(edit, Qt::Key_Right);
      QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
    } else if (way.endsWith("Ctrl+A")) {
      QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    } else if (way.endsWith("Shift+Home")) {
      QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    } else {
      // Pressed right of the text's end, dragged to the box's left edge.
      const int y = edit->height() / 2;
      QTest::mousePress(edit, Qt::LeftButton, Qt::NoModifier, QPoint(edit->width() - 3, y));
      QMouseEvent drag(QEvent::MouseMove, QPointF(1, y), edit->mapToGlobal(QPointF(1, y)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(edit, &drag);
      QTest::mouseRelease(edit, Qt::LeftButton, Qt::NoModifier, QPoint(1, y));
    }
    QCOMPARE(edit->selectedText(), wholeText ? old : old.mid(1));
    QTest::keyClicks(edit, typed);
    QCOMPARE(w.Text(box), shown);
    QCOMPARE(Variable(*w.form, box), value);
    QCOMPARE(boxes.errors, QStringList());
  }

  // ---- The locale's own digits ----

  // Under ar_EG and fa_IR a key of the locale's own digits (Arabic-Indic
  // U+0660.., Persian U+06F0..) types the digit, in every box, as the key's
  // text arrives from the keyboard; a paste of them is read the same way.
  void nativeDigitsAreDigits_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("zero");  // the locale's zero digit
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("digits");  // ASCII digits, typed as the locale's
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");  // -1: the day count, which feeds nothing
    const struct {
      const char* box;
      const char* digits;
      const char* shown;
      double value;
    } boxes[] = {
        {"Edit_year", "-1984", "-1984", -1984.0}, {"Edit_month", "11", "11", 11.0},
        {"Edit_day", "27", "27", 27.0},           {"Edit_hour", "23", "23", 23.0},
        {"Edit_min", "45", "45", 45.0},           {"Edit_sec", "59", "59", 59.0},
        {"Edit_timezone", "-3:30", "-3:30", -3.5}, {"Edit_days_generate", "365", "365", -1.0},
    };
    for (const auto& [locale, zero] :
         {std::pair{"ar_EG.UTF-8", 0x0660}, std::pair{"fa_IR.UTF-8", 0x06F0}}) {
      for (const auto& b : boxes) {
        QTest::addRow("%s, %s", locale, b.box)
            << locale << zero << b.box << b.digits << b.shown << b.value;
      }
    }
  }
  void nativeDigitsAreDigits() {
    QFETCH(QString, locale);
    QFETCH(int, zero);
    QFETCH(QString, box);
    QFETCH(QString, digits);
    QFETCH(QString, shown);
    QFETCH(double, value);
    const QByteArray name = locale.toLatin1();
    RecordedBoxes boxes;
    Window w(platform::LocaleSettingsFromNames(name.constData(), name.constData()));
    QString native;
    for (const QChar c : digits) {
      native += c.isDigit() ? QChar(static_cast<char16_t>(zero + c.digitValue())) : c;
    }
    TypeAsTheLocalesKeyboard(w.Edit(box), native);
    QCOMPARE(w.Text(box), shown);
    if (value != -1.0) QCOMPARE(Variable(*w.form, box), value);
    QCOMPARE(boxes.errors, QStringList());
    // Pasted, the same digits are the same value.
    w.Paste(box, native.mid(native.size() - 1));
    QCOMPARE(w.Text(box), shown.mid(shown.size() - 1));
  }

  // Numbers in Arabic and Persian digits, typed or pasted: their digits under
  // any locale, as the command line reads them (under en_US they were
  // dropped, leaving an empty box and "'' is not a valid integer value"), and
  // the Arabic decimal separator U+066B as the locale's separator ("۳٫۵" in
  // the zone box was read as 35). An empty locale is "." with ASCII digits.
  void numbersInArabicScripts_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("value");
    const struct {
      const char* locale;
      const char* box;
      QString text;
      const char* shown;
      double value;
    } rows[] = {
        {"", "Edit_min", QStringLiteral("\u0664\u0665"), "45", 45.0},
        {"", "Edit_year", QStringLiteral("-\u06F1\u06F9\u06F8\u06F4"), "-1984", -1984.0},
        {"", "Edit_timezone", QStringLiteral("\u0665\u066B\u0665"), "5.5", 5.5},
        {"fa_IR.UTF-8", "Edit_timezone", QStringLiteral("\u06F3\u066B\u06F5"), "3.5", 3.5},
        {"ar_EG.UTF-8", "Edit_timezone", QStringLiteral("-\u0664\u066B\u0665"), "-4.5", -4.5},
        {"fa_IR.UTF-8", "Edit_timezone", QStringLiteral("\u06F1\u066B\u066B\u06F5"), "1.5", 1.5},
    };
    for (const char* how : {"type", "paste"}) {
      for (const auto& r : rows) {
        QTest::addRow("%s, %s, %s, %s", *r.locale ? r.locale : "en", r.box, r.shown, how)
            << r.locale << how << r.box << r.text << r.shown << r.value;
      }
    }
  }
  void numbersInArabicScripts() {
    QFETCH(QString, locale);
    QFETCH(QString, how);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(double, value);
    const QByteArray name = locale.toLatin1();
    RecordedBoxes boxes;
    Window w(locale.isEmpty() ? test_support::Dot24()
                              : platform::LocaleSettingsFromNames(name.constData(), name.constData()));
    if (how == "paste") {
      w.Paste(box, text);
    } else {
      TypeAsTheLocalesKeyboard(w.Edit(box), text);
    }
    QCOMPARE(w.Text(box), shown);
    QCOMPARE(Variable(*w.form, box), value);
    QTest::keyClick(w.Edit(box), Qt::Key_Return);
    QCOMPARE(boxes.errors, QStringList());
  }
};

QTEST_MAIN(EntryTest)
#include "tst_entry.moc"
