// The window's text builders and filters, on their own.
#include <QtTest>
#include <cmath>
#include <limits>

#include "ui/result_texts.hpp"
#include "window_test_support.hpp"

class ResultTextsTest : public QObject {
  Q_OBJECT

 private slots:
  void equationOfTimeText_data() {
    QTest::addColumn<double>("minutes");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole and tenths") << 14.2 << '.' << "14.200 = 14m 12.000s";
    QTest::newRow("negative") << -3.5 << '.' << "-3.500 = -3m 30.000s";
    // Between -1 and 0 the minutes carry the sign too.
    QTest::newRow("negative below a minute") << -0.25 << '.' << "-0.250 = -0m 15.000s";
    // The seconds to the millisecond: 13.709405 x 60 = 822.5643 s; -14.224746
    // x 60 = -853.48476 s; 3.281229 x 60 = 196.87374 s (values of 1992-10-13,
    // 2000-02-10 and 2000-01-01 in the literature).
    QTest::newRow("1992-10-13") << 13.709405 << '.' << "13.709 = 13m 42.564s";
    QTest::newRow("2000-02-10") << -14.224746 << '.' << "-14.225 = -14m 13.485s";
    QTest::newRow("2000-01-01") << -3.281229 << '.' << "-3.281 = -3m 16.874s";
    // Rounded once, then split: never 60 seconds.
    QTest::newRow("rounds up to whole minutes") << 3.99999999 << '.' << "4.000 = 4m 0.000s";
    QTest::newRow("negative rounds to whole") << -3.9999999 << '.' << "-4.000 = -4m 0.000s";
    QTest::newRow("just below a whole minute") << 2.99999 << '.' << "3.000 = 2m 59.999s";
    QTest::newRow("largest fraction") << 2.999 << '.' << "2.999 = 2m 59.940s";
    QTest::newRow("thousandth") << 7.001 << '.' << "7.001 = 7m 0.060s";
    // Halves, decided on the exact value of the double: 1/64 minute is exactly
    // 937.5 ms and goes away from zero, the double just below it goes down;
    // 0.0625 is an exact half of a thousandth of a minute; 1.0005 is stored
    // just below 1.0005 (and 60.03 s just below 60.030 s, which rounds up).
    QTest::newRow("exact half a millisecond") << 0.015625 << '.' << "0.016 = 0m 0.938s";
    QTest::newRow("negative exact half a millisecond")
        << -0.015625 << '.' << "-0.016 = -0m 0.938s";
    QTest::newRow("just below half a millisecond")
        << std::nextafter(0.015625, 0.0) << '.' << "0.016 = 0m 0.937s";
    QTest::newRow("exact half a thousandth of a minute") << 0.0625 << '.' << "0.063 = 0m 3.750s";
    QTest::newRow("negative exact half") << -0.0625 << '.' << "-0.063 = -0m 3.750s";
    QTest::newRow("half just below") << 1.0005 << '.' << "1.000 = 1m 0.030s";
    // Each half takes its sign from its own rounded value.
    QTest::newRow("minutes round to zero") << -0.0004 << '.' << "0.000 = -0m 0.024s";
    QTest::newRow("both round to zero") << -0.000004 << '.' << "0.000 = 0m 0.000s";
    QTest::newRow("zero") << 0.0 << '.' << "0.000 = 0m 0.000s";
    QTest::newRow("smallest double") << 5e-324 << '.' << "0.000 = 0m 0.000s";
    QTest::newRow("comma") << -16.5 << ',' << "-16,500 = -16m 30,000s";
    QTest::newRow("extreme") << 720.0 << ',' << "720,000 = 720m 0,000s";
    QTest::newRow("large") << 1e11 + 0.5 << '.' << "100000000000.500 = 100000000000m 30.000s";
    QTest::newRow("not a number") << std::nan("") << '.' << "NAN";
    QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << '.' << "-INF";
  }
  void equationOfTimeText() {
    QFETCH(double, minutes);
    QFETCH(char, separator);
    QFETCH(QString, text);
    platform::LocaleSettings locale = test_support::Dot24();
    locale.decimalSeparator = separator;
    QCOMPARE(QString::fromStdString(ui::EquationOfTimeText(minutes, locale)), text);
  }

