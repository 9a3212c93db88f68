#pragma once
// The program's start, shared by kestrovalunde and the start-up benchmark so
// that what is measured is what runs.
#include <QApplication>

#include "platform/font_set_up.hpp"
#include "ui/chart_maker.hpp"

namespace ui {

// With `app` made (after `fonts`, which set up the system's fonts on a
// thread of their own while it connected to the display): installs the
// translation of the system's language, names the application, reads the
// system's locale and clock, waits for the fonts, makes the main window,
// shows it and runs the event loop; returns its exit code. The icon (from the resource :/icons/kestrovalunde.png, which the
// program links) is set after the first paint. The window's chart comes from
// `chart` (the plug-in by default).
int RunProgram(QApplication& app, platform::FontSetUp& fonts, ChartSource chart = {});

}  // namespace ui
