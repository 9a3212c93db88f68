#include "astro/trig_batch.hpp"

#include <immintrin.h>

#include <cmath>

// glibc's libmvec, named after the x86-64 vector function ABI: 'b' takes two
// lanes in SSE registers (any x86-64), 'd' four lanes in AVX2 registers.
extern "C" {
__m128d _ZGVbN2v_cos(__m128d);
__m128d _ZGVbN2v_sin(__m128d);
__m256d _ZGVdN4v_cos(__m256d);
__m256d _ZGVdN4v_sin(__m256d);
}

namespace astro {

namespace {

bool HasAvx2() noexcept {
  static const bool avx2 = [] {
    __builtin_cpu_init();  // also when first asked from a static initialiser
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  }();
  return avx2;
}

// Lanes past n are filled with zeros, whose cosine is 1 and whose amplitude is 0.
__attribute__((target("avx2"))) double CosineSeriesSum4(const double* a, const double* b,
                                                       const double* c, std::size_t n,
                                                       double tau) noexcept {
  const __m256d t = _mm256_set1_pd(tau);
  __m256d total = _mm256_setzero_pd();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    // b + c * tau, rounded after the product and after the sum: no fused step,
    // as everywhere in the core.
    const __m256d arg = _mm256_add_pd(_mm256_loadu_pd(b + i),
                                      _mm256_mul_pd(_mm256_loadu_pd(c + i), t));
    total = _mm256_add_pd(total, _mm256_mul_pd(_mm256_loadu_pd(a + i), _ZGVdN4v_cos(arg)));
  }
  if (i < n) {
    alignas(32) double ra[4]{}, rb[4]{}, rc[4]{};
    for (std::size_t k = 0; i + k < n; ++k) {
      ra[k] = a[i + k];
      rb[k] = b[i + k];
      rc[k] = c[i + k];
    }
    const __m256d arg = _mm256_add_pd(_mm256_load_pd(rb), _mm256_mul_pd(_mm256_load_pd(rc), t));
    total = _mm256_add_pd(total, _mm256_mul_pd(_mm256_load_pd(ra), _ZGVdN4v_cos(arg)));
  }
  alignas(32) double lanes[4];
  _mm256_store_pd(lanes, total);
  return (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
}

double CosineSeriesSum2(const double* a, const double* b, const double* c, std::size_t n,
                        double tau) noexcept {
  const __m128d t = _mm_set1_pd(tau);
  __m128d total = _mm_setzero_pd();
  std::size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const __m128d arg = _mm_add_pd(_mm_loadu_pd(b + i), _mm_mul_pd(_mm_loadu_pd(c + i), t));
    total = _mm_add_pd(total, _mm_mul_pd(_mm_loadu_pd(a + i), _ZGVbN2v_cos(arg)));
  }
  double rest = 0.0;
  if (i < n) rest = a[i] * std::cos(b[i] + c[i] * tau);
  alignas(16) double lanes[2];
  _mm_store_pd(lanes, total);
  return (lanes[0] + lanes[1]) + rest;
}

__attribute__((target("avx2"))) void SinesAndCosines4(const double* x, double* sines,
                                                     double* cosines, std::size_t n) noexcept {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m256d v = _mm256_loadu_pd(x + i);
    _mm256_storeu_pd(sines + i, _ZGVdN4v_sin(v));
    _mm256_storeu_pd(cosines + i, _ZGVdN4v_cos(v));
  }
  if (i < n) {
    alignas(32) double in[4]{}, s[4], c[4];
    for (std::size_t k = 0; i + k < n; ++k) in[k] = x[i + k];
    const __m256d v = _mm256_load_pd(in);
    _mm256_store_pd(s, _ZGVdN4v_sin(v));
    _mm256_store_pd(c, _ZGVdN4v_cos(v));
    for (std::size_t k = 0; i + k < n; ++k) {
      sines[i + k] = s[k];
      cosines[i + k] = c[k];
    }
  }
}

void SinesAndCosines2(const double* x, double* sines, double* cosines, std::size_t n) noexcept {
  std::size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const __m128d v = _mm_loadu_pd(x + i);
    _mm_storeu_pd(sines + i, _ZGVbN2v_sin(v));
    _mm_storeu_pd(cosines + i, _ZGVbN2v_cos(v));
  }
  if (i < n) {
    sines[i] = std::sin(x[i]);
    cosines[i] = std::cos(x[i]);
  }
}

}  // namespace

double CosineSeriesSum(const double* a, const double* b, const double* c, std::size_t n,
                       double tau) noexcept {
  return HasAvx2() ? CosineSeriesSum4(a, b, c, n, tau) : CosineSeriesSum2(a, b, c, n, tau);
}

void SinesAndCosines(const double* x, double* sines, double* cosines, std::size_t n) noexcept {
  if (HasAvx2()) {
    SinesAndCosines4(x, sines, cosines, n);
  } else {
    SinesAndCosines2(x, sines, cosines, n);
  }
}

bool WideTrigonometry() noexcept { return HasAvx2(); }

}  // namespace astro
