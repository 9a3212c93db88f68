#pragma once
// The four-lane path of trig_batch.hpp, in a translation unit of its own that
// is compiled for AVX2 and FMA (only where KV_TRIG_WIDE is set: x86-64 with
// GCC or Clang). It is called only after the processor has been found to have
// both.
#include <cstddef>

#include "astro/trig_batch.hpp"

namespace astro::detail {

#if KV_TRIG_WIDE
void SinesAndCosinesWide(const double* x, double* sines, double* cosines, std::size_t n) noexcept;
void SinesWide(const double* x, double* sines, std::size_t n) noexcept;
void SineSumsWide(const SineSeries& series, const double* values, double* sums) noexcept;
#else
inline void SinesAndCosinesWide(const double*, double*, double*, std::size_t) noexcept {}
inline void SinesWide(const double*, double*, std::size_t) noexcept {}
inline void SineSumsWide(const SineSeries&, const double*, double*) noexcept {}
#endif

}  // namespace astro::detail
