// The equation of time: published values, the reduction of E, and continuity
// across the March equinox over fourteen thousand years.
#include "astro/equation_of_time.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <cstdint>
#include <limits>
#include <vector>

#include "astro/calendar.hpp"
#include "astro/coordinates.hpp"
#include "astro/nutation.hpp"
#include "reference_equation_of_time.hpp"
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
        astro::EclipticToEquatorial(
            static_cast<double>(astro_reference::SunApparentLongitude(c.jd)),
            static_cast<double>(astro_reference::SunApparentLatitude(c.jd)),
            astro::TrueObliquity(c.jd))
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
// constant time). NaN and the infinities give NaN. Every finite JD up to 1e17
// days from the epoch gives a finite number; so far out the nutation rates and
// the polynomials dwarf the series, so the number only has to be one.
TEST_F(LoadedTables, EquationOfTimeReturnsForAnyDouble) {
  for (const double jd :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    EXPECT_TRUE(std::isnan(astro::EquationOfTime(jd))) << "JD " << jd;
  }
  for (const double jd : {1e17, -1e17, 1e12, -1e12, 5373483.5, -2e6}) {
    EXPECT_TRUE(std::isfinite(astro::EquationOfTime(jd))) << "JD " << jd;
  }
}

// Four threads ask for the first values at once; 0 when every one is right.
int FirstCallsFromFourThreads() {
  std::array<double, 4> values{};
  std::vector<std::thread> threads;
  for (std::size_t k = 0; k < values.size(); ++k) {
    threads.emplace_back([&values, k] { values[k] = astro::EquationOfTime(2451545.0); });
  }
  for (std::thread& thread : threads) thread.join();
  for (const double value : values) {
    if (!(std::abs(value + 3.281229) < 5e-7)) return 1;
  }
  return 0;
}

// The first calls of a fresh process, with no load step before them: the
// tables are parsed on first use, once, whichever thread comes first.
TEST(EquationOfTimeDeathTest, NeedsNoLoadStepAndServesThreadsFromTheFirstCall) {
  // A new process, so nothing is parsed yet: "threadsafe" starts this program
  // again, which an emulator (qemu, KV_TEST_EMULATOR) cannot do by itself;
  // there "fast" forks, and each CTest test already runs in a process of its own.
  GTEST_FLAG_SET(death_test_style, KV_TEST_EMULATOR[0] != '\0' ? "fast" : "threadsafe");
  EXPECT_EXIT(std::exit(FirstCallsFromFourThreads()), ::testing::ExitedWithCode(0), "");
}

// The long double reading of the same formulas, step by step, and the core:
// within 1e-10 minutes on every day from 1900 to 2100 (at a time of day that
// moves by 7 hours from one day to the next), and the texts a user reads equal:
// "%.3f" of the minutes, the box's seconds (|E| x 60 rounded once to whole
// thousandths of a second) and the table's seconds (the fraction of a minute
// x 60, its thousandths truncated).
std::string Texts(double minutes) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", minutes);
  const long double magnitude = std::fabs(static_cast<long double>(minutes));
  const long long boxThousandths = std::llround(magnitude * 60000.0L);
  const long double fraction = (magnitude - std::trunc(magnitude)) * 60.0L;
  const auto tableSeconds = static_cast<long long>(fraction);
  const auto tableThousandths = static_cast<long long>((fraction - tableSeconds) * 1000.0L);
  return std::string(text) + " " + std::to_string(boxThousandths) + " " +
         std::to_string(tableSeconds) + "." + std::to_string(tableThousandths);
}

// Every trigonometry path that this build and processor have; a missing one
// is reported, not silently left out.
std::vector<astro::TrigPath> AvailablePaths() {
  std::vector<astro::TrigPath> paths;
  for (const astro::TrigPath path :
       {astro::TrigPath::Scalar, astro::TrigPath::Narrow, astro::TrigPath::Wide}) {
    if (astro::TrigPathAvailable(path)) {
      paths.push_back(path);
    } else {
      std::printf("note: trigonometry path '%s' is not available here; not tried\n",
                  astro::TrigPathName(path));
    }
  }
  return paths;
}

TEST_F(LoadedTables, EquationOfTimeMatchesTheReferenceOnEveryDayFrom1900To2100) {
  const std::vector<astro::TrigPath> paths = AvailablePaths();
  const double first = astro_test::GregorianMJD(1900, 1, 1) + 2400000.5;
  const double last = astro_test::GregorianMJD(2100, 12, 31) + 2400000.5;
  double worst = 0;
  int day = 0;
  for (double midnight = first; midnight <= last; midnight += 1, ++day) {
    const double jd = midnight + (day * 7 % 24) / 24.0;
    const auto reference = static_cast<double>(astro_reference::EquationOfTime(jd));
    const std::string referenceTexts = Texts(reference);
    const double core = astro::EquationOfTime(jd);
    worst = std::max(worst, std::abs(core - reference));
    ASSERT_NEAR(core, reference, 1e-10) << "JD " << jd;
    ASSERT_EQ(Texts(core), referenceTexts) << "JD " << jd;
    for (const astro::TrigPath path : paths) {
      const double through = astro::EquationOfTimeThrough(jd, path);
      worst = std::max(worst, std::abs(through - reference));
      ASSERT_NEAR(through, reference, 1e-10) << "JD " << jd << ", " << astro::TrigPathName(path);
      ASSERT_EQ(Texts(through), referenceTexts) << "JD " << jd << ", " << astro::TrigPathName(path);
    }
  }
  EXPECT_EQ(day, 73414);
  char largest[32];
  std::snprintf(largest, sizeof largest, "%.3g", worst);
  RecordProperty("largest_difference_minutes", largest);
}

// 100,000 JDs spread at random over the years -4000 to 9999: within 1e-8
// minutes, through every path.
TEST_F(LoadedTables, EquationOfTimeMatchesTheReferenceFromYearMinus4000To9999) {
  const std::vector<astro::TrigPath> paths = AvailablePaths();
  const double first = astro::DateTimeToJD(-4000, 1, 1, 0, 0, 0, 0.0);
  const double last = astro::DateTimeToJD(10000, 1, 1, 0, 0, 0, 0.0);
  std::mt19937_64 random(20261216);
  std::uniform_real_distribution<double> spread(first, last);
  for (int k = 0; k < 100000; ++k) {
    const double jd = spread(random);
    const auto reference = static_cast<double>(astro_reference::EquationOfTime(jd));
    ASSERT_NEAR(astro::EquationOfTime(jd), reference, 1e-8) << "JD " << jd;
    for (const astro::TrigPath path : paths) {
      ASSERT_NEAR(astro::EquationOfTimeThrough(jd, path), reference, 1e-8)
          << "JD " << jd << ", " << astro::TrigPathName(path);
    }
  }
}

}  // namespace
