// The entry boxes' text filters, on their own.
#include <QtTest>

#include "ui/result_texts.hpp"

// Runs the text filters directly on strings, without a window. Each test function takes its rows
// from the function of the same name ending in _data: a row gives the raw text and the exact
// result wanted, so a new case needs only a new row.
class ResultTextsTest : public QObject {
  Q_OBJECT

 private slots:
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
    // A minus at the front lets later minuses stay, while a plus is still dropped: "-5-" is
    // unchanged but "-+" becomes "-".
    QTest::newRow("minus first keeps later ones") << "-5-" << "5" << "-5-";
    QTest::newRow("two leading minus") << "--5" << "5" << "--5";
    QTest::newRow("minus then plus") << "-+" << "" << "-";
    // The sign's place is judged with the letters gone: "x-+1" counts as "-+1", which gives "-1".
    QTest::newRow("letters before the sign") << "x-+1" << "1" << "-1";
    QTest::newRow("separators kept") << "1.5,2" << "152" << "1.5,2";
    QTest::newRow("slash dropped") << "1/2" << "12" << "12";
    QTest::newRow("exponent dropped") << "1e5" << "15" << "15";
    // QChar::isDigit accepts both of these characters, so a filter resting on it would fail here;
    // only 0 to 9 pass.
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
    // The rows must pass a QChar, as a plain char would not match the column's type.
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("collapsed");
    QTest::newRow("pair") << "1..5" << QChar('.') << "1.5";
    QTest::newRow("run") << "1....5" << QChar('.') << "1.5";
    QTest::newRow("apart") << "1.5.2" << QChar('.') << "1.5.2";
    // A run at either end shrinks to one separator and is not removed.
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
