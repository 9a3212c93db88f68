#pragma once
// Sines and cosines of many arguments at once, for the periodic series. The
// arguments and results are doubles, in radians. Three paths give them:
//
//   Scalar  std::sin and std::cos, one argument at a time (always there; the
//           only path of a build without SLEEF, such as MinGW-w64).
//   Narrow  SLEEF's two-lane sincos (Sleef_sincosd2_u35): SSE2 or AVX2 chosen
//           by SLEEF at run time on x86-64, AdvSIMD on aarch64.
//   Wide    SLEEF's four-lane sincos (Sleef_sincosd4_u35), on x86-64 processors
//           with AVX2 and FMA only.
//
// Every path is within a few units in the last place of the exact sine and
// cosine for arguments of any size: 3.5 ulp for Narrow and Wide (SLEEF's u35
// functions, a third cheaper than its u10 ones), less for glibc's scalar
// functions; so every result is within 4e-16 of the exact value (the tests
// hold each path to 5e-16 of long double). The series that use them sum a
// few hundred terms of at most 3.4e-2 radian or AU, so these differences stay
// below 1e-16 of a radian.
#include <cstddef>

namespace astro {

enum class TrigPath { Scalar, Narrow, Wide };

// Whether `path` can run in this build on this processor.
bool TrigPathAvailable(TrigPath path) noexcept;

// The path the core uses: Wide where available, else Narrow, else Scalar.
TrigPath DefaultTrigPath() noexcept;

// A short name of a path for messages: "scalar", "2 lanes", "4 lanes (AVX2)".
const char* TrigPathName(TrigPath path) noexcept;

// sines[i] = sin(x[i]) and cosines[i] = cos(x[i]) for i < n, through `path`
// (which must be available; an unavailable one falls back to Scalar). The
// arrays need no padding or alignment; `sines` and `cosines` must not overlap
// `x` or each other.
void SinesAndCosines(TrigPath path, const double* x, double* sines, double* cosines,
                     std::size_t n) noexcept;

// sines[i] = sin(c[i] * t) and cosines[i] = cos(c[i] * t) for i < n, the
// product rounded to a double as in plain arithmetic, through `path`.
void SinesAndCosinesOfMultiples(TrigPath path, const double* c, double t, double* sines,
                                double* cosines, std::size_t n) noexcept;

// SinesAndCosines through DefaultTrigPath().
void SinesAndCosines(const double* x, double* sines, double* cosines, std::size_t n) noexcept;

// Whether the default path is Wide (for the benchmark's report).
bool WideTrigonometry() noexcept;

}  // namespace astro
