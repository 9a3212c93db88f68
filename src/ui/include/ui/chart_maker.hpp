#pragma once
// How the window makes its chart. The chart's code, with Qt Charts, lives in
// a module of its own (kestrovalunde-chart) that is loaded when the chart is
// first opened, so that the start of the program does not wait for those
// libraries to be loaded and relocated.
#include <QString>
#include <functional>
#include <optional>

#include "platform/error.hpp"
#include "platform/locale_settings.hpp"
#include "ui/eot_table_model.hpp"

class QWidget;

namespace ui {

// The window's current moment, when there is one to mark on the chart.
using MomentSource = std::function<std::optional<EotPoint>()>;

// Makes the chart window of `series` (which, like `locale`, outlives it), a
// child window of `parent`.
using ChartMaker = QWidget* (*)(const EotTableModel& series,
                                const platform::LocaleSettings& locale,
                                const MomentSource& moment, QWidget* parent);

// The C name the module exports its maker under.
inline constexpr char kChartMakerSymbol[] = "kestrovalunde_chart_window";

// A maker linked into the program (tests); nullptr to load the module again.
void SetChartMaker(ChartMaker maker);

// The module's file, instead of the places ChartMakerToUse looks in; an
// empty path restores those.
void SetChartModule(const QString& path);

// The maker set, else the module's: loaded at the first call and kept, from
// the program's folder (the build tree), then from <libdir>/kestrovalunde/plugins
// relative to it (installed). The error is one sentence in the window's
// language: the module's file and the folders it was not found in, or the
// file that would not load and the loader's reason (the system's text);
// the next call tries again.
platform::Result<ChartMaker> ChartMakerToUse();

}  // namespace ui
