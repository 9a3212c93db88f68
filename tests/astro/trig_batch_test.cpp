// The three trigonometry paths: each against the long double functions, and
// each lane and tail of the batches in its place.
#include "astro/trig_batch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

// Each path is within a few ulp of the exact value (the kernels' bound: 4e-16
// for results of magnitude below 1; glibc closer still), and the long double
// value rounded to a double adds half an ulp. The long double functions stand
// for the exact value.
constexpr double kTolerance = 5e-16;

// The exact sine and cosine, as long double: the argument is first reduced by
// pi/2 in three parts (31, 31 and 64 bits of pi/2's digits: n times the first
// two is exact in long double for |n| < 2^32), so that the C library's long
// double functions only ever see |r| <= pi/4, where every implementation is
// exact; on large arguments some are not (MinGW-w64's, on x87's 66-bit pi,
// are off by 1e-15 at 1e6). Within about 1e-19 for |x| < 2^32 radians;
// sin and cos of 1e15 are literals (mpmath, 25 digits); other arguments past
// 2^32 are handed to the library as they are.
struct SineCosine {
  long double sine, cosine;
};
SineCosine Exact(double x) {
  if (x == 1e15) return {0.8582727931702358355238864L, -0.5131937377869702522345361L};
  const long double angle = x;
  if (!(std::fabs(angle) < 4294967296.0L)) return {std::sin(angle), std::cos(angle)};
  constexpr long double kHalfPi = 1.570796326794896619231321691639751442L;
  constexpr long double kPart1 = 0x1.921fb544p0L;
  constexpr long double kPart2 = 0x1.0b4611a6p-34L;
  constexpr long double kPart3 = 0x9.8cc51701b839a25p-72L;
  const long double n = std::nearbyint(angle / kHalfPi);
  const long double r = ((angle - n * kPart1) - n * kPart2) - n * kPart3;
  const long double s = std::sin(r), c = std::cos(r);
  switch (static_cast<long long>(n) & 3) {
    case 0:
      return {s, c};
    case 1:
      return {c, -s};
    case 2:
      return {-s, -c};
    default:
      return {-c, s};
  }
}

// Whether the C library's double sine and cosine are exact for arguments of
// any size: glibc's are (within an ulp); MinGW-w64's lose digits past about
// 1e5 radians.
#if defined(__GLIBC__)
constexpr bool kLibraryExact = true;
#else
constexpr bool kLibraryExact = false;
#endif

// The kernels reduce arguments exactly up to 2^21 radians.
constexpr double kKernelLimit = 2097152.0;

std::string Digits(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", x);
  return text;
}

