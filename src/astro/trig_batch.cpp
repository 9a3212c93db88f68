#include "astro/trig_batch.hpp"

#include <cmath>

#include "astro/trig_batch_wide.hpp"

#if KV_HAVE_SLEEF && (defined(__SSE2__) || defined(__aarch64__))
#define KV_SLEEF_NARROW 1
#include <sleef.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#else
#include <arm_neon.h>
#endif
#else
#define KV_SLEEF_NARROW 0
#endif

namespace astro {

namespace {

void SinesAndCosinesScalar(const double* x, double* sines, double* cosines,
                           std::size_t n) noexcept {
  for (std::size_t i = 0; i < n; ++i) {
    // One argument, read once: GCC then takes both from one sincos call where
    // the C library has one (glibc).
    const double angle = x[i];
    sines[i] = std::sin(angle);
    cosines[i] = std::cos(angle);
  }
}

#if KV_SLEEF_NARROW
// Two lanes at a time through SLEEF's dispatcher; an odd last argument goes
// through the same function with its lane doubled, so that every argument
// takes the same path.
#if defined(__SSE2__)
void SinesAndCosinesNarrow(const double* x, double* sines, double* cosines,
                           std::size_t n) noexcept {
  std::size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const Sleef___m128d_2 r = Sleef_sincosd2_u35(_mm_loadu_pd(x + i));
    _mm_storeu_pd(sines + i, r.x);
    _mm_storeu_pd(cosines + i, r.y);
  }
  if (i < n) {
    const Sleef___m128d_2 r = Sleef_sincosd2_u35(_mm_set1_pd(x[i]));
    sines[i] = _mm_cvtsd_f64(r.x);
    cosines[i] = _mm_cvtsd_f64(r.y);
  }
}
#else
void SinesAndCosinesNarrow(const double* x, double* sines, double* cosines,
                           std::size_t n) noexcept {
  std::size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const Sleef_float64x2_t_2 r = Sleef_sincosd2_u35(vld1q_f64(x + i));
    vst1q_f64(sines + i, r.x);
    vst1q_f64(cosines + i, r.y);
  }
  if (i < n) {
    const Sleef_float64x2_t_2 r = Sleef_sincosd2_u35(vdupq_n_f64(x[i]));
    sines[i] = vgetq_lane_f64(r.x, 0);
    cosines[i] = vgetq_lane_f64(r.y, 0);
  }
}
#endif
#endif

// The processor check stays in this translation unit, which is compiled for
// the baseline instruction set.
bool HasWide() noexcept {
#if KV_TRIG_WIDE
  static const bool wide = [] {
    __builtin_cpu_init();  // also when first asked from a static initialiser
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  }();
  return wide;
#else
  return false;
#endif
}

}  // namespace

bool TrigPathAvailable(TrigPath path) noexcept {
  switch (path) {
    case TrigPath::Scalar:
      return true;
    case TrigPath::Narrow:
      return KV_SLEEF_NARROW != 0;
    case TrigPath::Wide:
      return HasWide();
  }
  return false;
}

TrigPath DefaultTrigPath() noexcept {
  static const TrigPath path = HasWide()                              ? TrigPath::Wide
                               : TrigPathAvailable(TrigPath::Narrow) ? TrigPath::Narrow
                                                                     : TrigPath::Scalar;
  return path;
}

const char* TrigPathName(TrigPath path) noexcept {
  switch (path) {
    case TrigPath::Scalar:
      return "scalar";
    case TrigPath::Narrow:
      return "2 lanes";
    case TrigPath::Wide:
      return "4 lanes (AVX2)";
  }
  return "?";
}

void SinesAndCosines(TrigPath path, const double* x, double* sines, double* cosines,
                     std::size_t n) noexcept {
  if (path == TrigPath::Wide && HasWide()) {
    detail::SinesAndCosinesWide(x, sines, cosines, n);
    return;
  }
#if KV_SLEEF_NARROW
  if (path == TrigPath::Narrow) {
    SinesAndCosinesNarrow(x, sines, cosines, n);
    return;
  }
#endif
  SinesAndCosinesScalar(x, sines, cosines, n);
}

void SinesAndCosinesOfMultiples(TrigPath path, const double* c, double t, double* sines,
                                double* cosines, std::size_t n) noexcept {
  if (path == TrigPath::Wide && HasWide()) {
    detail::SinesAndCosinesOfMultiplesWide(c, t, sines, cosines, n);
    return;
  }
  constexpr std::size_t kChunk = 32;
  double x[kChunk];
  for (std::size_t i = 0; i < n; i += kChunk) {
    const std::size_t m = n - i < kChunk ? n - i : kChunk;
    for (std::size_t k = 0; k < m; ++k) x[k] = c[i + k] * t;
    SinesAndCosines(path, x, sines + i, cosines + i, m);
  }
}

void SinesAndCosines(const double* x, double* sines, double* cosines, std::size_t n) noexcept {
  SinesAndCosines(DefaultTrigPath(), x, sines, cosines, n);
}

bool WideTrigonometry() noexcept { return DefaultTrigPath() == TrigPath::Wide; }

}  // namespace astro
