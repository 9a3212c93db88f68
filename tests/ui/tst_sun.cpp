// A Julian Day or an MJD typed into its box and read back to its local
// moment, and the longitude box with its solar noon and sundial time, through
// the real window. The expected moments were worked out apart from the
// program: JD 2451545.0 is 2000-01-01 12:00 UT (Meeus, chapter 7), and the
// others from it with Python's datetime and zoneinfo.
#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include <QSettings>
#include <QtTest>

#include "platform/system_locale.hpp"
#include "window_test_support.hpp"

using test_support::RecordedBoxes;
using window_test::Window;

namespace {

// The program's settings, where the window keeps its longitude.
QSettings Settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, "kestrovalunde",
                   "kestrovalunde");
}

QLabel* Label(const Window& w, const char* name) {
  return w.form->findChild<QLabel*>(QString::fromLatin1(name));
}

// The date and time boxes and the zone box, as one text.
QString Shown(const Window& w) {
  return QStringLiteral("%1-%2-%3 %4:%5:%6 zone %7")
      .arg(w.Text("Edit_year"), w.Text("Edit_month"), w.Text("Edit_day"), w.Text("Edit_hour"),
           w.Text("Edit_min"), w.Text("Edit_sec"), w.Text("Edit_timezone"));
}

// The user types `text` into `box` and presses Enter.
void TypeAndEnter(const Window& w, const QString& box, const QString& text) {
  w.Edit(box)->setFocus();
  w.Type(box, text);
  QTest::keyClick(w.Edit(box), Qt::Key_Return);
}

}  // namespace

class SunTest : public QObject {
  Q_OBJECT

