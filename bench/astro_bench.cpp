// The core's throughput against the straightforward long double reading of
// the same formulas (tests/astro/reference_equation_of_time.hpp), in one run.
// Run: <build>/bench/astro_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "astro/calendar.hpp"
#include "astro/equation_of_time.hpp"
#include "astro/nutation.hpp"
#include "astro/trig_batch.hpp"
#include "ratio_report.hpp"
#include "reference_equation_of_time.hpp"

namespace {

// JDs spread at random over 1900..2100, the same for every benchmark.
const std::vector<double>& Days() {
  static const std::vector<double> days = [] {
    std::mt19937_64 random(1900'2100);
    std::uniform_real_distribution<double> spread(2415020.5, 2488434.5);
    std::vector<double> jd(4096);
    for (double& value : jd) value = spread(random);
    return jd;
  }();
  return days;
}

void BM_EquationOfTime(benchmark::State& state) {
  const std::vector<double>& days = Days();
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(astro::EquationOfTime(days[k]));
    k = (k + 1) % days.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EquationOfTime);

// The same through each trigonometry path (skipped where a path is missing).
void BM_EquationOfTimeThrough(benchmark::State& state, astro::TrigPath path) {
  if (!astro::TrigPathAvailable(path)) {
    state.SkipWithError("path not available here");
    return;
  }
  const std::vector<double>& days = Days();
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(astro::EquationOfTimeThrough(days[k], path));
    k = (k + 1) % days.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(BM_EquationOfTimeThrough, Scalar, astro::TrigPath::Scalar);
BENCHMARK_CAPTURE(BM_EquationOfTimeThrough, Narrow, astro::TrigPath::Narrow);
BENCHMARK_CAPTURE(BM_EquationOfTimeThrough, Wide, astro::TrigPath::Wide);

void BM_ReferenceEquationOfTime(benchmark::State& state) {
  const std::vector<double>& days = Days();
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(astro_reference::EquationOfTime(days[k]));
    k = (k + 1) % days.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReferenceEquationOfTime);

// The trigonometry of the series: the sines and cosines of 64 arguments within
// +-50 radians (the nutation rows reach 3000 degrees), through the batched
// double functions the core uses, the scalar double ones and the x87 long
// double ones; the largest difference from the long double results is the
// counter max_error (0 for the long double ones themselves).
std::vector<double> TrigArguments() {
  std::mt19937_64 random(63);
  std::uniform_real_distribution<double> spread(-50.0, 50.0);
  std::vector<double> x(64);
  for (double& value : x) value = spread(random);
  return x;
}

// The largest difference of the sines and cosines from the long double ones.
double LargestError(const std::vector<double>& x, const std::vector<double>& s,
                    const std::vector<double>& c) {
  long double worst = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const long double angle = x[i];
    worst = std::fmax(worst, std::fabs(s[i] - std::sin(angle)));
    worst = std::fmax(worst, std::fabs(c[i] - std::cos(angle)));
  }
  return static_cast<double>(worst);
}

void BM_TrigBatched(benchmark::State& state, astro::TrigPath path) {
  if (!astro::TrigPathAvailable(path)) {
    state.SkipWithError("path not available here");
    return;
  }
  const std::vector<double> x = TrigArguments();
  std::vector<double> s(x.size()), c(x.size());
  for (auto _ : state) {
    astro::SinesAndCosines(path, x.data(), s.data(), c.data(), x.size());
    benchmark::DoNotOptimize(s.data());
    benchmark::DoNotOptimize(c.data());
  }
  state.counters["max_error"] = LargestError(x, s, c);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(x.size()));
}
BENCHMARK_CAPTURE(BM_TrigBatched, Narrow, astro::TrigPath::Narrow);
BENCHMARK_CAPTURE(BM_TrigBatched, Wide, astro::TrigPath::Wide);

void BM_TrigScalarDouble(benchmark::State& state) {
  const std::vector<double> x = TrigArguments();
  std::vector<double> s(x.size()), c(x.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < x.size(); ++i) {
      s[i] = std::sin(x[i]);
      c[i] = std::cos(x[i]);
    }
    benchmark::DoNotOptimize(s.data());
    benchmark::DoNotOptimize(c.data());
  }
  state.counters["max_error"] = LargestError(x, s, c);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(x.size()));
}
BENCHMARK(BM_TrigScalarDouble);

void BM_TrigX87(benchmark::State& state) {
  const std::vector<double> x = TrigArguments();
  std::vector<long double> s(x.size()), c(x.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < x.size(); ++i) {
      s[i] = std::sin(static_cast<long double>(x[i]));
      c[i] = std::cos(static_cast<long double>(x[i]));
    }
    benchmark::DoNotOptimize(s.data());
    benchmark::DoNotOptimize(c.data());
  }
  state.counters["max_error"] = 0;
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(x.size()));
}
BENCHMARK(BM_TrigX87);

