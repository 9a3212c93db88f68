#pragma once
// The results of the moment: the Julian Day, the Modified Julian Day and the
// equation of time in their boxes with their captions, and the UT label. It
// shows its ui::MomentModel's results after each change of the moment, and
// reads a Julian Day or an MJD typed into its box back into the moment.
#include <QWidget>
#include <vector>

#include "evaluation/day_numbers.hpp"
#include "platform/clock.hpp"
#include "platform/locale_settings.hpp"
#include "ui/moment_model.hpp"

class QLabel;
class QLineEdit;

namespace ui {

class EntryBox;

class ResultsPanel : public QWidget {
  Q_OBJECT

 public:
  // Shows `moment`'s results and sets it from a day number typed back, in
  // the zone `entry` has in force (`clock` gives the system's rules);
  // `locale` writes and reads the numbers. All must outlive the panel.
  ResultsPanel(MomentModel& moment, EntryBox& entry, const platform::LocaleSettings& locale,
               const platform::Clock& clock, QWidget* parent = nullptr);
  ~ResultsPanel() override;

  // The UT label, which the window places: beside the group box, or under it
  // beside the Julian Day when it does not fit there (it is then the child of
  // the widget whose layout holds it). Its text is this panel's to write.
  QLabel* UtLabel() const { return Label_UT; }
  // The height of the panel's rows, a result box's, in pixels: the rows
  // beside them are made as high, so that they stand level.
  int RowHeight() const;
  // The three result boxes in reading order.
  std::vector<QWidget*> TabOrder() const;
  // Lets the UT text be selected and copied, with the mouse or the keyboard:
  // after the window's first paint, as the first selectable text sets up
  // Qt's text machinery (about 3 % of the start's work) that the first
  // sight of the window does not need.
  void MakeTextSelectable();

 private:
  void BuildControls();
  // The captions right-aligned against their boxes, one row each; each box
  // as wide as its widest text.
  void Arrange();
  // The names read out, the buddies, the UT label's focus.
  void SetUpAccess();
  // Shows the moment's results in the boxes and the UT label after each
  // change of the moment; its writes enter nothing.
  void ShowResults();
  // The results while no zone is given: empty, marked, the reason in their tooltips.
  void ShowNotComputed();
  // Enter in, or leaving after a change, the JD or MJD box: the date and time
  // boxes take the local moment of that instant in the zone in force. A text
  // that is no such instant is reported once, and the box shows the current
  // value again.
  void DayNumberEntered(QLineEdit* box, evaluation::DayNumberKind kind);

  MomentModel* moment_;
  EntryBox& entry_;
  const platform::LocaleSettings& locale_;
  const platform::Clock& clock_;

  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QLineEdit* Edit_JD;
  QLineEdit* Edit_MJD;
  QLineEdit* Edit_KESTROVALUNDE;
  QLabel* Label_UT;
};

}  // namespace ui
