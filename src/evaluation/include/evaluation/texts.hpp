#pragma once
// The texts built from an evaluation: the window's result boxes and UT label,
// the daily table's header and rows, the saved file's bytes, and the
// comma-separated form of the command-line program. The locale is passed in;
// nothing here reads or changes a global locale.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "evaluation/moment.hpp"
#include "evaluation/solar_time.hpp"
#include "evaluation/table_rows.hpp"
#include "platform/date_time.hpp"
#include "platform/error.hpp"
#include "platform/locale_settings.hpp"

namespace evaluation {

// ---------------------------------------------------------------------------
// Results of one moment

// The Julian Day or the Modified Julian Day in the runtime's general number
// text: 15 significant digits, the locale's separator ("2460384.91666667").
std::string DayNumberText(double days, const platform::LocaleSettings& locale);

// The equation of time as "<minutes> = <m>m <s>s": the minutes with "%.3f",
// then the whole minutes and seconds of |E| x 60 rounded once to whole
// thousandths of a second (half away from zero), so the seconds read to the
// millisecond and never show 60: -8.7814.. gives "-8.781 = -8m 46.889s",
// 3.99999999 gives "4.000 = 4m 0.000s". The sign stands before the whole
// minutes when the value is negative and does not round to zero: -0.25 gives
// "-0.250 = -0m 15.000s". Non-finite and absurd values (from 1e12 minutes on)
// are shown in the general number text.
std::string EquationOfTimeText(double minutes, const platform::LocaleSettings& locale);

// "UT = hh:mm:ss  y.mm.dd": two blanks between time and date, every field but
// the year zero-padded to two digits, the year signed ("-44.03.13").
std::string UtLabelText(const CalendarMoment& ut);

struct ResultTexts {
  std::string jd, mjd, equationOfTime, utLabel;
};
ResultTexts TextsOf(const Evaluation& evaluation, const platform::LocaleSettings& locale);

// ---------------------------------------------------------------------------
// The daily table

// First line of every table; its heads sit over the fields of the rows.
inline constexpr std::string_view kTableHeader =
    "Local Time  Date           Kestrovalunde, Min Sec";

// A start before 1899-12-30 00:00 is refused with MessageId::kTableTooEarly.

// The table's first moment: `local` as given when the table's calendar holds
// it -- the Gregorian calendar of the date value a row's text is written
// from, years 1..9999 with real months and days, and a time of day within
// 23:59:59 -- else the Error kDateEncode (kTimeEncode for the time of day).
platform::Result<LocalTime> TableStart(const LocalTime& local);

// The date value a row's date and time texts are written from (DateToStr,
// TimeToStr): days since 1899-12-30 00:00 with the time of day as the
// fraction, `local` read in the Gregorian calendar. Nothing for a date
// outside 1899-12-30 .. 9999-12-31, the days a row can stand on, or a time
// of day outside 00:00:00..23:59:59.
std::optional<platform::DateTimeValue> DateValueOf(const LocalTime& local);

// The equation of time as "mm ss<sep>ttt": whole minutes with at least two
// digits, seconds with two, thousandths with three, each truncated toward zero
// from the fraction carried in extended precision (nothing is rounded). The
// sign stands before the minutes whenever the value is negative, also between
// -1 and 0 ("-00 15.000").
std::string EquationOfTimeField(double minutes, const platform::LocaleSettings& locale);

// The table's date text: the locale's short date form with every two-digit
// year ("yy") widened to four ("yyyy"), since a table may span millennia.
// `moment` lies in the years 1..9999 the date values hold, as every row of a
// planned table does (PlanTable); the same holds for TableRow.
std::string TableDateText(platform::DateTimeValue moment, const platform::LocaleSettings& locale);

// One row: the moment's long time text, 4 spaces, its date text (four-digit
// years), 5 spaces, the equation-of-time field.
std::string TableRow(platform::DateTimeValue moment, double equationOfTime,
                     const platform::LocaleSettings& locale);

// The header and the rows of a table with a longitude: the equation-of-time
// field padded with spaces to the width of its head, then 2 spaces and the
// day's solar noon as HH:MM:SS ("--:--:--" on a date no transit falls on).
inline constexpr std::string_view kTableHeaderWithSolarNoon =
    "Local Time  Date           Kestrovalunde, Min Sec  Solar noon";
std::string TableRow(platform::DateTimeValue moment, double equationOfTime,
                     const std::optional<ClockTime>& solarNoon,
                     const platform::LocaleSettings& locale);

// The rows themselves, their values and the comma-separated form: see
// evaluation/table_rows.hpp (BuildRows).

// The lines of a file: every line, the last one too, followed by `end`
// ("\r\n" in saved files and on the clipboard); nothing else is added.
std::string JoinLines(const std::vector<std::string>& lines, std::string_view end);

// ---------------------------------------------------------------------------
// The comma-separated file of a table: kCsvHeader, then CsvRow of each row
// (evaluation/table_rows.hpp), every line, the last one too, followed by
// kCsvLineEnd. The command line's --format csv and the window's Save as CSV
// both write exactly these bytes.

inline constexpr std::string_view kCsvLineEnd = "\n";
std::string CsvFile(const std::vector<TableRowValues>& rows);
// The same for rows with a longitude: kCsvHeaderWithSolarNoon first.
std::string CsvFile(const std::vector<TableRowValues>& rows, bool withSolarNoon);

}  // namespace evaluation
