// The Sun's geometric, FK5 and apparent ecliptic position.
#include "astro/sun.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/coordinates.hpp"
#include "astro/earth.hpp"
#include "astro/fk5.hpp"
#include "astro/nutation.hpp"
#include "test_support.hpp"

namespace {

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
  EXPECT_NEAR(astro::SunGeometricLongitude(c.jd), c.geometricLongitude, kTolerance);
  if (!std::isnan(c.fk5Longitude)) {
    EXPECT_NEAR(astro::SunFK5Longitude(c.jd), c.fk5Longitude, kTolerance);
  }
  EXPECT_NEAR(astro::SunApparentLongitude(c.jd), c.apparentLongitude, kTolerance);
  if (!std::isnan(c.apparentLatitude)) {
    EXPECT_NEAR(astro::SunApparentLatitude(c.jd), c.apparentLatitude, kTolerance);
  }
  // The latitude gets neither nutation nor aberration.
  EXPECT_EQ(astro::SunApparentLatitude(c.jd), astro::SunFK5Latitude(c.jd));
  EXPECT_EQ(astro::SunGeometricLatitude(c.jd), -astro::EarthLatitude(c.jd));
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
  const double jd = 2448908.5;
  const double longitude = astro::SunGeometricLongitude(jd);
  const double latitude = astro::SunGeometricLatitude(jd);
  EXPECT_NEAR(latitude, 0.0001788, kTolerance);
  // In arcseconds: FK5 -0.09033" and -0.02340", nutation +15.908", aberration 20.539".
  EXPECT_NEAR(astro::FK5LongitudeCorrection(longitude, latitude, jd) * 3600, -0.09033, 5e-6);
  EXPECT_NEAR(astro::FK5LatitudeCorrection(longitude, jd) * 3600, -0.02340, 5e-6);
  EXPECT_NEAR(astro::NutationLongitude(jd), 15.908, 5e-4);
  EXPECT_NEAR(20.4898 / astro::EarthRadius(jd), 20.539, 5e-4);
  EXPECT_NEAR(astro::SunFK5Latitude(jd), 0.0001723, kTolerance);
}

// On the ecliptic the longitude correction is the constant -0.09033" alone.
TEST(FK5LongitudeCorrection, IsConstantAtLatitudeZero) {
  const double expected = astro::DmsToDeg(0, 0, -0.09033);
  for (const double jd : {0.0, 2415020.0, 2451545.0, 5373484.5, -1e6}) {
    for (double longitude = -90.0; longitude <= 450.0; longitude += 7.5) {
      ASSERT_EQ(astro::FK5LongitudeCorrection(longitude, 0.0, jd), expected)
          << longitude << " at JD " << jd;
    }
  }
}

// Off the ecliptic the longitude correction takes 0.03916" (cos l' + sin l')
// tan B and the latitude correction 0.03916" (cos l' - sin l'), l' = L -
// 1.397 T - 0.00031 T^2 (Meeus eq. 32.3), worked out here in long double.
struct FK5Case {
  double longitude, latitude, jd;  // degrees, degrees, days
};

class FK5Correction : public ::testing::TestWithParam<FK5Case> {};

TEST_P(FK5Correction, FollowsMeeusOffTheEcliptic) {
  const auto [longitude, latitude, jd] = GetParam();
  const long double pi = 3.141592653589793238462643383279502884L;
  const long double t = (jd - 2451545.0L) / 36525.0L;
  const long double shifted = (longitude - 1.397L * t - 0.00031L * t * t) * pi / 180.0L;
  const long double dl = -0.09033L + 0.03916L * (std::cos(shifted) + std::sin(shifted)) *
                                         std::tan(latitude * pi / 180.0L);
  const long double db = 0.03916L * (std::cos(shifted) - std::sin(shifted));
  EXPECT_NEAR(astro::FK5LongitudeCorrection(longitude, latitude, jd) * 3600,
              static_cast<double>(dl), 1e-12);
  EXPECT_NEAR(astro::FK5LatitudeCorrection(longitude, jd) * 3600, static_cast<double>(db), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Sun, FK5Correction,
                         ::testing::Values(FK5Case{120.0, 10.0, 2451545.0},
                                           FK5Case{199.9073720, 10.0, 2448908.5},
                                           FK5Case{45.0, -10.0, 2415020.0},
                                           FK5Case{300.0, 10.0, 2488069.5}));

// From 1900 to 2100 the step from geometric to apparent longitude is always
// negative, from about -40" to -1.6"; nutation stays within about 19" and the
// aberration between about 20.15" and 20.84".
TEST_F(LoadedTables, SunCorrectionsStayInTheirRangesFrom1900To2100) {
  for (double jd = 2415020.5; jd < 2488070.5; jd += 9.75) {
    const double geometric = astro::SunGeometricLongitude(jd);
    double total = (astro::SunApparentLongitude(jd) - geometric) * 3600;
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
