// The list of table lines: its rows, their height and direction, its menu.
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyleOptionViewItem>
#include <QTextLayout>
#include <QTest>
#include <cstdint>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <locale.h>

#include "evaluation/texts.hpp"
#include "platform/dialogs.hpp"
#include "platform/locale_settings.hpp"
#include "platform/line_list.hpp"
#include "platform/system_locale.hpp"

using platform::ListBox;

namespace {

// The rows the list shows, one a line, as the table's model gives them.
class Lines : public QStringListModel {
 public:
  void Add(const std::string& line) {
    const int row = rowCount();
    insertRows(row, 1);
    setData(index(row), QString::fromUtf8(line));
  }
};

std::string Row(int i) { return "12:00:00    2009-02-" + std::to_string(i) + "     -14 12.345"; }

// Records what the list hands the style for each row it draws.
class RecordingStyle : public QProxyStyle {
 public:
  struct Drawn {
    QString text;
    Qt::LayoutDirection direction;
    QFont font;
  };
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_ItemViewItem) {
      const auto* item = static_cast<const QStyleOptionViewItem*>(option);
      drawn.push_back({item->text, item->direction, item->font});
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  mutable std::vector<Drawn> drawn;
};

bool HasRightToLeftLetter(const QString& field) {
  for (const QChar c : field) {
    if ((c.direction() == QChar::DirR || c.direction() == QChar::DirAL) && c.isLetter()) {
      return true;
    }
  }
  return false;
}

// Whether `line`, drawn as `drawn` says (laid out as Qt's styles lay out an
// item's text), shows its fields from left to right in the order the line
// holds them, and every field without right-to-left letters in its own
// logical order (no sign after its digits, no date read backwards). A field
// with such letters (a designator) reads in its own direction, as a unit.
// On failure, `why` says where.
bool ReadsLeftToRight(const QString& line, const RecordingStyle::Drawn& drawn, QString& why) {
  QTextLayout layout(drawn.text, drawn.font);
  QTextOption option;
  option.setTextDirection(drawn.direction);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine textLine = layout.createLine();
  textLine.setLineWidth(100000);
  layout.endLayout();

  // Where each character of the line stands in the drawn text, which may
  // hold directional controls besides: the characters in the same order.
  std::vector<qsizetype> at;
  for (qsizetype i = 0, j = 0; i < line.size(); ++i, ++j) {
    while (j < drawn.text.size() && drawn.text[j] != line[i]) ++j;
    if (j == drawn.text.size()) {
      why = "the drawn text lacks the line's characters: " + drawn.text;
      return false;
    }
    at.push_back(j);
  }
  const auto left = [&](qsizetype i) {
    return std::min(textLine.cursorToX(int(at[i])), textLine.cursorToX(int(at[i]) + 1));
  };
  const auto right = [&](qsizetype i) {
    return std::max(textLine.cursorToX(int(at[i])), textLine.cursorToX(int(at[i]) + 1));
  };
  constexpr double kSlack = 0.5;  // pixels
  double previousRight = -1e9;
  for (qsizetype i = 0; i < line.size();) {
    if (line[i] == u' ') {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < line.size() && line[end] != u' ') ++end;
    const QString field = line.mid(i, end - i);
    const bool unit = HasRightToLeftLetter(field);
    double fieldLeft = 1e9, fieldRight = -1e9, charRight = -1e9;
    for (qsizetype k = i; k < end; ++k) {
      if (!unit && left(k) < charRight - kSlack) {
        why = QStringLiteral("'%1' is not drawn in its order").arg(field);
        return false;
      }
      charRight = std::max(charRight, right(k));
      fieldLeft = std::min(fieldLeft, left(k));
      fieldRight = std::max(fieldRight, right(k));
    }
    if (fieldLeft < previousRight - kSlack) {
      why = QStringLiteral("'%1' is drawn left of the field before it").arg(field);
      return false;
    }
    previousRight = fieldRight;
    i = end;
  }
  return true;
}

// A locale the system has, by name (without touching the process's locale).
bool LocaleInstalled(const char* name) {
  const locale_t locale = ::newlocale(LC_ALL_MASK, name, static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  ::freelocale(locale);
  return true;
}

}  // namespace

class LineListTest : public QObject {
  Q_OBJECT

