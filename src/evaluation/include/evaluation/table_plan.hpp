#pragma once
// The plan of a daily table, made once for the window and the command line:
// whether a table from a start and of a number of days can be made at all
// (the first day a table can show is 1899-12-30, the last 9999-12-31), and
// which of its rows lie outside the method's years. The refusals are decided
// here; each caller says them in its own words (platform::MessageId::kTableTooEarly for the first,
// the window's translated text or the command line's sentence for the last).
#include <cstdint>
#include <functional>
#include <optional>
#include <variant>

#include "evaluation/table_rows.hpp"
#include "evaluation/time.hpp"

namespace evaluation {

// The first and the last day a table row can show: 1899-12-30 and
// 9999-12-31, the first day a date value counts from and the last it holds
// (a row's texts are written from its date value, DateValueOf).
inline constexpr LocalTime kFirstTableDay{1899, 12, 30, 0, 0, 0};
inline constexpr LocalTime kLastTableDay{9999, 12, 31, 0, 0, 0};

// The zone of a run of a table's rows: the rule for the rows whose local
// times lie in [first, last]. The window asks it again at each batch, so that
// a zone typed meanwhile takes effect; the command line gives one rule for all.
// The Error of a zone whose rules give no offset for those rows.
using RowsZone = std::function<platform::Result<ZoneRule>(const LocalTime& first,
                                                          const LocalTime& last)>;

struct TablePlan {
  LocalTime start;                  // the first row's local date and time
  std::int64_t count = 0;           // the rows; none when 0 or less
  RowsZone zone;                    // as given to PlanTable
  std::optional<double> longitude;  // degrees east, of each row's solar noon; as given
  // Rows at this local time or later lie outside the method's years
  // (kFirstAccurateYear..kLastAccurateYear), and are marked: 1 January of the
  // year after the last, 00:00 (a table starts in 1899 at the earliest).
  LocalTime beyondTheMethodFrom;
  // When at least one row lies outside the method's years: the local year of
  // the last row, which the warning names.
  std::optional<std::int32_t> reachesBeyondTheMethod;
};

// Why a table is refused whole, before any row is made or shown.
struct TableRefusal {
  enum class Reason {
    kStartsTooEarly,      // the start lies before kFirstTableDay (MessageId::kTableTooEarly)
    kRunsPastTheLastDay,  // a row would lie after kLastTableDay
  };
  Reason reason = Reason::kStartsTooEarly;
  // kRunsPastTheLastDay: the most rows a table from the start's day can have
  // (up to 9999-12-31, that day included); 0 otherwise.
  std::int64_t mostRows = 0;
};

// The plan of the table of `count` rows, one a day, from the local date and
// time `start` (as TableStart gives it), read in `zone`, with the solar
// noons at `longitude` (degrees east) when one is given: the plan, or why
// there is none. Throws nothing.
std::variant<TablePlan, TableRefusal> PlanTable(const LocalTime& start, std::int64_t count,
                                                RowsZone zone, std::optional<double> longitude);

}  // namespace evaluation