  void utLabelText_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("text");
    QTest::newRow("padded") << 2024 << 3 << 5 << 9 << 7 << 1 << "UT = 09:07:01  2024.03.05";
    QTest::newRow("negative year") << -44 << 3 << 15 << 12 << 0 << 0 << "UT = 12:00:00  -44.03.15";
    QTest::newRow("year 0") << 0 << 12 << 31 << 23 << 59 << 59 << "UT = 23:59:59  0.12.31";
    QTest::newRow("short year") << 7 << 1 << 1 << 0 << 0 << 0 << "UT = 00:00:00  7.01.01";
  }
  void utLabelText() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    QFETCH(QString, text);
    const auto u16 = [](int v) { return static_cast<std::uint16_t>(v); };
    QCOMPARE(QString::fromStdString(ui::UtLabelText(static_cast<std::int16_t>(year), u16(month),
                                                    u16(day), u16(hour), u16(minute), u16(second))),
             text);
  }

  void filters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("signedNumber");
    QTest::newRow("plain") << "1984" << "1984" << "1984";
    QTest::newRow("empty") << "" << "" << "";
    QTest::newRow("letters and spaces") << " 1 a2b " << "12" << "12";
    QTest::newRow("leading minus kept") << "-12" << "12" << "-12";
    QTest::newRow("leading plus kept") << "+12" << "12" << "+12";
    QTest::newRow("inner minus dropped") << "19-84" << "1984" << "1984";
    QTest::newRow("inner plus dropped") << "5+5" << "55" << "55";
    QTest::newRow("every inner sign dropped") << "1-2-3" << "123" << "123";
    QTest::newRow("inner signs mixed") << "1+-2-+3-" << "123" << "123";
    QTest::newRow("minus first keeps later ones") << "-5-" << "5" << "-5-";
    QTest::newRow("two leading minus") << "--5" << "5" << "--5";
    QTest::newRow("minus then plus") << "-+" << "" << "-";
    QTest::newRow("letters before the sign") << "x-+1" << "1" << "-1";
    QTest::newRow("separators kept") << "1.5,2" << "152" << "1.5,2";
    QTest::newRow("slash dropped") << "1/2" << "12" << "12";
    QTest::newRow("exponent dropped") << "1e5" << "15" << "15";
    QTest::newRow("other digits dropped") << QString::fromUtf8("1\u0663\uff12") << "1" << "1";
  }
  void filters() {
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QFETCH(QString, signedNumber);
    QCOMPARE(ui::DigitsOnly(text), digits);
    QCOMPARE(ui::SignedNumberChars(text), signedNumber);
    // The change handler writes the result back and filters it again: the
    // second pass must find nothing to do.
    QCOMPARE(ui::DigitsOnly(digits), digits);
    QCOMPARE(ui::SignedNumberChars(signedNumber), signedNumber);
  }

  void collapseSeparators_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("collapsed");
    QTest::newRow("pair") << "1..5" << QChar('.') << "1.5";
    QTest::newRow("run") << "1....5" << QChar('.') << "1.5";
    QTest::newRow("apart") << "1.5.2" << QChar('.') << "1.5.2";
    QTest::newRow("two runs") << "..1..." << QChar('.') << ".1.";
    QTest::newRow("other separator left") << "1,,5" << QChar('.') << "1,,5";
    QTest::newRow("comma") << "1,,5" << QChar(',') << "1,5";
  }
  void collapseSeparators() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QString, collapsed);
    QCOMPARE(ui::CollapseSeparators(text, separator), collapsed);
  }
};

QTEST_MAIN(ResultTextsTest)
#include "tst_result_texts.moc"