// What a path promises for one argument x, with `got` its sine or cosine: the
// kernels (Narrow, Wide) are within kTolerance of the exact value up to 2^21
// radians on every platform; the Scalar path, and any path beyond 2^21, give
// the C library's own double functions, bit for bit, and where that library
// is exact also stay within kTolerance.
::testing::AssertionResult AsPromised(astro::TrigPath path, double x, double got, bool cosine) {
  const char* name = cosine ? "cos" : "sin";
  if (path == astro::TrigPath::Scalar || !(std::fabs(x) <= kKernelLimit)) {
    const double library = cosine ? std::cos(x) : std::sin(x);
    if (!(got == library)) {
      return ::testing::AssertionFailure() << name << " of " << Digits(x) << " is " << Digits(got)
                                           << ", the C library's " << Digits(library);
    }
    if (!kLibraryExact) return ::testing::AssertionSuccess();
  }
  const SineCosine exact = Exact(x);
  const double want = static_cast<double>(cosine ? exact.cosine : exact.sine);
  if (std::fabs(got - want) <= kTolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << name << " of " << Digits(x) << " is " << Digits(got)
                                       << ", exact " << Digits(want);
}

struct PathCase {
  astro::TrigPath path;
};

std::ostream& operator<<(std::ostream& os, const PathCase& c) {
  return os << astro::TrigPathName(c.path);
}

class TrigPathTest : public ::testing::TestWithParam<PathCase> {
 protected:
  void SetUp() override {
    if (!astro::TrigPathAvailable(GetParam().path)) {
      GTEST_SKIP() << "the '" << astro::TrigPathName(GetParam().path)
                   << "' path is not available in this build or on this processor";
    }
  }
};

// Distinct arguments, so that a lane stored in another's place shows: the
// series' range (+-3000 degrees and the Earth's C tau up to 2e5 radians), a
// few far larger ones, zero and signed small ones.
std::vector<double> Arguments() {
  std::mt19937_64 random(4);
  std::uniform_real_distribution<double> series(-52.0, 52.0), earth(-2e5, 2e5);
  std::vector<double> x{0.0, -0.0, 1e-300, -1e-9, 3.141592653589793, 1e6, -7.5e8, 1e15};
  for (int k = 0; k < 120; ++k) x.push_back(series(random));
  for (int k = 0; k < 60; ++k) x.push_back(earth(random));
  return x;
}

TEST_P(TrigPathTest, AgreesWithLongDoubleOnEveryLaneAndTail) {
  const std::vector<double> all = Arguments();
  // Every count from 0 to 9 exercises each tail of the two- and four-lane
  // loops; the full list then runs whole batches.
  for (const std::size_t n : std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, all.size()}) {
    // The arguments start at an odd offset, so that no load is aligned.
    std::vector<double> x(n + 1), s(n + 2, 7.0), c(n + 2, 7.0);
    for (std::size_t i = 0; i < n; ++i) x[i + 1] = all[i];
    astro::SinesAndCosines(GetParam().path, x.data() + 1, s.data() + 1, c.data() + 1, n);
    for (std::size_t i = 0; i < n; ++i) {
      ASSERT_TRUE(AsPromised(GetParam().path, x[i + 1], s[i + 1], false))
          << "argument " << i << " of " << n;
      ASSERT_TRUE(AsPromised(GetParam().path, x[i + 1], c[i + 1], true))
          << "argument " << i << " of " << n;
    }
    // Nothing written before or after the n results.
    EXPECT_EQ(s[0], 7.0);
    EXPECT_EQ(c[0], 7.0);
    EXPECT_EQ(s[n + 1], 7.0) << n;
    EXPECT_EQ(c[n + 1], 7.0) << n;
  }
}

// The sine-only batch under the same bound, on the same lanes and tails.
TEST_P(TrigPathTest, SinesAgreeWithLongDoubleOnEveryLaneAndTail) {
  const std::vector<double> all = Arguments();
  for (const std::size_t n : std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, all.size()}) {
    std::vector<double> x(n + 1), s(n + 2, 7.0);
    for (std::size_t i = 0; i < n; ++i) x[i + 1] = all[i];
    astro::Sines(GetParam().path, x.data() + 1, s.data() + 1, n);
    for (std::size_t i = 0; i < n; ++i) {
      ASSERT_TRUE(AsPromised(GetParam().path, x[i + 1], s[i + 1], false))
          << "argument " << i << " of " << n;
    }
    EXPECT_EQ(s[0], 7.0);
    EXPECT_EQ(s[n + 1], 7.0) << n;
  }
}

