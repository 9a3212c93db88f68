// The equation of time: published values, the reduction of E, and continuity
// across the March equinox over fourteen thousand years.
#include "astro/equation_of_time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "astro/calendar.hpp"
#include "astro/coordinates.hpp"
#include "astro/nutation.hpp"
#include "astro/sun.hpp"
#include "test_support.hpp"

namespace {

using astro_test::LoadedTables;

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

struct EquationCase {
  const char* moment;  // UT
  double jd;
  double rightAscension;  // hours
  double minutes;
};

std::ostream& operator<<(std::ostream& os, const EquationCase& c) { return os << c.moment; }

class EquationOfTimeValue : public LoadedTables,
                            public ::testing::WithParamInterface<EquationCase> {};

TEST_P(EquationOfTimeValue, IsMeanLongitudeMinusRightAscension) {
  const EquationCase& c = GetParam();
  EXPECT_NEAR(astro::EquationOfTime(c.jd), c.minutes, 5e-7) << c.moment;
  if (!std::isnan(c.rightAscension)) {
    const double alpha =
        astro::EclipticToEquatorial(astro::SunApparentLongitude(c.jd),
                                    astro::SunApparentLatitude(c.jd), astro::TrueObliquity(c.jd))
            .RightAscension;
    EXPECT_NEAR(alpha, c.rightAscension, 5e-8) << c.moment;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EquationOfTime, EquationOfTimeValue,
    ::testing::Values(EquationCase{"2000-01-01 12h", 2451545.0, 18.7518332, -3.281229},
                      EquationCase{"1992-10-13 0h", 2448908.5, 13.2252119, 13.709405},
                      EquationCase{"2000-02-10 12h", 2451585.0, kUnknown, -14.224746},
                      EquationCase{"2000-11-03 12h", 2451852.0, kUnknown, 16.432473},
                      EquationCase{"2000-03-20 6h", 2451623.75, 23.9959304, -7.448946},
                      // Right ascension already past 0 h, mean longitude not yet past 360.
                      EquationCase{"2000-03-20 12h", 2451624.0, 0.0111147, -7.374395},
                      // Mean longitude already past 360, right ascension not yet
                      // past 24 h: E near -360 degrees stands for +0.77 degrees.
                      EquationCase{"8000-03-19 12h", 4643078.0, kUnknown, 3.068032}),
    [](const auto& info) { return std::to_string(info.index); });

struct ReductionCase {
  double degrees, expected;  // bit-exact
};

std::ostream& operator<<(std::ostream& os, const ReductionCase& c) {
  os.precision(17);
  return os << c.degrees << " -> " << c.expected;
}

class EquationReduction : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(EquationReduction, BringsNearlyFullTurnsBack) {
  const auto [degrees, expected] = GetParam();
  EXPECT_EQ(astro::ReduceEquationOfTime(degrees), expected) << degrees;
}

INSTANTIATE_TEST_SUITE_P(EquationOfTime, EquationReduction,
                         ::testing::Values(ReductionCase{180.0, 180.0},  // 720 minutes
                                           ReductionCase{std::nextafter(180.0, 360.0),
                                                         std::nextafter(180.0, 360.0) - 360.0},
                                           ReductionCase{358.1564012, 358.1564012 - 360.0},
                                           ReductionCase{-1.8622366, -1.8622366},
                                           ReductionCase{0.0, 0.0}, ReductionCase{-180.0, -180.0},
                                           ReductionCase{-359.25, 0.75},
                                           ReductionCase{std::nextafter(-180.0, -360.0),
                                                         std::nextafter(-180.0, -360.0) + 360.0}));

// Day by day from February to May, where the March equinox falls in either
// calendar, in years from -4000 to 9999: no step between days exceeds a
// minute (the largest daily change is about half a minute), and no value
// leaves the range the equation of time keeps.
TEST_F(LoadedTables, EquationOfTimeIsContinuousAcrossTheMarchEquinox) {
  std::vector<std::int32_t> years;
  for (std::int32_t year = -4000; year <= 9999; year += 53) years.push_back(year);
  years.push_back(9999);
  for (const std::int32_t year : years) {
    const double start = astro::DateTimeToJD(year, 2, 1, 12, 0, 0, 0.0);
    double previous = astro::EquationOfTime(start);
    for (int day = 1; day <= 110; ++day) {
      const double jd = start + day;
      const double minutes = astro::EquationOfTime(jd);
      ASSERT_LT(std::abs(minutes - previous), 1.0) << "year " << year << ", JD " << jd;
      ASSERT_LT(std::abs(minutes), 25.0) << "year " << year << ", JD " << jd;
      previous = minutes;
    }
  }
}

// Any double returns at once (angles far beyond a few turns are reduced in
// constant time); NaN and the infinities give NaN.
TEST_F(LoadedTables, EquationOfTimeReturnsForAnyDouble) {
  for (const double jd :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    EXPECT_TRUE(std::isnan(astro::EquationOfTime(jd))) << "JD " << jd;
  }
  for (const double jd : {1e300, -1e300, 1e17, -1e17}) {
    EXPECT_FALSE(std::isinf(astro::EquationOfTime(jd))) << "JD " << jd;
  }
}

}  // namespace