// The core against the reference in alternating rounds of a few milliseconds
// each (all of Days() through the core, then 64 of them through the
// reference), so that both sides see the same load on a shared machine: the
// ratio of the summed times, and the median of the rounds' ratios.
void BM_EquationOfTimeAlternating(benchmark::State& state, astro::TrigPath path) {
  if (!astro::TrigPathAvailable(path)) {
    state.SkipWithError("path not available here");
    return;
  }
  using Clock = std::chrono::steady_clock;
  const std::vector<double>& days = Days();
  constexpr std::size_t kReferenceDays = 64;
  std::vector<double> ratios;
  double coreSeconds = 0.0, referenceSeconds = 0.0;
  std::size_t start = 0;
  for (auto _ : state) {
    const Clock::time_point t0 = Clock::now();
    for (const double jd : days) benchmark::DoNotOptimize(astro::EquationOfTimeThrough(jd, path));
    const Clock::time_point t1 = Clock::now();
    for (std::size_t k = 0; k < kReferenceDays; ++k) {
      benchmark::DoNotOptimize(astro_reference::EquationOfTime(days[(start + k) % days.size()]));
    }
    const Clock::time_point t2 = Clock::now();
    start = (start + kReferenceDays) % days.size();
    const double core = std::chrono::duration<double>(t1 - t0).count() / days.size();
    const double reference = std::chrono::duration<double>(t2 - t1).count() / kReferenceDays;
    coreSeconds += core;
    referenceSeconds += reference;
    ratios.push_back(reference / core);
  }
  std::sort(ratios.begin(), ratios.end());
  state.counters["core_ns"] = 1e9 * coreSeconds / static_cast<double>(ratios.size());
  state.counters["reference_ns"] = 1e9 * referenceSeconds / static_cast<double>(ratios.size());
  state.counters["ratio"] = referenceSeconds / coreSeconds;
  state.counters["median_ratio"] = ratios[ratios.size() / 2];
}
BENCHMARK_CAPTURE(BM_EquationOfTimeAlternating, Default, astro::DefaultTrigPath())
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EquationOfTimeAlternating, Narrow, astro::TrigPath::Narrow)
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);

void BM_DateTimeToJD(benchmark::State& state) {
  std::int32_t day = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(astro::DateTimeToJD(2024, 3, day, 10, 30, 15, 2.0));
    day = day % 28 + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DateTimeToJD);

void BM_JDToDateTime(benchmark::State& state) {
  double jd = 2460384.9166666665;
  for (auto _ : state) {
    const astro::CivilDateTime t = astro::JDToDateTime(jd, true);
    benchmark::DoNotOptimize(t);
    jd += 1.0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JDToDateTime);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Half a second of both sides first: on the virtual machines we measure on,
  // whichever benchmark runs first otherwise pays for the processor's warm-up
  // (a fifth more time a value).
  {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    std::size_t k = 0;
    while (std::chrono::steady_clock::now() < until) {
      benchmark::DoNotOptimize(astro::EquationOfTime(Days()[k % Days().size()]));
      benchmark::DoNotOptimize(astro_reference::EquationOfTime(Days()[k % Days().size()]));
      ++k;
    }
  }
  bench::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nTrigonometry: %s\n", astro::TrigPathName(astro::DefaultTrigPath()));
  reporter.PrintRatio("EquationOfTime, JDs of 1900..2100", "BM_EquationOfTime",
                      "BM_ReferenceEquationOfTime", ">= 130x");
  for (const char* path : {"Default", "Narrow"}) {
    const std::string name =
        std::string("BM_EquationOfTimeAlternating/") + path + "/min_time:3.000";
    if (reporter.Counter(name + " ratio") > 0) {
      std::printf("%s, alternating rounds: core %.0f ns / reference %.0f ns = %.3gx (median of "
                  "rounds %.3gx)\n",
                  path, reporter.Counter(name + " core_ns"),
                  reporter.Counter(name + " reference_ns"), reporter.Counter(name + " ratio"),
                  reporter.Counter(name + " median_ratio"));
    }
  }
  // The scalar path is the C library's sine and cosine, one at a time: a check
  // of the kernels, which no build takes by default.
  for (const char* path : {"Scalar", "Narrow", "Wide"}) {
    const std::string name = std::string("BM_EquationOfTimeThrough/") + path;
    if (reporter.PerSecond(name) > 0) {
      reporter.PrintRatio("  through one path", name, "BM_ReferenceEquationOfTime",
                          std::string(path) == "Scalar" ? "none" : ">= 50x");
    }
  }
  benchmark::Shutdown();
  return 0;
}
