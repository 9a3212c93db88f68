// The three trigonometry paths: each against the long double functions, and
// each lane and tail of the batches in its place.
#include "astro/trig_batch.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace {

// Each path is within a few ulp of the exact value (SLEEF's bound: 3.5 ulp
// for its u35 functions; glibc closer still); for results of magnitude below 1 that is below 4e-16. The
// long double functions stand for the exact value.
constexpr double kTolerance = 5e-16;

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
      const long double angle = x[i + 1];
      ASSERT_NEAR(s[i + 1], static_cast<double>(std::sin(angle)), kTolerance)
          << "sin of " << x[i + 1] << ", argument " << i << " of " << n;
      ASSERT_NEAR(c[i + 1], static_cast<double>(std::cos(angle)), kTolerance)
          << "cos of " << x[i + 1] << ", argument " << i << " of " << n;
    }
    // Nothing written before or after the n results.
    EXPECT_EQ(s[0], 7.0);
    EXPECT_EQ(c[0], 7.0);
    EXPECT_EQ(s[n + 1], 7.0) << n;
    EXPECT_EQ(c[n + 1], 7.0) << n;
  }
}

TEST_P(TrigPathTest, GivesNaNForNaNAndInfinities) {
  const double x[3] = {std::nan(""), INFINITY, -INFINITY};
  double s[3], c[3];
  astro::SinesAndCosines(GetParam().path, x, s, c, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(std::isnan(s[i])) << x[i];
    EXPECT_TRUE(std::isnan(c[i])) << x[i];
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

// The scalar path is there in every build, and the default is an available path.
TEST(TrigPath, ScalarIsAlwaysThereAndTheDefaultIsAvailable) {
  EXPECT_TRUE(astro::TrigPathAvailable(astro::TrigPath::Scalar));
  EXPECT_TRUE(astro::TrigPathAvailable(astro::DefaultTrigPath()));
}

}  // namespace
