#pragma once
// Julian Day and calendar conversion.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 7.
#include <array>
#include <cstdint>

namespace astro {

// Local civil date and time read in the zone `zone` (hours east of Greenwich,
// local = UT + zone). Julian calendar up to 1582-10-04, Gregorian after it
// (test on year*10000 + month*100 + day before the Jan/Feb adjustment).
// Arguments need not be in their usual ranges; they enter linearly.
// Returns the Modified Julian Day (JD - 2400000.5) or the Julian Day, in days
// of Universal Time, which the rest of the core takes as Terrestrial Time.
double DateTimeToMJD(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                     std::int32_t minute, std::int32_t second, double zone);
double DateTimeToJD(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                    std::int32_t minute, std::int32_t second, double zone);

// Given a Julian Day in days (any double), the calendar date and time of day:
// proleptic Gregorian with `gregorian`, proleptic Julian without; the time of
// day rounded to the nearest whole second (carrying into the date).
void JDToDateTime(double jd, bool gregorian, std::int16_t& year, std::uint16_t& month,
                  std::uint16_t& day, std::uint16_t& hour, std::uint16_t& minute,
                  std::uint16_t& second);

// Days of January..December in a common year, indexed by month - 1.
inline constexpr std::array<std::int32_t, 12> MonthLengths{31, 28, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};

// Length of `month` (1..12) with the Gregorian leap rule applied to the low
// 16 bits of `year` read as unsigned (so year -4 is tested as 65532).
// Months outside 1..12 have no length: 0.
std::int32_t DaysInMonth(std::int32_t year, std::int32_t month);

// The calendar reform of 1582: 1582-10-04 (Julian) was followed by
// 1582-10-15 (Gregorian). JD 2299160.5 is 1582-10-15 00:00 UT.
inline constexpr double kGregorianReformJD = 2299160.5;
inline constexpr std::int64_t kLastJulianDateKey = 15821004;

// True when DateTimeToJD reads the local date in the Gregorian calendar:
// year * 10000 + month * 100 + day above 15821004 (the ten skipped days
// 1582-10-05..14 count as Gregorian). Formed in 64 bits, so no argument wraps.
bool IsGregorianDate(std::int32_t year, std::int32_t month, std::int32_t day);

// True when the moment of `jd` (UT) lies on or after 1582-10-15 00:00 UT, from
// which on dates are given in the Gregorian calendar; before it, in the Julian
// one. Meeus, Astronomical Algorithms, chapter 7.
bool IsGregorianJD(double jd);

}  // namespace astro
