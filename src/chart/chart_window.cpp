#include "chart/chart_window.hpp"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QHash>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QSvgGenerator>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_names.hpp"
#include "platform/files.hpp"
#include "platform/messages.hpp"

namespace ui {
namespace {

QLineSeries* AddLine(QChart* chart, const QPen& pen) {
  auto* line = new QLineSeries(chart);
  line->setPen(pen);
  chart->addSeries(line);
  return line;
}

QScatterSeries* AddMark(QChart* chart, const QColor& colour, qreal size) {
  auto* mark = new QScatterSeries(chart);
  mark->setColor(colour);
  mark->setBorderColor(colour.darker());
  mark->setMarkerSize(size);
  mark->setPointLabelsClipping(false);
  chart->addSeries(mark);
  return mark;
}

void Attach(QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  series->attachAxis(x);
  series->attachAxis(y);
}

QChart* MakeChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->legend()->hide();
  chart->setAnimationOptions(QChart::NoAnimation);
  return chart;
}

QChartView* MakeView(QChart* chart, const QString& name, const QString& description) {
  auto* view = new QChartView(chart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setAccessibleName(name);
  view->setAccessibleDescription(description);
  view->setMouseTracking(true);
  return view;
}

// Ticks at multiples of the smallest of `steps` that leaves each label at
// least `room` pixels of the axis' `length`; labels closer than that are cut
// short, at high scale factors and in small windows first.
void FitTicks(QValueAxis* axis, qreal length, std::initializer_list<double> steps,
              qreal room = 0) {
  // Up an axis a label needs its line height and as much again between
  // neighbours; any closer and the chart cuts it to an ellipsis.
  if (room <= 0) room = 2 * QFontMetricsF(axis->labelsFont()).height();
  const double span = axis->max() - axis->min();
  double chosen = *steps.begin();
  for (double step : steps) {
    chosen = step;
    if (span <= 0 || length / (span / step) >= room) break;
  }
  axis->setTickType(QValueAxis::TicksDynamic);
  axis->setTickAnchor(0);
  axis->setTickInterval(chosen);
}

// The local clock time of `hours` after midnight, "HH:MM".
QString ClockLabel(double hours) {
  const int minutes = static_cast<int>(std::lround(hours * 60.0));
  return QStringLiteral("%1:%2")
      .arg(minutes / 60, 2, 10, QLatin1Char('0'))
      .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Clock-time ticks for lowest..highest hours: a whole number of minutes
// from 1, 2, 5, 10, 15, 30 and 60 that gives at most eight of them.
void ClockTicks(QCategoryAxis* axis, double lowest, double highest) {
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  double step = 60;
  for (double minutes : {1.0, 2.0, 5.0, 10.0, 15.0, 30.0, 60.0}) {
    step = minutes;
    if ((highest - lowest) * 60.0 / minutes <= 8) break;
  }
  const double from = std::floor(lowest * 60.0 / step) * step / 60.0;
  const double to = std::ceil(highest * 60.0 / step) * step / 60.0;
  axis->setStartValue(from);
  for (double at = from; at <= to + 1e-9; at += step / 60.0) axis->append(ClockLabel(at), at);
  axis->setRange(from, to);
}

// A row's solar noon in hours of the local clock; none (NaN) on a date no
// transit falls on.
double SolarNoonHours(const EotPoint& point) {
  return point.solarNoon == EotPoint::kNoSolarNoon ? std::numeric_limits<double>::quiet_NaN()
                                                   : point.solarNoon / 3600.0;
}

const QColor kCurveColour(35, 111, 211);
const QColor kMomentColour(200, 40, 40);

// `locale` with its short date written with the year in four digits, as the
// chart's date axes and hover texts show it.
platform::LocaleSettings WithFourDigitYears(const platform::LocaleSettings& locale) {
  platform::LocaleSettings dates = locale;
  dates.shortDateFormat = platform::WithFourDigitYear(locale.shortDateFormat);
  return dates;
}

}  // namespace

ChartWindow::ChartWindow(const EotTableModel& series, const platform::LocaleSettings& locale,
                         MomentSource moment, QWidget* parent)
    : QWidget(parent, Qt::Window),
      series_(series),
      locale_(WithFourDigitYears(locale)),
      moment_(std::move(moment)),
      tabs_(new QTabWidget(this)),
      hover_(new QLabel(this)),
      saveButton_(new QPushButton(tr("Save Image..."), this)),
      momentTimer_(new QTimer(this)) {
  refreshTimer_ = new QTimer(this);
  setObjectName(QStringLiteral("ChartWindow"));
  setWindowTitle(tr("Chart"));
  setAccessibleName(tr("Chart of the equation of time"));
  // 800 x 540, or less where the screen (at its scale) has less room.
  QSize size(800, 540);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(size);

  BuildCurve();
  BuildAnalemma();
  BuildSolarNoon();
  tabs_->setObjectName(QStringLiteral("TabWidget_views"));
  tabs_->setAccessibleName(tr("Chart views"));
  tabs_->setAccessibleDescription(tr("The curve and the analemma; Ctrl+Tab switches"));
  tabs_->addTab(curveView_, tr("&Curve"));
  tabs_->addTab(analemmaView_, tr("&Analemma"));

  hover_->setObjectName(QStringLiteral("Label_hover"));
  hover_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  hover_->setAccessibleName(tr("Point under the pointer"));
  saveButton_->setObjectName(QStringLiteral("Button_saveImage"));
  saveButton_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  saveButton_->setToolTip(tr("Save the view shown as PNG or SVG (Ctrl+S)"));
  saveButton_->setAccessibleName(tr("Save image"));
  saveButton_->setAccessibleDescription(
      tr("Saves the view shown as a PNG or SVG picture (Ctrl+S)"));
  saveDialog_.SetFilter(tr("PNG images (*.png);;SVG images (*.svg)"));

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(hover_, 1);
  bottom->addWidget(saveButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(bottom);

  connect(saveButton_, &QPushButton::clicked, this, [this] {
    platform::Dispatch(this, [this] { Button_saveImageClick(); });
  });
  connect(&series_, &EotTableModel::Changed, this, &ChartWindow::ScheduleRefresh);
  refreshTimer_->setSingleShot(true);
  connect(refreshTimer_, &QTimer::timeout, this, &ChartWindow::RunScheduledRefresh);
  sinceRefresh_.start();
  // The current moment moves with the clock while Real Time is on.
  momentTimer_->setInterval(1000);
  connect(momentTimer_, &QTimer::timeout, this, [this] { RefreshMoment(); });
  Refresh();
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::BuildCurve() {
  curveChart_ = MakeChart(tr("Equation of time: apparent minus mean solar time"));
  curveView_ =
      MakeView(curveChart_, tr("Equation of time curve"),
               tr("The equation of time in minutes against the table's dates"));
  curveView_->setObjectName(QStringLiteral("ChartView_curve"));

  dateAxis_ = new QCategoryAxis;
  dateAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  dateAxis_->setTitleText(tr("Local date"));
  eotAxis_ = new QValueAxis;
  eotAxis_->setTitleText(tr("Minutes (sundial ahead above 0)"));
  eotAxis_->setLabelFormat(QStringLiteral("%d"));
  curveChart_->addAxis(dateAxis_, Qt::AlignBottom);
  curveChart_->addAxis(eotAxis_, Qt::AlignLeft);

  zero_ = AddLine(curveChart_, QPen(QColor(60, 60, 60), 1.2));
  curve_ = AddLine(curveChart_, QPen(kCurveColour, 2));
  curve_->setName(tr("Equation of time"));
  nowLine_ = AddLine(curveChart_, QPen(kMomentColour, 1, Qt::DashLine));
  nowPoint_ = AddMark(curveChart_, kMomentColour, 9);
  nowPoint_->setPointLabelsFormat(tr("now"));
  nowPoint_->setPointLabelsVisible(true);
  for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{zero_, curve_, nowLine_,
                                                                    nowPoint_}) {
    Attach(s, dateAxis_, eotAxis_);
  }
  connect(curveChart_, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
    FitTicks(eotAxis_, area.height(), {2, 4, 10});
    PlaceExtremeLabels();
  });
  connect(curve_, &QLineSeries::hovered, this,
          [this](const QPointF& point, bool state) { ShowHover(Curve, point, state); });
}

void ChartWindow::BuildAnalemma() {
  analemmaChart_ = MakeChart(tr("Analemma: the Sun's declination against the "
                                            "equation of time"));
  analemmaView_ = MakeView(analemmaChart_, tr("Analemma"),
                           tr("The Sun's declination in degrees against the equation "
                                          "of time in minutes, for the same rows"));
  analemmaView_->setObjectName(QStringLiteral("ChartView_analemma"));

  analemmaEotAxis_ = new QValueAxis;
  analemmaEotAxis_->setTitleText(tr("Equation of time (minutes)"));
  analemmaEotAxis_->setLabelFormat(QStringLiteral("%d"));
  declinationAxis_ = new QValueAxis;
  declinationAxis_->setTitleText(tr("Sun's declination (degrees)"));
  declinationAxis_->setLabelFormat(QStringLiteral("%d"));
  analemmaChart_->addAxis(analemmaEotAxis_, Qt::AlignBottom);
  analemmaChart_->addAxis(declinationAxis_, Qt::AlignLeft);

  analemmaZero_ = AddLine(analemmaChart_, QPen(QColor(60, 60, 60), 1.2));
  analemma_ = AddLine(analemmaChart_, QPen(kCurveColour, 2));
  analemma_->setName(tr("Analemma"));
  analemmaNow_ = AddMark(analemmaChart_, kMomentColour, 9);
  analemmaNow_->setPointLabelsFormat(tr("now"));
  analemmaNow_->setPointLabelsVisible(true);
  for (QAbstractSeries* s :
       std::initializer_list<QAbstractSeries*>{analemmaZero_, analemma_, analemmaNow_}) {
    Attach(s, analemmaEotAxis_, declinationAxis_);
  }
  connect(analemmaChart_, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
    FitTicks(analemmaEotAxis_, area.width(), {2, 4, 10}, 30);
    FitTicks(declinationAxis_, area.height(), {5, 10, 25});
  });
  connect(analemma_, &QLineSeries::hovered, this,
          [this](const QPointF& point, bool state) { ShowHover(Analemma, point, state); });
}

void ChartWindow::BuildSolarNoon() {
  noonChart_ = MakeChart(tr("Solar noon: the Sun's transit on the local clock"));
  noonView_ = MakeView(noonChart_, tr("Solar noon"),
                       tr("Each day's solar noon at the table's longitude, as the local clock "
                          "reads it, against the table's dates"));
  noonView_->setObjectName(QStringLiteral("ChartView_solar_noon"));
  noonDateAxis_ = new QCategoryAxis;
  noonDateAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  noonDateAxis_->setTitleText(tr("Local date"));
  noonClockAxis_ = new QCategoryAxis;
  noonClockAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  noonClockAxis_->setTitleText(tr("Local clock time"));
  noonChart_->addAxis(noonDateAxis_, Qt::AlignBottom);
  noonChart_->addAxis(noonClockAxis_, Qt::AlignLeft);
  noon_ = AddLine(noonChart_, QPen(kCurveColour, 2));
  noon_->setName(tr("Solar noon"));
  Attach(noon_, noonDateAxis_, noonClockAxis_);
  connect(noon_, &QLineSeries::hovered, this,
          [this](const QPointF& point, bool state) { ShowHover(SolarNoon, point, state); });
  // Shown only while the table has a longitude (Refresh).
  noonView_->setParent(this);
  noonView_->hide();
}

void ChartWindow::ShowSolarNoonTab(bool shown) {
  const int at = tabs_->indexOf(noonView_);
  // A screen reader names the views there are; told only when they change,
  // not at every redraw of a growing table.
  if (shown && at < 0) {
    tabs_->addTab(noonView_, tr("&Solar noon"));
    tabs_->setAccessibleDescription(
        tr("The curve, the analemma and the solar noon; Ctrl+Tab switches"));
  }
  if (!shown && at >= 0) {
    tabs_->removeTab(at);
    tabs_->setAccessibleDescription(tr("The curve and the analemma; Ctrl+Tab switches"));
  }
}

void ChartWindow::RefreshSolarNoon() {
  ShowSolarNoonTab(series_.Longitude().has_value());
  // noonRows_ (Refresh) holds only rows with a solar noon.
  const auto& points = series_.Points();
  QList<QPointF> line;
  line.reserve(static_cast<qsizetype>(noonRows_.size()));
  double lowest = 24, highest = 0;  // hours after midnight
  for (std::size_t row : noonRows_) {
    const double hours = SolarNoonHours(points[row]);
    line.append({points[row].local, hours});
    lowest = std::min(lowest, hours);
    highest = std::max(highest, hours);
  }
  noon_->replace(line);
  if (line.isEmpty()) {
    ShowNoDates(noonDateAxis_);
    ClockTicks(noonClockAxis_, 11.5, 12.5);
    return;
  }
  double first = points.front().local, last = points.back().local;
  if (last - first < 1) {
    first -= 1;
    last += 1;
  }
  ShowDates(noonDateAxis_, first, last);
  // A minute of room above and below the curve.
  ClockTicks(noonClockAxis_, lowest - 1.0 / 60, highest + 1.0 / 60);
}

// The dates first..last on `axis`: ticks, range and a title naming the years.
// The axis keeps one tick per distinct label: a month's name that comes
// again in a later year is told apart by invisible zero-width spaces.
void ChartWindow::ShowDates(QCategoryAxis* axis, double first, double last) {
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  axis->setStartValue(first);
  QHash<QString, int> seen;
  for (const chart::DateTick& tick : chart::DateTicks(first, last)) {
    const int before = seen[tick.label]++;
    axis->append(tick.label + QString(before, QChar(0x200B)), tick.value);
  }
  axis->setRange(first, last);
  axis->setTitleText(tr("Local date, %1").arg(chart::YearsText(first, last)));
}

// An empty or cleared table: nothing of the last one's span stays on `axis`,
// neither its ticks nor the years in its title.
void ChartWindow::ShowNoDates(QCategoryAxis* axis) {
  for (const QString& label : axis->categoriesLabels()) axis->remove(label);
  axis->setRange(0, 1);
  axis->setTitleText(tr("Local date"));
}

QChartView* ChartWindow::ViewOf(View view) const {
  if (view == SolarNoon) return noonView_;
  return view == Curve ? curveView_ : analemmaView_;
}

// Rows arrive in batches; the window redraws when events next run, after
// the batch is in. While the table grows, a redraw waits
// until the last one is kLeastRefreshGapMs old and twenty times its own cost, so
// that drawing takes a small share of the run whatever the table's length;
// the finished table is drawn at once.
void ChartWindow::ScheduleRefresh() {
  // The rows the hover text named are gone with a new run or a Clear.
  if (series_.Generation() != drawnGeneration_ && !hover_->text().isEmpty()) {
    hover_->clear();
    QToolTip::hideText();
  }
  const bool growing = series_.Growing();
  if (refreshPending_) {
    if (growing || !refreshTimer_->isActive()) return;
    refreshTimer_->stop();  // the table is complete: no more waiting
  }
  refreshPending_ = true;
  qint64 wait = 0;
  if (growing && refreshedWhileGrowing_) {
    const qint64 gap =
        std::max(kLeastRefreshGapMs, kRefreshGapFactor * lastRefreshNs_ / 1'000'000);
    wait = gap - sinceRefresh_.elapsed();
  }
  if (wait > 0) {
    refreshTimer_->start(static_cast<int>(wait));
  } else {
    QMetaObject::invokeMethod(this, &ChartWindow::RunScheduledRefresh, Qt::QueuedConnection);
  }
}

void ChartWindow::RunScheduledRefresh() {
  if (!refreshPending_) return;
  refreshPending_ = false;
  refreshTimer_->stop();
  // Hidden or minimised, nothing is drawn: showing the window again redraws.
  if (isVisible() && !isMinimized()) Refresh();
}

void ChartWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
  momentTimer_->start();
}

void ChartWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  momentTimer_->stop();
}

void ChartWindow::Refresh() {
  QElapsedTimer cost;
  cost.start();
  // Smooth lines cost several times the plain ones to paint: a growing
  // table is drawn plain, the finished one smooth.
  const bool smooth = !series_.Growing();
  for (QChartView* view : {curveView_, analemmaView_, noonView_}) {
    if (view->renderHints().testFlag(QPainter::Antialiasing) != smooth)
      view->setRenderHint(QPainter::Antialiasing, smooth);
  }
  drawn_ = chart::RowsToDraw(series_.Points(), kMostDrawn);
  analemmaRows_ = chart::EveryNthRow(series_.Points().size(), kMostDrawn);
  // Over a long span each run of rows is drawn as the band from its earliest
  // to its latest noon, as the curve is: rows taken at a fixed stride would
  // beat with the year and draw stripes that are not there.
  noonRows_ = series_.Longitude().has_value()
                  ? chart::RowsToDraw(series_.Points(), kMostDrawn, &SolarNoonHours)
                  : std::vector<std::size_t>{};
  drawnGeneration_ = series_.Generation();
  RefreshCurve();
  RefreshAnalemma();
  RefreshSolarNoon();
  RefreshMoment();
  lastRefreshNs_ = cost.nsecsElapsed();
  refreshedWhileGrowing_ = series_.Growing();
  sinceRefresh_.restart();
}

