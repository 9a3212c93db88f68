// The start-up of the program to its first painted main window against an
// empty Qt window of the same size (startup_empty_window, which links Qt
// Widgets alone), each a fresh process, taken in turns in one run. The main
// window's side starts through the program's own start, ui::RunProgram.
// Timed beside them, for reading the ratio: a window with one label, the
// least that any window with text costs; the main window's controls made as
// plain Qt widgets in a window that does nothing else, the least those
// controls cost; the main window with its fonts set up after the
// application object rather than beside it; and the main window of a
// program that links the chart in (startup_chart_linked: this file built
// with KV_CHART_LINKED) instead of loading its plug-in at the first opening.
// Run: <build>/bench/startup_bench [runs]   (Qt's offscreen platform unless
// QT_QPA_PLATFORM says otherwise: QT_QPA_PLATFORM=xcb under X measures a
// mapped window on a real display)
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>
#include <optional>

#include "ui/main.hpp"
#include "ui/program.hpp"
#ifdef KV_CHART_LINKED
#include "chart/chart_window.hpp"
#include "ui/chart_maker.hpp"
#endif

namespace {

std::int64_t NowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Prints the steady clock at the main window's first paint, with the
// window's size, and quits. Watches every object's events (the application's
// filter): the window is made inside the program's start.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_ && qobject_cast<TForm1*>(watched) != nullptr) {
      done_ = true;
      const auto* window = static_cast<QWidget*>(watched);
      std::printf("%lld %d %d\n", static_cast<long long>(NowNanoseconds()), window->width(),
                  window->height());
      std::fflush(stdout);
      // Ends here: what runs after the first paint is no part of the start-up,
      // and instruction counts (valgrind --tool=callgrind) stop with it too.
      std::_Exit(0);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

// The program's own start (ui::RunProgram, as src/app/main.cpp), with the
// paint reported. With `fontsAfter`, the fonts' set-up begins only once the
// application object is made, as if it had no thread of its own: the gain of
// that thread, side by side.
int MainWindowChild(int argc, char** argv, bool fontsAfter) {
  std::optional<platform::FontSetUp> fonts;
  if (!fontsAfter) fonts.emplace();
#ifdef KV_CHART_LINKED
  // The chart's code, and with it Qt Charts and Svg, linked into the program.
  const ui::ChartSource chart{&ui::MakeChartWindow, {}};
#else
  const ui::ChartSource chart;  // the plug-in, as the program loads it
#endif
  QApplication app(argc, argv);
  if (!fonts) fonts.emplace();
  FirstPaint firstPaint;
  app.installEventFilter(&firstPaint);
  return ui::RunProgram(app, *fonts, chart);
}

struct Paint {
  double ms = 0;
  int width = 0, height = 0;
};

// Runs `args` as a new process and returns the time from just before its
// start to its first paint, with the size it printed; nothing when it
// reported no paint.
bool Time(std::vector<std::string> args, Paint& paint) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const std::int64_t start = NowNanoseconds();
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  char text[128]{};
  const ssize_t got = spawned == 0 ? read(out[0], text, sizeof text - 1) : -1;
  close(out[0]);
  int status = 0;
  if (spawned == 0) waitpid(child, &status, 0);
  long long at = 0;
  if (got <= 0 || std::sscanf(text, "%lld %d %d", &at, &paint.width, &paint.height) < 1) {
    return false;
  }
  paint.ms = static_cast<double>(at - start) * 1e-6;
  return true;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Beside(const std::string& self, const char* name) {
  const std::size_t slash = self.rfind('/');
  return (slash == std::string::npos ? std::string() : self.substr(0, slash + 1)) + name;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc == 2 && std::strcmp(argv[1], "--main-window") == 0) {
    return MainWindowChild(argc, argv, false);
  }
  if (argc == 2 && std::strcmp(argv[1], "--main-window-fonts-after") == 0) {
    return MainWindowChild(argc, argv, true);
  }

  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return 1;
  const std::string self(path, static_cast<std::size_t>(length));
  const std::string empty = Beside(self, "startup_empty_window");
  const std::string linked = Beside(self, "startup_chart_linked");
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;

  // One start of each first, to warm the file cache and learn the size.
  Paint main, bare;
  if (!Time({self, "--main-window"}, main)) {
    std::fprintf(stderr, "the main window reported no paint\n");
    return 1;
  }
  const std::string width = std::to_string(main.width), height = std::to_string(main.height);
  if (!Time({empty, width, height}, bare)) {
    std::fprintf(stderr, "%s reported no paint\n", empty.c_str());
    return 1;
  }
  // Taken in turns, so that a busy moment of the machine falls on both sides.
  std::vector<double> mainMs, emptyMs, labelMs, controlsMs, afterMs, linkedMs;
  Paint label, controls, after, withChart;
  for (int i = 0; i < runs; ++i) {
    if (Time({empty, width, height}, bare)) emptyMs.push_back(bare.ms);
    if (Time({self, "--main-window"}, main)) mainMs.push_back(main.ms);
    if (Time({empty, width, height, "Julian Day ="}, label)) labelMs.push_back(label.ms);
    if (Time({empty, width, height, "--controls"}, controls)) controlsMs.push_back(controls.ms);
    if (Time({self, "--main-window-fonts-after"}, after)) afterMs.push_back(after.ms);
    if (Time({linked, "--main-window"}, withChart)) linkedMs.push_back(withChart.ms);
  }
  if (mainMs.empty() || emptyMs.empty() || labelMs.empty() || controlsMs.empty() ||
      afterMs.empty() || linkedMs.empty()) {
    return 1;
  }
  const double m = Median(mainMs), e = Median(emptyMs), l = Median(labelMs),
               c = Median(controlsMs), a = Median(afterMs), k = Median(linkedMs);
  std::printf("Start-up to first paint (%s x %s, median of %d): main window %.1f ms / "
              "empty window %.1f ms = %.2fx (goal <= 1.25x)\n",
              width.c_str(), height.c_str(), runs, m, e, m / e);
  std::printf("A window with one label: %.1f ms = %.2fx the empty window\n", l, l / e);
  std::printf("The main window's controls as plain Qt widgets, nothing else: %.1f ms = %.2fx\n",
              c, c / e);
  std::printf("The main window with the fonts set up after the application object, not "
              "beside it: %.1f ms = %.2fx\n", a, a / e);
  std::printf("The main window with the chart linked in, not loaded as a plug-in: %.1f ms = "
              "%.2fx, %+.1f%% of the main window's start-up\n",
              k, k / e, (k - m) / m * 100);
  return 0;
}
