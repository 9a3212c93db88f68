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

// A maker linked into the program (tests); an empty one to load the plug-in again.
void SetChartMaker(ChartMaker maker);

// The plug-in's file, instead of the places ChartMakerToUse looks in; an
// empty path restores those.
void SetChartModule(const QString& path);

// The maker set, else the plug-in's: loaded at the first call and kept, from
// the program's folder (the build tree), then from <libdir>/kestrovalunde/plugins
// relative to it (installed). The error is one sentence in the window's
// language: the plug-in's file name and the folders it was not found in, or
// the file that would not load and the loader's reason (Qt's text, whole);
// the next call tries again.
platform::Result<ChartMaker> ChartMakerToUse();

}  // namespace ui
