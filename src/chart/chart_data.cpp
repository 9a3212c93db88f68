#include "chart/chart_data.hpp"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "platform/date_time.hpp"

namespace ui::chart {
namespace {

// The months' short names on the date axis, in the window's language.
const char* const kMonths[] = {
    QT_TRANSLATE_NOOP("Chart", "Jan"), QT_TRANSLATE_NOOP("Chart", "Feb"),
    QT_TRANSLATE_NOOP("Chart", "Mar"), QT_TRANSLATE_NOOP("Chart", "Apr"),
    QT_TRANSLATE_NOOP("Chart", "May"), QT_TRANSLATE_NOOP("Chart", "Jun"),
    QT_TRANSLATE_NOOP("Chart", "Jul"), QT_TRANSLATE_NOOP("Chart", "Aug"),
    QT_TRANSLATE_NOOP("Chart", "Sep"), QT_TRANSLATE_NOOP("Chart", "Oct"),
    QT_TRANSLATE_NOOP("Chart", "Nov"), QT_TRANSLATE_NOOP("Chart", "Dec")};

// `month` runs from 1 to 12; other values would read outside kMonths.
QString MonthName(int month) { return QCoreApplication::translate("Chart", kMonths[month - 1]); }

// The smallest step of `steps` that gives at most `most` ticks over `count` units.
int StepFor(double count, std::initializer_list<int> steps, double most) {
  // `steps` must be ascending and not empty. If even the largest step gives too many ticks, that
  // one is used. For 40 units and at most 12 ticks, 40 / 2 = 20 is too many and 40 / 7 = 5.7 fits,
  // so the step is 7.
  int chosen = *steps.begin();
  for (int step : steps) {
    chosen = step;
    if (count / step <= most) break;
  }
  return chosen;
}

constexpr double kMostTicks = 12;

}  // namespace

std::vector<Extreme> YearlyExtremes(const std::vector<EotPoint>& points) {
  struct Pair {
    std::size_t lowest, highest;
  };
  std::map<int, Pair> years;
  // Rows come day by day: a row's date is decoded only when it leaves the
  // year of the row before.
  int year = 0;
  double yearStart = 1, yearEnd = 0;
  Pair* pair = nullptr;
  for (std::size_t row = 0; row < points.size(); ++row) {
    const double local = points[row].local;
    if (!(local >= yearStart && local < yearEnd)) {
      // The table's rows lie in the years 1..9999 the date values hold.
      year = platform::DecodeDateTime(local).value().year;
      yearStart = platform::EncodeDate(year, 1, 1).value();
      yearEnd = year < 9999 ? platform::EncodeDate(year + 1, 1, 1).value()
                            : std::numeric_limits<double>::max();
      pair = &years.try_emplace(year, Pair{row, row}).first->second;
    }
    if (points[row].eot < points[pair->lowest].eot) pair->lowest = row;
    if (points[row].eot > points[pair->highest].eot) pair->highest = row;
  }
  std::vector<Extreme> extremes;
  for (const auto& [y, p] : years) {
    extremes.push_back({p.lowest, false});
    extremes.push_back({p.highest, true});
  }
  return extremes;
}

std::vector<DateTick> DateTicks(double first, double last) {
  std::vector<DateTick> ticks;
  if (!(last >= first)) return ticks;
  // A table's span: both ends in the years 1..9999 the date values hold.
  const platform::DateTimeParts from = platform::DecodeDateTime(first).value();
  const platform::DateTimeParts to = platform::DecodeDateTime(last).value();
  const double span = last - first;

  if (span <= 62) {
    const int step = StepFor(span, {1, 2, 7, 14}, kMostTicks);
    for (double day = std::ceil(first); day <= last; day += step) {
      const platform::DateTimeParts d = platform::DecodeDateTime(day).value();
      ticks.push_back({day, QCoreApplication::translate("Chart", "%1 %2", "day, month")
                                 .arg(d.day)
                                 .arg(MonthName(d.month))});
    }
    return ticks;
  }

  if (span <= 3 * 366) {
    const double months = (to.year - from.year) * 12.0 + (to.month - from.month) + 1;
    const int step = StepFor(months, {1, 2, 3, 6}, kMostTicks + 1);
    int year = from.year;
    int month = from.month;
    for (;;) {
      const double value =
          platform::EncodeDate(year, static_cast<std::uint16_t>(month), 1).value();
      if (value > last) break;
      // January carries its year instead of its name; the axis title names
      // the years of the span.
      if (value >= first)
        ticks.push_back({value, month == 1 ? QString::number(year) : MonthName(month)});
      month += step;
      if (month > 12) {
        month -= 12;
        ++year;
      }
      if (year > 9999) break;
    }
    return ticks;
  }

  const int step = StepFor(to.year - from.year + 1, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000},
                           kMostTicks);
  for (int year = (from.year + step - 1) / step * step; year <= to.year && year <= 9999;
       year += step) {
    const double value = platform::EncodeDate(year, 1, 1).value();
    if (value >= first && value <= last) ticks.push_back({value, QString::number(year)});
  }
  return ticks;
}

