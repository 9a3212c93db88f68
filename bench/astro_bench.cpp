// Per-call cost of the two routines that the daily table runs once per row.
// Run: <build>/bench/astro_bench
#include <benchmark/benchmark.h>

#include <cstdint>

#include "astro/calendar.hpp"
#include "astro/earth.hpp"
#include "astro/equation_of_time.hpp"
#include "astro/nutation.hpp"

namespace {

// One value: 349 cosines of the Earth series and 189 sines and cosines of the
// nutation series, recomputed on every call.
void BM_EquationOfTime(benchmark::State& state) {
  astro::LoadNutationTable();
  astro::LoadEarthSeries();
  double jd = 2451545.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(astro::EquationOfTime(jd));
    jd += 1.0;  // a new day each call, as in the daily table
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EquationOfTime);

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
  std::int16_t year = 0;
  std::uint16_t month = 0, dayOfMonth = 0, hour = 0, minute = 0, second = 0;
  for (auto _ : state) {
    astro::JDToDateTime(jd, true, year, month, dayOfMonth, hour, minute, second);
    benchmark::DoNotOptimize(second);
    jd += 1.0;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JDToDateTime);

}  // namespace