void ChartWindow::RefreshCurve() {
  const auto& points = series_.Points();
  QList<QPointF> line;
  line.reserve(static_cast<qsizetype>(drawn_.size()));
  double lowest = 0, highest = 0;  // the zero line always shows
  for (std::size_t row : drawn_) {
    const EotPoint& p = points[row];
    line.append({p.local, p.eot});
    lowest = std::min(lowest, p.eot);
    highest = std::max(highest, p.eot);
  }
  curve_->replace(line);
  // The span is that of the table, whose rows come in date order; the drawn
  // rows of a thinned table need not include its first and last.
  double first = points.empty() ? 0.0 : points.front().local;
  double last = points.empty() ? 0.0 : points.back().local;

  for (QScatterSeries* label : extremeLabels_) {
    curveChart_->removeSeries(label);
    delete label;
  }
  extremeLabels_.clear();
  for (QGraphicsSimpleTextItem* text : extremeTexts_) delete text;
  extremeTexts_.clear();

  if (drawn_.empty()) {
    zero_->clear();
    ShowNoDates(dateAxis_);
    eotAxis_->setRange(-1, 1);
    FitTicks(eotAxis_, curveChart_->plotArea().height(), {1});
    return;
  }
  if (last - first < 1) {  // a single row: a day either side
    first -= 1;
    last += 1;
  }
  zero_->replace(QList<QPointF>{{first, 0}, {last, 0}});

  // Labels stand above a maximum and below a minimum; the range leaves room.
  const chart::Range range = chart::NiceRange(lowest, highest, 2, 1.5);
  eotAxis_->setRange(range.from, range.to);
  FitTicks(eotAxis_, curveChart_->plotArea().height(), {2, 4, 10});
  ShowDates(dateAxis_, first, last);
  LabelExtremes();
}