// Widens the values by the margin, then outward to multiples of `step`, which must be positive.
// From -14.2 to 16.4 with step 5 and margin 1, -15.2 goes down to -20 and 17.4 up to 20.
Range NiceRange(double lowest, double highest, double step, double margin) {
  return {std::floor((lowest - margin) / step) * step, std::ceil((highest + margin) / step) * step};
}

std::vector<std::size_t> RowsToDraw(const std::vector<EotPoint>& points, std::size_t limit,
                                    RowValue value) {
  const std::size_t count = points.size();
  // A run gives at most two rows, so the rows are shared among limit / 2 runs, rounded up. For
  // 1000 rows and a limit of 300 a run is 1149 / 150 = 7 rows, which makes 143 runs and at most
  // 286 rows. A limit below 2 would divide by zero and means no thinning.
  const std::size_t run =
      count <= limit || limit < 2 ? 1 : (count + limit / 2 - 1) / (limit / 2);
  std::vector<std::size_t> rows;
  for (std::size_t start = 0; start < count; start += run) {
    const std::size_t end = std::min(count, start + run);
    std::size_t low = end, high = end;  // none yet
    double lowest = 0, highest = 0;
    for (std::size_t i = start; i < end; ++i) {
      const double v = value(points[i]);
      if (std::isnan(v)) continue;
      if (low == end || v < lowest) {
        low = i;
        lowest = v;
      }
      if (high == end || v > highest) {
        high = i;
        highest = v;
      }
    }
    if (low == end) continue;  // no row of the run has a value
    // The earlier row goes first, whichever extreme it is, so that the indices stay ascending and
    // a line through them does not turn back.
    rows.push_back(std::min(low, high));
    if (low != high) rows.push_back(std::max(low, high));
  }
  return rows;
}

QString YearsText(double first, double last) {
  const int from = platform::DecodeDateTime(first).value().year;
  const int to = platform::DecodeDateTime(last).value().year;
  return from == to ? QString::number(from) : QStringLiteral("%1\u2013%2").arg(from).arg(to);
}

// Doubling the stride makes the rows of a coarser choice, apart from the added last one, a subset
// of a finer one. The limit is approximate: 15 rows with limit 3 give stride 4 and rows 0, 4, 8,
// 12 and 14. A limit of 0 keeps every row.
std::vector<std::size_t> EveryNthRow(std::size_t count, std::size_t limit) {
  std::size_t stride = 1;
  while (limit > 0 && count / stride > limit) stride *= 2;
  std::vector<std::size_t> rows;
  for (std::size_t row = 0; row < count; row += stride) rows.push_back(row);
  if (count > 0 && rows.back() != count - 1) rows.push_back(count - 1);
  return rows;
}

QString LeftToRight(const QString& text) {
  // Blanks and the locale's own direction marks (an Arabic short date holds
  // right-to-left marks between its fields) stay outside the isolates, where
  // they move nothing; each run between them is isolated left to right.
  const auto separates = [](QChar c) {
    return c == u' ' || c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C);
  };
  QString out;
  out.reserve(text.size() + 8);
  out += QChar(0x200E);  // LEFT-TO-RIGHT MARK: the paragraph runs left to right
  qsizetype i = 0;
  while (i < text.size()) {
    if (separates(text[i])) {
      out += text[i++];
      continue;
    }
    // text[i] is no separator here, so `stop` moves at least one character on and the loop ends.
    qsizetype stop = i;
    while (stop < text.size() && !separates(text[stop])) ++stop;
    out += QChar(0x2066);  // LEFT-TO-RIGHT ISOLATE
    out += QStringView(text).mid(i, stop - i);
    out += QChar(0x2069);  // POP DIRECTIONAL ISOLATE
    i = stop;
  }
  return out;
}

QString MomentText(double local, const platform::LocaleSettings& locale) {
  return QString::fromStdString(platform::DateToStr(local, locale).value() + " " +
                                platform::TimeToStr(local, locale).value());
}

QString MinutesText(double minutes, char decimalSeparator) {
  // QString::number writes "." in any locale, so the replacement finds exactly the decimal point:
  // -3.456 with "," reads -3,46.
  return QCoreApplication::translate("Chart", "%1 min")
      .arg(QString::number(minutes, 'f', 2).replace(u'.', QChar::fromLatin1(decimalSeparator)));
}

}  // namespace ui::chart
