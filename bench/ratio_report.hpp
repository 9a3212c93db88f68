#pragma once
// A console reporter that also keeps each run's throughput, and prints the
// ratios the goals name with their two sides, all from the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto items = run.counters.find("items_per_second");
      if (items != run.counters.end()) perSecond_[run.benchmark_name()] = items->second;
      for (const auto& [name, counter] : run.counters) {
        counters_[run.benchmark_name() + " " + name] = counter;
      }
    }
  }

  double PerSecond(const std::string& name) const {
    const auto found = perSecond_.find(name);
    return found == perSecond_.end() ? 0.0 : found->second.value;
  }
  double Counter(const std::string& name) const {
    const auto found = counters_.find(name);
    return found == counters_.end() ? 0.0 : found->second.value;
  }

  // "<what>: <a> / <b> = <ratio>x (goal: <goal>)", with both sides per second.
  void PrintRatio(const char* what, const std::string& a, const std::string& b,
                  const char* goal) const {
    const double x = PerSecond(a), y = PerSecond(b);
    std::printf("%s: %s %.4g/s / %s %.4g/s = %.3gx (goal %s)\n", what, a.c_str(), x, b.c_str(), y,
                y > 0 ? x / y : 0.0, goal);
  }

 private:
  std::map<std::string, benchmark::Counter> perSecond_;
  std::map<std::string, benchmark::Counter> counters_;
};

}  // namespace bench
