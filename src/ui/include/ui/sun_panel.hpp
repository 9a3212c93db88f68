#pragma once
// The Sun's own time at a place: the longitude's label and box, the day's
// solar noon there and what a sundial there reads at the moment. It shows
// both for its ui::MomentModel after each change of the moment; the longitude
// typed is remembered between runs.
#include <QWidget>
#include <optional>
#include <vector>

#include "evaluation/solar_time.hpp"
#include "platform/clock.hpp"
#include "platform/locale_settings.hpp"
#include "ui/moment_model.hpp"

class QLabel;
class QLineEdit;

namespace ui {

class EntryBox;

class SunPanel : public QWidget {
  Q_OBJECT

 public:
  // Reads `moment` and, for the reason nothing is computed, `entry`; `clock`
  // gives the system's zone rules, `locale` reads and writes the longitude.
  // All must outlive the panel. The longitude of the last run is read here.
  SunPanel(const MomentModel& moment, const EntryBox& entry,
           const platform::LocaleSettings& locale, const platform::Clock& clock,
           QWidget* parent = nullptr);
  ~SunPanel() override;

  // The longitude in use, degrees east (negative west), as the longitude box
  // shows it; none while the box is empty or holds no longitude.
  const std::optional<double>& Longitude() const { return longitude_; }
  // The longitude box, the one control of the panel that takes the focus.
  std::vector<QWidget*> TabOrder() const;
  // Lets the solar noon's and the sundial time's texts be selected with the
  // mouse: after the window's first paint, as the UT text (ResultsPanel).
  void MakeTextSelectable();

 private:
  void BuildControls();
  // The longitude's row over the solar noon and the sundial time.
  void Arrange();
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

  const MomentModel* moment_;
  const EntryBox& entry_;
  const platform::LocaleSettings& locale_;
  const platform::Clock& clock_;

  QLabel* Label_longitude;
  QLineEdit* Edit_longitude;
  QLabel* Label_solar_noon;
  QLabel* Label_sundial;

  // The longitude in use (degrees east), as the longitude box shows it.
  std::optional<double> longitude_;
};

}  // namespace ui
