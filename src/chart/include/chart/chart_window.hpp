#pragma once
// The chart of the table: the equation of time against the dates of the rows
// (the curve) and the Sun's declination against the equation of time (the
// analemma), in one non-modal window that follows the table as rows arrive
// and can be saved as PNG or SVG.
#include <QElapsedTimer>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/error.hpp"
#include "platform/locale_settings.hpp"
#include "platform/save_dialog.hpp"
#include "chart/chart_data.hpp"
#include "chart/chart_plugin.hpp"
#include "ui/eot_table_model.hpp"

class QChart;
class QChartView;
class QGraphicsSimpleTextItem;
class QCategoryAxis;
class QLabel;
class QLineSeries;
class QPushButton;
class QScatterSeries;
class QTabWidget;
class QTimer;
class QValueAxis;

namespace ui {

class ChartWindow : public QWidget {
  Q_OBJECT

 public:
  // SolarNoon shows only for a table with a longitude: each day's solar
  // noon there on the local clock, the curve a noon mark traces.
  enum View { Curve = 0, Analemma = 1, SolarNoon = 2 };
  // The window's current moment, when there is one to mark.
  using MomentSource = ui::MomentSource;

  // `series` and `locale` must outlive the window.
  ChartWindow(const EotTableModel& series, const platform::LocaleSettings& locale,
              MomentSource moment, QWidget* parent = nullptr);
  ~ChartWindow() override;

  QChartView* ViewOf(View view) const;
  QTabWidget* Views() const { return tabs_; }

  // What is drawn now: the main line of each view, the labelled extremes
  // (curve), and the mark of the current moment, if it is in the span.
  std::vector<QPointF> Plotted(View view) const;
  std::vector<std::pair<QPointF, QString>> ExtremeLabels() const;
  // Where each extreme's label stands in the curve's scene, in the order of
  // ExtremeLabels; a label with no room clear of the others is hidden (an
  // empty rectangle).
  std::vector<QRectF> ExtremeLabelRects() const;
  std::optional<QPointF> MomentMark(View view) const;

  // The date and value of the drawn row nearest to `value` (chart
  // coordinates of `view`); empty when nothing is drawn.
  QString HoverText(View view, QPointF value) const;

  // Redraws from the series; runs by itself once events run after a change.
  void Refresh();
  // Writes `view` as SVG when `path` ends in ".svg" (any case), else as PNG.
  // Nothing when the picture was saved, else the Error the save gave
  // (kCannotCreateFile or kWriteFailed, platform/files.hpp).
  std::optional<platform::Error> SaveImage(View view, const QString& path) const;

  // Most rows drawn per view. Longer tables are thinned: the curve and the
  // solar noon to the least and greatest value of each run of rows (a band),
  // the analemma to every 2^k-th row.
  static constexpr std::size_t kMostDrawn = 2000;
  static constexpr qint64 kLeastRefreshGapMs = 500;
  static constexpr int kRefreshGapFactor = 20;

 public slots:
  void Button_saveImageClick();

 private slots:
  // Connected to the table model's Changed signal.
  void ScheduleRefresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void BuildCurve();
  void BuildAnalemma();
  void BuildSolarNoon();
  void ShowSolarNoonTab(bool shown);
  void RefreshSolarNoon();
  void RunScheduledRefresh();
  void PlaceExtremeLabels();
  void RefreshCurve();
  void LabelExtremes();
  void ShowDates(QCategoryAxis* axis, double first, double last);
  void ShowNoDates(QCategoryAxis* axis);
  void RefreshAnalemma();
  void RefreshMoment();
  void ShowHover(View view, QPointF value, bool state);

  const EotTableModel& series_;
  // The user's locale, its short date with the year in full: a chart may span
  // centuries, as the table does.
  const platform::LocaleSettings locale_;
  MomentSource moment_;
  platform::SaveDialog saveDialog_;
  bool refreshPending_ = false;
  // While the table grows the chart redraws at a bounded rate: after a
  // redraw that took t, the next waits max(kLeastRefreshGap, kRefreshGapFactor x t).
  QTimer* refreshTimer_ = nullptr;
  QElapsedTimer sinceRefresh_;
  qint64 lastRefreshNs_ = 0;
  bool refreshedWhileGrowing_ = false;

  std::vector<std::size_t> drawn_;     // rows drawn on the curve, in order
  std::vector<std::size_t> analemmaRows_;  // rows drawn on the analemma
  std::uint64_t drawnGeneration_ = 0;  // the series' generation they belong to

  QTabWidget* tabs_;
  QLabel* hover_;
  QPushButton* saveButton_;
  QTimer* momentTimer_;

  QChart* curveChart_ = nullptr;
  QChartView* curveView_ = nullptr;
  QLineSeries* curve_ = nullptr;
  QLineSeries* zero_ = nullptr;
  QLineSeries* nowLine_ = nullptr;
  QScatterSeries* nowPoint_ = nullptr;
  std::vector<QScatterSeries*> extremeLabels_;     // the marks of the extremes
  std::vector<QGraphicsSimpleTextItem*> extremeTexts_;  // their labels, placed apart
  QCategoryAxis* dateAxis_ = nullptr;
  QValueAxis* eotAxis_ = nullptr;

  QChart* analemmaChart_ = nullptr;
  QChartView* analemmaView_ = nullptr;
  QLineSeries* analemma_ = nullptr;
  QLineSeries* analemmaZero_ = nullptr;
  QScatterSeries* analemmaNow_ = nullptr;
  QValueAxis* analemmaEotAxis_ = nullptr;
  QValueAxis* declinationAxis_ = nullptr;

  std::vector<std::size_t> noonRows_;  // rows drawn on the solar-noon view
  QChart* noonChart_ = nullptr;
  QChartView* noonView_ = nullptr;
  QLineSeries* noon_ = nullptr;
  QCategoryAxis* noonDateAxis_ = nullptr;
  QCategoryAxis* noonClockAxis_ = nullptr;  // hours of the local clock
};

// The chart window of `series` (a ui::ChartMaker): what the
// kestrovalunde-chart plug-in makes, for programs and tests that link the
// chart in.
QWidget* MakeChartWindow(const EotTableModel& series, const platform::LocaleSettings& locale,
                         const MomentSource& moment, QWidget* parent);

}  // namespace ui
