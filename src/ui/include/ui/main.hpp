#pragma once
// The main window of Kestrovalunde and its handlers.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "evaluation/day_numbers.hpp"
#include "evaluation/moment.hpp"
#include "evaluation/solar_time.hpp"
#include "platform/error.hpp"
#include "platform/clock.hpp"
#include "platform/locale_settings.hpp"
#include "platform/save_dialog.hpp"
#include "ui/moment_model.hpp"

class QAction;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTimer;
class QVBoxLayout;
class QWindow;

namespace platform {
class ListBox;
}  // namespace platform

namespace ui {
class EotTableModel;
class TableWorker;
struct TableBatch;
}  // namespace ui

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // `locale` and `clock` must outlive the window.
  TForm1(const platform::LocaleSettings& locale, const platform::Clock& clock,
         QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls are found by their names in the form (objectName); the
  // state behind them is its models'.

  // The moment the results are computed for, its results and the zone's
  // source: the window's view of its ui::MomentModel.
  const ui::MomentModel& Moment() const { return *moment_; }

  // True while a table run is in progress: its rows are being computed off
  // this thread and added to the table as they come.
  bool TableRunning() const { return tableRun_ != nullptr; }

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
  // ---- Components, by their names in the form ----
  platform::ListBox* ListBox1;
  QLineEdit* Edit_JD;
  QLineEdit* Edit_MJD;
  QLineEdit* Edit_KESTROVALUNDE;
  QTimer* Timer1;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QPushButton* Button1;
  QPushButton* Button_Clear;
  QLineEdit* Edit_days_generate;
  QLabel* Label5;
  QPushButton* Button_save;
  platform::SaveDialog SaveDialog1;
  QLabel* Label6;
  QMenu* PopupMenu1;
  QAction* Save1;
  QGroupBox* GroupBox_Time_and_Date;
  QLineEdit* Edit_year;
  QSpinBox* UpDown_hour;
  QSpinBox* UpDown_year;
  QLineEdit* Edit_month;
  QLineEdit* Edit_min;
  QSpinBox* UpDown_min;
  QSpinBox* UpDown_month;
  QLineEdit* Edit_day;
  QLineEdit* Edit_sec;
  QSpinBox* UpDown_sec;
  QSpinBox* UpDown_day;
  QPushButton* Button_Now;
  QCheckBox* CheckBox_Real_Time;
  QLineEdit* Edit_timezone;
  QLabel* Label4;
  QLineEdit* Edit_hour;
  QAction* CopytoClipboard1;
  QLabel* Label_UT;
  QPushButton* Button_about;
  QPushButton* Button_chart;
  QAction* ShowChart1;
  // The Sun's time at a place: its longitude, the day's solar noon there and
  // what a sundial there reads at the moment.
  QLabel* Label_longitude;
  QLineEdit* Edit_longitude;
  QLabel* Label_solar_noon;
  QLabel* Label_sundial;
  // The table: the one model the list, the chart, Save and Copy read.
  ui::EotTableModel* TableModel;
  QWidget* Chart = nullptr;  // made at its first showing (ui/chart_maker.hpp)

  // ---- The current moment (local civil time) and its results ----
  ui::MomentModel* moment_;

  // ---- Form ----
  void FormCreate();
  // Shows the moment and its results in the boxes and the UT label; run on
  // each change of the moment. Its writes enter nothing.
  void ShowMoment();

  // ---- Date, time and zone entry ----
  void UpDown_yearClick(int position);
  void Edit_yearChange();
  void Edit_monthChange();
  void Edit_dayChange();
  void UpDown_monthClick(int position);
  void UpDown_dayClick(int position);
  void Edit_hourChange();
  void Edit_minChange();
  void Edit_secChange();
  void UpDown_hourClick(int position);
  void UpDown_secClick(int position);
  void UpDown_minClick(int position);
  void Button_NowClick();
  void Edit_timezoneChange();
  // Enter in the zone box, or leaving it: a text that is no zone is reported
  // once, a lone sign becomes 0, an emptied box the system's zone.
  void Edit_timezoneEntered();
  void CheckBox_Real_TimeClick();
  void Timer1Timer();

  // ---- Daily table, saving, copying, About ----
  void Button1Click();
  void Button_ClearClick();
  void Edit_days_generateChange();
  void Button_saveClick();
  // Writes the table to `name`: as CSV or as the list's text.
  void SaveTable(const QString& name, bool csv);
  void CopytoClipboard1Click();
  void Button_aboutClick();
  void Button_chartClick();

  // ---- A Julian Day read back, and the Sun's time at a longitude ----
  void BuildSunControls();
  // Enter in, or leaving after a change, the JD or MJD box: the date and time
  // boxes take the local moment of that instant in the zone in force. A text
  // that is no such instant is reported once, and the box shows the current
  // value again.
  void DayNumberEntered(QLineEdit* box, evaluation::DayNumberKind kind);
  // Enter in, or leaving after a change, the longitude box: the longitude
  // used from then on (none for an empty box), remembered between runs. A
  // text that is no longitude is reported once and leaves none in use.
  void Edit_longitudeEntered();
  // The solar noon and sundial labels for the moment and the longitude.
  void ShowSunTimes();
  // One of them: `caption`, then with a longitude `time` or "--:--:--";
  // marked with `tip` ("%1" its own tooltip) unless that is empty.
  void ShowSunTime(QLabel* label, const QString& caption,
                   const std::optional<evaluation::ClockTime>& time, const QString& tip) const;
  // Moves the longitude's row and the two labels beside the group box by
  // hand. Not used: the window's layouts place them (ArrangeBeside).
  void PlaceSunControls();

  // Esc (no Shift, Ctrl or Alt) toggles maximised / normal; the key is not consumed.
  void FormKeyDown(int Key, Qt::KeyboardModifiers Shift);

  void BuildControls();
  // Lays the window out: the group box with the UT label's column beside it
  // and About at the right, the results and the table's row under them, the
  // list below, taking the height the rows leave. Qt's layouts give every
  // control the room its text needs, in every language and at every text
  // size, and mirror the places right to left.
  void ArrangeControls();
  // Fixes the widths of the boxes to the widest texts they take and of the
  // buttons to their captions, in the controls' fonts.
  void SizeToTexts();
  // The group box's grid: the date and time boxes with their up-downs, Now,
  // Real Time and the zone's label and box.
  void ArrangeGroupBox();
  // The column beside the group box: the UT label, the longitude's row, the
  // solar noon and the sundial time.
  QLayout* ArrangeBeside();
  // The results' captions and boxes, the table's row, Chart above Save.
  QGridLayout* ArrangeResults();
  // Sizes the zone box to its text, at least to the widest offset and at
  // most so far that the group box stays within the results' width; the
  // group box grows with it (PlaceUtLabel).
  void FitZoneBox();
  // Puts the UT label beside the group box while its widest text fits there
  // within the results' width, else under the group box beside the Julian Day.
  void PlaceUtLabel();
  // Right to left the layouts mirror the places themselves: returns false
  // and changes nothing.
  bool MirrorPlaces(bool mirrored);
  void BuildGroupBox();
  void BindHandlers();
  void SetTabOrder();
  // The table's model, shown by the list, and the worker that computes its rows.
  void BuildTable();
  void BuildChartControls();
  void SetUpAccess();
  // SetUpAccess's parts: the names read out for the other boxes and labels,
  // and the buttons' keys.
  void NameOtherControls();
  void SetUpShortcuts();
  // Reads a digit box's value, clamped to `highest`, into the moment.
  void StoreDigitBox(QLineEdit* box, void (ui::MomentModel::*store)(std::uint16_t),
                     std::uint16_t highest);
  // One step of an up-down's field: `position` is where its arrow moved the
  // up-down, one above (up) or below (down) the field's value it showed.
  void StepField(ui::MomentModel::Field field, int position);
  // Gives the up-downs the moment's fields as their positions, raising nothing.
  void ShowUpDownPositions();
  // Makes a lone sign left in the zone box the zone 0, from the next change
  // of the moment on or at once.
  void SettleLoneSign(ui::MomentModel::Apply apply = ui::MomentModel::Apply::kWithNextChange);
  // Why the zone box's text gives no zone, in the window's language; empty
  // while it gives one (or the system's zone is followed).
  QString ZoneRefusal() const;
  // What a result not computed says, with `why` the zone box holds no zone.
  static QString NotComputedNote(const QString& why);
  // The results while no zone is given: empty, marked, `why` in their tooltips.
  void ShowNotComputed(const QString& why);
  // The error of the first entry box whose text is not the value in use, so
  // that nothing is built from a value the window does not show; nothing when
  // every box shows its value.
  std::optional<platform::Error> CheckEntriesShown();

  const platform::LocaleSettings& locale_;
  const platform::Clock& clock_;
  QWindow* previewWindow_ = nullptr;  // the native window whose keys the form previews
  bool painted_ = false;              // the window has been painted once

  // The zone box's text last reported as no zone: reported once, until it changes.
  QString zoneReported_;
  // The longitude in use (degrees east), as the longitude box shows it.
  std::optional<double> longitude_;
  QPoint sunBeside_;  // read by PlaceSunControls only

  // ---- Table run state ----
  struct TableRun;
  // Asks the worker for the run's next batch, in the zone as it stands now.
  void RequestTableBatch();
  // Adds a batch of run `id` to the table (nothing once that run has ended)
  // and asks for the next; reports the error of a row that failed, ending the run.
  void TableBatchArrived(std::uint64_t id, ui::TableBatch batch);
  // Ends the run in progress, if there is one: its rows stay, the batch being
  // computed is dropped.
  void EndTableRun();
  // Cancels the run in progress without touching a widget (the window is going).
  void EndTableRunQuietly();
  void ShowTableProgress(std::int64_t done, std::int64_t total);
  // (Shared pointers: their types are complete only where the table is made.)
  std::shared_ptr<TableRun> tableRun_;  // none while no table is being made
  std::uint64_t tableRunIds_ = 0;       // the number of the newest run
  std::shared_ptr<ui::TableWorker> tableWorker_;
  QLabel* progress_ = nullptr;  // share of rows done, shown during long runs

  // ---- The layouts (ArrangeControls) ----
  QVBoxLayout* beside_ = nullptr;   // the column beside the group box
  QGridLayout* results_ = nullptr;  // the results and the table's row
  int zoneLeast_ = 0;               // the zone box's width for the widest offset
  bool utUnder_ = false;            // the UT label stands under the group box
  // Read by PlaceSunControls only, which the layouts no longer call.
  int utGap_ = 0;
  bool placesMirrored_ = false;
};
