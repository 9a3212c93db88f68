/*
 * Draws a table's rows as two charts, the equation of time against the date and the analemma, and
 * saves either as a picture. A change in the series queues one Refresh, which picks the rows to
 * draw, notes the series' generation and refills both charts, then the marks of the current
 * moment. The picked rows are indexes into the series' points, so code that uses them later first
 * compares the generation. A timer moves the moment's marks alone while the window is shown.
 */
#include "ui/chart_window.hpp"

#include <QBuffer>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QFileInfo>
#include <QFontMetricsF>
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

#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/file_names.hpp"
#include "platform/files.hpp"

namespace ui {
namespace {

// The chart takes ownership of the series it is given. Axes are attached separately, once they too
// belong to the chart.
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
  // A label at a point near the edge may run past the plot area instead of being cut off there.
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
  // The steps must be given in ascending order and there must be at least one. With a span of 34,
  // a length of 300 and a room of 30, step 2 leaves 300 / 17 = 17.6 pixels and fails, while step 4
  // leaves 300 / 8.5 = 35.3 and is taken. If none fits, the last and widest step stays chosen.
  const double span = axis->max() - axis->min();
  double chosen = *steps.begin();
  for (double step : steps) {
    chosen = step;
    if (span <= 0 || length / (span / step) >= room) break;
  }
  axis->setTickType(QValueAxis::TicksDynamic);
  // Anchored at 0, the ticks keep to round values and include zero, whatever the ends of the range
  // are.
  axis->setTickAnchor(0);
  axis->setTickInterval(chosen);
}

const QColor kCurveColour(35, 111, 211);
const QColor kMomentColour(200, 40, 40);

}  // namespace

