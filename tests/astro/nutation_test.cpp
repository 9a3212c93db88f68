// IAU 1980 nutation and the obliquity of the ecliptic: the compiled table,
// the fundamental arguments and the sums.
#include "astro/nutation.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "astro/coordinates.hpp"
#include "test_support.hpp"

namespace {

using astro::NutationTableType;
using astro::NutationTerm;
using astro_test::LoadedTables;

// All 63 rows, every multiplier, coefficient and rate, equal the published
// table (nutation_iau1980.txt, nine numbers a line), read here with the
// standard library's own locale-free conversion.
TEST(NutationTable, EqualsThePublishedDataNumberByNumber) {
  const std::vector<std::string> lines = astro_test::PublishedDataLines("nutation_iau1980.txt");
  ASSERT_EQ(lines.size(), 63u);
  const NutationTableType& table = astro::NutationTable();
  std::size_t nonZeroRates = 0;
  for (std::size_t r = 0; r < lines.size(); ++r) {
    std::vector<double> n;
    std::istringstream in(lines[r]);
    for (std::string token; in >> token;) {
      double value = 0;
      const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
      ASSERT_TRUE(error == std::errc() && end == token.data() + token.size()) << token;
      n.push_back(value);
    }
    ASSERT_EQ(n.size(), 9u) << "line " << r + 1;
    const NutationTerm& row = table[r];
    const std::vector<double> actual{
        static_cast<double>(row.D),        static_cast<double>(row.M),
        static_cast<double>(row.Mprime),   static_cast<double>(row.F),
        static_cast<double>(row.Omega),    static_cast<double>(row.SinCoeff),
        row.SinRate,                       static_cast<double>(row.CosCoeff),
        row.CosRate};
    for (std::size_t column = 0; column < n.size(); ++column) {
      EXPECT_EQ(actual[column], n[column]) << "row " << r + 1 << " column " << column + 1;
    }
    nonZeroRates += (n[6] != 0) + (n[8] != 0);
  }
  EXPECT_EQ(nonZeroRates, 22u);
}

struct ArgumentCase {
  double jd;
  astro::FundamentalArguments expected;  // degrees
  double tolerance;
};

class NutationArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(NutationArguments, AreTheReducedPolynomials) {
  const auto& [jd, expected, tolerance] = GetParam();
  const astro::FundamentalArguments a = astro::NutationArguments(jd);
  EXPECT_NEAR(a.D, expected.D, tolerance) << "JD " << jd;
  EXPECT_NEAR(a.M, expected.M, tolerance) << "JD " << jd;
  EXPECT_NEAR(a.Mprime, expected.Mprime, tolerance) << "JD " << jd;
  EXPECT_NEAR(a.F, expected.F, tolerance) << "JD " << jd;
  EXPECT_NEAR(a.Omega, expected.Omega, tolerance) << "JD " << jd;
}

INSTANTIATE_TEST_SUITE_P(
    Nutation, NutationArguments,
    ::testing::Values(
        ArgumentCase{2451545.0, {297.85036, 357.52772, 134.96298, 93.27191, 125.04452}, 1e-12},
        // Meeus example 22.a.
        ArgumentCase{2446895.5, {136.9623, 94.9792, 229.2784, 143.4079, 11.2531}, 5e-5}));

TEST(NutationArgumentRange, StaysWithinTheCircleBeforeJ2000Too) {
  for (double jd = -1000000.0; jd <= 6000000.0; jd += 12345.25) {
    const astro::FundamentalArguments a = astro::NutationArguments(jd);
    for (const double angle : {a.D, a.M, a.Mprime, a.F, a.Omega}) {
      ASSERT_GE(angle, 0.0) << "JD " << jd;
      ASSERT_LE(angle, 360.0) << "JD " << jd;
    }
  }
}

// Far from J2000.0 the quadratic and cubic terms count: at T = +-20 the cubic
// term of M' alone is 0.142 degrees. Each argument against Meeus's cubics
// (Astronomical Algorithms, 2nd ed., chapter 22) written out here and taken
// in long double, the difference measured around the circle.
TEST(NutationArgumentRange, FollowMeeussCubicsFarFromJ2000) {
  struct Cubic {
    const char* name;
    long double c0, c1, c2, c3;  // c0 + c1 T + c2 T^2 + c3 T^3, degrees
  };
  const Cubic kCubics[] = {
      {"D", 297.85036L, 445267.111480L, -0.0019142L, 1.0L / 189474.0L},
      {"M", 357.52772L, 35999.050340L, -0.0001603L, -1.0L / 300000.0L},
      {"M'", 134.96298L, 477198.867398L, 0.0086972L, 1.0L / 56250.0L},
      {"F", 93.27191L, 483202.017538L, -0.0036825L, 1.0L / 327270.0L},
      {"Omega", 125.04452L, -1934.136261L, 0.0020708L, 1.0L / 450000.0L},
  };
  for (const double t : {-20.0, -12.5, -3.0, 3.0, 12.5, 20.0}) {
    const double jd = 2451545.0 + t * 36525.0;  // exact
    const astro::FundamentalArguments a = astro::NutationArguments(jd);
    const double actual[] = {a.D, a.M, a.Mprime, a.F, a.Omega};
    for (std::size_t k = 0; k < 5; ++k) {
      const Cubic& c = kCubics[k];
      const long double T = t;
      const long double expected = c.c0 + c.c1 * T + c.c2 * T * T + c.c3 * T * T * T;
      long double off = std::fmod(actual[k] - expected, 360.0L);
      if (off > 180.0L) off -= 360.0L;
      if (off < -180.0L) off += 360.0L;
      // The double polynomial of a value near 1e7 degrees rounds within 1e-8.
      EXPECT_NEAR(static_cast<double>(off), 0.0, 1e-6) << c.name << " at T = " << t;
    }
  }
}

struct ObliquityCase {
  double jd;
  double nutationLongitude, nutationObliquity, nutationTolerance;  // arcseconds
  double meanObliquity, trueObliquity, obliquityTolerance;         // degrees
};

class Nutation : public LoadedTables, public ::testing::WithParamInterface<ObliquityCase> {};

TEST_P(Nutation, SumsTheSeriesAndTheObliquity) {
  const ObliquityCase& c = GetParam();
  EXPECT_NEAR(astro::NutationLongitude(c.jd), c.nutationLongitude, c.nutationTolerance);
  EXPECT_NEAR(astro::NutationObliquity(c.jd), c.nutationObliquity, c.nutationTolerance);
  EXPECT_NEAR(astro::MeanObliquity(c.jd), c.meanObliquity, c.obliquityTolerance);
  EXPECT_NEAR(astro::TrueObliquity(c.jd), c.trueObliquity, c.obliquityTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Nutation, Nutation,
    ::testing::Values(
        // A negative delta epsilon lowers the true obliquity.
        ObliquityCase{2451545.0, -13.9232, -5.7739, 5e-5, 23.4392911, 23.4376872, 5e-8},
        // Meeus example 22.a: 23 26' 27.407" and 23 26' 36.849".
        ObliquityCase{2446895.5, -3.788, 9.443, 5e-4, 23.4409463, 23.4435692, 5e-8}));

// Far from J2000.0 every power of U counts: at JD 5373483.5 (U = 0.79998)
// the tenth alone adds 2.45" U^10 = 0.263". Expected: Meeus eq. 22.3 worked out
// with exact fractions, 22.65374111763359 degrees.
TEST(MeanObliquity, SumsAllTenPowersFarFromJ2000) {
  EXPECT_NEAR(astro::MeanObliquity(5373483.5), 22.65374111763359, 1e-12);
}

TEST_F(LoadedTables, MeanObliquityAtJ2000IsTheConstantTerm) {
  EXPECT_EQ(astro::MeanObliquity(2451545.0), astro::DmsToDeg(23, 26, 21.448));
  EXPECT_NEAR(astro::MeanObliquity(2446895.5), astro::DmsToDeg(23, 26, 27.407), 0.0005 / 3600);
  EXPECT_NEAR(astro::TrueObliquity(2446895.5), astro::DmsToDeg(23, 26, 36.849), 0.0005 / 3600);
}

}  // namespace
