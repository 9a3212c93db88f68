#include "evaluation/table_plan.hpp"

#include <utility>

#include "astro/civil_calendar.hpp"
#include "evaluation/moment.hpp"

namespace evaluation {
namespace {

// The day of `local`'s date in the Gregorian calendar, counted from 1970-01-01.
std::int64_t DayOf(const LocalTime& local) {
  return astro::civil::DaysFromCivil(local.year, local.month, local.day);
}

}  // namespace

std::variant<TablePlan, TableRefusal> PlanTable(const LocalTime& start, std::int64_t count,
                                                RowsZone zone, std::optional<double> longitude) {
  if (DayOf(start) < DayOf(kFirstTableDay)) {
    return TableRefusal{TableRefusal::Reason::kStartsTooEarly, 0};
  }
  // Row k stands on the start's day + k: the last day bounds the count, not
  // the time of day.
  const std::int64_t mostRows = DayOf(kLastTableDay) - DayOf(start) + 1;
  if (count > mostRows) return TableRefusal{TableRefusal::Reason::kRunsPastTheLastDay, mostRows};

  TablePlan plan{start, count, std::move(zone), longitude,
                 LocalTime{kLastAccurateYear + 1, 1, 1, 0, 0, 0}, std::nullopt};
  if (count > 0) {
    // Local years only grow from row to row: the first and the last row decide.
    const std::int32_t first = start.year;
    const std::int32_t last = TableDay(start, count - 1).year;
    if (!IsWithinMethodYears(first) || !IsWithinMethodYears(last)) {
      plan.reachesBeyondTheMethod = last;
    }
  }
  return plan;
}

}  // namespace evaluation
