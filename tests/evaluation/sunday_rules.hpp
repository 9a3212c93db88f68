#pragma once
// Zones with summer time for the evaluation's tests, without the time-zone
// database: today's rules of two regions applied to every year.
#include <chrono>
#include <cstdint>

#include "evaluation/time.hpp"

namespace test_zones {

// Summer time by the rule of a weekday in a month, for every year (the rule
// of today applied to all of history, which is all a round trip needs): the
// offset `summer` from `start` to `end`, each given as the Sunday of its month
// (1st, 2nd..., or the last when 0) at a UT hour; `standard` otherwise.
// Days through std::chrono, so that no date arithmetic of the program's own
// decides the offsets.
class SundayRules final : public evaluation::ZoneRules {
 public:
  struct Change {
    unsigned month;
    unsigned sunday;  // 1..4, 0 for the last
    int utHour;
  };
  SundayRules(std::int32_t standard, std::int32_t summer, Change start, Change end,
              const char* name)
      : standard_(standard), summer_(summer), start_(start), end_(end), name_(name) {}

  platform::Result<evaluation::OffsetSpan> SpanAt(std::int64_t t) const override {
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds{
        std::chrono::seconds{t}});
    const int year = static_cast<int>(std::chrono::year_month_day{days}.year());
    if (year < -32000 || year > 32000) {
      return evaluation::OffsetSpan{standard_, std::nullopt, std::nullopt};
    }
    const std::int64_t start = At(year, start_), end = At(year, end_);
    if (t < start) return evaluation::OffsetSpan{standard_, At(year - 1, end_), start};
    if (t < end) return evaluation::OffsetSpan{summer_, start, end};
    return evaluation::OffsetSpan{standard_, end, At(year + 1, start_)};
  }
  const char* Name() const override { return name_; }

 private:
  static std::int64_t At(int year, Change c) {
    using namespace std::chrono;
    const sys_days day =
        c.sunday == 0
            ? sys_days{std::chrono::year{year} / std::chrono::month{c.month} / Sunday[last]}
            : sys_days{std::chrono::year{year} / std::chrono::month{c.month} / Sunday[c.sunday]};
    return day.time_since_epoch().count() * 86400 + c.utHour * 3600;
  }
  std::int32_t standard_, summer_;
  Change start_, end_;
  const char* name_;
};

// Central Europe: UT+1, UT+2 from the last Sunday of March to the last of
// October, both at 01:00 UT.
inline const SundayRules kBerlin(3600, 7200, {3, 0, 1}, {10, 0, 1}, "Test/Berlin");
// Eastern North America: UT-5, UT-4 from the second Sunday of March at
// 02:00 local (07:00 UT) to the first Sunday of November at 02:00 local
// (06:00 UT).
inline const SundayRules kNewYork(-18000, -14400, {3, 2, 7}, {11, 1, 6}, "Test/New_York");

}  // namespace test_zones