// Each side of the kernels' exact reduction (2^21 radians) and the quadrant
// and half-turn boundaries, where a wrong parity or sign would show at once.
TEST_P(TrigPathTest, HoldsAtTheReductionBoundaries) {
  const double limit = kKernelLimit;
  std::vector<double> x{limit, -limit, std::nextafter(limit, 0.0), std::nextafter(limit, 1e300),
                        -std::nextafter(limit, 1e300)};
  for (int k = -8; k <= 8; ++k) {
    const double quarter = k * 1.5707963267948966;
    for (const double offset : {-1e-9, 0.0, 1e-9, 0.785, -0.785, 0.7854, -0.7854, 1.5707}) {
      x.push_back(quarter + offset);
    }
  }
  std::vector<double> s(x.size()), c(x.size()), sineOnly(x.size());
  astro::SinesAndCosines(GetParam().path, x.data(), s.data(), c.data(), x.size());
  astro::Sines(GetParam().path, x.data(), sineOnly.data(), x.size());
  for (std::size_t i = 0; i < x.size(); ++i) {
    EXPECT_TRUE(AsPromised(GetParam().path, x[i], s[i], false));
    EXPECT_TRUE(AsPromised(GetParam().path, x[i], c[i], true));
    EXPECT_TRUE(AsPromised(GetParam().path, x[i], sineOnly[i], false)) << "sine only";
  }
}

TEST_P(TrigPathTest, GivesNaNForNaNAndInfinities) {
  const double x[3] = {std::nan(""), INFINITY, -INFINITY};
  double s[3], c[3];
  double sineOnly[3];
  astro::SinesAndCosines(GetParam().path, x, s, c, 3);
  astro::Sines(GetParam().path, x, sineOnly, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::isnan(s[i])) << x[i];
    EXPECT_TRUE(std::isnan(c[i])) << x[i];
    EXPECT_TRUE(std::isnan(sineOnly[i])) << x[i];
  }
}

// A series of `segments` runs of terms, with phases, rates and weights drawn
// at random and the arguments scaled so that they reach `largest` radians.
struct SeriesFixture {
  std::vector<double> weight, weightRate, phase;
  std::vector<std::vector<double>> rate;
  std::vector<std::size_t> first{0};
  astro::SineSeries series;
  std::vector<double> values;

  // `exact`: phases 0 and values 1, so that every argument is a rate, held
  // exactly by a double whatever the arithmetic.
  SeriesFixture(const std::vector<std::size_t>& lengths, std::size_t variables, double largest,
                bool withWeightRate, bool exact) {
    std::mt19937_64 random(lengths.size() * 31 + variables);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    rate.resize(variables);
    for (const std::size_t length : lengths) {
      for (std::size_t i = 0; i < length; ++i) {
        weight.push_back(unit(random));
        weightRate.push_back(unit(random));
        phase.push_back(exact ? 0.0 : 3.0 * unit(random));
        for (auto& r : rate) r.push_back(largest / static_cast<double>(variables) * unit(random));
      }
      first.push_back(weight.size());
    }
    for (std::size_t k = 0; k < variables; ++k) values.push_back(exact ? 1.0 : 0.5 + 0.1 * k);
    series.weight = weight.data();
    series.weightRate = withWeightRate ? weightRate.data() : nullptr;
    series.weightVariable = 0.75;
    series.phase = phase.data();
    series.variables = variables;
    for (std::size_t k = 0; k < variables; ++k) series.rate[k] = rate[k].data();
    series.first = first.data();
    series.segments = lengths.size();
  }

  // The sums in long double, one term at a time.
  std::vector<long double> Expected() const {
    std::vector<long double> sums;
    for (std::size_t s = 0; s + 1 < first.size(); ++s) {
      long double sum = 0;
      for (std::size_t i = first[s]; i < first[s + 1]; ++i) {
        long double argument = phase[i];
        for (std::size_t k = 0; k < rate.size(); ++k) {
          // The argument as the kernels form it: each product and sum rounded
          // to a double at most once, so compare with what a double holds.
          argument += static_cast<long double>(rate[k][i]) * values[k];
        }
        long double w = weight[i];
        if (series.weightRate != nullptr) w += static_cast<long double>(weightRate[i]) * 0.75L;
        // An argument that is a double (the exact cases) through Exact(), or
        // past 2^21 radians through the C library's double sine, as promised.
        const auto asDouble = static_cast<double>(argument);
        sum += w * (asDouble != argument                     ? std::sin(argument)
                    : std::fabs(asDouble) <= kKernelLimit || kLibraryExact
                        ? Exact(asDouble).sine
                        : std::sin(asDouble));
      }
      sums.push_back(sum);
    }
    return sums;
  }
};

