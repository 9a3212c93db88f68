#pragma once
// The four-lane path of trig_batch.hpp, in a translation unit of its own that
// is compiled for AVX2 (only where KV_TRIG_WIDE is set: x86-64 with SLEEF). It
// is called only after the processor has been found to have AVX2 and FMA.
#include <cstddef>
#include <cstdint>

namespace astro::detail {

#if KV_TRIG_WIDE
void SinesAndCosinesWide(const double* x, double* sines, double* cosines, std::size_t n) noexcept;
void SinesAndCosinesOfMultiplesWide(const double* c, double t, double* sines, double* cosines,
                                    std::size_t n) noexcept;
// sum over i < n of p[i] * cosines[index[i]] - q[i] * sines[index[i]], four
// terms at a time (four running sums, added pairwise at the end).
double RotatedSumWide(const double* p, const double* q, const std::int32_t* index,
                      const double* sines, const double* cosines, std::size_t n) noexcept;
#else
inline void SinesAndCosinesWide(const double*, double*, double*, std::size_t) noexcept {}
inline void SinesAndCosinesOfMultiplesWide(const double*, double, double*, double*,
                                           std::size_t) noexcept {}
inline double RotatedSumWide(const double*, const double*, const std::int32_t*, const double*,
                             const double*, std::size_t) noexcept {
  return 0.0;
}
#endif

}  // namespace astro::detail
