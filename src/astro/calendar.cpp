#include "astro/calendar.hpp"

#include <cmath>

#include "astro/civil_calendar.hpp"
#include "astro/precision.hpp"

namespace astro {

namespace {

// Divisions by constants are multiplications by reciprocals rounded to
// extended precision. The reciprocal of 24 lies slightly above 1/24 and that of
// 1440 slightly below 1/1440; the last bits of the results depend on it.
constexpr extended kInv24 = 1.0L / 24.0L;
constexpr extended kInv1440 = 1.0L / 1440.0L;
constexpr extended kInv86400 = 1.0L / 86400.0L;
constexpr extended kInv36524_25 = 1.0L / 36524.25L;
constexpr extended kInv365_25 = 1.0L / 365.25L;
constexpr extended kInv30_6001 = 1.0L / 30.6001L;

constexpr extended kSecondsPerDay = 86400.0L;
constexpr extended kGregorianEpoch = 1867216.25L;  // 400 March 1, Gregorian (Meeus ch. 7)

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

// Meeus, Astronomical Algorithms, 2nd ed., chapter 7, "Calendar date from the
// Julian Day", with Int read as floor so that it holds for negative Julian Days
// too (for non-negative values floor and the integer part agree), and with the
// time of day rounded to the nearest second.
CivilDateTime JDToDateTime(double jd, bool gregorian) {
  const extended shifted = extended{jd} + 0.5L;
  double z = static_cast<double>(std::floor(shifted));
  const double f = static_cast<double>(shifted - z);  // 0 <= f < 1

  // Whole seconds of the day, rounded to nearest: a JD a hair below a whole
  // second (as the reciprocals of 24 and 1440 produce) still gives that second.
  extended secondsOfDay = std::round(f * kSecondsPerDay);
  if (secondsOfDay >= kSecondsPerDay) {
    secondsOfDay -= kSecondsPerDay;
    z += 1.0;
  }

  double a = z;
  if (gregorian) {
    const double alpha = static_cast<double>(std::floor((z - kGregorianEpoch) * kInv36524_25));
    a = static_cast<double>(z + 1.0L + alpha - std::floor(alpha * 0.25L));
  }
  const double b = static_cast<double>(a + 1524.0L);
  const double c = static_cast<double>(std::floor((b - 122.1L) * kInv365_25));
  const double d = static_cast<double>(std::floor(365.25L * c));
  const double e = static_cast<double>(std::floor((b - d) * kInv30_6001));
  const double g = static_cast<double>(b - d - std::floor(30.6001L * e));

  const std::int32_t monthValue = e < 14 ? TruncToInt32(e - 1.0L) : TruncToInt32(e - 13.0L);
  const std::int32_t yearValue =
      monthValue > 2 ? TruncToInt32(c - 4716.0L) : TruncToInt32(c - 4715.0L);
  // A NaN or infinite JD has no time of day.
  const std::int32_t seconds = std::isfinite(secondsOfDay) ? TruncToInt32(secondsOfDay) : 0;

  return CivilDateTime{yearValue,       monthValue,           TruncToInt32(g),
                       seconds / 3600, seconds / 60 % 60, seconds % 60};
}

bool IsGregorianDate(std::int32_t year, std::int32_t month, std::int32_t day) {
  return civil::CalendarOfDate(year, month, day) == civil::Calendar::Gregorian;
}

bool IsGregorianJD(double jd) { return jd >= kGregorianReformJD; }

}  // namespace astro
