#include "astro/earth.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "astro/constants.hpp"
#include "astro/coordinates.hpp"
#include "astro/earth_series.hpp"
#include "astro/earth_series_table.hpp"
#include "astro/epoch.hpp"
#include "astro/precision.hpp"
#include "astro/trig_batch.hpp"

namespace astro {

namespace {

using detail::kEarthSeriesCount;

struct NamedSeries {
  std::string_view name;
  std::span<const SeriesTerm> terms;
};

// In evaluation order: L0..L5, B0..B4, R0..R4 (earth_series.hpp).
constexpr std::array<NamedSeries, kEarthSeriesCount> kSeries{{
    {"L0", detail::kL0}, {"L1", detail::kL1}, {"L2", detail::kL2}, {"L3", detail::kL3},
    {"L4", detail::kL4}, {"L5", detail::kL5}, {"B0", detail::kB0}, {"B1", detail::kB1},
    {"B2", detail::kB2}, {"B3", detail::kB3}, {"B4", detail::kB4}, {"R0", detail::kR0},
    {"R1", detail::kR1}, {"R2", detail::kR2}, {"R3", detail::kR3}, {"R4", detail::kR4},
}};

constexpr std::size_t kLongitude = 0;  // L0..L5
constexpr std::size_t kLatitude = 6;   // B0..B4
constexpr std::size_t kRadius = 11;    // R0..R4

constexpr extended kSeriesUnit = 1.0e-8L;

// The sixteen series rearranged for evaluation. A term with C = 0 is a
// constant, A cos B, summed into its series' constant in extended precision.
// Every other term, A cos(B + C tau), is taken as A sin(B' + C tau) with
// B' = B + pi/2 formed in extended precision and rounded once: all 193
// periodic terms are then one batch of sines of arguments formed by one
// multiply-add each, and each series' sum a dot product over its own run of
// terms (padded with zero terms to whole vectors), with no gathering of
// shared frequencies.
struct Evaluation {
  std::array<extended, kEarthSeriesCount> constants{};
  // Per periodic term, series by series.
  std::vector<double> amplitude;  // A, 1e-8 rad or 1e-8 AU
  std::vector<double> phase;      // B + pi/2, rad
  std::vector<double> frequency;  // C, rad per Julian millennium
  std::array<std::size_t, kEarthSeriesCount + 1> first{};  // series s: terms first[s]..first[s+1]
};

const Evaluation& Prepared() {
  static const Evaluation evaluation = [] {
    Evaluation e;
    for (std::size_t s = 0; s < kSeries.size(); ++s) {
      e.first[s] = e.amplitude.size();
      for (const SeriesTerm& t : kSeries[s].terms) {
        if (t.C == 0.0) {
          e.constants[s] += t.A * std::cos(extended{t.B});
          continue;
        }
        e.amplitude.push_back(t.A);
        e.phase.push_back(static_cast<double>(extended{t.B} + kHalfPi));
        e.frequency.push_back(t.C);
      }
      // Zero terms up to a multiple of four: each series' sum then runs in
      // whole vectors.
      while (e.amplitude.size() % 4 != 0) {
        e.amplitude.push_back(0.0);
        e.phase.push_back(0.0);
        e.frequency.push_back(0.0);
      }
    }
    e.first[kSeries.size()] = e.amplitude.size();
    return e;
  }();
  return evaluation;
}

// X0 + X1 tau + X2 tau^2 + ... (Meeus eq. 32.2) for the series X0, X1, ... of
// one coordinate, times 1e-8: radians or AU. The constants and the powers of
// tau are taken in extended precision from the extended tau: L1 grows by 6283
// radians per millennium, and a tau rounded to a double would move it by
// 4e-14 radian. The periodic sums, below 3.4e6, are doubles.
extended SeriesPolynomial(std::size_t first, std::size_t count, double jd,
                          const detail::EarthPeriodicSums& sums) {
  const Evaluation& e = Prepared();
  const extended tauExtended = JulianMillenniaExtended(jd);
  extended total = 0.0L;
  extended power = 1.0L;
  for (std::size_t k = 0; k < count; ++k) {
    total += (e.constants[first + k] + extended{sums[first + k]}) * power;
    power *= tauExtended;
  }
  return total * kSeriesUnit;
}

detail::EarthPeriodicSums SumsAt(double jd) {
  detail::EarthPeriodicSums sums;
  detail::EarthPeriodicSumsAt(JulianMillennia(jd), DefaultTrigPath(), sums);
  return sums;
}

double LongitudeDegrees(double jd, const detail::EarthPeriodicSums& sums) {
  return MapTo360(static_cast<double>(SeriesPolynomial(kLongitude, 6, jd, sums) * kRadToDeg));
}

double LatitudeDegrees(double jd, const detail::EarthPeriodicSums& sums) {
  return static_cast<double>(SeriesPolynomial(kLatitude, 5, jd, sums) * kRadToDeg);
}

double RadiusAu(double jd, const detail::EarthPeriodicSums& sums) {
  return static_cast<double>(SeriesPolynomial(kRadius, 5, jd, sums));
}

}  // namespace

std::span<const SeriesTerm> EarthSeries(std::string_view name) {
  for (const NamedSeries& series : kSeries) {
    if (series.name == name) return series.terms;
  }
  return {};
}

// Meeus, Astronomical Algorithms, 2nd ed., chapter 32.
double EarthLongitude(double jd) { return LongitudeDegrees(jd, SumsAt(jd)); }

double EarthLatitude(double jd) { return LatitudeDegrees(jd, SumsAt(jd)); }

double EarthRadius(double jd) { return RadiusAu(jd, SumsAt(jd)); }

EarthPosition EarthPositionAt(double jd) {
  const detail::EarthPeriodicSums sums = SumsAt(jd);
  return EarthPosition{LongitudeDegrees(jd, sums), LatitudeDegrees(jd, sums), RadiusAu(jd, sums)};
}

namespace detail {

const std::array<extended, kEarthSeriesCount>& EarthSeriesConstants() {
  return Prepared().constants;
}

// Every periodic term's sine of B' + C tau in one batch through `path`, and
// each series' dot product with its amplitudes.
void EarthPeriodicSumsAt(double tau, TrigPath path, EarthPeriodicSums& sums) {
  const Evaluation& e = Prepared();
  static const SineSeries series = [&e] {
    SineSeries prepared;
    prepared.weight = e.amplitude.data();
    prepared.phase = e.phase.data();
    prepared.variables = 1;
    prepared.rate[0] = e.frequency.data();
    prepared.first = e.first.data();
    prepared.segments = kEarthSeriesCount;
    Prepare(prepared);
    return prepared;
  }();
  SineSums(path, series, &tau, sums.data());
}

}  // namespace detail

}  // namespace astro
