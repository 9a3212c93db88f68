#pragma once
// The daily table of the equation of time: the days box, Generate, Clear
// (Stop during a run), Save, Chart, the list with its pop-up menu (Save, Copy
// to Clipboard, Show Chart) and the progress of a long run. It fills its
// ui::EotTableModel from the entry's moment, on a worker thread batch by
// batch, and saves, copies and charts what the model holds.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/clock.hpp"
#include "platform/locale_settings.hpp"
#include "platform/save_dialog.hpp"
#include "ui/chart_maker.hpp"
#include "ui/moment_model.hpp"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace platform {
class ListBox;
}  // namespace platform

namespace ui {

class EntryBox;
class EotTableModel;
class SunPanel;
class TableWorker;
struct TableBatch;

class TablePanel : public QWidget {
  Q_OBJECT

 public:
  // Fills `table` with the days from `moment`'s, in the zone `entry` has in
  // force (its boxes checked first) and with the longitude `sun` has in use;
  // `clock` gives the system's zone rules, `locale` the rows' texts. All must
  // outlive the panel. Its chart comes from `chart`.
  TablePanel(EotTableModel& table, const MomentModel& moment, EntryBox& entry,
             const SunPanel& sun, const platform::LocaleSettings& locale,
             const platform::Clock& clock, ChartSource chart, QWidget* parent = nullptr);
  ~TablePanel() override;

  // True while a table run is in progress: its rows are being computed off
  // this thread and added to the table as they come.
  bool Running() const { return tableRun_ != nullptr; }
  // Ends the run in progress, if there is one: its rows stay, the batch being
  // computed is dropped (a close of the window).
  void EndRun() { EndTableRun(); }
  // The list of the table's lines, which the window places under the rows,
  // from edge to edge (it is then the child of the window).
  platform::ListBox* List() const { return ListBox1; }
  // Generate, the days box, Clear, Save, Chart and the list in reading order.
  std::vector<QWidget*> TabOrder() const;

 signals:
  // A batch of a table run is in the table: `done` of `total` rows.
  void tableRowsAdded(qint64 done, qint64 total);
  // A table run has ended: finished, stopped, replaced, closed or failed.
  void tableRunEnded();

 private:
  // ---- Daily table, saving, copying, the chart ----
  void Button1Click();
  void Button_ClearClick();
  void Edit_days_generateChange();
  void Button_saveClick();
  // Writes the table to `name`: as CSV or as the list's text.
  void SaveTable(const QString& name, bool csv);
  void CopytoClipboard1Click();
  void Button_chartClick();

  void BuildControls();
  void BindHandlers();
  // Generate, "For", the day count, "Days" and Clear in a row, Save at its
  // end with Chart above it; each box and button as wide as its widest text.
  void Arrange();
  // The names read out, the buddies, the buttons' and the menu's keys, the
  // list's selection and its Ctrl+C.
  void SetUpAccess();

  // ---- Table run ----
  struct TableRun;
  // Asks the worker for the run's next batch, in the zone as it stands now.
  void RequestTableBatch();
  // Adds a batch of run `id` to the table (nothing once that run has ended)
  // and asks for the next; reports the error of a row that failed, ending the run.
  void TableBatchArrived(std::uint64_t id, ui::TableBatch batch);
  // Ends the run in progress, if there is one: its rows stay, the batch being
  // computed is dropped.
  void EndTableRun();
  // Cancels the run in progress without touching a widget (the panel is going).
  void EndTableRunQuietly();
  // The share of rows done, in a label under Clear.
  void ShowTableProgress(std::int64_t done, std::int64_t total);

  EotTableModel* TableModel;
  const MomentModel* moment_;
  EntryBox& entry_;
  const SunPanel& sun_;
  const platform::LocaleSettings& locale_;
  const platform::Clock& clock_;
  ChartSource chartSource_;  // where the chart comes from at its first opening

  QPushButton* Button1;
  QLabel* Label6;
  QLineEdit* Edit_days_generate;
  QLabel* Label5;
  QPushButton* Button_Clear;
  QPushButton* Button_chart;
  QPushButton* Button_save;
  platform::SaveDialog SaveDialog1;
  platform::ListBox* ListBox1;
  QMenu* PopupMenu1;
  QAction* Save1;
  QAction* CopytoClipboard1;
  QAction* ShowChart1;
  QWidget* Chart = nullptr;  // made at its first showing (ui/chart_maker.hpp)
  QLabel* progress_ = nullptr;  // share of rows done, shown during long runs

  // (Shared pointers: their types are complete only where the table is made.)
  std::shared_ptr<TableRun> tableRun_;  // none while no table is being made
  std::uint64_t tableRunIds_ = 0;       // the number of the newest run
  std::shared_ptr<ui::TableWorker> tableWorker_;
};

}  // namespace ui
