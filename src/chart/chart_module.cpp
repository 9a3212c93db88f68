// The chart's module: what the window loads when the chart is first opened
// (ui/chart_maker.hpp). Its one exported symbol is the maker, by a C name
// that QLibrary::resolve finds.
#include <QtGlobal>

#include "chart/chart_window.hpp"

extern "C" Q_DECL_EXPORT QWidget* kestrovalunde_chart_window(
    const ui::EotTableModel& series, const platform::LocaleSettings& locale,
    const ui::MomentSource& moment, QWidget* parent) {
  return ui::MakeChartWindow(series, locale, moment, parent);
}
