// Angle utilities and the ecliptic-to-equatorial transformation.
#include "astro/coordinates.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "test_support.hpp"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793;  // the double nearest to pi

struct ReductionCase {
  double angle;
  double expected;  // bit-exact
};

class Reduction : public ::testing::TestWithParam<ReductionCase> {};

TEST_P(Reduction, MapsIntoZeroToThreeHundredSixty) {
  const auto [angle, expected] = GetParam();
  const double result = astro::MapTo360(angle);
  EXPECT_EQ(result, expected) << "angle " << angle;
}

INSTANTIATE_TEST_SUITE_P(
    Angles, Reduction,
    ::testing::Values(
        ReductionCase{-30.0, 330.0}, ReductionCase{-0.5, 359.5}, ReductionCase{0.0, 0.0},
        ReductionCase{360.0, 360.0}, ReductionCase{720.0, 360.0}, ReductionCase{725.0, 5.0},
        ReductionCase{-360.0, 0.0}, ReductionCase{-720.0, 0.0}, ReductionCase{1080.5, 0.5},
        ReductionCase{180.25, 180.25}, ReductionCase{360.5, 0.5}, ReductionCase{-359.5, 0.5},
        // A negative angle too small to survive the last addition of 360.
        ReductionCase{-1e-20, 360.0},
        // Angles that a step-by-step reduction would take minutes or forever
        // to reduce: exact remainders of the double value.
        ReductionCase{1e13, 280.0}, ReductionCase{1e13 + 0.5, 280.5}, ReductionCase{1e17, 280.0},
        ReductionCase{-1e17, 80.0}, ReductionCase{7.2e15, 360.0}, ReductionCase{0x1p56, 256.0},
        ReductionCase{0x1p56 + 16.0, 272.0}, ReductionCase{1e300, 360.0},
        ReductionCase{-1e300, 0.0}));

TEST(MapTo360, GivesNaNForNaNAndInfinities) {
  for (const double angle : {std::numeric_limits<double>::quiet_NaN(), kInf, -kInf}) {
    EXPECT_TRUE(std::isnan(astro::MapTo360(angle))) << angle;
  }
}

// The same doubles as adding 360 while negative and then subtracting 360
// while above 360, step by step.
TEST(MapTo360, AgreesWithStepwiseReduction) {
  const auto stepwise = [](double x) {
    while (x < 0) x += 360;
    while (x > 360) x -= 360;
    return x;
  };
  std::mt19937_64 random(360);
  for (int i = 0; i < 5000; ++i) {
    // Multiples of 360 with and without a small remainder, and arbitrary doubles.
    const double whole = static_cast<double>(static_cast<std::int64_t>(random() % 4001) - 2000);
    const double fraction = static_cast<double>(random() % 1000001) / 1000000.0;
    for (const double angle : {whole * 360.0, whole * 360.0 + fraction, whole * 360.0 - fraction,
                               whole * 360.0 + fraction * 1e-12, whole * 17.3 + fraction}) {
      ASSERT_EQ(astro::MapTo360(angle), stepwise(angle)) << angle;
    }
  }
}

struct ConversionCase {
  const char* what;
  double (*function)(double);
  double argument;
  double expected;  // bit-exact (within 1 ulp where long double is not x87)
};

std::ostream& operator<<(std::ostream& os, const ConversionCase& c) { return os << c.what; }

