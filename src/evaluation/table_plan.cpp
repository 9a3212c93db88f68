#include "evaluation/table_plan.hpp"

#include <cmath>
#include <utility>

#include "evaluation/moment.hpp"

namespace evaluation {

std::variant<TablePlan, TableRefusal> PlanTable(platform::DateTimeValue start, std::int64_t count,
                                                RowsZone zone, std::optional<double> longitude) {
  if (start < 0) return TableRefusal{TableRefusal::Reason::kStartsTooEarly, 0};
  // Row k stands on the start's day + k: the last day bounds the count, not
  // the time of day.
  const auto mostRows = static_cast<std::int64_t>(kLastTableDay - std::floor(start)) + 1;
  if (count > mostRows) return TableRefusal{TableRefusal::Reason::kRunsPastTheLastDay, mostRows};

  TablePlan plan{start, count, std::move(zone), longitude,
                 platform::EncodeDate(kLastAccurateYear + 1, 1, 1).value(), std::nullopt};
  if (count > 0) {
    // Local years only grow from row to row: the first and the last row decide.
    // Both lie from 1899-12-30 to the last day, which the checks above ensure.
    const std::int32_t first = platform::DecodeDateTime(start).value().year;
    const std::int32_t last =
        platform::DecodeDateTime(start + static_cast<double>(count - 1)).value().year;
    if (!IsWithinMethodYears(first) || !IsWithinMethodYears(last)) {
      plan.reachesBeyondTheMethod = last;
    }
  }
  return plan;
}

}  // namespace evaluation
