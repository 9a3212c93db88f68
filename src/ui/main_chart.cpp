// The chart of the table: its button and menu item, and the window that draws
// the table's rows.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include <optional>

#include "evaluation/table_rows.hpp"
#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/line_list.hpp"
#include "platform/messages.hpp"
#include "ui/chart_maker.hpp"
#include "ui/eot_table_model.hpp"
#include "ui/table_panel.hpp"
#include "ui/main_look.hpp"

namespace {

// Puts `chart` over the middle of `owner`, moved as far as it must be to lie
// within the free area of `owner`'s screen (no task bar, no panels): left to
// the window manager, a chart opened under a low window reached below the
// screen's edge.
void PlaceOver(QWidget* chart, const QWidget* owner) {
  const QScreen* screen = owner->screen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  // The chart has no frame before its first showing: it will get one as
  // wide as its owner's.
  const QSize frame = owner->frameGeometry().size() - owner->size();
  QRect place(QPoint(), (chart->size() + frame).boundedTo(room.size()));
  place.moveCenter(owner->frameGeometry().center());
  place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
  place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
  chart->move(place.topLeft());
}

}  // namespace

void ui::TablePanel::Button_chartClick() {
  if (Chart == nullptr) {
    // The window's current moment, marked on the chart when it is in the span;
    // a year the date values cannot hold marks nothing.
    auto moment = [this]() -> std::optional<ui::EotPoint> {
      const ui::MomentModel& m = *moment_;
      if (m.Year() < 1 || m.Month() < 1 || m.Day() < 1) return std::nullopt;
      const platform::Result<double> date = platform::EncodeDate(m.Year(), m.Month(), m.Day());
      const platform::Result<double> time =
          platform::EncodeTime(m.Hour(), m.Minute(), m.Second(), 0);
      if (!date || !time) return std::nullopt;
      const evaluation::Evaluation& result = m.Result();
      return ui::EotPoint{*date + *time, result.equationOfTime,
                          evaluation::SolarValuesAt(result.jd).declination};
    };
    // The chart's libraries are loaded now, at its first opening, not at the
    // program's start.
    const platform::Result<ui::ChartMaker> maker = ui::ChartMakerFrom(chartSource_);
    if (!maker) {  // reported; the window goes on without the chart
      const QString why = platform::WindowText(maker.error(), locale_.decimalSeparator);
      platform::ReportError(this, tr("The chart cannot be shown: %1").arg(why));
      return;
    }
    Chart = (*maker)(*TableModel, locale_, moment, window());
    PlaceOver(Chart, window());
  }
  Chart->show();
  Chart->raise();
  Chart->activateWindow();
}
