#pragma once
// A local moment and its evaluation: the Julian Day, the Modified Julian Day,
// the equation of time and the Universal Time. Pure functions, no Qt, no state:
// the window, its daily table and the command-line program all compute here.
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "evaluation/time.hpp"

namespace evaluation {

// Which calendar a date is given in (the core's civil calendar decides).
enum class Calendar { Julian, Gregorian };

// A local civil date and time of day read in a zone: what is evaluated. The
// date is read in the Julian calendar up to 1582-10-04 and in the Gregorian
// one after it, as the core's DateTimeToJD reads it; the fields need not lie
// in their usual ranges (they enter linearly: day 0 is the last day of the
// month before). The offset enters the core as hours in Evaluate alone.
struct Moment {
  LocalTime local;
  Offset offset;  // local = UT + offset
  // The instant `local` names at `offset`: its local seconds less the offset.
  Instant At() const { return Instant{local.Seconds() - offset.seconds}; }
};

// A date and time of day in the calendar named beside it. The year is the
// true one: a moment of year 32767 read at offset -24 h lies in UT year 32768.
struct CalendarMoment {
  std::int32_t year = 0;
  std::uint16_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
  Calendar calendar = Calendar::Gregorian;
};

struct Evaluation {
  double jd = 0.0;              // Julian Day (UT), days
  double mjd = 0.0;             // Modified Julian Day: JD - 2400000.5
  double equationOfTime = 0.0;  // apparent minus mean solar time, minutes of time
  CalendarMoment ut;            // the Universal Time of `jd`, see UniversalTime
};

// JD and MJD (UT, days) by the core's DateTimeToJD / DateTimeToMJD, which
// take the offset as hours east of Greenwich (Offset::Hours, here and in
// JdOf only), the equation of time of that JD (minutes of time), and its
// Universal Time.
Evaluation Evaluate(const Moment& moment);

// The Julian Day (UT, days) of `moment` alone: Evaluate's `jd`, to the bit,
// for the many rows of a table.
double JdOf(const Moment& moment);

// The UT date and time of day of `jd` in the calendar of that moment: Julian
// before JD 2299160.5 (1582-10-15 00:00 UT), Gregorian from then on (the
// core's IsGregorianJD), through the core's JDToDateTime, with the true year.
CalendarMoment UniversalTime(double jd);

// True for the local dates 1582-10-05 to 1582-10-14: the Gregorian reform
// followed Thursday 4 October 1582 (Julian) with Friday 15 October
// (Gregorian), so these ten days never existed. DateTimeToJD reads them as
// proleptic Gregorian dates (1582-10-14 is the day of Julian 1582-10-04).
bool IsSkippedByTheReform(std::int32_t year, std::int32_t month, std::int32_t day);

// Why such a date is refused or marked: the message MessageId::kReformGap.

// The years in which the equation of time's method holds: the VSOP87 series
// for the Earth are accurate to about 1" over 4000 years either side of J2000
// (Bretagnon and Francou, Astron. Astrophys. 202, 309, 1988; Meeus,
// Astronomical Algorithms, chapter 32). Beyond them a value is shown, but marked.
inline constexpr std::int32_t kFirstAccurateYear = -2000;
inline constexpr std::int32_t kLastAccurateYear = 6000;
constexpr bool IsWithinMethodYears(std::int64_t year) {
  return year >= kFirstAccurateYear && year <= kLastAccurateYear;
}

// The length of `month` (1..12) of `year` in the calendar a local date of that
// month is read in (Julian up to October 1582, Gregorian after it): the day
// limit of the entry. Nothing for a month outside 1..12.
std::optional<int> DaysInEntryMonth(std::int32_t year, std::int32_t month);

// Why the operands of a local date and time name no moment the entry holds.
struct DateRefusal {
  enum class Reason {
    kNotADate,   // not [-]Y-M-D (Y up to six digits, M and D up to two), or a
                 // year outside -32768..32767, a month outside 1..12, day 0
    kNoSuchDay,  // a day beyond the month's length in the calendar it is read in
    kReformGap,  // 1582-10-05 to 1582-10-14 (IsSkippedByTheReform)
    kNotATime,   // the time of day is not HH:MM:SS within 23:59:59
  };
  Reason reason = Reason::kNotADate;
  LocalTime read;       // kNoSuchDay: the year, month and day as read
  int daysInMonth = 0;  // kNoSuchDay: the month's length (DaysInEntryMonth)
};

// Reads `date` ("YYYY-MM-DD", the year optionally signed, astronomical
// numbering: -44 is 45 BC, read in the calendar DaysInEntryMonth names) and
// `time` ("HH:MM:SS"; 00:00:00 when not given) as a local date and time
// of the entry, or says why they name none. The date is checked before the time.
std::variant<LocalTime, DateRefusal> ReadLocalTime(std::string_view date,
                                                   std::optional<std::string_view> time);

}  // namespace evaluation
