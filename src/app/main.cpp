// Kestrovalunde: the equation of time, the Julian Day and the Universal Time of
// a local moment, in one window.
#include <QApplication>

#include "ui/program.hpp"

int main(int argc, char* argv[]) {
  // Begun first: the fonts are set up while the application object connects
  // to the display.
  platform::FontSetUp fonts;
  QApplication app(argc, argv);
  return ui::RunProgram(app, fonts);
}
