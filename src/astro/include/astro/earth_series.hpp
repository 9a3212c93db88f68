#pragma once
// The Earth's series split for evaluation (internal to the core; the equation
// of time and the tests use it): per series, a constant part and a periodic
// part. Series index s: L0..L5 are 0..5, B0..B4 are 6..10, R0..R4 are 11..15.
#include <array>
#include <cstddef>

#include "astro/precision.hpp"
#include "astro/trig_batch.hpp"

namespace astro::detail {

inline constexpr std::size_t kEarthSeriesCount = 16;

// Per series, the sum of A cos(B + C tau) over its terms with C != 0, in the
// series' unit of 1e-8 rad or 1e-8 AU.
using EarthPeriodicSums = std::array<double, kEarthSeriesCount>;

// Per series, the sum of A cos B over its terms with C = 0 (1e-8 rad or AU),
// in extended precision: L0 and L1 hold 1.75347046 rad and 6283.31966747 rad
// per millennium there.
const std::array<extended, kEarthSeriesCount>& EarthSeriesConstants();

// The periodic sums at tau (Julian millennia from J2000.0, double), the sines
// taken through `path`. Loads the series on first use.
void EarthPeriodicSumsAt(double tau, TrigPath path, EarthPeriodicSums& sums);

}  // namespace astro::detail
