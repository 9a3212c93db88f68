// The Sun's geometric, FK5 and apparent ecliptic position as the long double
// reference reads Meeus (reference_equation_of_time.hpp), against his worked
// example: the reference the equation of time is measured against. The core's
// own single pass gives only the equation of time and the declination.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/earth.hpp"
#include "astro/nutation.hpp"
#include "reference_equation_of_time.hpp"
#include "test_support.hpp"

namespace {

namespace ref = astro_reference;

using astro_test::LoadedTables;

struct SunCase {
  double jd;
  double geometricLongitude, fk5Longitude, apparentLongitude, apparentLatitude;  // degrees
};

class SunPosition : public LoadedTables, public ::testing::WithParamInterface<SunCase> {};

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();
constexpr double kTolerance = 5e-8;  // half a unit of the seventh decimal of a degree

TEST_P(SunPosition, FollowsTheEarthThroughTheCorrections) {
  const SunCase& c = GetParam();
  const ref::real jd = c.jd;
  const ref::real geometric = ref::SunGeometricLongitude(jd);
  EXPECT_NEAR(static_cast<double>(geometric), c.geometricLongitude, kTolerance);
  if (!std::isnan(c.fk5Longitude)) {
    const ref::real fk5 = geometric + ref::FK5Longitude(geometric, ref::SunGeometricLatitude(jd), jd);
    EXPECT_NEAR(static_cast<double>(fk5), c.fk5Longitude, kTolerance);
  }
  EXPECT_NEAR(static_cast<double>(ref::SunApparentLongitude(jd)), c.apparentLongitude, kTolerance);
  if (!std::isnan(c.apparentLatitude)) {
    EXPECT_NEAR(static_cast<double>(ref::SunApparentLatitude(jd)), c.apparentLatitude, kTolerance);
  }
  // The reference's Earth agrees with the core's.
  EXPECT_NEAR(static_cast<double>(ref::SunGeometricLatitude(jd)), -astro::EarthLatitude(c.jd),
              1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sun, SunPosition,
                         ::testing::Values(
                             // Meeus example 25.b.
                             SunCase{2448908.5, 199.9073720, 199.9073469, 199.9060604, 0.0001723},
                             SunCase{2451545.0, 280.3777767, kUnknown, 280.3680959, 0.0002020},
                             // Just after the March equinox the FK5 and apparent longitudes are
                             // slightly negative and stay so.
                             SunCase{2451623.8125, 0.0054002, kUnknown, -0.0044283, kUnknown}));

TEST_F(LoadedTables, SunCorrectionsOfMeeusExample25b) {
  const ref::real jd = 2448908.5;
  const ref::real longitude = ref::SunGeometricLongitude(jd);
  const ref::real latitude = ref::SunGeometricLatitude(jd);
  EXPECT_NEAR(static_cast<double>(latitude), 0.0001788, kTolerance);
  // In arcseconds: FK5 -0.09033" and -0.02340", nutation +15.908", aberration 20.539".
  EXPECT_NEAR(static_cast<double>(ref::FK5Longitude(longitude, latitude, jd) * 3600), -0.09033,
              5e-6);
  EXPECT_NEAR(static_cast<double>(ref::FK5Latitude(longitude, jd) * 3600), -0.02340, 5e-6);
  EXPECT_NEAR(astro::NutationLongitude(2448908.5), 15.908, 5e-4);
  EXPECT_NEAR(20.4898 / astro::EarthRadius(2448908.5), 20.539, 5e-4);
  EXPECT_NEAR(static_cast<double>(ref::SunApparentLatitude(jd)), 0.0001723, kTolerance);
}

// From 1900 to 2100 the step from geometric to apparent longitude is always
// negative, from about -40" to -1.6"; nutation stays within about 19" and the
// aberration between about 20.15" and 20.84".
TEST_F(LoadedTables, SunCorrectionsStayInTheirRangesFrom1900To2100) {
  for (double jd = 2415020.5; jd < 2488070.5; jd += 9.75) {
    const ref::real geometric = ref::SunGeometricLongitude(jd);
    double total = static_cast<double>((ref::SunApparentLongitude(jd) - geometric) * 3600);
    if (total > 648000) total -= 1296000;  // across 0 degrees
    if (total < -648000) total += 1296000;
    ASSERT_LT(total, -1.5) << "JD " << jd;
    ASSERT_GT(total, -40.5) << "JD " << jd;
    ASSERT_LT(std::abs(astro::NutationLongitude(jd)), 19.5) << "JD " << jd;
    const double aberration = 20.4898 / astro::EarthRadius(jd);
    ASSERT_GT(aberration, 20.1) << "JD " << jd;
    ASSERT_LT(aberration, 20.9) << "JD " << jd;
  }
}

}  // namespace
