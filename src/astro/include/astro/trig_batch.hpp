#pragma once
// Sines and cosines of many arguments at once, for the periodic series. The
// arguments and results are doubles, in radians. Three paths give them:
//
//   Scalar  std::sin and std::cos, one argument at a time (the C library's).
//   Narrow  the core's own branch-free kernels (sincos_kernel.hpp) compiled
//           for the baseline instruction set: two lanes of SSE2 on x86-64,
//           AdvSIMD on aarch64; in every build.
//   Wide    the same kernels compiled for AVX2 and FMA, four lanes with fused
//           multiply-adds, on x86-64 processors that have both (GCC, Clang).
//
// The kernels (Narrow, Wide) are within 4e-16 of the exact sine and cosine
// for arguments up to 2^21 radians, which they reduce exactly, on every
// platform; larger arguments, NaN and the infinities go to the C library's
// double functions, as does every argument on the Scalar path. glibc's are
// exact for any argument (within an ulp); MinGW-w64's lose digits past about
// 1e5 radians. The tests hold each path to that, and the kernels to 5e-16 of
// long double. The series that use them sum a few hundred terms of at most
// 3.4e-2 radian or AU with arguments below 2^21 radians for 13 millennia
// either side of J2000.0, so these differences stay below 1e-16 of a radian.
#include <cstddef>

namespace astro {

enum class TrigPath { Scalar, Narrow, Wide };

// Whether `path` can run in this build on this processor.
bool TrigPathAvailable(TrigPath path) noexcept;

// The path the core uses: Wide where available, else Narrow.
TrigPath DefaultTrigPath() noexcept;

// A short name of a path for messages: "scalar", "2 lanes", "4 lanes (AVX2)".
const char* TrigPathName(TrigPath path) noexcept;

// sines[i] = sin(x[i]) and cosines[i] = cos(x[i]) for i < n, through `path`
// (which must be available; an unavailable one falls back to Narrow). The
// arrays need no padding or alignment; `sines` and `cosines` must not overlap
// `x` or each other.
void SinesAndCosines(TrigPath path, const double* x, double* sines, double* cosines,
                     std::size_t n) noexcept;

// sines[i] = sin(x[i]) for i < n, through `path`, under the same terms: about
// two thirds of the cost of SinesAndCosines. A cosine is the sine of the
// argument plus pi/2, where that sum is exact enough (the series' phases).
void Sines(TrigPath path, const double* x, double* sines, std::size_t n) noexcept;

// A periodic series for SineSums: terms i < first[segments] (at most
// kSineSumsLimit), term i being
//   (weight[i] + weightRate[i] u) sin(phase[i] + sum over k of rate[k][i] value[k])
// with u = weightVariable (no weightRate: the weight alone) and k < variables.
// Segment s is terms first[s] .. first[s + 1] - 1.
inline constexpr std::size_t kSineSumsLimit = 256;
inline constexpr std::size_t kSineSumsVariables = 5;
struct SineSeries {
  const double* weight = nullptr;
  const double* weightRate = nullptr;
  double weightVariable = 0.0;
  const double* phase = nullptr;
  std::size_t variables = 0;
  const double* rate[kSineSumsVariables] = {};
  const std::size_t* first = nullptr;
  std::size_t segments = 0;
  // Filled by Prepare(): whether every segment starts at a multiple of four,
  // and the largest |phase[i]| and |rate[k][i]|, from which SineSums bounds
  // the arguments once per call instead of checking each one.
  bool prepared = false;
  bool inBlocks = false;
  double largestPhase = 0.0;
  double largestRate[kSineSumsVariables] = {};
};

// Fills the derived fields of `series` from its arrays: once, after they are
// set (a series used without it is checked at each call).
void Prepare(SineSeries& series) noexcept;

// sums[s] = the sum of segment s's terms of `series` at `values` (variables
// of them), for s < segments: the arguments formed with multiply-adds (fused
// on Wide), their sines in one batch through `path`, each sum in four running
// sums added pairwise at the end.
void SineSums(TrigPath path, const SineSeries& series, const double* values,
              double* sums) noexcept;

// SinesAndCosines through DefaultTrigPath().
void SinesAndCosines(const double* x, double* sines, double* cosines, std::size_t n) noexcept;

}  // namespace astro
