#pragma once
// The chart's plug-in interface: what the window asks of the chart's module
// (kestrovalunde-chart), which Qt's plug-in loader finds by the interface's
// id (QPluginLoader). The window and the module share the table's model and
// the platform code through gui_shared, so an object crosses from one to the
// other as itself.
#include <QtPlugin>
#include <functional>
#include <optional>

#include "platform/locale_settings.hpp"
#include "ui/eot_table_model.hpp"

class QWidget;

namespace ui {

// The window's current moment, when there is one to mark on the chart.
using MomentSource = std::function<std::optional<EotPoint>()>;

class ChartPlugin {
 public:
  virtual ~ChartPlugin() = default;
  // Given the table's model `series` and the user's `locale` (both outlive
  // the chart), the window's current moment and the chart's parent; returns
  // the chart window, a child window of `parent`, not yet shown.
  virtual QWidget* MakeChart(const EotTableModel& series, const platform::LocaleSettings& locale,
                             const MomentSource& moment, QWidget* parent) const = 0;
};

}  // namespace ui

// The version after the name changes whenever ChartPlugin does, so that a
// module built for another one is not taken for this interface.
#define KV_CHART_PLUGIN_IID "org.kestrovalunde.Kestrovalunde.ChartPlugin/1"
Q_DECLARE_INTERFACE(ui::ChartPlugin, KV_CHART_PLUGIN_IID)