 private slots:
  // A long table while the list is on screen: one line at a time, the event
  // loop running after every 1000 lines, as batches arrive in a running table.
  void longTableOnScreen() {
    Lines items;
    ListBox list;
    list.setModel(&items);
    list.resize(632, 210);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const int lines = 100'000;
    for (int i = 0; i < lines; ++i) {
      items.Add(Row(i));
      if ((i + 1) % 1000 == 0) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCOMPARE(list.model()->rowCount(), lines);
    const QModelIndex last = list.model()->index(lines - 1, 0);
    // The view finishes its layout batch by batch once the loop is idle.
    QTRY_VERIFY_WITH_TIMEOUT(list.visualRect(last).isValid(), 60000);
    list.scrollTo(last);
    QCOMPARE(list.model()->data(last).toString(), QString::fromStdString(Row(lines - 1)));
    QVERIFY(list.viewport()->rect().intersects(list.visualRect(last)));
  }

  void itemHeight() {
    Lines items;
    ListBox list;
    list.setModel(&items);
    items.Add(Row(1));
    items.Add(Row(2));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const int expected = std::max(ListBox::kItemHeight, QFontMetrics(list.font()).height());
    QCOMPARE(list.visualRect(list.model()->index(0, 0)).height(), expected);
    QCOMPARE(list.visualRect(list.model()->index(1, 0)).top(),
             list.visualRect(list.model()->index(0, 0)).top() + expected);
  }

  // The header is the model's headerData of its first column, hidden while
  // that is empty; the model's other columns are not shown.
  void headerFromTheModel() {
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels({"Local Time  Date", "JD", "Offset"});
    model.setItem(0, 0, new QStandardItem("12:00:00    2009-02-01"));
    ListBox list;
    list.setModel(&model);
    list.resize(300, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QVERIFY(!list.horizontalHeader()->isHidden());
    QCOMPARE(list.horizontalHeader()->model()->headerData(0, Qt::Horizontal).toString(),
             QString("Local Time  Date"));
    QVERIFY(!list.isColumnHidden(0));
    QVERIFY(list.isColumnHidden(1));
    QVERIFY(list.isColumnHidden(2));
    // The header's text emptied hides the header.
    model.setHorizontalHeaderItem(0, new QStandardItem(QString()));
    QVERIFY(list.horizontalHeader()->isHidden());
    model.setHorizontalHeaderItem(0, new QStandardItem("Local Time"));
    QVERIFY(!list.horizontalHeader()->isHidden());
  }

  // Right to left the header's text stays over the rows' start, on the left.
  void headerReadsLeftToRight() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({"Local Time"});
    ListBox list;
    list.setModel(&model);
    list.resize(400, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage image = list.horizontalHeader()->grab().toImage();
    int leftmost = image.width(), rightmost = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 96) {
          leftmost = std::min(leftmost, x);
          rightmost = std::max(rightmost, x);
        }
      }
    }
    QVERIFY2(rightmost >= 0, "no text drawn");
    QVERIFY2(rightmost < image.width() / 2,
             qPrintable(QStringLiteral("text at %1..%2").arg(leftmost).arg(rightmost)));
  }

  void popupMenu_data() {
    QTest::addColumn<bool>("withMenu");
    QTest::addColumn<bool>("menuDeleted");
    QTest::newRow("menu given") << true << false;
    QTest::newRow("no menu") << false << false;
    QTest::newRow("menu deleted since") << true << true;
  }
  void popupMenu() {
    QFETCH(bool, withMenu);
    QFETCH(bool, menuDeleted);
    Lines items;
    ListBox list;
    list.setModel(&items);
    items.Add(Row(1));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto* menu = new QMenu;
    menu->addAction(QStringLiteral("Copy to Clipboard"));
    if (withMenu) list.SetPopupMenu(menu);
    if (menuDeleted) delete menu;
    const QPoint at(10, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, list.viewport()->mapToGlobal(at));
    QApplication::sendEvent(list.viewport(), &event);
    if (!menuDeleted) {
      QCOMPARE(menu->isVisible(), withMenu);
      menu->hide();
      delete menu;
    }
    QVERIFY(!list.PopupMenu());
  }

  // ---- Right-to-left locales ----

  void rowsReadLeftToRight_data() {
    QTest::addColumn<QString>("locale");  // "" for the row as the report gave it
    QTest::addColumn<bool>("rightToLeftApplication");
    for (const bool rtl : {false, true}) {
      const char* suffix = rtl ? ", right-to-left application" : "";
      QTest::addRow("reported row%s", suffix) << QString() << rtl;
      QTest::addRow("ar_EG%s", suffix) << QStringLiteral("ar_EG.UTF-8") << rtl;
      QTest::addRow("fa_IR%s", suffix) << QStringLiteral("fa_IR.UTF-8") << rtl;
    }
  }
  // The rows of tables under Arabic and Persian locales, drawn by the real
  // list: each reads as the file holds it, and the list keeps the bytes.
  void rowsReadLeftToRight() {
    QFETCH(QString, locale);
    QFETCH(bool, rightToLeftApplication);
    std::vector<std::string> rows;
    if (locale.isEmpty()) {
      rows.push_back("2:23:45 \xd9\x85  16\xe2\x80\x8f/12\xe2\x80\x8f/2026  -00 01.121");
    } else {
      if (!LocaleInstalled(locale.toLatin1().constData())) {
        QSKIP("the locale is not installed here (scripts/install-deps.sh makes it)");
      }
      const std::string name = locale.toStdString();
      const auto settings = platform::LocaleSettingsFromNames(name, name);
      // An afternoon and a morning, a negative and a positive equation of time.
      rows.push_back(evaluation::TableRow(46372.5998263889, -0.0186833, settings));  // 2026-12-16
      rows.push_back(evaluation::TableRow(46373.25, 16.4324, settings));
    }
    const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
    if (rightToLeftApplication) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    RecordingStyle style;
    {
      Lines items;
      ListBox list;
      list.setModel(&items);
      list.setStyle(&style);
      list.resize(500, 100);
      for (const std::string& row : rows) items.Add(row);
      list.grab();  // draws every row
      QCOMPARE(list.layoutDirection(), Qt::LeftToRight);
      for (std::size_t i = 0; i < rows.size(); ++i)  // the bytes Save and Copy take
        QCOMPARE(items.stringList().at(int(i)).toUtf8().toStdString(), rows[i]);
      QCOMPARE(style.drawn.size() >= rows.size(), true);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString line = QString::fromUtf8(rows[i]);
        const auto drawn = std::find_if(style.drawn.begin(), style.drawn.end(),
                                        [&](const RecordingStyle::Drawn& d) {
                                          QString plain = d.text;
                                          plain.remove(QRegularExpression("[\\x{202A}-\\x{202E}"
                                                                          "\\x{2066}-\\x{2069}]"));
                                          return plain == line;
                                        });
        QVERIFY2(drawn != style.drawn.end(), qPrintable("not drawn: " + line));
        QString why;
        QVERIFY2(ReadsLeftToRight(line, *drawn, why), qPrintable(line + ": " + why));
      }
    }
    QGuiApplication::setLayoutDirection(before);
  }
};

QTEST_MAIN(LineListTest)
#include "tst_line_list.moc"
