// The daily table through the window's own handlers against the command
// line's table of the same rows as text (and a bare loop of DateTimeToJD +
// EquationOfTime), the window's largest pause meanwhile, the memory a row
// costs, and the start-up to the first painted main window against an empty
// Qt window, all in one run on Qt's offscreen platform.
// Run: <build>/bench/table_bench
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/calendar.hpp"
#include "astro/equation_of_time.hpp"
#include "cli/cli.hpp"
#include "evaluation/texts.hpp"
#include "platform/clock.hpp"
#include "platform/time_zone.hpp"
#include "platform/date_time.hpp"
#include "platform/dialogs.hpp"
#include "platform/system_locale.hpp"
#include "ratio_report.hpp"
#include "recorded_boxes.hpp"
#include "ui/chart_maker.hpp"
#include "ui/eot_table_model.hpp"
#include "ui/main.hpp"

extern char** environ;

namespace {

constexpr std::int64_t kDays = 1'000'000;
// The first row: 2024-01-01 10:00:00 at zone +1; a million days reach the year 4761.
constexpr int kYear = 2024, kMonth = 1, kDay = 1, kHour = 10;
constexpr double kZone = 1.0;

std::int64_t NowNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The CPU time of the whole process so far, all its threads, in seconds.
double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
std::int64_t StatusBytes(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + std::strlen(field) + 1) * 1024;
  }
  return 0;
}

