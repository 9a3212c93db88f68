#pragma once
// Shared helpers of the core's tests: the published data files, a check of
// extended results, and reference day counts of the two calendars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "astro/precision.hpp"

namespace astro_test {

// A value that the extended arithmetic carries to its last bit: bit-exact where
// long double is the x87 format, the one the expected values were worked out
// in; within 1 ulp elsewhere (binary128 on aarch64, double with MSVC), as
// astro/precision.hpp promises.
inline ::testing::AssertionResult IsExtendedResult(double actual, double expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  if (!astro::kExtendedIsX87 && std::isfinite(expected) &&
      (actual == std::nextafter(expected, -INFINITY) ||
       actual == std::nextafter(expected, INFINITY))) {
    return ::testing::AssertionSuccess();
  }
  std::ostringstream message;
  message.precision(17);
  message << actual << " where " << expected
          << (astro::kExtendedIsX87 ? " to the last bit" : " within 1 ulp") << " was expected";
  return ::testing::AssertionFailure() << message.str();
}

// Tests of functions that read the nutation table or the Earth series.
class LoadedTables : public ::testing::Test {};

// The lines of a file of the published tables, without its "#" comment lines;
// a test fails at once when the file cannot be read.
inline std::vector<std::string> PublishedDataLines(const std::string& file) {
  const std::string path = std::string(KV_TEST_DATA_DIR) + "/" + file;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << "cannot read " << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

// Reference day counts, independent of the code under test: Modified Julian
// Day numbers of dates in the proleptic Gregorian and Julian calendars, from
// eras of 400 and 4 years (H. Hinnant, "chrono-Compatible Low-Level Date
// Algorithms", days_from_civil).
constexpr std::int64_t DayOfMarchYear(unsigned month, unsigned day) {
  return (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
}

constexpr std::int64_t GregorianMJD(std::int64_t year, unsigned month, unsigned day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const std::int64_t yearOfEra = year - era * 400;
  const std::int64_t dayOfEra =
      yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + DayOfMarchYear(month, day);
  return era * 146097 + dayOfEra - 719468 + 40587;  // 1970-01-01 is MJD 40587
}

constexpr std::int64_t JulianMJD(std::int64_t year, unsigned month, unsigned day) {
  year -= month <= 2 ? 1 : 0;
  const std::int64_t era = (year >= 0 ? year : year - 3) / 4;
  const std::int64_t yearOfEra = year - era * 4;
  const std::int64_t dayOfEra = yearOfEra * 365 + DayOfMarchYear(month, day);
  return era * 1461 + dayOfEra - 678883;  // anchors 1582-10-04 (Julian) at MJD -100841
}

static_assert(GregorianMJD(1858, 11, 17) == 0);
static_assert(GregorianMJD(1582, 10, 15) == -100840);
static_assert(JulianMJD(1582, 10, 4) == -100841);
static_assert(JulianMJD(-4712, 1, 1) == -2400001);  // JD 0 falls on its noon

constexpr bool IsJulianLeap(std::int64_t year) { return year % 4 == 0; }
constexpr bool IsGregorianLeap(std::int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
constexpr unsigned MonthDays(unsigned month, bool leap) {
  constexpr unsigned kDays[12]{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

}  // namespace astro_test