// Each year's lowest and highest, marked and labelled. Thirty years and more
// of labels would hide the curve: then only the extremes of the whole table
// are labelled.
void ChartWindow::LabelExtremes() {
  const auto& points = series_.Points();
  std::vector<chart::Extreme> extremes = chart::YearlyExtremes(points);
  if (extremes.size() > 2 * 30) {
    auto low = std::min_element(extremes.begin(), extremes.end(), [&](auto a, auto b) {
      return points[a.row].eot < points[b.row].eot;
    });
    auto high = std::max_element(extremes.begin(), extremes.end(), [&](auto a, auto b) {
      return points[a.row].eot < points[b.row].eot;
    });
    extremes = {*low, *high};
  }
  for (const chart::Extreme& e : extremes) {
    const EotPoint& p = points[e.row];
    QScatterSeries* mark = AddMark(curveChart_, e.highest ? QColor(20, 130, 60) : kCurveColour, 7);
    mark->setObjectName(e.highest ? QStringLiteral("highest") : QStringLiteral("lowest"));
    mark->append(p.local, p.eot);
    const QString text =
        tr("%1, %2").arg(chart::MinutesText(p.eot, locale_.decimalSeparator),
                         QString::fromStdString(platform::DateToStr(p.local, locale_).value()));
    mark->setPointLabelsFormat(text);
    Attach(mark, dateAxis_, eotAxis_);
    extremeLabels_.push_back(mark);
    auto* label = new QGraphicsSimpleTextItem(chart::LeftToRight(text), curveChart_);
    label->setFont(eotAxis_->labelsFont());
    label->setBrush(QColor(40, 40, 40));
    label->setZValue(20);
    extremeTexts_.push_back(label);
  }
  PlaceExtremeLabels();
}

