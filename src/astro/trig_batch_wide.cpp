// Compiled with -mavx2 -mfma: nothing here may run before the processor has
// been checked (trig_batch.cpp does that), and nothing here is inline code
// that another translation unit could share, so only C headers and intrinsics.
#include "astro/trig_batch_wide.hpp"

#include <immintrin.h>
#include <sleef.h>

#include <cstdint>

namespace astro::detail {

// Four lanes at a time through SLEEF's dispatcher (the u35 functions: within
// 3.5 ulp, a third cheaper than the u10 ones); the last one to three
// arguments go through the same function with the last argument repeated in
// the unused lanes, so that every argument takes the same path.
void SinesAndCosinesWide(const double* x, double* sines, double* cosines, std::size_t n) noexcept {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const Sleef___m256d_2 r = Sleef_sincosd4_u35(_mm256_loadu_pd(x + i));
    _mm256_storeu_pd(sines + i, r.x);
    _mm256_storeu_pd(cosines + i, r.y);
  }
  if (i < n) {
    alignas(32) double in[4], s[4], c[4];
    for (std::size_t k = 0; k < 4; ++k) in[k] = x[i + k < n ? i + k : n - 1];
    const Sleef___m256d_2 r = Sleef_sincosd4_u35(_mm256_load_pd(in));
    _mm256_store_pd(s, r.x);
    _mm256_store_pd(c, r.y);
    for (std::size_t k = 0; i + k < n; ++k) {
      sines[i + k] = s[k];
      cosines[i + k] = c[k];
    }
  }
}

void SinesAndCosinesOfMultiplesWide(const double* c, double t, double* sines, double* cosines,
                                    std::size_t n) noexcept {
  const __m256d times = _mm256_set1_pd(t);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const Sleef___m256d_2 r = Sleef_sincosd4_u35(_mm256_mul_pd(_mm256_loadu_pd(c + i), times));
    _mm256_storeu_pd(sines + i, r.x);
    _mm256_storeu_pd(cosines + i, r.y);
  }
  if (i < n) {
    alignas(32) double in[4];
    for (std::size_t k = 0; k < 4; ++k) in[k] = c[i + k < n ? i + k : n - 1] * t;
    SinesAndCosinesWide(in, sines + i, cosines + i, n - i);
  }
}

double RotatedSumWide(const double* p, const double* q, const std::int32_t* index,
                      const double* sines, const double* cosines, std::size_t n) noexcept {
  __m256d total = _mm256_setzero_pd();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i at = _mm_loadu_si128(reinterpret_cast<const __m128i*>(index + i));
    const __m256d c = _mm256_i32gather_pd(cosines, at, 8);
    const __m256d s = _mm256_i32gather_pd(sines, at, 8);
    total = _mm256_add_pd(total, _mm256_sub_pd(_mm256_mul_pd(_mm256_loadu_pd(p + i), c),
                                               _mm256_mul_pd(_mm256_loadu_pd(q + i), s)));
  }
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, total);
  double rest = 0.0;
  for (; i < n; ++i) rest += p[i] * cosines[index[i]] - q[i] * sines[index[i]];
  return ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) + rest;
}

}  // namespace astro::detail