// The series is a QObject and is held by reference, not copied, so it must outlive the window. The
// moment source may be empty; the charts then show no current moment.
ChartWindow::ChartWindow(const EotSeries& series, const platform::LocaleSettings& locale,
                         MomentSource moment, QWidget* parent)
    : QWidget(parent, Qt::Window),
      series_(series),
      locale_([&locale] {
        // A copy, so that the wider year affects this window's dates and leaves the caller's
        // settings alone.
        platform::LocaleSettings dates = locale;
        dates.shortDateFormat = platform::WithFourDigitYear(locale.shortDateFormat);
        return dates;
      }()),
      moment_(std::move(moment)),
      tabs_(new QTabWidget(this)),
      hover_(new QLabel(this)),
      saveButton_(new QPushButton(QStringLiteral("Save Image..."), this)),
      momentTimer_(new QTimer(this)) {
  setObjectName(QStringLiteral("ChartWindow"));
  setWindowTitle(QStringLiteral("Chart"));
  setAccessibleName(QStringLiteral("Chart of the equation of time"));
  // 800 x 540, or less where the screen (at its scale) has less room.
  QSize size(800, 540);
  // Nine tenths of the free area: 640 x 480 gives a window of at most 576 x 432. Without a screen
  // the full size stands.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
  resize(size);

  BuildCurve();
  BuildAnalemma();
  tabs_->setObjectName(QStringLiteral("TabWidget_views"));
  tabs_->setAccessibleName(QStringLiteral("Chart views"));
  tabs_->setAccessibleDescription(QStringLiteral("The curve and the analemma; Ctrl+Tab switches"));
  // The order of the tabs must match the values of View, since Button_saveImageClick casts the
  // current tab's index to a View.
  tabs_->addTab(curveView_, QStringLiteral("&Curve"));
  tabs_->addTab(analemmaView_, QStringLiteral("&Analemma"));

  hover_->setObjectName(QStringLiteral("Label_hover"));
  hover_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  hover_->setAccessibleName(QStringLiteral("Point under the pointer"));
  saveButton_->setObjectName(QStringLiteral("Button_saveImage"));
  saveButton_->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  saveButton_->setToolTip(QStringLiteral("Save the view shown as PNG or SVG (Ctrl+S)"));
  saveButton_->setAccessibleName(QStringLiteral("Save image"));
  saveButton_->setAccessibleDescription(
      QStringLiteral("Saves the view shown as a PNG or SVG picture (Ctrl+S)"));
  saveDialog_.SetFilter(QStringLiteral("PNG Image *.png|*.png|SVG Image *.svg|*.svg"));

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(hover_, 1);
  bottom->addWidget(saveButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(bottom);

  connect(saveButton_, &QPushButton::clicked, this, [this] {
    platform::Dispatch([this] { Button_saveImageClick(); });
  });
  connect(&series_, &EotSeries::Changed, this, &ChartWindow::ScheduleRefresh);
  // The current moment moves with the clock while Real Time is on.
  momentTimer_->setInterval(1000);
  connect(momentTimer_, &QTimer::timeout, this, [this] { RefreshMoment(); });
  // Fills the charts at once, so that Plotted and the other queries have an answer before the
  // window is first shown.
  Refresh();
}

ChartWindow::~ChartWindow() = default;

void ChartWindow::BuildCurve() {
  curveChart_ = MakeChart(QStringLiteral("Equation of time: apparent minus mean solar time"));
  curveView_ =
      MakeView(curveChart_, QStringLiteral("Equation of time curve"),
               QStringLiteral("The equation of time in minutes against the table's dates"));
  curveView_->setObjectName(QStringLiteral("ChartView_curve"));

  // A category axis takes labels at freely chosen values, which dates need, as months and years
  // differ in length. OnValue puts a label at its date rather than in the middle of the stretch
  // before it.
  dateAxis_ = new QCategoryAxis;
  dateAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  dateAxis_->setTitleText(QStringLiteral("Local date"));
  eotAxis_ = new QValueAxis;
  eotAxis_->setTitleText(QStringLiteral("Minutes (sundial ahead above 0)"));
  eotAxis_->setLabelFormat(QStringLiteral("%d"));
  curveChart_->addAxis(dateAxis_, Qt::AlignBottom);
  curveChart_->addAxis(eotAxis_, Qt::AlignLeft);

  zero_ = AddLine(curveChart_, QPen(QColor(60, 60, 60), 1.2));
  curve_ = AddLine(curveChart_, QPen(kCurveColour, 2));
  curve_->setName(QStringLiteral("Equation of time"));
  nowLine_ = AddLine(curveChart_, QPen(kMomentColour, 1, Qt::DashLine));
  nowPoint_ = AddMark(curveChart_, kMomentColour, 9);
  nowPoint_->setPointLabelsFormat(QStringLiteral("now"));
  nowPoint_->setPointLabelsVisible(true);
  for (QAbstractSeries* s : std::initializer_list<QAbstractSeries*>{zero_, curve_, nowLine_,
                                                                    nowPoint_}) {
    Attach(s, dateAxis_, eotAxis_);
  }
  // How many labels fit depends on the axis' length in pixels, so a resize picks the step anew
  // even though the range is unchanged.
  connect(curveChart_, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
    FitTicks(eotAxis_, area.height(), {2, 4, 10});
  });
  connect(curve_, &QLineSeries::hovered, this,
          [this](const QPointF& point, bool state) { ShowHover(Curve, point, state); });
}

void ChartWindow::BuildAnalemma() {
  analemmaChart_ = MakeChart(QStringLiteral("Analemma: the Sun's declination against the "
                                            "equation of time"));
  analemmaView_ = MakeView(analemmaChart_, QStringLiteral("Analemma"),
                           QStringLiteral("The Sun's declination in degrees against the equation "
                                          "of time in minutes, for the same rows"));
  analemmaView_->setObjectName(QStringLiteral("ChartView_analemma"));

  analemmaEotAxis_ = new QValueAxis;
  analemmaEotAxis_->setTitleText(QStringLiteral("Equation of time (minutes)"));
  analemmaEotAxis_->setLabelFormat(QStringLiteral("%d"));
  declinationAxis_ = new QValueAxis;
  declinationAxis_->setTitleText(QStringLiteral("Sun's declination (degrees)"));
  declinationAxis_->setLabelFormat(QStringLiteral("%d"));
  analemmaChart_->addAxis(analemmaEotAxis_, Qt::AlignBottom);
  analemmaChart_->addAxis(declinationAxis_, Qt::AlignLeft);

  analemmaZero_ = AddLine(analemmaChart_, QPen(QColor(60, 60, 60), 1.2));
  analemma_ = AddLine(analemmaChart_, QPen(kCurveColour, 2));
  analemma_->setName(QStringLiteral("Analemma"));
  analemmaNow_ = AddMark(analemmaChart_, kMomentColour, 9);
  analemmaNow_->setPointLabelsFormat(QStringLiteral("now"));
  analemmaNow_->setPointLabelsVisible(true);
  for (QAbstractSeries* s :
       std::initializer_list<QAbstractSeries*>{analemmaZero_, analemma_, analemmaNow_}) {
    Attach(s, analemmaEotAxis_, declinationAxis_);
  }
  connect(analemmaChart_, &QChart::plotAreaChanged, this, [this](const QRectF& area) {
    // Along a horizontal axis the labels' width counts, not their line height, hence a fixed room
    // of 30 pixels.
    FitTicks(analemmaEotAxis_, area.width(), {2, 4, 10}, 30);
    FitTicks(declinationAxis_, area.height(), {5, 10, 25});
  });
  connect(analemma_, &QLineSeries::hovered, this,
          [this](const QPointF& point, bool state) { ShowHover(Analemma, point, state); });
}

