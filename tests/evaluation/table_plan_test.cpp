// The plan of a daily table: the first and the last day a table can show,
// and which tables reach outside the method's years. The counts of days are
// worked out by hand (1899-12-30 to 9999-12-31 is 2958466 days, both
// included; 6001-01-01 is date value 1497862).
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <variant>

#include "evaluation/table_plan.hpp"
#include "evaluation/texts.hpp"

namespace {

using evaluation::LocalTime;
using evaluation::PlanTable;
using evaluation::TablePlan;
using evaluation::TableRefusal;
using Reason = evaluation::TableRefusal::Reason;

evaluation::RowsZone OneHourEast() {
  return [](const LocalTime&, const LocalTime&) {
    return evaluation::FixedZone(evaluation::Offset{3600});
  };
}

TEST(TablePlan, RefusedBeforeTheFirstAndPastTheLastDay) {
  const struct {
    const char* what;
    LocalTime start;
    std::int64_t count;
    std::optional<Reason> refused;
    std::int64_t mostRows;  // when refused past the last day
  } cases[] = {
      {"1899-12-29 12:00", {1899, 12, 29, 12, 0, 0}, 1, Reason::kStartsTooEarly, 0},
      {"1899-12-29 23:59:59, no rows", {1899, 12, 29, 23, 59, 59}, 0, Reason::kStartsTooEarly, 0},
      {"1899-12-30 00:00, the first moment", {1899, 12, 30, 0, 0, 0}, 1, std::nullopt, 0},
      {"1899-12-30, every day to 9999-12-31", {1899, 12, 30, 0, 0, 0}, 2958466, std::nullopt, 0},
      {"1899-12-30, a day more", {1899, 12, 30, 0, 0, 0}, 2958467, Reason::kRunsPastTheLastDay, 2958466},
      {"9999-12-30 00:00, two days", {9999, 12, 30, 0, 0, 0}, 2, std::nullopt, 0},
      {"9999-12-30 00:00, three days", {9999, 12, 30, 0, 0, 0}, 3, Reason::kRunsPastTheLastDay, 2},
      // The time of day does not count: the last row stands on 9999-12-31.
      {"9999-12-30 23:59, two days", {9999, 12, 30, 23, 59, 0}, 2, std::nullopt, 0},
      {"9999-12-31 23:59, one day", {9999, 12, 31, 23, 59, 0}, 1, std::nullopt, 0},
      {"9999-12-31 23:59, two days", {9999, 12, 31, 23, 59, 0}, 2, Reason::kRunsPastTheLastDay, 1},
      {"9999-12-31, no rows", {9999, 12, 31, 0, 0, 0}, 0, std::nullopt, 0},
      {"9999-12-31, fewer than none", {9999, 12, 31, 0, 0, 0}, -5, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    const auto planned = PlanTable(c.start, c.count, OneHourEast(), std::nullopt);
    const auto* refusal = std::get_if<TableRefusal>(&planned);
    ASSERT_EQ(refusal != nullptr, c.refused.has_value()) << c.what;
    if (refusal == nullptr) {
      EXPECT_EQ(std::get<TablePlan>(planned).count, c.count) << c.what;
      continue;
    }
    EXPECT_EQ(refusal->reason, *c.refused) << c.what;
    EXPECT_EQ(refusal->mostRows, c.mostRows) << c.what;
  }
}

TEST(TablePlan, MarksTheRowsOutsideTheMethodsYears) {
  const struct {
    const char* what;
    LocalTime start;
    std::int64_t count;
    std::optional<std::int32_t> reaches;  // the last row's year, when any lies outside
  } cases[] = {
      {"2024-03-15, 400 days", {2024, 3, 15, 0, 0, 0}, 400, std::nullopt},
      {"6000-12-31 12:00, one day", {6000, 12, 31, 12, 0, 0}, 1, std::nullopt},
      {"6000-12-31 12:00, into 6001", {6000, 12, 31, 12, 0, 0}, 2, 6001},
      {"6000-12-30 12:00, into 6002", {6000, 12, 30, 12, 0, 0}, 400, 6002},
      {"7000-01-01, one day", {7000, 1, 1, 0, 0, 0}, 1, 7000},
      {"7000-01-01, no rows", {7000, 1, 1, 0, 0, 0}, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto planned = PlanTable(c.start, c.count, OneHourEast(), std::nullopt);
    ASSERT_TRUE(std::holds_alternative<TablePlan>(planned)) << c.what;
    const TablePlan& plan = std::get<TablePlan>(planned);
    EXPECT_EQ(plan.reachesBeyondTheMethod, c.reaches) << c.what;
    // The window marks the rows from 6001-01-01 00:00 on.
    EXPECT_EQ(plan.beyondTheMethodFrom, (LocalTime{6001, 1, 1, 0, 0, 0})) << c.what;
    EXPECT_EQ(evaluation::DateValueOf(plan.beyondTheMethodFrom), 1497862.0) << c.what;
  }
}

// What the plan does not decide, it carries as given.
TEST(TablePlan, CarriesTheStartTheZoneAndTheLongitude) {
  const LocalTime start{2024, 3, 15, 12, 0, 0};
  const auto planned = PlanTable(start, 3, OneHourEast(), 13.4);
  ASSERT_TRUE(std::holds_alternative<TablePlan>(planned));
  const TablePlan& plan = std::get<TablePlan>(planned);
  EXPECT_EQ(plan.start, start);
  EXPECT_EQ(plan.count, 3);
  EXPECT_EQ(plan.longitude, 13.4);
  const evaluation::ZoneRule rule = plan.zone(start, LocalTime{2024, 3, 18, 12, 0, 0}).value();
  EXPECT_EQ(rule.atLocal(start)->seconds, 3600);
  EXPECT_EQ(PlanTable(start, 3, OneHourEast(), std::nullopt).index(), 0u);
  EXPECT_FALSE(std::get<TablePlan>(PlanTable(start, 3, OneHourEast(), std::nullopt)).longitude);
}

}  // namespace