// Each label stands above its maximum or below its minimum, centred on it,
// moved inside the plot and then away from the labels placed before it: first
// further out on its own side, then to the other side. A label that finds no
// room clear of the others is hidden; its mark and the hover still tell it.
void ChartWindow::PlaceExtremeLabels() {
  const QRectF plot = curveChart_->plotArea();
  constexpr qreal kGap = 5;
  std::vector<QRectF> placed;
  for (std::size_t i = 0; i < extremeTexts_.size(); ++i) {
    QGraphicsSimpleTextItem* label = extremeTexts_[i];
    const QPointF at = curveChart_->mapToPosition(extremeLabels_[i]->at(0), extremeLabels_[i]);
    const QSizeF size = label->boundingRect().size();
    const bool above = extremeLabels_[i]->objectName() == QStringLiteral("highest");
    const qreal left =
        std::clamp(at.x() - size.width() / 2, plot.left(), plot.right() - size.width());
    const auto fits = [&](const QRectF& r) {
      if (r.top() < plot.top() || r.bottom() > plot.bottom() || r.left() < plot.left() ||
          r.right() > plot.right())
        return false;
      return std::none_of(placed.begin(), placed.end(),
                          [&](const QRectF& o) { return o.intersects(r); });
    };
    // From the preferred place outward in one direction, step by step past
    // whatever is in the way.
    const auto search = [&](bool up) -> std::optional<QRectF> {
      QRectF r(QPointF(left, up ? at.y() - kGap - size.height() : at.y() + kGap), size);
      r.moveTop(std::clamp(r.top(), plot.top(), plot.bottom() - size.height()));
      for (int step = 0; step < 64; ++step) {
        if (fits(r)) return r;
        r.translate(0, up ? -size.height() / 2 : size.height() / 2);
        if (r.top() < plot.top() || r.bottom() > plot.bottom()) break;
      }
      return std::nullopt;
    };
    std::optional<QRectF> spot = search(above);
    if (!spot) spot = search(!above);
    if (spot && size.width() <= plot.width()) {
      label->setPos(spot->topLeft());
      label->show();
      placed.push_back(*spot);
    } else {
      label->hide();
    }
  }
}

