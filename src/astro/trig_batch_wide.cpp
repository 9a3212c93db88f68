// Compiled with -mavx2 -mfma: nothing here may run before the processor has
// been checked (trig_batch.cpp does that), and nothing here is inline code
// that another translation unit could share, so only C headers and intrinsics.
#include "astro/trig_batch_wide.hpp"

#include <immintrin.h>
#include <sleef.h>

namespace astro::detail {

// Four lanes at a time through SLEEF's dispatcher; the last one to three
// arguments go through the same function with the last argument repeated in
// the unused lanes, so that every argument takes the same path.
void SinesAndCosinesWide(const double* x, double* sines, double* cosines, std::size_t n) noexcept {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const Sleef___m256d_2 r = Sleef_sincosd4_u10(_mm256_loadu_pd(x + i));
    _mm256_storeu_pd(sines + i, r.x);
    _mm256_storeu_pd(cosines + i, r.y);
  }
  if (i < n) {
    alignas(32) double in[4], s[4], c[4];
    for (std::size_t k = 0; k < 4; ++k) in[k] = x[i + k < n ? i + k : n - 1];
    const Sleef___m256d_2 r = Sleef_sincosd4_u10(_mm256_load_pd(in));
    _mm256_store_pd(s, r.x);
    _mm256_store_pd(c, r.y);
    for (std::size_t k = 0; i + k < n; ++k) {
      sines[i + k] = s[k];
      cosines[i + k] = c[k];
    }
  }
}

}  // namespace astro::detail
