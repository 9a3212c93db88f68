#include "astro/calendar.hpp"

#include <cmath>

#include "astro/civil_calendar.hpp"
#include "astro/constants.hpp"
#include "astro/precision.hpp"

namespace astro {

namespace {

// Divisions by constants are multiplications by reciprocals rounded to
// extended precision. The reciprocal of 24 lies slightly above 1/24 and that of
// 1440 slightly below 1/1440; the last bits of the results depend on it.
constexpr extended kInv24 = 1.0L / 24.0L;
constexpr extended kInv1440 = 1.0L / 1440.0L;
constexpr extended kInv86400 = 1.0L / 86400.0L;

constexpr extended kSecondsPerDay = 86400.0L;
// Whole Julian Day numbers within this distance of 0 name a date: far beyond
// any year of a 32-bit field, inside the +-2^50 days the civil calendar counts.
constexpr extended kLargestDayNumber = 1e15L;

// The day-number arithmetic is 32-bit signed with wrap-around, as on the
// original target. It is done in 64 bits and wrapped before each division and
// comparison (sums and products wrap alike at any point), which keeps it free
// of undefined behaviour for any argument.
constexpr std::int32_t Wrap(std::int64_t value) noexcept {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Modified Julian Day with the time of day and zone, summed in extended
// precision and rounded once.
double ModifiedJulianDay(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                         std::int32_t minute, std::int32_t second, double zone) {
  // The calendar key is formed before the January/February adjustment; the
  // ten days skipped by the reform (1582-10-05..14) thus count as Gregorian.
  const std::int32_t key = Wrap(std::int64_t{year} * 10000 + std::int64_t{month} * 100 + day);
  if (month <= 2) {
    month = Wrap(std::int64_t{month} + 12);
    year = Wrap(std::int64_t{year} - 1);
  }
  // Floor division in the Julian term: truncation would count three years in
  // four one day late against the proleptic Julian calendar before -4716.
  const std::int64_t leapDays =
      key > civil::kLastJulianDateKey
          ? std::int64_t{year / 400} - year / 100 + year / 4
          : civil::FloorDiv(Wrap(std::int64_t{year} + 4716), 4) - 1181;
  // ((month + 1) * 306001) / 10000 is the integer part of 30.6001 * (month + 1)
  // for the adjusted months 3..14.
  const std::int64_t monthDays = Wrap((std::int64_t{month} + 1) * 306001) / 10000;
  const std::int32_t dayNumber =
      Wrap(365 * std::int64_t{year} - 679004 + leapDays + monthDays + day);

  extended mjd = dayNumber;
  mjd += hour * kInv24;
  mjd += minute * kInv1440;
  mjd += second * kInv86400;
  mjd -= zone * kInv24;
  return static_cast<double>(mjd);
}

}  // namespace

double DateTimeToMJD(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                     std::int32_t minute, std::int32_t second, double zone) {
  return ModifiedJulianDay(year, month, day, hour, minute, second, zone);
}

double DateTimeToJD(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour,
                    std::int32_t minute, std::int32_t second, double zone) {
  // A double addition, so that JD == MJD + 2400000.5 in double arithmetic for
  // every argument.
  const double mjd = ModifiedJulianDay(year, month, day, hour, minute, second, zone);
  return mjd + 2400000.5;
}

CivilDateTime JDToDateTime(double jd, bool gregorian) {
  // The day begins at JD n - 0.5: shifted by half a day, the whole part
  // counts days and the fraction is the time of day.
  const extended shifted = extended{jd} + 0.5L;
  const extended whole = std::floor(shifted);
  const extended f = shifted - whole;  // 0 <= f < 1
  // Whole seconds of the day, rounded to nearest: a JD a hair below a whole
  // second (as the reciprocals of 24 and 1440 produce) still gives that second.
  extended secondsOfDay = std::round(f * kSecondsPerDay);
  // Beyond the days civil::CivilFromDays counts (a NaN or infinite JD among
  // them) there is no date; INT32_MIN says so, and the time is midnight.
  if (!(std::fabs(whole) < kLargestDayNumber) || !std::isfinite(secondsOfDay)) {
    return CivilDateTime{INT32_MIN, INT32_MIN, INT32_MIN, 0, 0, 0};
  }
  auto day = static_cast<std::int64_t>(whole) - kUnixEpochJdNoon;
  if (secondsOfDay >= kSecondsPerDay) {
    secondsOfDay -= kSecondsPerDay;
    ++day;
  }
  const civil::Date date =
      civil::CivilFromDays(gregorian ? civil::Calendar::Gregorian : civil::Calendar::Julian, day);
  const auto seconds = static_cast<std::int32_t>(secondsOfDay);
  const std::int32_t year = date.year >= INT32_MIN && date.year <= INT32_MAX
                                ? static_cast<std::int32_t>(date.year)
                                : INT32_MIN;
  return CivilDateTime{year,           date.month,        date.day,
                       seconds / 3600, seconds / 60 % 60, seconds % 60};
}

bool IsGregorianJD(double jd) { return jd >= kGregorianReformJD; }

}  // namespace astro