void BM_TableBareLoop(benchmark::State& state) {
  for (auto _ : state) {
    double sum = 0;
    for (std::int64_t k = 0; k < kDays; ++k) {
      const double jd = astro::DateTimeToJD(kYear, kMonth, kDay + static_cast<std::int32_t>(k),
                                            kHour, 0, 0, kZone);
      sum += astro::EquationOfTime(jd);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(BM_TableBareLoop)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The row texts alone: the split of the moment and the row of a fixed value.
void BM_TableRowTexts(benchmark::State& state) {
  const platform::LocaleSettings locale = platform::LocaleSettingsFromSystem();
  platform::DateTimeValue moment = platform::EncodeDate(kYear, kMonth, kDay).value() +
                                   platform::EncodeTime(kHour, 0, 0, 0).value();
  for (auto _ : state) {
    const platform::DateTimeParts local = platform::DecodeDateTime(moment).value();
    benchmark::DoNotOptimize(local);
    benchmark::DoNotOptimize(evaluation::TableRow(moment, -3.25, locale));
    moment += 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TableRowTexts);

// The command line's table of the same rows as text, written to /dev/null.
void BM_TableCommandLine(benchmark::State& state) {
  const platform::LocaleSettings locale = platform::LocaleSettingsFromSystem();
  const platform::SystemClock clock;
  for (auto _ : state) {
    std::ofstream out("/dev/null");
    std::ostringstream err;
    const int status = cli::Run({"table", "2024-01-01", "10:00:00", "--days",
                                 std::to_string(kDays), "--zone", "1"},
                                cli::Environment{locale, &clock}, out, err);
    if (status != 0) state.SkipWithError(err.str().c_str());
  }
  state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(BM_TableCommandLine)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The first row's moment, as the window reads it from the clock at start.
class StartClock final : public platform::Clock {
 public:
  evaluation::LocalMoment Now() const override {
    evaluation::LocalMoment now;
    now.local = {kYear, kMonth, kDay, kHour, 0, 0};
    now.offset = evaluation::Offset{static_cast<std::int32_t>(kZone * 3600)};
    now.instant = evaluation::Instant{now.local.Seconds() - now.offset.seconds};
    return now;
  }
  // A fixed zone of kZone hours ("Etc/GMT-1" is UT+1 in the database's POSIX sign).
  std::shared_ptr<const evaluation::ZoneRules> Zone() const override { return zone_; }

 private:
  std::shared_ptr<const evaluation::ZoneRules> zone_ = platform::FindZone("Etc/GMT-1");
};

template <typename T>
T* Control(const TForm1& form, const char* name) {
  return form.findChild<T*>(QString::fromLatin1(name));
}

struct Window {
  platform::LocaleSettings locale = platform::LocaleSettingsFromSystem();
  StartClock clock;
  TForm1 form{locale, clock, ui::ChartSource{{}, QStringLiteral(KV_CHART_MODULE)}};
  ui::EotTableModel* table = form.findChild<ui::EotTableModel*>(QStringLiteral("TableModel"));
  // A failed run's report, the real box, recorded and closed as it opens.
  test_support::RecordedBoxes boxes;
  Window() {
    form.show();
    Control<QPushButton>(form, "Button_Now")->click();
    Control<QLineEdit>(form, "Edit_timezone")->setText(QString::number(kZone));
    // The table's limit is the memory's: a million-day table fits it with
    // 128 MiB available (EotTableModel::LimitForMemory).
  }
};

Window* g_window = nullptr;

// A million-day table through Generate, the chart closed (state.range(0) 0)
// or open beside the window (1); the time runs from the click to the end of
// the run, the last row in the model (and, with the chart open, its last
// redraw). Meanwhile a 20 ms timer on the window's thread measures the
// longest the window went without serving an event.
void BM_TableWindow(benchmark::State& state) {
  TForm1& form = g_window->form;
  const bool chartOpen = state.range(0) != 0;
  QWidget* chart = nullptr;
  if (chartOpen) {
    Control<QPushButton>(form, "Button_chart")->click();
    chart = form.findChild<QWidget*>(QStringLiteral("ChartWindow"));
    QApplication::processEvents();
  }
  std::int64_t bytes = 0;
  double cpu = 0;
  qint64 longestGapMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The caption reads "Clear": empties the list.
    Control<QPushButton>(form, "Button_Clear")->click();
    QApplication::processEvents();
    const std::int64_t before = StatusBytes("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    Control<QLineEdit>(form, "Edit_days_generate")->setText(QString::number(kDays));
    g_window->boxes.errors.clear();
    QEventLoop loop;
    QObject::connect(&form, &TForm1::tableRunEnded, &loop, &QEventLoop::quit);
    QTimer tick;
    QElapsedTimer sinceTick;
    tick.setInterval(20);
    QObject::connect(&tick, &QTimer::timeout, &tick, [&] {
      longestGapMs = std::max(longestGapMs, sinceTick.restart());
    });
    const double cpuBefore = ProcessCpuSeconds();
    state.ResumeTiming();
    tick.start();
    sinceTick.start();
    Control<QPushButton>(form, "Button1")->click();
    if (form.TableRunning()) loop.exec();
    QApplication::processEvents();  // the chart's last redraw, when it is open
    state.PauseTiming();
    tick.stop();
    cpu += ProcessCpuSeconds() - cpuBefore;
    bytes = StatusBytes("VmHWM:") - before;
    QString failed;
    if (!g_window->boxes.errors.isEmpty()) failed = g_window->boxes.errors.back();
    if (g_window->table->LineCount() != static_cast<std::size_t>(kDays) + 1) {
      failed = QStringLiteral("the table does not hold every row");
    }
    if (chartOpen && (chart == nullptr || !chart->isVisible())) {
      failed = QStringLiteral("the chart is not open");
    }
    // A skipped run ends here: the timing must not be resumed after it.
    if (!failed.isEmpty()) {
      state.SkipWithError(qPrintable(failed));
      break;
    }
    state.ResumeTiming();
  }
  if (chart != nullptr) chart->hide();
  state.counters["peak_bytes_per_row"] = static_cast<double>(bytes) / kDays;
  state.counters["longest_gap_ms"] = static_cast<double>(longestGapMs);
  // The model's own storage: the rows' vector, capacity included.
  state.counters["model_bytes_per_row"] =
      static_cast<double>(g_window->table->Points().capacity() * sizeof(ui::EotPoint)) / kDays;
  // The CPU time of all threads: the work done, whatever else the machine runs.
  state.counters["process_cpu_s"] = cpu / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * kDays);
}
BENCHMARK(BM_TableWindow)
    ->ArgName("chart")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

// The window's rows against the same rows made one by one on this thread.
bool RowsAsOneThreadMakesThem() {
  const ui::EotTableModel& table = *g_window->table;
  platform::DateTimeValue moment = platform::EncodeDate(kYear, kMonth, kDay).value() +
                                   platform::EncodeTime(kHour, 0, 0, 0).value();
  for (std::size_t k = 1; k < table.LineCount(); ++k) {
    const platform::DateTimeParts local = platform::DecodeDateTime(moment).value();
    const double jd = astro::DateTimeToJD(local.year, local.month, local.day, local.hour,
                                          local.minute, local.second, kZone);
    if (table.Line(k) != evaluation::TableRow(moment, astro::EquationOfTime(jd), g_window->locale))
      return false;
    moment += 1;
  }
  return table.LineCount() == static_cast<std::size_t>(kDays) + 1;
}

// Start-up: this program started again as a child that makes its window and
// prints the clock at the window's first paint; the time runs from just before
// the start to that paint.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      std::printf("%lld\n", static_cast<long long>(NowNanoseconds()));
      std::fflush(stdout);
      QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

int StartupChild(int argc, char** argv, bool mainWindow) {
  QApplication app(argc, argv);
  FirstPaint firstPaint;
  if (mainWindow) {
    const platform::LocaleSettings locale = platform::LocaleSettingsFromSystem();
    const platform::SystemClock clock;
    TForm1 form(locale, clock);
    form.installEventFilter(&firstPaint);
    form.show();
    return QApplication::exec();
  }
  QWidget empty;
  empty.resize(640, 480);
  empty.installEventFilter(&firstPaint);
  empty.show();
  return QApplication::exec();
}

std::string g_self;

void Startup(benchmark::State& state, const char* which) {
  for (auto _ : state) {
    int out[2];
    if (pipe(out) != 0) state.SkipWithError("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char arg[] = "--startup-child";
    std::string kind = which;
    char* args[] = {g_self.data(), arg, kind.data(), nullptr};
    pid_t child = 0;
    const std::int64_t start = NowNanoseconds();
    if (posix_spawn(&child, g_self.c_str(), &actions, nullptr, args, environ) != 0) {
      state.SkipWithError("spawn");
    }
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    char text[64]{};
    const ssize_t got = read(out[0], text, sizeof text - 1);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (got <= 0) {
      state.SkipWithError("no paint reported");
      break;
    }
    state.SetIterationTime(static_cast<double>(std::atoll(text) - start) * 1e-9);
  }
  state.SetItemsProcessed(state.iterations());
}
void BM_StartupEmptyWindow(benchmark::State& state) { Startup(state, "empty"); }
void BM_StartupMainWindow(benchmark::State& state) { Startup(state, "form"); }
BENCHMARK(BM_StartupEmptyWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();
BENCHMARK(BM_StartupMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  if (argc == 3 && std::strcmp(argv[1], "--startup-child") == 0) {
    return StartupChild(argc, argv, std::strcmp(argv[2], "form") == 0);
  }
  g_self = "/proc/self/exe";
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) g_self.assign(path, static_cast<std::size_t>(length));

  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Window window;
  g_window = &window;
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n");
  const std::string closed = "BM_TableWindow/chart:0/iterations:1/real_time";
  const std::string open = "BM_TableWindow/chart:1/iterations:1/real_time";
  const std::string commandLine = "BM_TableCommandLine/iterations:1/real_time";
  const double windowRate = reporter.PerSecond(closed), cliRate = reporter.PerSecond(commandLine);
  if (windowRate > 0 && cliRate > 0) {
    std::printf("Table of 1,000,000 days, window / command line: %.3f s / %.3f s = %.2fx"
                " (goal <= 1.3x)\n",
                kDays / windowRate, kDays / cliRate, cliRate / windowRate);
  }
  reporter.PrintRatio("Table of 1,000,000 days, window vs bare loop", closed,
                      "BM_TableBareLoop/iterations:1/real_time", ">= 0.5x");
  std::printf("Longest pause of the window during the run (20 ms timer): %.0f ms (goal <= 150 ms)"
              "; with the chart open: %.0f ms\n",
              reporter.Counter(closed + " longest_gap_ms"),
              reporter.Counter(open + " longest_gap_ms"));
  std::printf("Model: %zu bytes per row (sizeof), %.1f bytes per row with its capacity"
              " (goal <= 64)\n",
              sizeof(ui::EotPoint), reporter.Counter(closed + " model_bytes_per_row"));
  std::printf("Peak memory growth: %.1f bytes per row\n",
              reporter.Counter(closed + " peak_bytes_per_row"));
  const double closedRate = reporter.PerSecond(closed), openRate = reporter.PerSecond(open);
  if (closedRate > 0 && openRate > 0) {
    std::printf("Chart open / closed: %.2f s / %.2f s = %.2fx (goal <= 1.25x)\n",
                kDays / openRate, kDays / closedRate, closedRate / openRate);
    const double openCpu = reporter.Counter(open + " process_cpu_s");
    const double closedCpu = reporter.Counter(closed + " process_cpu_s");
    if (closedCpu > 0) {
      std::printf("Chart open / closed, CPU time of all threads: %.2f s / %.2f s = %.2fx\n",
                  openCpu, closedCpu, openCpu / closedCpu);
    }
  }
  const double empty = reporter.PerSecond("BM_StartupEmptyWindow/iterations:10/manual_time");
  const double main = reporter.PerSecond("BM_StartupMainWindow/iterations:10/manual_time");
  if (empty > 0 && main > 0) {
    std::printf("Start-up to first paint: main window %.1f ms / empty window %.1f ms = %.2fx"
                " (goal <= 1.5x)\n",
                1e3 / main, 1e3 / empty, empty / main);
  }
  if (closedRate > 0) {
    std::printf("Window rows identical to a one-thread run: %s\n",
                RowsAsOneThreadMakesThem() ? "yes" : "NO");
  }
  benchmark::Shutdown();
  return 0;
}
