// Every whole-second moment of the years 1 to 9999 comes back from its Julian
// Day unchanged: the Julian calendar up to 1582-10-04, the Gregorian from
// 1582-10-15. Each day is checked at the ends of the day and of the morning,
// and at pseudo-random seconds drawn from a fixed seed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>

#include "astro/calendar.hpp"
#include "test_support.hpp"

namespace {

constexpr double kReformJD = 2299160.5;  // 1582-10-15 00:00, the first Gregorian day

TEST(CalendarRoundTrip, EveryDayOfTheYearsOneToNineThousandNineHundredNinetyNine) {
  std::mt19937 random(1582);
  std::int64_t previousMJD = astro_test::JulianMJD(0, 12, 31);
  for (std::int32_t year = 1; year <= 9999; ++year) {
    for (std::int32_t month = 1; month <= 12; ++month) {
      const bool gregorianYear = year > 1582 || (year == 1582 && month >= 10);
      const bool leap =
          gregorianYear ? astro_test::IsGregorianLeap(year) : astro_test::IsJulianLeap(year);
      const auto monthDays =
          static_cast<std::int32_t>(astro_test::MonthDays(static_cast<unsigned>(month), leap));
      for (std::int32_t day = 1; day <= monthDays; ++day) {
        if (year == 1582 && month == 10 && day > 4 && day < 15) continue;  // skipped by the reform

        // Consecutive calendar days are consecutive day numbers, across the reform too.
        const double midnight = astro::DateTimeToMJD(year, month, day, 0, 0, 0, 0.0);
        ASSERT_EQ(midnight, static_cast<double>(previousMJD + 1))
            << year << '-' << month << '-' << day;
        previousMJD += 1;

        const std::array<std::int32_t, 6> secondsOfDay{0,
                                                       43199,
                                                       43200,
                                                       86399,
                                                       static_cast<std::int32_t>(random() % 86400),
                                                       static_cast<std::int32_t>(random() % 86400)};
        for (const std::int32_t s : secondsOfDay) {
          const std::int32_t hour = s / 3600;
          const std::int32_t minute = s / 60 % 60;
          const std::int32_t second = s % 60;
          const double jd = astro::DateTimeToJD(year, month, day, hour, minute, second, 0.0);
          const auto [y, mo, d, h, mi, se] = astro::JDToDateTime(jd, jd >= kReformJD);
          ASSERT_TRUE(y == year && mo == month && d == day && h == hour && mi == minute &&
                      se == second)
              << year << '-' << month << '-' << day << ' ' << hour << ':' << minute << ':' << second
              << " came back as " << y << '-' << mo << '-' << d << ' ' << h << ':' << mi << ':'
              << se << " (JD " << jd << ')';
        }
      }
    }
  }
}

}  // namespace