void ChartWindow::RefreshAnalemma() {
  const auto& points = series_.Points();
  QList<QPointF> line;
  line.reserve(static_cast<qsizetype>(analemmaRows_.size()));
  double lowest = 0, highest = 0, south = 0, north = 0;
  for (std::size_t row : analemmaRows_) {
    const double declination = points[row].declination;
    line.append({points[row].eot, declination});
    lowest = std::min(lowest, points[row].eot);
    highest = std::max(highest, points[row].eot);
    south = std::min(south, declination);
    north = std::max(north, declination);
  }
  analemma_->replace(line);
  const chart::Range eot = chart::NiceRange(lowest, highest, 2, 0.5);
  const chart::Range declination = chart::NiceRange(south, north, 5, 0.5);
  analemmaEotAxis_->setRange(eot.from, eot.to);
  declinationAxis_->setRange(declination.from, declination.to);
  FitTicks(analemmaEotAxis_, analemmaChart_->plotArea().width(), {2, 4, 10}, 30);
  FitTicks(declinationAxis_, analemmaChart_->plotArea().height(), {5, 10, 25});
  if (analemmaRows_.empty()) {
    analemmaZero_->clear();
  } else {
    analemmaZero_->replace(QList<QPointF>{{0, declination.from}, {0, declination.to}});
  }
}