QChartView* ChartWindow::ViewOf(View view) const {
  return view == Curve ? curveView_ : analemmaView_;
}

// Rows arrive one by one; the window redraws once when events next run, which
// during a table run is at its pumps.
void ChartWindow::ScheduleRefresh() {
  // Further changes before the queued call runs are covered by it, so a burst of rows costs one
  // redraw.
  if (refreshPending_) return;
  refreshPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Reset before the redraw, so that a change arriving from here on queues a call of its
        // own. A hidden window skips the redraw; showEvent makes up for it.
        refreshPending_ = false;
        if (isVisible()) Refresh();
      },
      Qt::QueuedConnection);
}

void ChartWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Changes made while the window was hidden were not drawn, so the charts are brought up to date
  // here.
  Refresh();
  momentTimer_->start();
}

void ChartWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  momentTimer_->stop();
}

void ChartWindow::Refresh() {
  // The order matters: both charts read the rows picked here, and RefreshMoment needs the
  // generation noted here as well as the value range that RefreshCurve sets. The two charts pick
  // their rows differently, so each has its own list of indexes.
  drawn_ = chart::RowsToDraw(series_.Points(), kMostDrawn);
  analemmaRows_ = chart::EveryNthRow(series_.Points().size(), kMostDrawn);
  drawnGeneration_ = series_.Generation();
  RefreshCurve();
  RefreshAnalemma();
  RefreshMoment();
}

void ChartWindow::RefreshCurve() {
  const auto& points = series_.Points();
  QList<QPointF> line;
  line.reserve(static_cast<qsizetype>(drawn_.size()));
  // Start values beyond any date, so that the first row replaces both. They are meaningless for an
  // empty table, which returns below before they are used.
  double first = std::numeric_limits<double>::max(), last = -first;
  double lowest = 0, highest = 0;  // the zero line always shows
  for (std::size_t row : drawn_) {
    const EotPoint& p = points[row];
    line.append({p.local, p.eot});
    first = std::min(first, p.local);
    last = std::max(last, p.local);
    lowest = std::min(lowest, p.eot);
    highest = std::max(highest, p.eot);
  }
  curve_->replace(line);

  // removeSeries hands ownership back to the caller, so the mark has to be deleted here as well.
  for (QScatterSeries* label : extremeLabels_) {
    curveChart_->removeSeries(label);
    delete label;
  }
  extremeLabels_.clear();
  // The axis ignores a label it already has, so the old ones must go before new ticks are
  // appended. The loop runs over a copy of the labels, which makes removing them inside it
  // possible.
  for (const QString& label : dateAxis_->categoriesLabels()) dateAxis_->remove(label);

  if (drawn_.empty()) {
    zero_->clear();
    dateAxis_->setRange(0, 1);
    eotAxis_->setRange(-1, 1);
    FitTicks(eotAxis_, curveChart_->plotArea().height(), {1});
    return;
  }
  // This also widens several rows that lie within one day: a span of 0.25 becomes 2.25. The date
  // axis thus never gets an empty range.
  if (last - first < 1) {  // a single row: a day either side
    first -= 1;
    last += 1;
  }
  zero_->replace(QList<QPointF>{{first, 0}, {last, 0}});

  // Labels stand above a maximum and below a minimum; the range leaves room.
  const chart::Range range = chart::NiceRange(lowest, highest, 2, 1.5);
  eotAxis_->setRange(range.from, range.to);
  // Must follow setRange, as FitTicks reads the span from the axis.
  FitTicks(eotAxis_, curveChart_->plotArea().height(), {2, 4, 10});

  // The start is set while the axis has no labels. Each tick must then lie above the one before
  // it, or the axis drops it.
  dateAxis_->setStartValue(first);
  for (const chart::DateTick& tick : chart::DateTicks(first, last))
    dateAxis_->append(tick.label, tick.value);
  dateAxis_->setRange(first, last);
  dateAxis_->setTitleText(QStringLiteral("Local date, ") + chart::YearsText(first, last));

  // Thirty years and more of labels would hide the curve: then only the
  // extremes of the whole table are labelled.
  std::vector<chart::Extreme> extremes = chart::YearlyExtremes(points);
  // Up to 60 extremes keep their labels; from 61 on, two are left. The search compares the points'
  // values and not the flags, and the two entries are copied before the list they come from is
  // replaced.
  if (extremes.size() > 2 * 30) {
    auto low = std::min_element(extremes.begin(), extremes.end(), [&](auto a, auto b) {
      return points[a.row].eot < points[b.row].eot;
    });
    auto high = std::max_element(extremes.begin(), extremes.end(), [&](auto a, auto b) {
      return points[a.row].eot < points[b.row].eot;
    });
    extremes = {*low, *high};
  }
  // A label format belongs to a whole series, so each extreme becomes a series of its own with one
  // point and its finished text as the format. The row indexes the full table, not the drawn
  // selection.
  for (const chart::Extreme& e : extremes) {
    const EotPoint& p = points[e.row];
    QScatterSeries* mark = AddMark(curveChart_, e.highest ? QColor(20, 130, 60) : kCurveColour, 7);
    mark->setObjectName(e.highest ? QStringLiteral("highest") : QStringLiteral("lowest"));
    mark->append(p.local, p.eot);
    mark->setPointLabelsFormat(
        chart::MinutesText(p.eot, locale_.decimalSeparator) + QStringLiteral(", ") +
        QString::fromStdString(platform::DateToStr(p.local, locale_)));
    mark->setPointLabelsVisible(true);
    Attach(mark, dateAxis_, eotAxis_);
    extremeLabels_.push_back(mark);
  }
}

