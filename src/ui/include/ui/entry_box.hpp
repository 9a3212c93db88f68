#pragma once
// The entry of the moment: the group box with the date and time boxes and
// their up-downs, Now, Real Time (and its timer), and the zone's label and
// box. It changes its ui::MomentModel as the user types, steps or asks for
// the clock, and shows the model's local date, time and zone after each change.
#include <QGroupBox>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/clock.hpp"
#include "platform/error.hpp"
#include "platform/locale_settings.hpp"
#include "ui/moment_model.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace ui {

class EntryBox : public QGroupBox {
  Q_OBJECT

 public:
  // Changes `moment`; `locale` reads the typed digits and separators, `clock`
  // gives the system's offset the zone box opens with. All three must
  // outlive the box. Named GroupBox_Time_and_Date, its controls by their
  // names in the window.
  EntryBox(MomentModel& moment, const platform::LocaleSettings& locale,
           const platform::Clock& clock, QWidget* parent = nullptr);
  ~EntryBox() override;

  // Now: the clock's moment and the system's zone.
  void TakeNow();
  // Ends Real Time (a moment read back from a day number is to be seen).
  void StopRealTime();
  // The error of the first entry box whose text is not the value in use, so
  // that nothing is built from a value the window does not show; nothing when
  // every box shows its value. A complete zone typed but not yet in use is
  // put in use; an emptied zone box shows the system's offset again.
  std::optional<platform::Error> CheckEntriesShown();
  // Why the zone box's text gives no zone, in the window's language; empty
  // while it gives one (or the system's zone is followed).
  QString ZoneRefusal() const;
  // What a result not computed says while the zone box holds no zone, with
  // ZoneRefusal() as the reason.
  QString NotComputedNote() const;
  // Sizes the zone box to its text, at least to the widest offset and at
  // most so far that the group box is no wider than `mostWidth` pixels: a
  // wider text scrolls in the box. Returns true when the box's width changed.
  bool FitZoneBox(int mostWidth);
  // The boxes, Now, Real Time and the zone box in reading order (the
  // up-downs take no focus).
  std::vector<QWidget*> TabOrder() const;

 signals:
  // The zone box's text changed, after the box's own handler has run.
  void zoneTextChanged();

 private:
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

  void BuildControls();
  void BindHandlers();
  // The grid: the date and time boxes with their up-downs, Now, Real Time
  // and the zone's label and box; each box as wide as its widest text.
  void Arrange();
  // The boxes' and up-downs' names read out, their stepping keys, the
  // buttons' shortcuts.
  void SetUpAccess();
  // Shows the moment's date, time and zone in the boxes and up-downs after
  // each change of the moment; its writes enter nothing.
  void ShowMoment();
  // Reads a digit box's value, clamped to `highest`, into the moment.
  void StoreDigitBox(QLineEdit* box, void (MomentModel::*store)(std::uint16_t),
                     std::uint16_t highest);
  // One step of an up-down's field: `position` is where its arrow moved the
  // up-down, one above (up) or below (down) the field's value it showed.
  void StepField(MomentModel::Field field, int position);
  // Gives the up-downs the moment's fields as their positions, raising nothing.
  void ShowUpDownPositions();
  // Makes a lone sign left in the zone box the zone 0, from the next change
  // of the moment on or at once.
  void SettleLoneSign(MomentModel::Apply apply = MomentModel::Apply::kWithNextChange);

  MomentModel* moment_;
  const platform::LocaleSettings& locale_;
  const platform::Clock& clock_;

  QLineEdit* Edit_year;
  QLineEdit* Edit_month;
  QLineEdit* Edit_day;
  QLineEdit* Edit_hour;
  QLineEdit* Edit_min;
  QLineEdit* Edit_sec;
  QSpinBox* UpDown_year;
  QSpinBox* UpDown_month;
  QSpinBox* UpDown_day;
  QSpinBox* UpDown_hour;
  QSpinBox* UpDown_min;
  QSpinBox* UpDown_sec;
  QPushButton* Button_Now;
  QCheckBox* CheckBox_Real_Time;
  QTimer* Timer1;
  QLabel* Label4;
  QLineEdit* Edit_timezone;

  // The zone box's text last reported as no zone: reported once, until it changes.
  QString zoneReported_;
  int zoneLeast_ = 0;  // the zone box's width for the widest offset
};

}  // namespace ui