 private slots:
  void dayNumberReadBack_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("systemZone");  // the clock's zone
    QTest::addColumn<QString>("zone");        // typed into the zone box; empty: the system's
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("moment");  // the boxes afterwards
    QTest::addColumn<QString>("jd");  // the JD box afterwards: that of the whole second, in
                                      // 15 significant digits
    QTest::newRow("J2000.0") << false << "UTC" << "0" << "Edit_JD" << "2451545"
                             << "2000-1-1 12:0:0 zone 0" << "2451545";
    QTest::newRow("a quarter day, zone 1, comma")
        << true << "UTC" << "1" << "Edit_JD" << "2451545,25" << "2000-1-1 19:0:0 zone 1"
        << "2451545,25";
    QTest::newRow("a point under a comma locale")
        << true << "UTC" << "1" << "Edit_JD" << "2451545.25" << "2000-1-1 19:0:0 zone 1"
        << "2451545,25";
    QTest::newRow("MJD") << false << "UTC" << "0" << "Edit_MJD" << "51544.5"
                         << "2000-1-1 12:0:0 zone 0" << "2451545";
    // 0.864 s rounds up to a whole second, 0.432 s down.
    QTest::newRow("nearest second, up") << false << "UTC" << "0" << "Edit_JD" << "2451545.00001"
                                        << "2000-1-1 12:0:1 zone 0" << "2451545.00001157";
    QTest::newRow("nearest second, down")
        << false << "UTC" << "0" << "Edit_JD" << "2451545.000005" << "2000-1-1 12:0:0 zone 0"
        << "2451545";
    // Julian 4 October 1582 was followed by Gregorian 15 October.
    QTest::newRow("last Julian day") << false << "UTC" << "0" << "Edit_JD" << "2299159.5"
                                     << "1582-10-4 0:0:0 zone 0" << "2299159.5";
    QTest::newRow("first Gregorian day") << false << "UTC" << "0" << "Edit_JD" << "2299160.5"
                                         << "1582-10-15 0:0:0 zone 0" << "2299160.5";
    QTest::newRow("JD 0") << false << "UTC" << "0" << "Edit_JD" << "0"
                          << "-4712-1-1 12:0:0 zone 0" << "0";
    // The system's rules: the zone box shows the instant's offset.
    QTest::newRow("summer in New York")
        << false << "America/New_York" << "" << "Edit_JD" << "2460500.5"
        << "2024-7-8 20:0:0 zone -4" << "2460500.5";
    QTest::newRow("winter in New York")
        << false << "America/New_York" << "" << "Edit_JD" << "2460300.75"
        << "2023-12-22 1:0:0 zone -5" << "2460300.75";
    // 01:30 came twice on 3 November 2024: 05:30 UT and 06:30 UT.
    QTest::newRow("first 01:30") << false << "America/New_York" << "" << "Edit_JD"
                                 << "2460617.72916667" << "2024-11-3 1:30:0 zone -4"
                                 << "2460617.72916667";
    QTest::newRow("second 01:30") << false << "America/New_York" << "" << "Edit_JD"
                                  << "2460617.77083333" << "2024-11-3 1:30:0 zone -5"
                                  << "2460617.77083333";
    QTest::newRow("second 01:30, named zone typed")
        << false << "UTC" << "America/New_York" << "Edit_JD" << "2460617.77083333"
        << "2024-11-3 1:30:0 zone America/New_York" << "2460617.77083333";
  }
  void dayNumberReadBack() {
    QFETCH(bool, comma);
    QFETCH(QString, systemZone);
    QFETCH(QString, zone);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, moment);
    QFETCH(QString, jd);
    RecordedBoxes boxes;
    Window w(comma ? test_support::Comma24() : test_support::Dot24());
    w.clock.SetZone(systemZone.toLatin1().constData());
    QVERIFY(w.ShowActive());
    controls::Button_Now(w.form)->click();
    if (!zone.isEmpty()) w.Paste("Edit_timezone", zone);
    const std::uint64_t before = w.form->Moment().RecomputeCount();
    TypeAndEnter(w, box, typed);
    QCOMPARE(Shown(w), moment);
    QCOMPARE(w.Text("Edit_JD"), jd);
    QCOMPARE(w.form->Moment().RecomputeCount(), before + 1);  // one recompute
    QCOMPARE(boxes.errors, QStringList());
  }

  // Under Arabic and Persian locales the boxes take the locale's own digits
  // and the Arabic decimal separator U+066B, as their keyboards type them.
  void nativeDigits_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("zero");
    QTest::newRow("ar_EG") << "ar_EG.UTF-8" << 0x0660;
    QTest::newRow("fa_IR") << "fa_IR.UTF-8" << 0x06F0;
  }
  void nativeDigits() {
    QFETCH(QString, locale);
    QFETCH(int, zero);
    const auto native = [zero](const QString& ascii) {
      QString text;
      for (const QChar c : ascii) {
        text += c.isDigit() ? QChar(static_cast<char16_t>(zero + c.digitValue()))
                : c == u'.' ? QChar(0x066B)
                            : c;
      }
      return text;
    };
    // The key events a keyboard of the locale sends: each character as its text.
    const auto typeAndEnter = [](const Window& w, const QString& box, const QString& text) {
      QLineEdit* edit = w.Edit(box);
      edit->setFocus();
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Backspace);
      for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, edit, static_cast<Qt::Key>(c.unicode()), QString(c),
                            Qt::NoModifier);
      }
      QCOMPARE(edit->text(), text);
      QTest::keyClick(edit, Qt::Key_Return);
    };
    RecordedBoxes boxes;
    const QByteArray name = locale.toLatin1();
    Window w(platform::LocaleSettingsFromNames(name.constData(), name.constData()));
    w.clock.SetZone("UTC");
    QVERIFY(w.ShowActive());
    w.Enter("2024", "2", "11", "12", "0", "0", "0");
    // JD 2451545.25: 2000-01-01 18:00 UT (Meeus, chapter 7).
    typeAndEnter(w, "Edit_JD", native("2451545.25"));
    QCOMPARE(Shown(w), QStringLiteral("2000-1-1 18:0:0 zone 0"));
    // 13:24 E at 2000-01-01: noon 12:00 - 53m36s - EoT (-3m16s) = 11:09:40 UT.
    typeAndEnter(w, "Edit_longitude", native("13:24"));
    QCOMPARE(Label(w, "Label_solar_noon")->text(), QStringLiteral("Solar noon 11:09:40"));
    typeAndEnter(w, "Edit_longitude", native("13.4"));
    QCOMPARE(Label(w, "Label_solar_noon")->text(), QStringLiteral("Solar noon 11:09:40"));
    QCOMPARE(boxes.errors, QStringList());
  }

  // Nothing is read while the user types; Enter, or leaving the box after a
  // change, reads it; leaving it unchanged reads nothing.
  void readOnEnterOrLeaving() {
    RecordedBoxes boxes;
    Window w;
    QVERIFY(w.ShowActive());
    w.Enter("2024", "3", "15", "10", "0", "0", "0");
    const QString start = Shown(w);
    const std::uint64_t before = w.form->Moment().RecomputeCount();
    QLineEdit* jd = w.Edit("Edit_JD");
    jd->setFocus();
    w.Type("Edit_JD", "2451545");
    QCOMPARE(Shown(w), start);
    QCOMPARE(w.form->Moment().RecomputeCount(), before);
    // A tick of Real Time meanwhile leaves the typed text alone.
    w.Tick();
    QCOMPARE(jd->text(), QStringLiteral("2451545"));
    const std::uint64_t ticked = w.form->Moment().RecomputeCount();
    w.Edit("Edit_year")->setFocus();  // leaves the box
    QCOMPARE(Shown(w), QStringLiteral("2000-1-1 12:0:0 zone 0"));
    QCOMPARE(w.form->Moment().RecomputeCount(), ticked + 1);
    // In and out again unchanged, and Enter on an unchanged box: nothing.
    jd->setFocus();
    w.Edit("Edit_year")->setFocus();
    jd->setFocus();
    QTest::keyClick(jd, Qt::Key_Return);
    QCOMPARE(w.form->Moment().RecomputeCount(), ticked + 1);
    QCOMPARE(boxes.errors, QStringList());
  }

  void dayNumberRefused_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");  // the start of the one message
    QTest::newRow("letters") << "Edit_JD" << "abc" << "'abc' is not a Julian Day";
    QTest::newRow("infinity") << "Edit_JD" << "inf" << "'inf' is not a Julian Day";
    QTest::newRow("NaN") << "Edit_MJD" << "nan" << "'nan' is not a Modified Julian Day";
    QTest::newRow("two points") << "Edit_JD" << "2451545.5.5"
                                << "'2451545.5.5' is not a Julian Day";
    QTest::newRow("emptied") << "Edit_MJD" << "" << "'' is not a Modified Julian Day";
    QTest::newRow("huge") << "Edit_JD" << "1e300" << "'1e300' lies outside the years";
    // Year 32768 begins at JD 1721423.5 + 32768 x 365.2425 = 13689646.3.
    QTest::newRow("past year 32767") << "Edit_JD" << "13689700"
                                     << "'13689700' lies outside the years";
    QTest::newRow("before year -32768") << "Edit_MJD" << "-14400000"
                                        << "'-14400000' lies outside the years";
  }
  void dayNumberRefused() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    RecordedBoxes boxes;
    Window w;
    QVERIFY(w.ShowActive());
    w.Enter("2024", "3", "15", "10", "0", "0", "0");
    const QString start = Shown(w);
    const QString shown = w.Text(box);
    const std::uint64_t before = w.form->Moment().RecomputeCount();
    TypeAndEnter(w, box, typed);
    QCOMPARE(boxes.errors.size(), 1);
    QVERIFY2(boxes.errors[0].startsWith(message), qPrintable(boxes.errors[0]));
    QCOMPARE(Shown(w), start);
    QCOMPARE(w.Text(box), shown);
    QCOMPARE(w.form->Moment().RecomputeCount(), before);
  }

  // The longitude's forms, with the locale's separator; a refused text is
  // reported once and leaves no time in either label.
  void longitudeBox_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<QString>("stored");  // what the settings keep
    QTest::newRow("decimal") << false << "-71.06" << true << "-71.06";
    QTest::newRow("decimal comma") << true << "-71,06" << true << "-71.06";
    QTest::newRow("d:mm:ss W") << false << "71:03:36W" << true << "71:03:36W";
    QTest::newRow("181") << false << "181" << false << "";
    QTest::newRow("letters") << false << "abc" << false << "";
    QTest::newRow("60 minutes") << false << "13:60" << false << "";
    QTest::newRow("sign and letter") << false << "-71W" << false << "";
  }
  void longitudeBox() {
    QFETCH(bool, comma);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    QFETCH(QString, stored);
    RecordedBoxes boxes;
    Window w(comma ? test_support::Comma24() : test_support::Dot24());
    QVERIFY(w.ShowActive());
    // Before any longitude: the captions alone.
    QCOMPARE(Label(w, "Label_solar_noon")->text(), QStringLiteral("Solar noon"));
    QCOMPARE(Label(w, "Label_sundial")->text(), QStringLiteral("Sundial time"));
    w.Enter("2024", "2", "11", "12", "0", "0", "0");
    TypeAndEnter(w, "Edit_longitude", typed);
    const QRegularExpression time(
        QStringLiteral("^(Solar noon|Sundial time) \\d\\d:\\d\\d:\\d\\d$"));
    for (const char* name : {"Label_solar_noon", "Label_sundial"}) {
      const QString text = Label(w, name)->text();
      QVERIFY2(time.match(text).hasMatch() == taken, qPrintable(text));
    }
    if (taken) {
      QCOMPARE(boxes.errors, QStringList());
      QCOMPARE(Settings().value("window/longitude").toString(), stored);
    } else {
      QCOMPARE(boxes.errors.size(), 1);
      QVERIFY2(boxes.errors[0].startsWith("'" + typed + "' is not a valid longitude"),
               qPrintable(boxes.errors[0]));
      QVERIFY(!Settings().contains("window/longitude"));
      // Emptied: no time, no message.
      TypeAndEnter(w, "Edit_longitude", "");
      QCOMPARE(Label(w, "Label_solar_noon")->text(), QStringLiteral("Solar noon"));
      QCOMPARE(boxes.errors.size(), 1);
    }
  }

  // The sun times need a zone: while the zone box holds none ("5:" on its
  // way to "5:30"), both labels show no time and say why -- whether the
  // longitude came before the zone text or after it.
  void sunTimesWaitForAZone() {
    RecordedBoxes boxes;
    Window w;
    QVERIFY(w.ShowActive());
    w.Enter("2024", "2", "11", "12", "0", "0", "0");
    TypeAndEnter(w, "Edit_longitude", "0");
    QVERIFY(Label(w, "Label_solar_noon")->text().startsWith(QStringLiteral("Solar noon 12:14:")));
    w.Type("Edit_timezone", "5:");
    for (const char* name : {"Label_solar_noon", "Label_sundial"}) {
      QVERIFY2(Label(w, name)->text().endsWith(QStringLiteral(" --:--:--")),
               qPrintable(Label(w, name)->text()));
      QVERIFY2(Label(w, name)->toolTip().contains(QStringLiteral("'5:'")),
               qPrintable(Label(w, name)->toolTip()));
    }
    // The longitude entered while the zone text is still "5:".
    TypeAndEnter(w, "Edit_longitude", "13.4");
    QCOMPARE(Label(w, "Label_solar_noon")->text(), QStringLiteral("Solar noon --:--:--"));
    QCOMPARE(Label(w, "Label_sundial")->text(), QStringLiteral("Sundial time --:--:--"));
    // "5:30": 06:30 UT; at 13.4 E the sundial reads 06:30 + 53:36 - 14:13 =
    // 07:09:2x, the Sun crosses at 17:30 + 14:13 - 53:36 = 16:50:3x local.
    w.Edit("Edit_timezone")->setFocus();
    QTest::keyClicks(w.Edit("Edit_timezone"), "30");
    QVERIFY2(Label(w, "Label_sundial")->text().startsWith(QStringLiteral("Sundial time 07:09:2")),
             qPrintable(Label(w, "Label_sundial")->text()));
    QVERIFY2(Label(w, "Label_solar_noon")->text().startsWith(QStringLiteral("Solar noon 16:50:")),
             qPrintable(Label(w, "Label_solar_noon")->text()));
    QCOMPARE(boxes.errors, QStringList());
  }

  // A date on whose clock the Sun crosses no time: Berlin at 160 W on the
  // Sunday of the spring change (the transit falls at 23:44:54 CET on the
  // 28th and 00:44:36 CEST on the 30th). The label says "--:--:--", as the
  // command line and the table do, and its tooltip says why.
  void dayWithoutTransit() {
    RecordedBoxes boxes;
    Window w;
    w.Enter("2026", "3", "29", "12", "0", "0", "Europe/Berlin");
    TypeAndEnter(w, "Edit_longitude", "-160");
    QCOMPARE(Label(w, "Label_solar_noon")->text(), QStringLiteral("Solar noon --:--:--"));
    QVERIFY2(Label(w, "Label_solar_noon")->toolTip().contains(QStringLiteral("meridian")),
             qPrintable(Label(w, "Label_solar_noon")->toolTip()));
    QVERIFY(Label(w, "Label_sundial")->text().contains(QRegularExpression("\\d\\d:\\d\\d:\\d\\d$")));
    w.Paste("Edit_day", "30");
    QCOMPARE(Label(w, "Label_solar_noon")->text(), QStringLiteral("Solar noon 00:44:36"));
    QVERIFY(!Label(w, "Label_solar_noon")->toolTip().contains(QStringLiteral("meridian")));
    QCOMPARE(boxes.errors, QStringList());
  }

  // Beyond the years -2000 to 6000 the sun times rest on an equation of time
  // outside its method's range: marked as the equation of time is.
  void sunTimesBeyondTheMethodAreMarked_data() {
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("marked");
    QTest::newRow("2024") << "2024" << false;
    QTest::newRow("6000") << "6000" << false;
    QTest::newRow("6001") << "6001" << true;
    QTest::newRow("-2001") << "-2001" << true;
  }
  void sunTimesBeyondTheMethodAreMarked() {
    QFETCH(QString, year);
    QFETCH(bool, marked);
    RecordedBoxes boxes;
    Window w;
    w.Enter(year, "6", "1", "12", "0", "0", "0");
    TypeAndEnter(w, "Edit_longitude", "10");
    const QColor warning(160, 0, 0);
    const bool eotMarked =
        w.Edit("Edit_KESTROVALUNDE")->palette().color(QPalette::Text) == warning;
    QCOMPARE(eotMarked, marked);
    for (const char* name : {"Label_solar_noon", "Label_sundial"}) {
      QLabel* label = Label(w, name);
      QCOMPARE(label->palette().color(QPalette::WindowText) == warning, marked);
      QCOMPARE(label->toolTip().contains(QStringLiteral("outside the method's range")), marked);
    }
    QCOMPARE(boxes.errors, QStringList());
  }

  // A JD entered asks to see that moment: Real Time goes off, so that the
  // next tick does not replace it.
  void enteringADayNumberEndsRealTime() {
    RecordedBoxes boxes;
    Window w;
    QVERIFY(w.ShowActive());
    controls::CheckBox_Real_Time(w.form)->click();
    QVERIFY(controls::Timer1(w.form)->isActive());
    TypeAndEnter(w, "Edit_JD", "2451545");
    QVERIFY(!controls::CheckBox_Real_Time(w.form)->isChecked());
    QVERIFY(!controls::Timer1(w.form)->isActive());
    QCOMPARE(Shown(w), QStringLiteral("2000-1-1 12:0:0 zone 0"));
    w.clock.moment.second = 42;
    QTest::qWait(1100);  // a timer still running would have ticked
    QCOMPARE(Shown(w), QStringLiteral("2000-1-1 12:0:0 zone 0"));
    // A refused number leaves Real Time as it was.
    controls::CheckBox_Real_Time(w.form)->click();
    TypeAndEnter(w, "Edit_JD", "abc");
    QVERIFY(controls::CheckBox_Real_Time(w.form)->isChecked());
    QCOMPARE(boxes.errors.size(), 1);
    controls::CheckBox_Real_Time(w.form)->click();
  }

  // Emptying the longitude box forgets the longitude: the next window has
  // none, and shows the captions alone.
  void emptiedLongitudeIsForgotten() {
    RecordedBoxes boxes;
    Window w;
    TypeAndEnter(w, "Edit_longitude", "13.4");
    QCOMPARE(Settings().value("window/longitude").toString(), QStringLiteral("13.4"));
    TypeAndEnter(w, "Edit_longitude", "");
    QVERIFY(!Settings().contains("window/longitude"));
    w.form = std::make_unique<TForm1>(w.locale, w.clock);
    QCOMPARE(w.Text("Edit_longitude"), QString());
    QCOMPARE(Label(w, "Label_solar_noon")->text(), QStringLiteral("Solar noon"));
    QCOMPARE(Label(w, "Label_sundial")->text(), QStringLiteral("Sundial time"));
    QCOMPARE(boxes.errors, QStringList());
  }

  // Both decimal marks in the longitude box under either locale, as the zone
  // box takes them; a refused longitude's message gives its examples with
  // the locale's decimal separator.
  void longitudeDecimalMarks_data() {
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("typed");
    QTest::newRow("',' under '.'") << false << "12,5";
    QTest::newRow("'.' under '.'") << false << "12.5";
    QTest::newRow("',' under ','") << true << "12,5";
    QTest::newRow("'.' under ','") << true << "12.5";
  }
  void longitudeDecimalMarks() {
    QFETCH(bool, comma);
    QFETCH(QString, typed);
    RecordedBoxes boxes;
    Window w(comma ? test_support::Comma24() : test_support::Dot24());
    w.Enter("2024", "2", "11", "12", "0", "0", "0");
    TypeAndEnter(w, "Edit_longitude", typed);
    QCOMPARE(boxes.errors, QStringList());
    QCOMPARE(Settings().value("window/longitude").toString(), QStringLiteral("12.5"));
    // 12:00 UT + 50 min + E(-14m 13s) = 12:35:4x.
    QVERIFY2(Label(w, "Label_sundial")->text().startsWith(QStringLiteral("Sundial time 12:35:4")),
             qPrintable(Label(w, "Label_sundial")->text()));
    TypeAndEnter(w, "Edit_longitude", "200");
    QCOMPARE(boxes.errors.size(), 1);
    const QString examples = comma ? QStringLiteral("(13,4; -71,06)") : QStringLiteral("(13.4, -71.06)");
    QVERIFY2(boxes.errors[0].contains(examples), qPrintable(boxes.errors[0]));
    QVERIFY2(boxes.errors[0].contains(comma ? QStringLiteral("(71,06W; 71:03:36W; 13:24E)")
                                            : QStringLiteral("(71.06W, 71:03:36W, 13:24E)")),
             qPrintable(boxes.errors[0]));
  }

  // Greenwich on its own meridian at noon UT: the sundial reads noon plus
  // the equation of time shown, and the Sun crosses at noon less it.
  void greenwichByHand() {
    RecordedBoxes boxes;
    Window w;
    QVERIFY(w.ShowActive());
    w.Enter("2024", "2", "11", "12", "0", "0", "0");
    TypeAndEnter(w, "Edit_longitude", "0");
    // The equation of time box: "-14.2xx = -14m SS.SSSs".
    const QString eot = w.Text("Edit_KESTROVALUNDE");
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("= -14m (\\d\\d\\.\\d+)s")).match(eot);
    QVERIFY2(m.hasMatch(), qPrintable(eot));
    const int seconds = qRound(m.captured(1).toDouble());
    const QString sundial = QStringLiteral("Sundial time 11:45:%1").arg(60 - seconds, 2, 10,
                                                                        QLatin1Char('0'));
    QCOMPARE(Label(w, "Label_sundial")->text(), sundial);
    // The transit, at its own equation of time, within a second of noon + 14m ss.
    const QString noon = Label(w, "Label_solar_noon")->text();
    QVERIFY2(noon.startsWith(QStringLiteral("Solar noon 12:14:")), qPrintable(noon));
    QVERIFY2(std::abs(noon.right(2).toInt() - seconds) <= 1, qPrintable(noon));
    // Real Time ticks update both.
    w.clock.moment = {2024, 2, 11, 13, 0, 0, 0};
    w.Tick();
    QVERIFY2(Label(w, "Label_sundial")->text().startsWith(QStringLiteral("Sundial time 12:45:")),
             qPrintable(Label(w, "Label_sundial")->text()));
  }

  // The longitude comes back in the next window; a remembered text that no
  // longer reads as one is shown but not used.
  void longitudeRemembered() {
    RecordedBoxes boxes;
    Window w;
    TypeAndEnter(w, "Edit_longitude", "13:24E");
    w.form = std::make_unique<TForm1>(w.locale, w.clock);
    QCOMPARE(w.Text("Edit_longitude"), QStringLiteral("13:24E"));
    w.Enter("2024", "2", "11", "12", "0", "0", "0");
    QVERIFY(Label(w, "Label_solar_noon")->text().startsWith(QStringLiteral("Solar noon 1")));
    Settings().setValue("window/longitude", "999");
    w.form = std::make_unique<TForm1>(w.locale, w.clock);
    w.Enter("2024", "2", "11", "12", "0", "0", "0");
    QCOMPARE(w.Text("Edit_longitude"), QStringLiteral("999"));
    QCOMPARE(Label(w, "Label_solar_noon")->text(), QStringLiteral("Solar noon"));
    QCOMPARE(boxes.errors, QStringList());
  }

  // A longitude kept under one decimal separator is read, and shown with
  // the other's, after the system's language changes. The solar noon at
  // 71.06 W on 2024-02-11 (UT offset 0) is 12:00 + 71.06/15 h - EoT: with
  // 4h 44m 14.4s and an EoT of about -14m 13s, 16:58 and some seconds.
  void longitudeRememberedAcrossLocales_data() {
    QTest::addColumn<bool>("commaFirst");
    QTest::addColumn<QString>("kept");  // written into the settings; empty: typed
    QTest::addColumn<QString>("shown");  // the box in the other locale
    QTest::newRow("typed under ',', read under '.'") << true << "" << "71.06W";
    QTest::newRow("typed under '.', read under ','") << false << "" << "71,06W";
    QTest::newRow("kept with ',' by an earlier version, read under '.'")
        << true << "71,06W" << "71.06W";
  }
  void longitudeRememberedAcrossLocales() {
    QFETCH(bool, commaFirst);
    QFETCH(QString, kept);
    QFETCH(QString, shown);
    RecordedBoxes boxes;
    Window w(commaFirst ? test_support::Comma24() : test_support::Dot24());
    if (kept.isEmpty()) {
      TypeAndEnter(w, "Edit_longitude", commaFirst ? "71,06W" : "71.06W");
    } else {
      Settings().setValue("window/longitude", kept);
    }
    w.locale = commaFirst ? test_support::Dot24() : test_support::Comma24();
    w.form = std::make_unique<TForm1>(w.locale, w.clock);
    QVERIFY(w.ShowActive());
    QCOMPARE(w.Text("Edit_longitude"), shown);
    w.Enter("2024", "2", "11", "12", "0", "0", "0");
    const QString noon = Label(w, "Label_solar_noon")->text();
    QVERIFY2(noon.startsWith(QStringLiteral("Solar noon 16:58:")), qPrintable(noon));
    QCOMPARE(boxes.errors, QStringList());
  }
};

QTEST_MAIN(SunTest)
#include "tst_sun.moc"
