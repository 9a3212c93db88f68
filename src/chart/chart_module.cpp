// The chart's module: the Qt plug-in the window loads when the chart is first
// opened (ui/chart_maker.hpp), the one object it exports being this class's.
#include <QObject>

#include "chart/chart_plugin.hpp"
#include "chart/chart_window.hpp"

namespace ui {

class ChartModule : public QObject, public ChartPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID KV_CHART_PLUGIN_IID)
  Q_INTERFACES(ui::ChartPlugin)

 public:
  QWidget* MakeChart(const EotTableModel& series, const platform::LocaleSettings& locale,
                     const MomentSource& moment, QWidget* parent) const override {
    return MakeChartWindow(series, locale, moment, parent);
  }
};

}  // namespace ui

#include "chart_module.moc"