void ChartWindow::RefreshMoment() {
  nowLine_->clear();
  nowPoint_->clear();
  analemmaNow_->clear();
  const std::optional<EotPoint> now = moment_ ? moment_() : std::nullopt;
  if (!now || drawn_.empty() || drawnGeneration_ != series_.Generation()) return;
  const auto& points = series_.Points();
  const auto [first, last] = std::minmax_element(
      drawn_.begin(), drawn_.end(),
      [&](std::size_t a, std::size_t b) { return points[a].local < points[b].local; });
  if (now->local < points[*first].local || now->local > points[*last].local) return;
  nowLine_->replace(QList<QPointF>{{now->local, eotAxis_->min()}, {now->local, eotAxis_->max()}});
  nowPoint_->append(now->local, now->eot);
  analemmaNow_->append(now->eot, now->declination);
}

std::vector<QPointF> ChartWindow::Plotted(View view) const {
  const QLineSeries* series = view == SolarNoon ? noon_ : view == Curve ? curve_ : analemma_;
  const QList<QPointF> points = series->points();
  return {points.begin(), points.end()};
}

std::vector<std::pair<QPointF, QString>> ChartWindow::ExtremeLabels() const {
  std::vector<std::pair<QPointF, QString>> labels;
  for (const QScatterSeries* mark : extremeLabels_)
    labels.emplace_back(mark->at(0), mark->pointLabelsFormat());
  return labels;
}

std::vector<QRectF> ChartWindow::ExtremeLabelRects() const {
  std::vector<QRectF> rects;
  for (const QGraphicsSimpleTextItem* label : extremeTexts_)
    rects.push_back(label->isVisible() ? label->sceneBoundingRect() : QRectF());
  return rects;
}

std::optional<QPointF> ChartWindow::MomentMark(View view) const {
  if (view == SolarNoon) return std::nullopt;
  const QScatterSeries* mark = view == Curve ? nowPoint_ : analemmaNow_;
  if (mark->count() == 0) return std::nullopt;
  return mark->at(0);
}

