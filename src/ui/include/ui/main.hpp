#pragma once
// The main window of Kestrovalunde: the entry of the moment, its results,
// the Sun's time at a longitude and the daily table, each a part of its own
// (ui/entry_box.hpp, ui/results_panel.hpp, ui/sun_panel.hpp,
// ui/table_panel.hpp), arranged here with About.
#include <QWidget>

#include "platform/clock.hpp"
#include "platform/locale_settings.hpp"
#include "ui/chart_maker.hpp"
#include "ui/moment_model.hpp"

class QGridLayout;
class QLayout;
class QPushButton;
class QVBoxLayout;
class QWindow;

namespace ui {
class EntryBox;
class EotTableModel;
class ResultsPanel;
class SunPanel;
class TablePanel;
}  // namespace ui

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // `locale` and `clock` must outlive the window.
  // `chart` says where the chart comes from (the plug-in by default).
  TForm1(const platform::LocaleSettings& locale, const platform::Clock& clock,
         ui::ChartSource chart = {}, QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls are found by their names in the form (objectName); the
  // state behind them is its models'.

  // The moment the results are computed for, its results and the zone's
  // source: the window's view of its ui::MomentModel.
  const ui::MomentModel& Moment() const { return *moment_; }

  // True while a table run is in progress: its rows are being computed off
  // this thread and added to the table as they come.
  bool TableRunning() const;

 signals:
  // Once, just after the window's first paint: work that the first sight of
  // the window need not wait for starts here.
  void firstPainted();
  // A batch of a table run is in the table: `done` of `total` rows.
  void tableRowsAdded(qint64 done, qint64 total);
  // A table run has ended: finished, stopped, replaced, closed or failed.
  void tableRunEnded();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormCreate();
  void Button_aboutClick();
  // Esc (no Shift, Ctrl or Alt) toggles maximised / normal; the key is not consumed.
  void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);

  // Reading order: the entry, the UT label, the longitude, the results, the
  // table's controls and the list, About last.
  void SetTabOrder();
  // Lays the window out: the group box with the UT label's column beside it
  // and About at the right, the results and the table's row under them, the
  // list below, taking the height the rows leave. Qt's layouts give every
  // control the room its text needs, in every language and at every text
  // size, and mirror the places right to left.
  void ArrangeControls();
  // The column beside the group box: the UT label, then the Sun's part.
  QLayout* ArrangeBeside();
  // The results' part with the table's row beside its last two rows, the
  // room over them for the UT label when it stands under the group box.
  QGridLayout* ArrangeResults();
  // Sizes the zone box to its text within the results' width (the group
  // box grows with it), then places the UT label (PlaceUtLabel) and lays the
  // window out at once when either moved.
  void FitZoneBox();
  // Lays the window and its parts out in their places now.
  void LayOutNow();
  // Puts the UT label beside the group box while its widest text fits there
  // within the results' width, else under the group box beside the Julian Day.
  void PlaceUtLabel();

  const platform::LocaleSettings& locale_;
  const platform::Clock& clock_;
  QWindow* previewWindow_ = nullptr;  // the native window whose keys the form previews
  bool painted_ = false;              // the window has been painted once

  // ---- The models and the parts bound to them ----
  ui::MomentModel* moment_;
  // The table: the one model the list, the chart, Save and Copy read.
  ui::EotTableModel* TableModel;
  ui::EntryBox* entry_;
  ui::ResultsPanel* results_;
  ui::SunPanel* sun_;
  ui::TablePanel* table_;
  QPushButton* Button_about;

  // ---- The layouts (ArrangeControls) ----
  QVBoxLayout* beside_ = nullptr;  // the column beside the group box
  QGridLayout* lower_ = nullptr;   // the results and the table's row
  bool utUnder_ = false;           // the UT label stands under the group box
};
