#pragma once
// Sines and cosines of many arguments at once, for the periodic series. The
// arguments and results are doubles, in radians. Three paths give them:
//
//   Scalar  std::sin and std::cos, one argument at a time (always there; the
//           only path of a build without SLEEF, such as MinGW-w64).
//   Narrow  SLEEF's two-lane sincos (Sleef_sincosd2_u10): SSE2 or AVX2 chosen
//           by SLEEF at run time on x86-64, AdvSIMD on aarch64.
//   Wide    SLEEF's four-lane sincos (Sleef_sincosd4_u10), on x86-64 processors
//           with AVX2 and FMA only.
//
// Every path is within 1 unit in the last place of the exact sine and cosine
// (SLEEF's u10 bound; glibc's scalar functions are closer still) for arguments
// of any size, so two paths differ by at most 2 ulp, below 4.5e-16 (the
// tests hold them to that against long double). The series that use them sum
// a few hundred terms of at most 3.4e-2 radian or AU, so these differences
// stay below 1e-17 of a radian.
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

// The same through DefaultTrigPath().
void SinesAndCosines(const double* x, double* sines, double* cosines, std::size_t n) noexcept;

// Whether the default path is Wide (for the benchmark's report).
bool WideTrigonometry() noexcept;

}  // namespace astro