QString ChartWindow::HoverText(View view, QPointF value) const {
  const auto& points = series_.Points();
  const std::vector<QPointF> drawn = Plotted(view);
  // Rows cleared since the last redraw are gone: nothing to tell.
  const std::vector<std::size_t>& rows =
      view == SolarNoon ? noonRows_ : view == Curve ? drawn_ : analemmaRows_;
  if (drawn.empty() || drawn.size() != rows.size() || drawnGeneration_ != series_.Generation())
    return {};
  // The curve: the row of the date under the pointer. The analemma: the
  // nearest point, distances measured in shares of the axes' spans.
  const QValueAxis* xAxis = view == SolarNoon ? noonDateAxis_
                           : view == Curve    ? dateAxis_
                                              : analemmaEotAxis_;
  const QValueAxis* yAxis = view == SolarNoon ? noonClockAxis_
                           : view == Curve    ? eotAxis_
                                              : declinationAxis_;
  const double xSpan = std::max(xAxis->max() - xAxis->min(), 1e-9);
  const double ySpan = std::max(yAxis->max() - yAxis->min(), 1e-9);
  std::size_t best = 0;
  double bestDistance = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const double dx = (drawn[i].x() - value.x()) / xSpan;
    const double dy = view != Analemma ? 0.0 : (drawn[i].y() - value.y()) / ySpan;
    const double distance = dx * dx + dy * dy;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  const EotPoint& p = points[rows[best]];
  if (view == SolarNoon) {
    return tr("%1   solar noon %2")
        .arg(chart::MomentText(p.local, locale_),
             QStringLiteral("%1:%2:%3")
                 .arg(p.solarNoon / 3600, 2, 10, QLatin1Char('0'))
                 .arg(p.solarNoon / 60 % 60, 2, 10, QLatin1Char('0'))
                 .arg(p.solarNoon % 60, 2, 10, QLatin1Char('0')));
  }
  QString text = tr("%1   equation of time %2")
                     .arg(chart::MomentText(p.local, locale_),
                          chart::MinutesText(p.eot, locale_.decimalSeparator));
  if (view == Analemma)
    text += tr("   declination %1\u00B0")
                .arg(QString::number(drawn[best].y(), 'f', 2)
                         .replace(u'.', QChar::fromLatin1(locale_.decimalSeparator)));
  return text;
}

void ChartWindow::ShowHover(View view, QPointF value, bool state) {
  if (!state) {
    QToolTip::hideText();
    return;
  }
  const QString text = chart::LeftToRight(HoverText(view, value));
  hover_->setText(text);
  QToolTip::showText(QCursor::pos(), text, ViewOf(view));
}

std::optional<platform::Error> ChartWindow::SaveImage(View view, const QString& path) const {
  QChartView* chartView = ViewOf(view);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(chartView->size());
    svg.setViewBox(QRect(QPoint(0, 0), chartView->size()));
    svg.setTitle(chartView->accessibleName());
    svg.setDescription(chartView->accessibleDescription());
    QPainter painter(&svg);
    chartView->render(&painter);
  } else {
    chartView->grab().save(&buffer, "PNG");
  }
  return platform::WriteFileAtomically(path, buffer.data());
}

void ChartWindow::Button_saveImageClick() {
  // Returns at once; the rest runs once the user has chosen a file. The view
  // written is the one shown when the choice is made.
  saveDialog_.Open(this, [this] {
    // A name without an extension takes the filter's: the SVG filter (the
    // second) gives an SVG picture, every other choice a PNG one.
    const bool svg = saveDialog_.FilterIndex() == 2;
    saveDialog_.SetFileName(platform::WithDefaultExtension(
        saveDialog_.FileName(), svg ? QStringLiteral(".svg") : QStringLiteral(".png")));
    const QString name = saveDialog_.FileName();
    platform::WriteUnlessKept(this, name, tr("File exist\r\nOverwrite?"), [this, name] {
      QWidget* shown = tabs_->currentWidget();
      const std::optional<platform::Error> failed =
          SaveImage(shown == noonView_ ? SolarNoon : shown == curveView_ ? Curve : Analemma, name);
      if (failed) {  // shown, and the dialog keeps the name it offered before
        platform::ReportError(this, platform::WindowText(*failed, locale_.decimalSeparator));
        return;
      }
      saveDialog_.Saved(name);
    });
  });
}

QWidget* MakeChartWindow(const EotTableModel& series, const platform::LocaleSettings& locale,
                         const MomentSource& moment, QWidget* parent) {
  return new ChartWindow(series, locale, moment, parent);
}

}  // namespace ui
