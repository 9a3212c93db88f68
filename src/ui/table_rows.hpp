#pragma once
// Texts of the daily equation-of-time table and of the saved file.
#include <QByteArray>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.hpp"
#include "platform/locale_settings.hpp"

// First line of every table. Its column heads sit over the time, date and
// equation-of-time fields of the rows below.
inline constexpr std::string_view kTableHeader = "Local Time  Date           Kestrovalunde, Min Sec";

// The equation of time `minutes` as "mm ss<sep>ttt": whole minutes with at least
// two digits, whole seconds with two, thousandths with three, each truncated
// toward zero (nothing is rounded). The sign stands before the minutes whenever
// the value is negative, also between -1 and 0 ("-00 15.000"), so that a saved
// table never reads a negative value as a positive one.
std::string EquationOfTimeField(double minutes, const platform::LocaleSettings& locale);

// One row: the moment's long time text, 4 spaces, its short date text,
// 5 spaces, the equation-of-time field. The date always shows the year with
// four digits ("yy" in the locale's form counts as "yyyy"): a table can span
// centuries, and "1/1/24" would not say which.
std::string TableRow(platform::DateTimeValue moment, double equationOfTime,
                     const platform::LocaleSettings& locale);

// The lines as a file (and the clipboard) holds them: every line, the last
// one too, followed by CR LF; no byte-order mark, characters unchanged.
QByteArray JoinLinesCrLf(const std::vector<std::string>& lines);
