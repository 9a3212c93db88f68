#pragma once
// How the window makes its chart. The chart's code, with Qt Charts, lives in
// a Qt plug-in of its own (kestrovalunde-chart, see chart/chart_plugin.hpp)
// that is loaded when the chart is first opened, so that the start of the
// program does not wait for those libraries to be loaded and relocated.
#include <QString>
#include <functional>

#include "chart/chart_plugin.hpp"
#include "platform/error.hpp"
#include "platform/locale_settings.hpp"
#include "ui/eot_table_model.hpp"

class QWidget;

namespace ui {

// Makes the chart window of `series` (which, like `locale`, outlives it), a
// child window of `parent`.
using ChartMaker = std::function<QWidget*(const EotTableModel& series,
                                          const platform::LocaleSettings& locale,
                                          const MomentSource& moment, QWidget* parent)>;

// Where a window takes its chart from, given to it when it is made. By
// default the chart's plug-in from the program's folder (the build tree),
// else from <libdir>/kestrovalunde/plugins relative to it (installed); the
// plug-in in the file `module` instead, when that is set; or, when `linked`
// is set, a maker of the chart's code linked into the program.
struct ChartSource {
  ChartMaker linked;
  QString module;
};

// The maker `source` names. A plug-in is loaded at the first call for its
// file and stays loaded (the chart's windows run its code). The error is one
// sentence in the window's language: the plug-in's file name and the folders
// it was not found in, or the file that would not load and the loader's
// reason (Qt's text, whole); the next call tries again.
platform::Result<ChartMaker> ChartMakerFrom(const ChartSource& source);

}  // namespace ui