void ChartWindow::RefreshAnalemma() {
  const auto& points = series_.Points();
  QList<QPointF> line;
  line.reserve(static_cast<qsizetype>(analemmaRows_.size()));
  // Starting at 0 keeps both zero values within the ranges and gives an empty table defined limits
  // too.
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
    // The line of zero equation of time is vertical and runs over the whole declination range, so
    // it is rebuilt whenever that range changes.
    analemmaZero_->replace(QList<QPointF>{{0, declination.from}, {0, declination.to}});
  }
}

void ChartWindow::RefreshMoment() {
  // Cleared first, so that every early return below leaves the charts without a mark.
  nowLine_->clear();
  nowPoint_->clear();
  analemmaNow_->clear();
  const std::optional<EotPoint> now = moment_ ? moment_() : std::nullopt;
  // After the series has changed, the drawn rows may point past its end. The marks then stay away
  // until the next Refresh.
  if (!now || drawn_.empty() || drawnGeneration_ != series_.Generation()) return;
  const auto& points = series_.Points();
  // The rows are searched instead of taking the first and last, so nothing here relies on their
  // being in date order. The results are iterators into the drawn rows, hence the double lookup
  // below.
  const auto [first, last] = std::minmax_element(
      drawn_.begin(), drawn_.end(),
      [&](std::size_t a, std::size_t b) { return points[a].local < points[b].local; });
  // A moment outside the table's dates gets no mark in either chart, although the analemma has no
  // date axis.
  if (now->local < points[*first].local || now->local > points[*last].local) return;
  nowLine_->replace(QList<QPointF>{{now->local, eotAxis_->min()}, {now->local, eotAxis_->max()}});
  nowPoint_->append(now->local, now->eot);
  analemmaNow_->append(now->eot, now->declination);
}

std::vector<QPointF> ChartWindow::Plotted(View view) const {
  const QList<QPointF> points = (view == Curve ? curve_ : analemma_)->points();
  return {points.begin(), points.end()};
}

std::vector<std::pair<QPointF, QString>> ChartWindow::ExtremeLabels() const {
  std::vector<std::pair<QPointF, QString>> labels;
  // Reading point 0 is valid because RefreshCurve gives each mark its one point before storing it.
  for (const QScatterSeries* mark : extremeLabels_)
    labels.emplace_back(mark->at(0), mark->pointLabelsFormat());
  return labels;
}

