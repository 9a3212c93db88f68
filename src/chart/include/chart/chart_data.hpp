#pragma once
// What the chart of the equation of time shows, computed apart from drawing:
// the yearly extremes, the date ticks,
// the value ranges and the thinning of long tables.
#include <QString>
#include <cstddef>
#include <vector>

#include "platform/locale_settings.hpp"
#include "ui/eot_table_model.hpp"

namespace ui::chart {

// The lowest and highest equation of time of each calendar year (local dates)
// in `points`; the earliest row wins a tie. In the order of the years, the
// lowest before the highest.
struct Extreme {
  std::size_t row;  // index into points
  bool highest;
};
std::vector<Extreme> YearlyExtremes(const std::vector<EotPoint>& points);

// A labelled tick of the date axis at `value` (days since 1899-12-30).
struct DateTick {
  double value;
  QString label;
};
// Ticks for the span first..last: whole days ("11 Feb") for spans up to two
// months, first days of months ("Mar"; January as its year, "2027") up to
// three years, first days of years ("2031") beyond; each
// kind with a step that keeps the count at twelve or so. Here and below,
// `first`, `last` and `local` are date values (days since 1899-12-30, local
// time) in the years 1..9999 they hold, as a table's rows are.
std::vector<DateTick> DateTicks(double first, double last);

// A value axis range around lowest..highest: widened by `margin`, then out to
// whole multiples of `step`.
struct Range {
  double from;
  double to;
};
Range NiceRange(double lowest, double highest, double step, double margin);

// The value a view draws of a row; NaN for a row the view leaves out.
using RowValue = double (*)(const EotPoint&);
inline double EquationOfTime(const EotPoint& point) { return point.eot; }

// At most about `limit` rows of `points` to draw, in their order: all of them
// (that have a value) when they are few; else, per run of rows, the one of
// the lowest and the one of the highest `value`. A line through them is a
// band from each run's least to its greatest value, whatever the rows' period:
// no stride that beats with the year, no extreme lost.
std::vector<std::size_t> RowsToDraw(const std::vector<EotPoint>& points, std::size_t limit,
                                    RowValue value = EquationOfTime);

// At most about `limit` of `count` rows: every row, or every second, fourth,
// eighth... and the last. The rows chosen stay chosen as the table grows
// (until the stride doubles, which keeps half of them), so values computed
// per row can be kept.
std::vector<std::size_t> EveryNthRow(std::size_t count, std::size_t limit);

// "2026" or "2026–2028": the years of the span first..last.
QString YearsText(double first, double last);

// `text` shown left to right in the order it is written, whatever the
// paragraph around it and the scripts in it: a left-to-right mark, then each
// field between blanks and direction marks isolated left to right (U+2066 ...
// U+2069), so that an Arabic day-period name or the right-to-left marks of an
// Arabic date cannot pull the numbers beside them into their own direction,
// nor the minus sign to the right. Unicode UAX #9, rules P2, W2, X5a and N1.
QString LeftToRight(const QString& text);

// "11.02.2026 12:00:00" in the locale's short date and long time forms.
QString MomentText(double local, const platform::LocaleSettings& locale);
// "-14.24 min": an equation of time to the hundredth of a minute, with the
// locale's decimal separator.
QString MinutesText(double minutes, char decimalSeparator);

}  // namespace ui::chart