class AngleUnit : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(AngleUnit, ConvertsWithTheExtendedConstant) {
  const ConversionCase& c = GetParam();
  EXPECT_TRUE(astro_test::IsExtendedResult(c.function(c.argument), c.expected)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Angles, AngleUnit,
    ::testing::Values(ConversionCase{"180 degrees", astro::DegToRad, 180.0, kPi},
                      ConversionCase{"90 degrees", astro::DegToRad, 90.0, kPi / 2},
                      ConversionCase{"-45 degrees", astro::DegToRad, -45.0, -kPi / 4},
                      ConversionCase{"pi radians in degrees", astro::RadToDeg, kPi, 180.0},
                      ConversionCase{"pi/2 radians in degrees", astro::RadToDeg, kPi / 2, 90.0},
                      ConversionCase{"pi radians in hours", astro::RadToHours, kPi, 12.0},
                      ConversionCase{"2 pi radians in hours", astro::RadToHours, 2 * kPi, 24.0},
                      ConversionCase{"-pi/2 radians in hours", astro::RadToHours, -kPi / 2, -6.0}),
    [](const auto& info) { return std::to_string(info.index); });

struct DmsCase {
  double degrees, minutes, seconds;
  double expected;
  double tolerance;  // 0: bit-exact (within 1 ulp where long double is not x87)
};

class Sexagesimal : public ::testing::TestWithParam<DmsCase> {};

TEST_P(Sexagesimal, AddsTheSignedParts) {
  const auto [d, m, s, expected, tolerance] = GetParam();
  const double result = astro::DmsToDeg(d, m, s);
  if (tolerance == 0.0) {
    EXPECT_TRUE(astro_test::IsExtendedResult(result, expected));
  } else {
    EXPECT_NEAR(result, expected, tolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Angles, Sexagesimal,
    ::testing::Values(DmsCase{23, 26, 21.448, 23.439291111111111, 1e-14},
                      // No sign restriction: negative parts are simply added in.
                      DmsCase{0, 0, -4.5, -0.00125, 0.0}, DmsCase{-1, -30, 0, -1.5, 0.0},
                      DmsCase{-1, 30, 0, -0.5, 0.0}, DmsCase{0, 0, 3600, 1.0, 0.0},
                      DmsCase{0, 0, 20.4898, 0.0056916111111111111, 1e-18}));

struct EquatorialCase {
  double longitude, latitude, obliquity;
  double rightAscension, declination;  // hours, degrees
  double tolerance;                    // hours and degrees
};

class Equatorial : public ::testing::TestWithParam<EquatorialCase> {};

TEST_P(Equatorial, TransformsEclipticCoordinates) {
  const EquatorialCase& c = GetParam();
  const astro::EquatorialCoords result =
      astro::EclipticToEquatorial(c.longitude, c.latitude, c.obliquity);
  EXPECT_NEAR(result.RightAscension, c.rightAscension, c.tolerance) << "longitude " << c.longitude;
  EXPECT_NEAR(result.Declination, c.declination, c.tolerance) << "longitude " << c.longitude;
}

INSTANTIATE_TEST_SUITE_P(
    Angles, Equatorial,
    ::testing::Values(
        // Pollux (Meeus, Astronomical Algorithms, example 13.a).
        EquatorialCase{113.215630, 6.684170, 23.4392911, 7.7552628, 28.026183, 5e-7},
        EquatorialCase{0, 0, 23.44, 0, 0, 1e-12}, EquatorialCase{90, 0, 23.44, 6, 23.44, 1e-12},
        EquatorialCase{180, 0, 23.44, 12, 0, 1e-12},
        EquatorialCase{270, 0, 23.44, 18, -23.44, 1e-12},
        // The slightly negative arctangent is lifted by 24 hours.
        EquatorialCase{359.999, 0, 23.44, 23.99994, -0.000398, 5e-6},
        // The ecliptic poles and past them.
        EquatorialCase{0, 90, 23.44, 18, 66.56, 1e-9},
        EquatorialCase{0, -90, 23.44, 6, -66.56, 1e-9}));

// At the celestial pole the sine of the declination can round past 1; the
// declination is then 90 degrees, not NaN.
TEST(EclipticToEquatorial, ReachesTheCelestialPole) {
  for (const double obliquity : {23.44, 23.4392911, 22.5, 24.0}) {
    const astro::EquatorialCoords c =
        astro::EclipticToEquatorial(90.0, 90.0 - obliquity, obliquity);
    EXPECT_NEAR(c.Declination, 90.0, 1e-6) << obliquity;
    const astro::EquatorialCoords south =
        astro::EclipticToEquatorial(270.0, obliquity - 90.0, obliquity);
    EXPECT_NEAR(south.Declination, -90.0, 1e-6) << obliquity;
  }
}

TEST(EclipticToEquatorial, KeepsRightAscensionWithinTheDay) {
  for (double longitude = -720.0; longitude <= 720.0; longitude += 0.375) {
    for (const double latitude : {-89.0, -10.0, 0.0, 10.0, 89.0}) {
      const astro::EquatorialCoords c = astro::EclipticToEquatorial(longitude, latitude, 23.44);
      ASSERT_GE(c.RightAscension, 0.0) << longitude << ' ' << latitude;
      ASSERT_LT(c.RightAscension, 24.0) << longitude << ' ' << latitude;
      ASSERT_LE(std::fabs(c.Declination), 90.0) << longitude << ' ' << latitude;
    }
  }
}

}  // namespace