// Segments in whole blocks of four (the vector path) and not (the loops), one,
// three and five variables, weights with and without their rate, and
// arguments past 2^21 radians (the C library's functions): each sum within
// the arguments' own rounding (a few ulp of arguments up to `largest`, times
// the weights) of the long double sum.
TEST_P(TrigPathTest, SineSumsAgreeWithLongDoubleSums) {
  struct Case {
    std::vector<std::size_t> lengths;
    std::size_t variables;
    double largest;
    bool withWeightRate;
    bool exact = false;
  };
  const std::vector<Case> cases{
      {{64, 36, 20, 8, 4, 8}, 1, 2000.0, false},  // the Earth's shape
      {{64, 32}, 5, 60.0, true},                    // the nutation's shape
      {{63, 33, 3, 1}, 1, 2000.0, true},            // segments not in blocks
      // Segments that start at even offsets that are not multiples of four:
      // four-lane blocks would run past each segment's end into the next.
      {{6, 10}, 1, 2000.0, false},
      {{62, 34, 2, 2}, 5, 60.0, true},
      {{2, 2, 4}, 1, 100.0, false, true},
      {{8, 12}, 3, 100.0, false},                   // neither shape
      {{16, 4}, 1, 1e7, false, true},               // beyond 2^21 radians
      {{8, 4}, 1, 1e15, false, true},               // far beyond
      {{4, 8}, 1, 1e18, false, true},               // past 2^53: no integer reduction
      {{0, 4, 0}, 5, 10.0, true},                   // empty segments
  };
  for (const Case& c : cases) {
    SeriesFixture fixture(c.lengths, c.variables, c.largest, c.withWeightRate, c.exact);
    const std::vector<long double> expected = fixture.Expected();
    // Each term: the argument's rounding (about 2 ulp of the largest argument)
    // plus the sine's 4e-16, times a weight below 2.
    const double perTerm = 2.0 * ((c.exact ? 0.0 : 4.0 * c.largest * 1.12e-16) + 4e-16);
    // As built (checked at the call), then prepared (bounded once).
    for (const bool prepared : {false, true}) {
      if (prepared) astro::Prepare(fixture.series);
      std::vector<double> sums(c.lengths.size(), 7.0);
      astro::SineSums(GetParam().path, fixture.series, fixture.values.data(), sums.data());
      for (std::size_t s = 0; s < sums.size(); ++s) {
        const double tolerance = perTerm * static_cast<double>(c.lengths[s]) + 1e-300;
        EXPECT_NEAR(sums[s], static_cast<double>(expected[s]), tolerance)
            << "segment " << s << " of " << c.lengths.size() << ", " << c.variables
            << " variables, arguments to " << c.largest << (prepared ? ", prepared" : "");
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, TrigPathTest,
                         ::testing::Values(PathCase{astro::TrigPath::Scalar},
                                           PathCase{astro::TrigPath::Narrow},
                                           PathCase{astro::TrigPath::Wide}),
                         [](const auto& info) {
                           return std::string(info.param.path == astro::TrigPath::Scalar ? "Scalar"
                                              : info.param.path == astro::TrigPath::Narrow
                                                  ? "Narrow"
                                                  : "Wide");
                         });

// The scalar and two-lane paths are there in every build, and the default is
// an available path.
TEST(TrigPath, ScalarAndNarrowAreAlwaysThereAndTheDefaultIsAvailable) {
  EXPECT_TRUE(astro::TrigPathAvailable(astro::TrigPath::Scalar));
  EXPECT_TRUE(astro::TrigPathAvailable(astro::TrigPath::Narrow));
  EXPECT_TRUE(astro::TrigPathAvailable(astro::DefaultTrigPath()));
}

}  // namespace
