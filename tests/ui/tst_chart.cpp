// The chart of the table: what it plots for a known year, how it follows the
// table and its clearing, the current moment, hovering, and saving each view.
#include <QAction>
#include <QCategoryAxis>
#include <QChartView>
#include <QDate>
#include <QDir>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QTextLayout>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>
#include <climits>
#include <cmath>
#include <locale.h>
#include <map>
#include <set>
#include <optional>

#include "platform/dialogs.hpp"
#include "platform/line_list.hpp"
#include "support/save_dialogs.hpp"
#include "platform/system_locale.hpp"
#include "chart/chart_data.hpp"
#include "chart/chart_window.hpp"
#include "ui/chart_maker.hpp"
#include "ui/eot_table_model.hpp"
#include "window_test_support.hpp"

using window_test::Window;
using ui::ChartWindow;

namespace {

// 2026-01-01 00:00 as the runtime's date value: JD 2461041.5 - 2415018.5.
constexpr double kJan1st2026 = 46023;

QValueAxis* Axis(ChartWindow* chart, ChartWindow::View view, Qt::Orientation orientation) {
  return qobject_cast<QValueAxis*>(chart->ViewOf(view)->chart()->axes(orientation).first());
}

// Sets the window's longitude as a user would: typed, then Return.
void SetLongitude(Window& w, const QString& longitude) {
  w.Type("Edit_longitude", longitude);
  QTest::keyClick(w.Edit("Edit_longitude"), Qt::Key_Return);
}

// The pixels of a saved PNG, in the form a widget's grab is compared in.
QImage Pixels(const QByteArray& png) {
  QImage image;
  image.loadFromData(png, "PNG");
  return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class ChartTest : public QObject {
  Q_OBJECT

  std::optional<test_support::RecordedBoxes> boxes_;

  // A window whose moment is 2026-01-01 12:00:00 at zone 0, with `days` rows
  // generated and the chart open.
  static ChartWindow* OpenWithYear(Window& w, const QString& days) {
    w.clock.moment = {2026, 1, 1, 12, 0, 0, 0};
    controls::Button_Now(w.form)->click();
    controls::Edit_days_generate(w.form)->setText(days);
    if (!controls::GenerateTable(w.form)) return nullptr;
    controls::Button_chart(w.form)->click();
    auto* chart = w.form->findChild<ChartWindow*>();
    if (chart != nullptr) chart->Refresh();
    return chart;
  }

 private slots:
  // The chart's code linked in, as the chart's module would give it
  // (tst_chart_module loads the module itself).
  void initTestCase() { window_test::SuiteChart().linked = &ui::MakeChartWindow; }

  // Boxes recorded, not shown; a question is answered Yes.
  void init() {
    boxes_.emplace();
    boxes_->answer = platform::ConfirmAnswer::Yes;
    boxes_->onError = [](const QString& text) { qWarning() << text; };
  }
  void cleanup() { boxes_.reset(); }

  // ---- The data of one year ----

  // Expected values, checked against an independent computation (Smart's
  // series for the equation of time, Meeus, Astronomical Algorithms, eq. 28.3,
  // with the low-accuracy Sun of chapter 25) and the almanacs' well-known
  // figures: lowest about -14 min 13 s on 11 February, highest about
  // +16 min 29 s on 3 November. The curve is flat there: the neighbouring days
  // differ by less than a second, so the date may fall one day either way, and
  // the value is held to 0.1 minute (6 s).
  void yearOfRowsPlotted() {
    Window w;
    ChartWindow* chart = OpenWithYear(w, "365");
    QVERIFY(chart != nullptr);
    QCOMPARE(chart->Plotted(ChartWindow::Curve).size(), std::size_t{365});
    QCOMPARE(chart->Plotted(ChartWindow::Analemma).size(), std::size_t{365});
    QCOMPARE(chart->Plotted(ChartWindow::Curve).front().x(), kJan1st2026 + 0.5);
    QCOMPARE(chart->Plotted(ChartWindow::Curve).back().x(), kJan1st2026 + 364.5);

    const auto labels = chart->ExtremeLabels();
    QCOMPARE(labels.size(), std::size_t{2});
    const auto& [lowest, lowestText] = labels[0];
    const auto& [highest, highestText] = labels[1];
    QVERIFY2(std::abs(lowest.x() - (kJan1st2026 + 41.5)) <= 1, qPrintable(lowestText));  // Feb 11
    QVERIFY2(std::abs(lowest.y() - -14.22) <= 0.1, qPrintable(lowestText));
    QVERIFY2(std::abs(highest.x() - (kJan1st2026 + 306.5)) <= 1, qPrintable(highestText));  // Nov 3
    QVERIFY2(std::abs(highest.y() - 16.49) <= 0.1, qPrintable(highestText));
    // The labels say value and date, in the locale's forms.
    const QRegularExpression lowestLabel(R"(^-14\.[12]\d min, 2026-02-1[012]$)");
    const QRegularExpression highestLabel(R"(^16\.[45]\d min, 2026-11-0[234]$)");
    QVERIFY2(lowestLabel.match(lowestText).hasMatch(), qPrintable(lowestText));
    QVERIFY2(highestLabel.match(highestText).hasMatch(), qPrintable(highestText));

    // Axes: the dates of the rows; the minutes out to even numbers with room
    // for the labels; the analemma's declination out to fives.
    QCOMPARE(Axis(chart, ChartWindow::Curve, Qt::Horizontal)->min(), kJan1st2026 + 0.5);
    QCOMPARE(Axis(chart, ChartWindow::Curve, Qt::Horizontal)->max(), kJan1st2026 + 364.5);
    QCOMPARE(Axis(chart, ChartWindow::Curve, Qt::Vertical)->min(), -16.0);
    QCOMPARE(Axis(chart, ChartWindow::Curve, Qt::Vertical)->max(), 18.0);
    // The minutes' labels stand at least two of their lines apart: closer,
    // the chart cuts every label to an ellipsis.
    {
      const QValueAxis* minutes = Axis(chart, ChartWindow::Curve, Qt::Vertical);
      const qreal plotHeight = chart->ViewOf(ChartWindow::Curve)->chart()->plotArea().height();
      const qreal spacing = plotHeight * minutes->tickInterval() / (minutes->max() - minutes->min());
      const qreal line = QFontMetricsF(minutes->labelsFont()).height();
      QVERIFY2(spacing >= 2 * line, qPrintable(QStringLiteral("%1 px apart, lines of %2 px")
                                                   .arg(spacing)
                                                   .arg(line)));
    }
    QCOMPARE(Axis(chart, ChartWindow::Analemma, Qt::Horizontal)->min(), -16.0);
    QCOMPARE(Axis(chart, ChartWindow::Analemma, Qt::Horizontal)->max(), 18.0);
    QCOMPARE(Axis(chart, ChartWindow::Analemma, Qt::Vertical)->min(), -25.0);
    QCOMPARE(Axis(chart, ChartWindow::Analemma, Qt::Vertical)->max(), 25.0);

    // The analemma spans the two solstices: +-23.44 degrees (the obliquity).
    double north = -90, south = 90;
    for (const QPointF& p : chart->Plotted(ChartWindow::Analemma)) {
      north = std::max(north, p.y());
      south = std::min(south, p.y());
    }
    QVERIFY2(std::abs(north - 23.44) < 0.01, qPrintable(QString::number(north)));
    QVERIFY2(std::abs(south - -23.44) < 0.01, qPrintable(QString::number(south)));
    // Its horizontal coordinate is the curve's value of the same row.
    QCOMPARE(chart->Plotted(ChartWindow::Analemma)[41].x(),
             chart->Plotted(ChartWindow::Curve)[41].y());
  }

  void dateTicks_data() {
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<double>("firstTick");
    QTest::newRow("ten days: every day")
        << kJan1st2026 + 0.5 << kJan1st2026 + 9.5
        << QStringList{"2 Jan", "3 Jan", "4 Jan", "5 Jan", "6 Jan", "7 Jan", "8 Jan", "9 Jan",
                       "10 Jan"}
        << kJan1st2026 + 1;
    QTest::newRow("two months: every week")
        << kJan1st2026 << kJan1st2026 + 59
        << QStringList{"1 Jan", "8 Jan", "15 Jan", "22 Jan", "29 Jan", "5 Feb", "12 Feb",
                       "19 Feb", "26 Feb"}
        << kJan1st2026;
    QTest::newRow("a year: every month")
        << kJan1st2026 + 0.5 << kJan1st2026 + 364.5
        << QStringList{"Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct",
                       "Nov", "Dec"}
        << kJan1st2026 + 31;
    QTest::newRow("two years: every second month")
        << kJan1st2026 << kJan1st2026 + 729
        << QStringList{"2026", "Mar", "May", "Jul", "Sep", "Nov", "2027", "Mar", "May", "Jul",
                       "Sep", "Nov"}
        << kJan1st2026;
    QTest::newRow("twenty years: every second year")
        << kJan1st2026 << kJan1st2026 + 20 * 365.25
        << QStringList{"2026", "2028", "2030", "2032", "2034", "2036", "2038", "2040", "2042",
                       "2044", "2046"}
        << kJan1st2026;
  }
  void dateTicks() {
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(QStringList, labels);
    QFETCH(double, firstTick);
    QStringList got;
    for (const auto& tick : ui::chart::DateTicks(first, last)) got << tick.label;
    QCOMPARE(got, labels);
    QCOMPARE(ui::chart::DateTicks(first, last).front().value, firstTick);
  }

  // A long table is thinned for drawing, and the thinning keeps its extremes.
  void thinningKeepsTheExtremes() {
    std::vector<ui::EotPoint> points;
    for (int i = 0; i < 100'000; ++i) points.push_back({i * 1.0, std::sin(i * 0.001), 0.0});
    points[12'345].eot = -20;
    points[67'890].eot = 20;
    const std::vector<std::size_t> rows = ui::chart::RowsToDraw(points, 4000);
    QVERIFY(rows.size() <= 4000 && rows.size() >= 3000);
    QVERIFY(std::is_sorted(rows.begin(), rows.end()));
    QVERIFY(std::find(rows.begin(), rows.end(), 12'345) != rows.end());
    QVERIFY(std::find(rows.begin(), rows.end(), 67'890) != rows.end());
    QCOMPARE(ui::chart::RowsToDraw(points, 200'000).size(), points.size());

    // The analemma's thinning: every 2^k-th row and the last, so that rows
    // once chosen (and their solar positions) stay chosen as the table grows.
    using Rows = std::vector<std::size_t>;
    QCOMPARE(ui::chart::EveryNthRow(5, 10), (Rows{0, 1, 2, 3, 4}));
    QCOMPARE(ui::chart::EveryNthRow(9, 4), (Rows{0, 2, 4, 6, 8}));
    QCOMPARE(ui::chart::EveryNthRow(10, 4), (Rows{0, 4, 8, 9}));
    QCOMPARE(ui::chart::EveryNthRow(0, 4), Rows{});
    QVERIFY(ui::chart::EveryNthRow(100'000, 4000).size() <= 4001);
  }

  // Over a long span the solar noon is drawn as the curve is: per run of rows
  // its earliest and latest noon, a band. 2,900,000 days (years 1900 to
  // about 9840) whose noon swings 15 minutes either way over the 365.2422
  // days of the year and drifts by five minutes over 2,000,000 days; one day
  // stands out, and every seventh has no transit. Rows taken at a fixed
  // stride (a power of two of days) beat with the year: their extremes wander
  // by seconds from span to span, the false beat users saw, and miss the odd
  // day. Checked on the drawn points alone, against the rows: every point is
  // a row with a noon, and over each hundredth of the span the band reaches
  // the rows' own earliest and latest noon, read with a margin of two pixel
  // columns either side.
  void longSolarNoonIsABandOfTheRows() {
    const platform::LocaleSettings locale = test_support::Dot24();
    constexpr std::size_t kDays = 2'900'000;
    ui::EotTableModel model(locale, kDays + 1);
    model.StartTable(1e9, QString(), 0.0);
    {
      const double year = 365.2422, pi = std::acos(-1.0);
      std::vector<ui::EotPoint> rows(kDays);
      for (std::size_t i = 0; i < kDays; ++i) {
        const double day = static_cast<double>(i);
        rows[i].local = 1 + day + 0.5;
        rows[i].solarNoon = static_cast<std::int32_t>(std::lround(
            43'200 + 900 * std::sin(2 * pi * day / year) + 300 * std::sin(2 * pi * day / 2e6)));
        if (i % 7 == 3) rows[i].solarNoon = ui::EotPoint::kNoSolarNoon;
      }
      rows[1'234'567].solarNoon = 43'200 + 3'000;  // the odd day, at 12:50
      model.Append(rows);
    }
    ChartWindow chart(model, locale, {});
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    chart.Refresh();
    const std::vector<QPointF> drawn = chart.Plotted(ChartWindow::SolarNoon);
    const double plotWidth = chart.ViewOf(ChartWindow::SolarNoon)->chart()->plotArea().width();
    QVERIFY2(drawn.size() <= ChartWindow::kMostDrawn && drawn.size() >= plotWidth,
             qPrintable(QString::number(drawn.size())));

    const auto& points = model.Points();
    const auto rowAt = [&](double x) { return static_cast<std::size_t>(x - 1.5); };
    for (const QPointF& p : drawn) {
      const ui::EotPoint& row = points.at(rowAt(p.x()));
      QVERIFY(row.solarNoon != ui::EotPoint::kNoSolarNoon);
      QCOMPARE(p.y(), row.solarNoon / 3600.0);
    }
    const double days = static_cast<double>(kDays);
    const double margin = 2 * days / plotWidth;
    for (int k = 0; k < 100; ++k) {
      const double from = 1.5 + days * k / 100, to = 1.5 + days * (k + 1) / 100;
      int earliest = INT_MAX, latest = INT_MIN;
      for (std::size_t i = rowAt(from); i < std::min(kDays, rowAt(to)); ++i) {
        if (points[i].solarNoon == ui::EotPoint::kNoSolarNoon) continue;
        earliest = std::min(earliest, points[i].solarNoon);
        latest = std::max(latest, points[i].solarNoon);
      }
      double low = 24, high = 0;
      for (const QPointF& p : drawn) {
        if (p.x() < from - margin || p.x() >= to + margin) continue;
        low = std::min(low, p.y());
        high = std::max(high, p.y());
      }
      const QString span = QStringLiteral("span %1: rows %2..%3 s, drawn %4..%5 s")
                               .arg(k).arg(earliest).arg(latest)
                               .arg(low * 3600).arg(high * 3600);
      QVERIFY2(low <= earliest / 3600.0 && high >= latest / 3600.0, qPrintable(span));
    }
  }

  // ---- Following the table ----

  void followsTheTableAsItGrowsAndEmptiesOnClear() {
    Window w;
    ChartWindow* chart = OpenWithYear(w, "1");
    chart->show();
    QCOMPARE(chart->Plotted(ChartWindow::Curve).size(), std::size_t{1});

    // A run stopped at its first batch: the chart draws the 1000 rows made.
    QMetaObject::Connection atFirst = connect(
        w.form.get(), &TForm1::tableRowsAdded, this,
        [&] { controls::Button_Clear(w.form)->click(); });
    controls::Edit_days_generate(w.form)->setText("3000");
    QVERIFY(controls::GenerateTable(w.form));
    disconnect(atFirst);
    QCOMPARE(controls::TableLines(w.form).size(), std::size_t{1001});
    QTRY_COMPARE(chart->Plotted(ChartWindow::Curve).size(), std::size_t{1000});

    controls::Edit_days_generate(w.form)->setText("2000");
    QVERIFY(controls::GenerateTable(w.form));
    QCoreApplication::processEvents();
    QCOMPARE(chart->Plotted(ChartWindow::Curve).size(), std::size_t{2000});
    QCOMPARE(chart->Plotted(ChartWindow::Analemma).size(), std::size_t{2000});
    QCOMPARE(chart->ExtremeLabels().size(), std::size_t{2 * 6});  // 2026 .. 2031

    // Clear empties the list and the chart.
    controls::Button_Clear(w.form)->click();
    QCoreApplication::processEvents();
    QCOMPARE(controls::TableLines(w.form).size(), std::size_t{0});
    QCOMPARE(chart->Plotted(ChartWindow::Curve).size(), std::size_t{0});
    QCOMPARE(chart->Plotted(ChartWindow::Analemma).size(), std::size_t{0});
    QCOMPARE(chart->ExtremeLabels().size(), std::size_t{0});
    QVERIFY(chart->HoverText(ChartWindow::Curve, {kJan1st2026, 0}).isEmpty());

    // A new run replaces the rows: only its own are drawn.
    controls::Edit_days_generate(w.form)->setText("10");
    QVERIFY(controls::GenerateTable(w.form));
    QCoreApplication::processEvents();
    QCOMPARE(chart->Plotted(ChartWindow::Curve).size(), std::size_t{10});
  }

  // Clear with the chart open: nothing of the cleared table stays on the
  // chart, neither its span in the date axes' titles and ticks nor its
  // values in the ranges. The table had a longitude, so all three views
  // had drawn it.
  void clearLeavesNoStaleLabels() {
    Window w;
    SetLongitude(w, "0");
    ChartWindow* chart = OpenWithYear(w, "800");  // 2026-01-01 .. 2028-03-10
    QVERIFY(chart != nullptr && chart->isVisible());
    const auto dateAxis = [&](ChartWindow::View view) {
      return qobject_cast<QCategoryAxis*>(
          chart->ViewOf(view)->chart()->axes(Qt::Horizontal).first());
    };
    QCOMPARE(dateAxis(ChartWindow::Curve)->titleText(),
             QStringLiteral("Local date, 2026\u20132028"));
    QCOMPARE(dateAxis(ChartWindow::SolarNoon)->titleText(),
             QStringLiteral("Local date, 2026\u20132028"));

    controls::Button_Clear(w.form)->click();
    QCoreApplication::processEvents();
    QCOMPARE(controls::TableLines(w.form).size(), std::size_t{0});
    QCOMPARE(chart->Views()->count(), 2);  // no longitude any more
    for (const ChartWindow::View view : {ChartWindow::Curve, ChartWindow::SolarNoon}) {
      QCategoryAxis* axis = dateAxis(view);
      QCOMPARE(axis->titleText(), "Local date");
      QCOMPARE(axis->categoriesLabels(), QStringList());
      QVERIFY2(axis->max() < kJan1st2026 || axis->min() > kJan1st2026 + 800,
               qPrintable(QStringLiteral("%1..%2").arg(axis->min()).arg(axis->max())));
    }
    // The minutes no longer reach the cleared table's -14 and +16, nor the
    // declination its 23 degrees.
    for (const ChartWindow::View view : {ChartWindow::Curve, ChartWindow::Analemma}) {
      const QValueAxis* minutes =
          Axis(chart, view, view == ChartWindow::Curve ? Qt::Vertical : Qt::Horizontal);
      QVERIFY2(minutes->min() > -14 && minutes->max() < 16,
               qPrintable(QStringLiteral("%1..%2").arg(minutes->min()).arg(minutes->max())));
    }
    QVERIFY(Axis(chart, ChartWindow::Analemma, Qt::Vertical)->max() < 23);
  }

  // The button and the menu item show the one chart window.
  void buttonAndMenuItemShowOneWindow() {
    Window w;
    QCOMPARE(controls::ShowChart1(w.form)->text(), QStringLiteral("Show Chart"));
    QVERIFY(controls::PopupMenu1(w.form)->actions().contains(controls::ShowChart1(w.form)));
    controls::ShowChart1(w.form)->trigger();
    ChartWindow* chart = w.form->findChild<ChartWindow*>();
    QVERIFY(chart != nullptr && chart->isVisible() && chart->isWindow());
    QVERIFY(!chart->isModal());
    controls::Button_chart(w.form)->click();
    QCOMPARE(w.form->findChildren<ChartWindow*>().size(), 1);
  }

  // The chart opens over the middle of its window, moved only as far as it
  // must be to lie within the screen's free area: at the screen's bottom
  // right corner the window manager had put it below the edge.
  void opensWithinTheScreen_data() {
    QTest::addColumn<QString>("where");  // the main window's place
    QTest::newRow("middle") << "middle";
    QTest::newRow("bottom right") << "bottom right";
  }
  void opensWithinTheScreen() {
    QFETCH(QString, where);
    Window w;
    QVERIFY(w.ShowActive());
    const QRect room = w.form->screen()->availableGeometry();
    QRect form = w.form->frameGeometry();
    if (where == "middle") {
      form.moveCenter(room.center());
    } else {
      form.moveBottomRight(room.bottomRight());
    }
    w.form->move(form.topLeft());
    controls::Button_chart(w.form)->click();
    auto* chart = w.form->findChild<ChartWindow*>();
    QVERIFY(chart != nullptr);
    const QRect shown = chart->frameGeometry();
    QVERIFY2(room.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5x%6")
                                                  .arg(shown.x()).arg(shown.y())
                                                  .arg(shown.width()).arg(shown.height())
                                                  .arg(room.width()).arg(room.height())));
    if (where == "middle") {
      const QPoint apart = shown.center() - w.form->frameGeometry().center();
      QVERIFY2(apart.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(apart.x()).arg(apart.y())));
    } else {
      QCOMPARE(shown.bottomRight(), room.bottomRight());
    }
  }

  // ---- The current moment and hovering ----

  void currentMomentMarkedWhenInTheSpan() {
    Window w;
    ChartWindow* chart = OpenWithYear(w, "365");
    const auto mark = chart->MomentMark(ChartWindow::Curve);
    QVERIFY(mark.has_value());
    QCOMPARE(mark->x(), kJan1st2026 + 0.5);
    QCOMPARE(mark->y(), w.form->Moment().Result().equationOfTime);
    QVERIFY(chart->MomentMark(ChartWindow::Analemma).has_value());
    QCOMPARE(chart->MomentMark(ChartWindow::Analemma)->x(), w.form->Moment().Result().equationOfTime);

    w.Paste("Edit_year", "2030");
    chart->Refresh();
    QVERIFY(!chart->MomentMark(ChartWindow::Curve).has_value());
    QVERIFY(!chart->MomentMark(ChartWindow::Analemma).has_value());
  }

  // With a longitude, a third view: each day's solar noon on the local
  // clock. At Greenwich in zone 0 the Sun crosses at 12:00 less the equation
  // of time, which the rows give for 12:00: the two agree within the half
  // second the noon is rounded to and the change of the equation of time in
  // the up to 16.5 minutes between 12:00 and the transit (at most 30 s a
  // day, so 0.35 s). Without a longitude the view goes.
  void solarNoonView() {
    Window w;
    w.Type("Edit_longitude", "0");
    QTest::keyClick(w.Edit("Edit_longitude"), Qt::Key_Return);
    ChartWindow* chart = OpenWithYear(w, "365");
    QVERIFY(chart != nullptr);
    QCOMPARE(chart->Views()->count(), 3);
    QCOMPARE(chart->Views()->widget(2), chart->ViewOf(ChartWindow::SolarNoon));
    QCOMPARE(chart->Views()->accessibleDescription(),
             "The curve, the analemma and the solar noon; Ctrl+Tab switches");
    const std::vector<QPointF> noon = chart->Plotted(ChartWindow::SolarNoon);
    const std::vector<QPointF> eot = chart->Plotted(ChartWindow::Analemma);
    QCOMPARE(noon.size(), std::size_t{365});
    QCOMPARE(eot.size(), std::size_t{365});
    for (std::size_t i = 0; i < noon.size(); ++i) {
      QCOMPARE(noon[i].x(), kJan1st2026 + 0.5 + static_cast<double>(i));
      const double seconds = (noon[i].y() - 12.0) * 3600.0 + eot[i].x() * 60.0;
      QVERIFY2(std::abs(seconds) <= 0.85, qPrintable(QString::number(seconds)));
    }
    // The curve and the analemma are drawn as before.
    QCOMPARE(chart->Plotted(ChartWindow::Curve).size(), std::size_t{365});
    const QString hover = chart->HoverText(ChartWindow::SolarNoon, {kJan1st2026 + 41.4, 12.2});
    QVERIFY2(hover.startsWith("2026-02-11 12:00:00   solar noon 12:14:"), qPrintable(hover));

    // A table without a longitude: two views again.
    w.Type("Edit_longitude", "");
    QTest::keyClick(w.Edit("Edit_longitude"), Qt::Key_Return);
    QVERIFY(controls::GenerateTable(w.form));
    chart->Refresh();
    QCOMPARE(chart->Views()->count(), 2);
    QCOMPARE(chart->Views()->accessibleDescription(),
             "The curve and the analemma; Ctrl+Tab switches");
    QVERIFY(chart->Plotted(ChartWindow::SolarNoon).empty());
  }

  void hoverTellsTheNearestRow() {
    Window w;
    ChartWindow* chart = OpenWithYear(w, "365");
    const QString curve = chart->HoverText(ChartWindow::Curve, {kJan1st2026 + 41.4, -10});
    QVERIFY2(curve.startsWith("2026-02-11 12:00:00") && curve.contains(" -14.1"),
             qPrintable(curve));
    // On the analemma the nearest point in both directions: the June solstice.
    const QString analemma = chart->HoverText(ChartWindow::Analemma, {-1.8, 23.4});
    QVERIFY2(analemma.startsWith("2026-06-2") && analemma.contains("declination 23.4"),
             qPrintable(analemma));
  }

  // ---- Spans of any length ----

  // Month ticks and their grid lines cover every year of a two- or
  // three-year table: each month's name comes back in the later years.
  void dateTicksCoverTheWholeSpan_data() {
    QTest::addColumn<QString>("days");
    QTest::newRow("730 days") << "730";
    QTest::newRow("1000 days") << "1000";
  }
  void dateTicksCoverTheWholeSpan() {
    QFETCH(QString, days);
    Window w;
    ChartWindow* chart = OpenWithYear(w, days);
    auto* axis = qobject_cast<QCategoryAxis*>(
        chart->ViewOf(ChartWindow::Curve)->chart()->axes(Qt::Horizontal).first());
    QVERIFY(axis != nullptr);
    // The first days of months from 2026-03 on, every second or third month,
    // worked out with QDate; the last tick within three months of the end.
    const QDate first(2026, 1, 1);
    const QDate last = first.addDays(days.toInt() - 1);
    const QStringList labels = axis->categoriesLabels();
    std::set<int> tickYears, spanYears;
    const QDate epoch(1899, 12, 30);
    for (const QString& label : labels)
      tickYears.insert(epoch.addDays(static_cast<qint64>(axis->endValue(label))).year());
    for (int year = first.year(); year <= last.year(); ++year) spanYears.insert(year);
    QVERIFY2(tickYears == spanYears, qPrintable(labels.join(',')));
    const double lastTick = axis->endValue(labels.back());
    const QDate lastTickDate = QDate(1899, 12, 30).addDays(static_cast<qint64>(lastTick));
    QVERIFY2(lastTickDate.daysTo(last) < 92 && lastTickDate <= last,
             qPrintable(lastTickDate.toString(Qt::ISODate)));
    for (const QString& label : labels) {
      const QDate tick = QDate(1899, 12, 30).addDays(static_cast<qint64>(axis->endValue(label)));
      QCOMPARE(tick.day(), 1);
    }
  }

  // A table of 100,000 days from 2026-12-31 is thinned for drawing, and its
  // first row (the only one of 2026) is not among the drawn ones: the title
  // still names the true first and last years.
  void captionNamesTheTrueFirstAndLastYears() {
    Window w;
    w.clock.moment = {2026, 12, 31, 12, 0, 0, 0};
    controls::Button_Now(w.form)->click();
    controls::Edit_days_generate(w.form)->setText("100000");
    QVERIFY(controls::GenerateTable(w.form));
    controls::Button_chart(w.form)->click();
    auto* chart = w.form->findChild<ChartWindow*>();
    chart->Refresh();
    const int lastYear = QDate(2026, 12, 31).addDays(99'999).year();
    auto* axis = chart->ViewOf(ChartWindow::Curve)->chart()->axes(Qt::Horizontal).first();
    QCOMPARE(axis->titleText(), QStringLiteral("Local date, 2026\u2013%1").arg(lastYear));
  }

  // Thirty days across New Year: four labels (two per year) at the plot's
  // left and right ends and side by side at the turn of the year. Each stays
  // inside the plot (so clear of the axes) and clear of the others.
  void extremeLabelsStayInsideAndApart() {
    Window w;
    w.clock.moment = {2025, 12, 16, 12, 0, 0, 0};
    controls::Button_Now(w.form)->click();
    controls::Edit_days_generate(w.form)->setText("30");
    QVERIFY(controls::GenerateTable(w.form));
    controls::Button_chart(w.form)->click();
    auto* chart = w.form->findChild<ChartWindow*>();
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    chart->Refresh();
    const QRectF plot = chart->ViewOf(ChartWindow::Curve)->chart()->plotArea();
    const std::vector<QRectF> rects = chart->ExtremeLabelRects();
    QCOMPARE(rects.size(), std::size_t{4});
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const QRectF& r = rects[i];
      QVERIFY2(!r.isEmpty() && plot.contains(r),
               qPrintable(QStringLiteral("label %1 at %2,%3 %4x%5, plot %6,%7 %8x%9")
                              .arg(i).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                              .arg(plot.x()).arg(plot.y()).arg(plot.width())
                              .arg(plot.height())));
      for (std::size_t j = 0; j < i; ++j) QVERIFY2(!r.intersects(rects[j]), qPrintable(
          QStringLiteral("labels %1 and %2 overlap").arg(j).arg(i)));
    }
  }

  // Over several years each year's lowest and highest are labelled on rows
  // of that year: the rows found here by a plain search of the list's own
  // values, year by year.
  void eachYearLabelledOnItsOwnRows() {
    Window w;
    ChartWindow* chart = OpenWithYear(w, "1500");  // 2026-01-01 .. 2030-02-08
    const auto& points = w.form->findChild<ui::EotTableModel*>("TableModel")->Points();
    QCOMPARE(points.size(), std::size_t{1500});
    std::map<int, std::pair<double, double>> years;  // year: lowest, highest
    const QDate first(2026, 1, 1);
    for (std::size_t i = 0; i < points.size(); ++i) {
      const int year = first.addDays(static_cast<qint64>(i)).year();
      auto [it, added] = years.try_emplace(year, points[i].eot, points[i].eot);
      it->second.first = std::min(it->second.first, points[i].eot);
      it->second.second = std::max(it->second.second, points[i].eot);
    }
    const auto labels = chart->ExtremeLabels();
    QCOMPARE(labels.size(), 2 * years.size());
    std::size_t k = 0;
    for (const auto& [year, extremes] : years) {
      for (const double value : {extremes.first, extremes.second}) {
        const auto& [point, text] = labels[k++];
        const QDate day = QDate(1899, 12, 30).addDays(static_cast<qint64>(point.x()));
        QCOMPARE(day.year(), year);
        QCOMPARE(point.y(), value);
        QVERIFY2(text.endsWith(day.toString(Qt::ISODate)), qPrintable(text));
      }
    }
  }

  // The hover line names a row: once the rows are replaced or cleared, it
  // names nothing.
  void hoverLineClearedWithTheRows() {
    Window w;
    ChartWindow* chart = OpenWithYear(w, "30");
    chart->show();
    auto* label = chart->findChild<QLabel*>("Label_hover");
    auto* curve = qobject_cast<QLineSeries*>(
        chart->ViewOf(ChartWindow::Curve)->chart()->series().at(1));
    QVERIFY(curve != nullptr && curve->name() == "Equation of time");
    emit curve->hovered(QPointF(kJan1st2026 + 3.5, 0), true);
    QVERIFY2(label->text().contains("2026-01-04"), qPrintable(label->text()));

    QVERIFY(controls::GenerateTable(w.form));  // generated again
    QCOMPARE(label->text(), QString());
    emit curve->hovered(QPointF(kJan1st2026 + 3.5, 0), true);
    QVERIFY(!label->text().isEmpty());
    controls::Button_Clear(w.form)->click();
    QCOMPARE(label->text(), QString());
  }

  // Under Arabic and Persian locales the labels and the hover line read left
  // to right in the order they are written: the minus sign before the number,
  // the day before the month and the year, the time after the date. Checked
  // on the text as Qt lays it out: the characters of every field (all but the
  // Arabic letters, whose own words run right to left) stand from left to
  // right in their written order.
  void rightToLeftLocalesKeepTheWrittenOrder_data() {
    QTest::addColumn<QString>("locale");
    QTest::newRow("ar_EG") << "ar_EG.UTF-8";
    QTest::newRow("fa_IR") << "fa_IR.UTF-8";
  }
  void rightToLeftLocalesKeepTheWrittenOrder() {
    QFETCH(QString, locale);
    const QByteArray name = locale.toLatin1();
    // Asked without touching the process's locale.
    const locale_t installed = newlocale(LC_TIME_MASK, name.constData(), locale_t{});
    if (installed == locale_t{}) QSKIP("locale not installed");
    freelocale(installed);
    Window w(platform::LocaleSettingsFromNames(name.constData(), name.constData()));
    w.clock.moment = {2026, 1, 1, 12, 0, 0, 0};
    controls::Button_Now(w.form)->click();
    controls::Edit_days_generate(w.form)->setText("60");
    QVERIFY(controls::GenerateTable(w.form));
    controls::Button_chart(w.form)->click();
    auto* chart = w.form->findChild<ChartWindow*>();
    chart->Refresh();
    auto* curve = qobject_cast<QLineSeries*>(
        chart->ViewOf(ChartWindow::Curve)->chart()->series().at(1));
    emit curve->hovered(QPointF(kJan1st2026 + 41.5, 0), true);

    QStringList shown{chart->findChild<QLabel*>("Label_hover")->text()};
    for (QGraphicsItem* item : chart->ViewOf(ChartWindow::Curve)->chart()->scene()->items()) {
      if (auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item)) shown << text->text();
    }
    QCOMPARE(shown.size(), 1 + 2);  // the hover line and the two labels
    for (const QString& text : shown) {
      QVERIFY2(text.contains(u'-'), qPrintable(text));  // the lowest is negative
      QTextLayout layout(text, chart->font());
      layout.beginLayout();
      QTextLine line = layout.createLine();
      line.setLineWidth(100000);
      layout.endLayout();
      qreal previous = -1;
      for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.script() == QChar::Script_Arabic || c.category() == QChar::Other_Format ||
            c == u' ')
          continue;
        const qreal x = line.cursorToX(i);
        QVERIFY2(x > previous, qPrintable(QStringLiteral("'%1' at %2 of \"%3\"")
                                              .arg(c).arg(i).arg(text)));
        previous = x;
      }
    }
  }

  // The Chart button shows at the least size the window allows.
  void chartButtonInsideTheSmallestWindow() {
    Window w;
    w.form->show();
    w.form->resize(100, 100);  // the window keeps to its least size
    QCoreApplication::processEvents();
    QPushButton* button = controls::Button_chart(w.form);
    QVERIFY(button->isVisible());
    QVERIFY2(w.form->rect().contains(button->geometry()),
             qPrintable(QStringLiteral("%1 x %2").arg(w.form->width()).arg(w.form->height())));
  }

  // ---- Drawing and saving ----

  void bothViewsRenderAndSave_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<QString>("name");
    QTest::newRow("curve png") << int(ChartWindow::Curve) << "curve.png";
    QTest::newRow("curve svg") << int(ChartWindow::Curve) << "curve.svg";
    QTest::newRow("analemma png") << int(ChartWindow::Analemma) << "analemma.png";
    QTest::newRow("analemma SVG") << int(ChartWindow::Analemma) << "analemma.SVG";
  }
  void bothViewsRenderAndSave() {
    QFETCH(int, view);
    QFETCH(QString, name);
    Window w;
    ChartWindow* chart = OpenWithYear(w, "365");
    chart->Views()->setCurrentIndex(view);
    QTemporaryDir dir;
    chart->findChild<QPushButton*>("Button_saveImage")->click();
    test_support::AnswerSaveDialog(dir.filePath(name));
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (name.endsWith("svg", Qt::CaseInsensitive)) {
      QVERIFY(bytes.contains("<svg"));
      QVERIFY(bytes.contains("<path") || bytes.contains("<polyline"));
    } else {
      QImage image;
      QVERIFY(image.loadFromData(bytes, "PNG"));
      QVERIFY(image.width() > 300 && image.height() > 200);
      // The curve is drawn: some pixels have the line's blue.
      bool blue = false;
      for (int y = 0; y < image.height() && !blue; y += 2)
        for (int x = 0; x < image.width() && !blue; x += 2) {
          const QColor c = image.pixelColor(x, y);
          blue = c.blue() > 180 && c.red() < 90 && c.green() < 140;
        }
      QVERIFY(blue);
    }
  }

  // Save Image writes the view the tabs show, whichever it is: the texts of an
  // SVG are that view's title and axis titles and none of the others'; a PNG
  // holds the pixels of the view shown and differs from the other views'.
  void savesTheViewShown_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("name");
    for (const char* view : {"ChartView_curve", "ChartView_analemma", "ChartView_solar_noon"}) {
      for (const char* name : {"shown.svg", "shown.png"})
        QTest::addRow("%s %s", view, name) << view << name;
    }
  }
  void savesTheViewShown() {
    QFETCH(QString, view);
    QFETCH(QString, name);
    Window w;
    SetLongitude(w, "0");
    ChartWindow* chart = OpenWithYear(w, "365");
    QVERIFY(QTest::qWaitForWindowExposed(chart));
    const std::map<QString, QStringList> texts{
        {"ChartView_curve",
         {"Equation of time: apparent minus mean solar time", "Minutes (sundial ahead above 0)"}},
        {"ChartView_analemma",
         {"Analemma: the Sun's declination against the equation of time",
          "Sun's declination (degrees)", "Equation of time (minutes)"}},
        {"ChartView_solar_noon",
         {"Solar noon: the Sun's transit on the local clock", "Local clock time"}}};
    auto* shown = chart->findChild<QChartView*>(view);
    QVERIFY(shown != nullptr);
    chart->Views()->setCurrentWidget(shown);
    QCOMPARE(chart->Views()->currentWidget(), shown);

    QTemporaryDir dir;
    chart->findChild<QPushButton*>("Button_saveImage")->click();
    test_support::AnswerSaveDialog(dir.filePath(name));
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (name.endsWith(".svg")) {
      QVERIFY(bytes.contains("<svg"));
      const QString svg = QString::fromUtf8(bytes).replace("&apos;", "'");
      for (const auto& [other, itsTexts] : texts) {
        for (const QString& text : itsTexts)
          QVERIFY2(svg.contains(">" + text + "<") == (other == view), qPrintable(text));
      }
      return;
    }
    const QImage saved = Pixels(bytes);
    QVERIFY(!saved.isNull());
    for (const auto& [other, unused] : texts) {
      auto* otherView = chart->findChild<QChartView*>(other);
      chart->Views()->setCurrentWidget(otherView);
      QImage seen = otherView->grab().toImage().convertToFormat(QImage::Format_RGB32);
      QVERIFY2((seen == saved) == (other == view), qPrintable(other));
    }
  }

  // With no extension the name takes the filter's: PNG first, SVG second.
  // An extension typed wins over the filter.
  void nameWithoutExtensionTakesTheFilters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("starts");
    QTest::newRow("PNG filter") << "plain" << 1 << "plain.png" << QByteArray("\x89PNG");
    QTest::newRow("SVG filter") << "plain" << 2 << "plain.svg" << QByteArray("<?xml");
    QTest::newRow("SVG filter, .png typed") << "typed.png" << 2 << "typed.png"
                                            << QByteArray("\x89PNG");
  }
  void nameWithoutExtensionTakesTheFilters() {
    QFETCH(QString, typed);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(QByteArray, starts);
    Window w;
    ChartWindow* chart = OpenWithYear(w, "30");
    QTemporaryDir dir;
    chart->findChild<QPushButton*>("Button_saveImage")->click();
    test_support::AnswerSaveDialog(dir.filePath(typed), filter);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QFile file(dir.filePath(written));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(starts));
  }

  // A name without extension gets ".png"; an unwritable place is an error.
  void saveNamesAndErrors() {
    Window w;
    ChartWindow* chart = OpenWithYear(w, "30");
    QTemporaryDir dir;
    const auto saveImage = [chart](const QString& path) {
      chart->findChild<QPushButton*>("Button_saveImage")->click();
      test_support::AnswerSaveDialog(path);
      test_support::RecordedBoxes::Answer();  // the question of overwriting, if any
    };
    saveImage(dir.filePath("plain"));
    QVERIFY(QFile::exists(dir.filePath("plain.png")));

    // An existing file is replaced only on Yes.
    QFile::resize(dir.filePath("plain.png"), 3);
    boxes_->answer = platform::ConfirmAnswer::No;
    saveImage(dir.filePath("plain"));
    QCOMPARE(boxes_->questions, QStringList{"File exist\r\nOverwrite?"});
    QCOMPARE(QFileInfo(dir.filePath("plain.png")).size(), 3);
    boxes_->answer = platform::ConfirmAnswer::Yes;
    saveImage(dir.filePath("plain"));
    QVERIFY(QFileInfo(dir.filePath("plain.png")).size() > 1000);

    boxes_->onError = {};
    const QString missing = dir.filePath("no/such/folder/c.svg");
    saveImage(missing);
    QCOMPARE(boxes_->errors,
             QStringList{"Cannot create file " + missing + ": No such file or directory."});
  }
};

QTEST_MAIN(ChartTest)
#include "tst_chart.moc"
