#pragma once
// The sine and cosine kernels of the batched trigonometry (internal to
// trig_batch.cpp and trig_batch_wide.cpp). Each of the two includes this once
// and compiles it for its own instruction set: the baseline one (two lanes of
// SSE2 on x86-64, AdvSIMD on aarch64, plain scalar code elsewhere) and the
// AVX2 and FMA one (four lanes, fused multiply-adds). All of it has internal
// linkage and calls nothing inline from elsewhere, so that the AVX2 copy can
// never stand in for the baseline one at link time.
//
// The method is the classical one (Cody & Waite, "Software Manual for the
// Elementary Functions", 1980; fdlibm's __rem_pio2 and __kernel_sin/cos):
// n = the nearest integer to x / (pi/2) or x / pi, r = x - n pi/2 or x - n pi
// with the constant in three parts, the first two of 31 significant bits, so
// that n times each is exact for |n| < 2^21; then Taylor series in r, and the
// parity or quadrant of n picks and signs the result. Branch-free on purpose:
// a loop over it becomes vector code. Arguments beyond kKernelLimit, NaN and
// the infinities go to std::sin and std::cos instead.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "astro/trig_batch.hpp"

namespace astro::detail {
namespace {

// |x| up to 2^21 radians keeps |n| below 2^21: C tau of every Earth term for
// |tau| < 13 millennia, well past the years -4000..9999.
constexpr double kKernelLimit = 2097152.0;

inline std::uint64_t BitsOf(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

inline double DoubleOf(std::uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// a b + c, fused where the instruction set has it (one rounding), else two
// roundings; the kernels' bounds below hold either way.
inline double MulAdd(double a, double b, double c) {
#if defined(__FMA__) || defined(__aarch64__)
  return __builtin_fma(a, b, c);
#else
  return a * b + c;
#endif
}

// Takes std::sin (and std::cos where `cosines` is given) for the arguments the
// kernels cannot reduce exactly: |x| > kKernelLimit, NaN and the infinities.
// One vectorised pass finds whether there are any.
inline void FixLargeArguments(const double* __restrict x, double* __restrict sines,
                              double* __restrict cosines, std::size_t n) {
  constexpr std::uint64_t kLimitBits = 0x4140000000000000u;  // 2^21
  std::uint64_t any = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // |x| > 2^21 or NaN: the magnitude bits above those of 2^21.
    any |= static_cast<std::uint64_t>((BitsOf(x[i]) & ~(std::uint64_t{1} << 63)) > kLimitBits);
  }
  if (any == 0) return;
  for (std::size_t i = 0; i < n; ++i) {
    if (!(std::fabs(x[i]) <= kKernelLimit)) {
      sines[i] = std::sin(x[i]);
      if (cosines != nullptr) cosines[i] = std::cos(x[i]);
    }
  }
}

// 1.5 * 2^52: adding it rounds to an integer (ties to even) and leaves the
// integer's low bits, two's complement, in the low bits of the sum.
constexpr double kRoundingShift = 0x1.8p52;

// 1/pi and pi in three parts: the first two of 31 significant bits (n times
// each is exact for |n| < 2^21), the rest rounded; pi/2's parts are these
// halved. With fused multiply-adds, pi in two parts (kPiFused...) serves as
// well: x - n pi_1 and then - n pi_2 are each rounded once, as the last two of
// the three exact-product steps are.
constexpr double kOneOverPi = 0x1.45f306dc9c883p-2;
constexpr double kPiHigh = 0x1.921fb544p+1;
constexpr double kPiMiddle = 0x1.0b4611a6p-33;
constexpr double kPiLow = 0x1.3198a2e037073p-68;
constexpr double kPiFusedHigh = 0x1.921fb54442d18p+1;
constexpr double kPiFusedLow = 0x1.1a62633145c07p-53;

// sin r = r + r^3 P(r^2) on |r| <= pi/2: P's coefficients, lowest degree
// first (see SineKernel).
constexpr double kSine0 = -0x1.5555555555555p-3, kSine1 = 0x1.1111111111107p-7,
                 kSine2 = -0x1.a01a01a018a9cp-13, kSine3 = 0x1.71de3a5455c01p-19,
                 kSine4 = -0x1.ae6455a1662bap-26, kSine5 = 0x1.61240136cad4cp-33,
                 kSine6 = -0x1.ae512d142fbafp-41, kSine7 = 0x1.89a311d705ceep-49;

// sines[i] = sin(x[i]) for i < n: r = x - n pi in [-pi/2, pi/2], sin x =
// (-1)^n sin r, sin r = r + r^3 P(r^2) with P of degree 7: the polynomial
// that interpolates (sin r - r) / r^3 at the 8 Chebyshev nodes of
// r^2 in [0, (pi/2)^2] (scripts/fit-sine.py; within 3.7e-17 of the sine
// there with these coefficients rounded to doubles, against 1.3e-18 for
// Taylor's series to r^21 at two more terms). Within 4e-16 of the exact sine
// for |x| <= kKernelLimit.
// The series take each term's A cos(B + C tau) as A sin(B + pi/2 + C tau):
// one kernel, no cosine.
inline void SineKernel(const double* __restrict x, double* __restrict sines, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const double v = x[i];
    const double shifted = MulAdd(v, kOneOverPi, kRoundingShift);
    const double k = shifted - kRoundingShift;
    const std::uint64_t sign = (BitsOf(shifted) & 1u) << 63;
    const double r = MulAdd(-k, kPiLow, MulAdd(-k, kPiMiddle, MulAdd(-k, kPiHigh, v)));
    const double r2 = r * r;
    double p = kSine7;
    p = MulAdd(p, r2, kSine6);
    p = MulAdd(p, r2, kSine5);
    p = MulAdd(p, r2, kSine4);
    p = MulAdd(p, r2, kSine3);
    p = MulAdd(p, r2, kSine2);
    p = MulAdd(p, r2, kSine1);
    p = MulAdd(p, r2, kSine0);
    const double sine = MulAdd(r * r2, p, r);
    sines[i] = DoubleOf(BitsOf(sine) ^ sign);
  }
  FixLargeArguments(x, sines, nullptr, n);
}

// sines[i] = sin(x[i]) and cosines[i] = cos(x[i]) for i < n: r = x - n pi/2
// in [-pi/4, pi/4], sin r to the r^15 term and cos r to the r^16 term (the
// first omitted ones are below 5e-17 there). Within 4e-16 of the exact values
// for |x| <= kKernelLimit.
inline void SineCosineKernel(const double* __restrict x, double* __restrict sines,
                             double* __restrict cosines, std::size_t n) {
  constexpr double kTwoOverPi = 2.0 * kOneOverPi;
  constexpr double kPiOver2High = 0.5 * kPiHigh;
  constexpr double kPiOver2Middle = 0.5 * kPiMiddle;
  constexpr double kPiOver2Low = 0.5 * kPiLow;
  constexpr double s3 = -1.0 / 6.0, s5 = 1.0 / 120.0, s7 = -1.0 / 5040.0,
                   s9 = 1.0 / 362880.0, s11 = -1.0 / 39916800.0, s13 = 1.0 / 6227020800.0,
                   s15 = -1.0 / 1307674368000.0;
  constexpr double c2 = -0.5, c4 = 1.0 / 24.0, c6 = -1.0 / 720.0, c8 = 1.0 / 40320.0,
                   c10 = -1.0 / 3628800.0, c12 = 1.0 / 479001600.0,
                   c14 = -1.0 / 87178291200.0, c16 = 1.0 / 20922789888000.0;
  for (std::size_t i = 0; i < n; ++i) {
    const double v = x[i];
    const double shifted = MulAdd(v, kTwoOverPi, kRoundingShift);
    const double k = shifted - kRoundingShift;
    const std::uint64_t quadrant = BitsOf(shifted);
    const double r =
        MulAdd(-k, kPiOver2Low, MulAdd(-k, kPiOver2Middle, MulAdd(-k, kPiOver2High, v)));
    const double r2 = r * r;
    double ps = s15;
    ps = MulAdd(ps, r2, s13);
    ps = MulAdd(ps, r2, s11);
    ps = MulAdd(ps, r2, s9);
    ps = MulAdd(ps, r2, s7);
    ps = MulAdd(ps, r2, s5);
    ps = MulAdd(ps, r2, s3);
    const double sine = MulAdd(r * r2, ps, r);
    double pc = c16;
    pc = MulAdd(pc, r2, c14);
    pc = MulAdd(pc, r2, c12);
    pc = MulAdd(pc, r2, c10);
    pc = MulAdd(pc, r2, c8);
    pc = MulAdd(pc, r2, c6);
    pc = MulAdd(pc, r2, c4);
    pc = MulAdd(pc, r2, c2);
    const double cosine = MulAdd(r2, pc, 1.0);
    // Odd quadrants swap the two; quadrants 2 and 3 negate the sine, 1 and 2
    // the cosine.
    const std::uint64_t swap = std::uint64_t{0} - (quadrant & 1u);
    const std::uint64_t sineSign = (quadrant & 2u) << 62;
    const std::uint64_t cosineSign = ((quadrant + 1u) & 2u) << 62;
    const std::uint64_t sineBits = BitsOf(sine), cosineBits = BitsOf(cosine);
    sines[i] = DoubleOf(((cosineBits & swap) | (sineBits & ~swap)) ^ sineSign);
    cosines[i] = DoubleOf(((sineBits & swap) | (cosineBits & ~swap)) ^ cosineSign);
  }
  FixLargeArguments(x, sines, cosines, n);
}

// sum of x[i] for i < n in eight running sums, added pairwise at the end:
// short dependency chains, so that consecutive sums overlap in the processor.
inline double SumOf(const double* x, std::size_t n) {
  double lane[8] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    for (std::size_t k = 0; k < 8; ++k) lane[k] += x[i + k];
  }
  if (i + 4 <= n) {
    for (std::size_t k = 0; k < 4; ++k) lane[k] += x[i + k];
    i += 4;
  }
  double rest = 0.0;
  for (; i < n; ++i) rest += x[i];
  for (std::size_t k = 0; k < 4; ++k) lane[k] += lane[k + 4];
  return ((lane[0] + lane[2]) + (lane[1] + lane[3])) + rest;
}

// SineSumsKernel in plain loops for any series, by way of arrays of the
// arguments and terms. Terms past kSineSumsLimit are left out (the callers'
// tables are smaller).
inline void SineSumsLoops(const SineSeries& series, const double* values, double* sums) {
  const std::size_t n = series.first[series.segments] < kSineSumsLimit
                            ? series.first[series.segments]
                            : kSineSumsLimit;
  alignas(32) double argument[kSineSumsLimit];
  alignas(32) double term[kSineSumsLimit];
  const double* __restrict phase = series.phase;
  const std::size_t variables =
      series.variables < kSineSumsVariables ? series.variables : kSineSumsVariables;
  // The arguments in one pass for the two shapes the core has (one variable:
  // the Earth's tau; five: the nutation's arguments), else variable by variable.
  if (variables == 1) {
    const double* __restrict r0 = series.rate[0];
    const double v0 = values[0];
    for (std::size_t i = 0; i < n; ++i) argument[i] = MulAdd(r0[i], v0, phase[i]);
  } else if (variables == 5) {
    const double* __restrict r0 = series.rate[0];
    const double* __restrict r1 = series.rate[1];
    const double* __restrict r2 = series.rate[2];
    const double* __restrict r3 = series.rate[3];
    const double* __restrict r4 = series.rate[4];
    const double v0 = values[0], v1 = values[1], v2 = values[2], v3 = values[3], v4 = values[4];
    for (std::size_t i = 0; i < n; ++i) {
      argument[i] = MulAdd(
          r4[i], v4, MulAdd(r3[i], v3, MulAdd(r2[i], v2, MulAdd(r1[i], v1, MulAdd(r0[i], v0, phase[i])))));
    }
  } else {
    for (std::size_t i = 0; i < n; ++i) argument[i] = phase[i];
    for (std::size_t k = 0; k < variables; ++k) {
      const double* __restrict rate = series.rate[k];
      const double value = values[k];
      for (std::size_t i = 0; i < n; ++i) argument[i] = MulAdd(rate[i], value, argument[i]);
    }
  }
  // Every branch above wrote argument[0..n); GCC 12 cannot see it through the
  // three of them at -O2 (-Wmaybe-uninitialized).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
  SineKernel(argument, term, n);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
  const double* __restrict weight = series.weight;
  if (series.weightRate != nullptr) {
    const double* __restrict weightRate = series.weightRate;
    const double u = series.weightVariable;
    for (std::size_t i = 0; i < n; ++i) term[i] *= MulAdd(weightRate[i], u, weight[i]);
  } else {
    for (std::size_t i = 0; i < n; ++i) term[i] *= weight[i];
  }
  // Each segment's sum in eight running sums (SumOf).
  for (std::size_t s = 0; s < series.segments; ++s) {
    const std::size_t begin = series.first[s] < n ? series.first[s] : n;
    const std::size_t end = series.first[s + 1] < n ? series.first[s + 1] : n;
    sums[s] = SumOf(term + begin, end - begin);
  }
}

#if defined(__GNUC__)
// The compiler's vector types (GCC and Clang): two SSE2 registers each in the
// baseline build, one AVX register in the AVX2 one.
using FourLanes = double __attribute__((vector_size(32)));
using FourBits = std::uint64_t __attribute__((vector_size(32)));

// SineKernel's reduction and polynomial in four lanes: `term` is given the
// sines of `x`, each within kKernelLimit (or its lane's result is not used).
// By reference, not by value: a vector passed by value would change the ABI
// between the files built with and without AVX.
__attribute__((always_inline)) inline void FourSines(const FourLanes& x, FourLanes& term) {
  const FourLanes shifted = x * kOneOverPi + kRoundingShift;
  const FourLanes k = shifted - kRoundingShift;
  FourBits sign;
  std::memcpy(&sign, &shifted, sizeof sign);
  sign = (sign & 1u) << 63;
#if defined(__FMA__)
  const FourLanes r = (x - k * kPiFusedHigh) - k * kPiFusedLow;
#else
  const FourLanes r = ((x - k * kPiHigh) - k * kPiMiddle) - k * kPiLow;
#endif
  const FourLanes r2 = r * r;
  FourLanes p = kSine7 * r2 + kSine6;
  p = p * r2 + kSine5;
  p = p * r2 + kSine4;
  p = p * r2 + kSine3;
  p = p * r2 + kSine2;
  p = p * r2 + kSine1;
  p = p * r2 + kSine0;
  const FourLanes sine = (r * r2) * p + r;
  FourBits bits;
  std::memcpy(&bits, &sine, sizeof bits);
  bits ^= sign;
  std::memcpy(&term, &bits, sizeof term);
}

// The polynomial of SineKernel and its reduction, four lanes at a time in the
// compiler's vector types, for a series whose segments all start at a
// multiple of four: per block of four terms, the arguments, their sines, the
// weights and the segment's running sums in registers, with no array in
// between. With Checked, each argument is checked against kKernelLimit, and
// false returned, having written nothing, when some argument is beyond it,
// NaN or infinite (SineSumsLoops then takes it); without, the caller has
// bounded every argument below it.
template <std::size_t Variables, bool Checked>
bool SineSumsInBlocks(const SineSeries& series, const double* values, double* sums) {
  constexpr std::uint64_t kMagnitude = ~(std::uint64_t{1} << 63);
  constexpr std::uint64_t kLimitBits = 0x4140000000000000u;  // 2^21
  FourLanes value[Variables > 0 ? Variables : 1];
  for (std::size_t k = 0; k < Variables; ++k) {
    value[k] = FourLanes{values[k], values[k], values[k], values[k]};
  }
  const double u = series.weightVariable;
  const FourLanes weightVariable = {u, u, u, u};
  FourBits beyond = {0, 0, 0, 0};
  for (std::size_t s = 0; s < series.segments; ++s) {
    FourLanes sum = {0.0, 0.0, 0.0, 0.0};
    for (std::size_t i = series.first[s]; i < series.first[s + 1]; i += 4) {
      FourLanes x, term, weight;
      std::memcpy(&x, series.phase + i, sizeof x);
      for (std::size_t k = 0; k < Variables; ++k) {
        FourLanes rate;
        std::memcpy(&rate, series.rate[k] + i, sizeof rate);
        x += rate * value[k];
      }
      if (Checked) {
        FourBits bits;
        std::memcpy(&bits, &x, sizeof bits);
        beyond |= (bits & kMagnitude) > kLimitBits;
      }
      FourSines(x, term);
      std::memcpy(&weight, series.weight + i, sizeof weight);
      if (series.weightRate != nullptr) {
        FourLanes weightRate;
        std::memcpy(&weightRate, series.weightRate + i, sizeof weightRate);
        weight += weightRate * weightVariable;
      }
      sum += weight * term;
    }
    sums[s] = (sum[0] + sum[2]) + (sum[1] + sum[3]);
  }
  if (!Checked) return true;
  FourBits any = beyond;
  return (any[0] | any[1] | any[2] | any[3]) == 0;
}

// Whether every argument of a prepared series at `values` lies within
// kKernelLimit: its largest phase plus its largest rates times the values,
// with room for the arguments' rounding. False for NaN and the infinities.
inline bool WithinKernelLimit(const SineSeries& series, const double* values) {
  double bound = series.largestPhase;
  for (std::size_t k = 0; k < series.variables && k < kSineSumsVariables; ++k) {
    bound += series.largestRate[k] * std::fabs(values[k]);
  }
  return bound * (1.0 + 0x1p-40) <= kKernelLimit;
}

template <std::size_t Variables>
bool SineSumsInBlocks(const SineSeries& series, const double* values, double* sums) {
  if (series.prepared && WithinKernelLimit(series, values)) {
    return SineSumsInBlocks<Variables, false>(series, values, sums);
  }
  return SineSumsInBlocks<Variables, true>(series, values, sums);
}
#endif

// sums[s] = the sum of segment s's terms (SineSeries in trig_batch.hpp).
inline void SineSumsKernel(const SineSeries& series, const double* values, double* sums) {
#if defined(__GNUC__)
  bool blocks = series.inBlocks;
  if (!series.prepared) {
    std::size_t offsets = 0;
    for (std::size_t s = 0; s <= series.segments; ++s) offsets |= series.first[s];
    blocks = series.first[series.segments] <= kSineSumsLimit && offsets % 4 == 0;
  }
  if (blocks) {
    if (series.variables == 1 && SineSumsInBlocks<1>(series, values, sums)) return;
    if (series.variables == 5 && SineSumsInBlocks<5>(series, values, sums)) return;
  }
#endif
  SineSumsLoops(series, values, sums);
}

}  // namespace
}  // namespace astro::detail
