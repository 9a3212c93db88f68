// Compiled with -mavx2 -mfma: nothing here may run before the processor has
// been checked (trig_batch.cpp does that). The kernels have internal linkage
// (sincos_kernel.hpp), so their AVX2 code stays in this translation unit.
#include "astro/trig_batch_wide.hpp"

#include "astro/sincos_kernel.hpp"

namespace astro::detail {

void SinesAndCosinesWide(const double* x, double* sines, double* cosines, std::size_t n) noexcept {
  SineCosineKernel(x, sines, cosines, n);
}

void SinesWide(const double* x, double* sines, std::size_t n) noexcept {
  SineKernel(x, sines, n);
}

void SineSumsWide(const SineSeries& series, const double* values, double* sums) noexcept {
  SineSumsKernel(series, values, sums);
}

}  // namespace astro::detail