// An empty result means that RefreshMoment found nothing to mark.
std::optional<QPointF> ChartWindow::MomentMark(View view) const {
  const QScatterSeries* mark = view == Curve ? nowPoint_ : analemmaNow_;
  if (mark->count() == 0) return std::nullopt;
  return mark->at(0);
}

QString ChartWindow::HoverText(View view, QPointF value) const {
  const auto& points = series_.Points();
  const std::vector<QPointF> drawn = Plotted(view);
  // Rows cleared since the last redraw are gone: nothing to tell.
  const std::vector<std::size_t>& rows = view == Curve ? drawn_ : analemmaRows_;
  // Point i of the line belongs to entry i of the rows, which holds only while both have the same
  // length and the series is the one that was drawn.
  if (drawn.empty() || drawn.size() != rows.size() || drawnGeneration_ != series_.Generation())
    return {};
  // The curve: the row of the date under the pointer. The analemma: the
  // nearest point, distances measured in shares of the axes' spans.
  const QValueAxis* xAxis = view == Curve ? dateAxis_ : analemmaEotAxis_;
  const QValueAxis* yAxis = view == Curve ? eotAxis_ : declinationAxis_;
  // The small lower limit keeps the divisions below from dividing by zero.
  const double xSpan = std::max(xAxis->max() - xAxis->min(), 1e-9);
  const double ySpan = std::max(yAxis->max() - yAxis->min(), 1e-9);
  std::size_t best = 0;
  double bestDistance = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const double dx = (drawn[i].x() - value.x()) / xSpan;
    // With spans of 40 minutes and 60 degrees, 4 minutes and 6 degrees both count as 0.1, so
    // neither unit outweighs the other. On the curve the height is left out and the date alone
    // decides.
    const double dy = view == Curve ? 0.0 : (drawn[i].y() - value.y()) / ySpan;
    const double distance = dx * dx + dy * dy;
    // Of two points equally near, the earlier one in the list wins.
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  const EotPoint& p = points[rows[best]];
  QString text = chart::MomentText(p.local, locale_) + QStringLiteral("   equation of time ") +
                 chart::MinutesText(p.eot, locale_.decimalSeparator);
  if (view == Analemma)
    text += QStringLiteral("   declination %1\u00B0")
                .arg(QString::number(drawn[best].y(), 'f', 2)
                         .replace(u'.', QChar::fromLatin1(locale_.decimalSeparator)));
  return text;
}

void ChartWindow::ShowHover(View view, QPointF value, bool state) {
  // Leaving the line hides the tool tip but keeps the text in the label below, where it can still
  // be selected and copied.
  if (!state) {
    QToolTip::hideText();
    return;
  }
  const QString text = HoverText(view, value);
  hover_->setText(text);
  QToolTip::showText(QCursor::pos(), text, ViewOf(view));
}

void ChartWindow::SaveImage(View view, const QString& path) const {
  QChartView* chartView = ViewOf(view);
  // The picture is completed in memory first, so the file is written in one step from finished
  // data.
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // The name's ending alone decides the format; whatever does not end in .svg is written as PNG.
  if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(chartView->size());
    svg.setViewBox(QRect(QPoint(0, 0), chartView->size()));
    svg.setTitle(chartView->accessibleName());
    svg.setDescription(chartView->accessibleDescription());
    // Declared after the generator, so it is destroyed first. Painting thus ends, and the SVG is
    // complete, before the buffer is read below.
    QPainter painter(&svg);
    chartView->render(&painter);
  } else {
    chartView->grab().save(&buffer, "PNG");
  }
  platform::WriteFileAtomically(path, buffer.data());
}

void ChartWindow::Button_saveImageClick() {
  if (!saveDialog_.Execute(this)) return;
  // The extension is settled before the check for an existing file, so that the question concerns
  // the very file that would be written.
  saveDialog_.SetFileName(
      platform::WithDefaultExtension(saveDialog_.FileName(), QStringLiteral(".png")));
  const QString name = saveDialog_.FileName();
  // As with the table: only an explicit Yes replaces an existing file.
  if (QFileInfo(name).isFile() &&
      platform::ConfirmYesNo(QStringLiteral("File exist\r\nOverwrite?")) !=
          platform::ConfirmAnswer::Yes) {
    return;
  }
  SaveImage(static_cast<View>(tabs_->currentIndex()), name);
}

}  // namespace ui
