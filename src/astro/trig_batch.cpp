/*
 * Evaluates sines, cosines and weighted sine sums by one of three paths, chosen by the caller or
 * by the processor. Each entry point tests for Wide together with HasWide(), then for Scalar, and
 * leaves the rest to the kernels built in this unit. The processor's answer and the default path
 * are found once and kept in function-local statics. Prepare fills in the derived fields of a
 * SineSeries and has to run after its columns and offsets are set.
 */
#include "astro/trig_batch.hpp"

#include <algorithm>
#include <cmath>

#include "astro/sincos_kernel.hpp"
#include "astro/trig_batch_wide.hpp"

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
    case TrigPath::Narrow:
      return true;
    case TrigPath::Wide:
      return HasWide();
  }
  return false;
}

TrigPath DefaultTrigPath() noexcept {
  // Scalar is not a default: without AVX2 and FMA the choice is Narrow.
  static const TrigPath path = HasWide() ? TrigPath::Wide : TrigPath::Narrow;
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
  // The processor is asked again even when the caller names Wide, because AVX2 code would stop the
  // program on a processor without it. Such a request continues in the last branch, with this
  // unit's kernel.
  if (path == TrigPath::Wide && HasWide()) {
    detail::SinesAndCosinesWide(x, sines, cosines, n);
  } else if (path == TrigPath::Scalar) {
    SinesAndCosinesScalar(x, sines, cosines, n);
  } else {
    detail::SineCosineKernel(x, sines, cosines, n);
  }
}

void Sines(TrigPath path, const double* x, double* sines, std::size_t n) noexcept {
  if (path == TrigPath::Wide && HasWide()) {
    detail::SinesWide(x, sines, n);
  } else if (path == TrigPath::Scalar) {
    for (std::size_t i = 0; i < n; ++i) sines[i] = std::sin(x[i]);
  } else {
    detail::SineKernel(x, sines, n);
  }
}

void SineSums(TrigPath path, const SineSeries& series, const double* values,
              double* sums) noexcept {
  if (path == TrigPath::Wide && HasWide()) {
    detail::SineSumsWide(series, values, sums);
  } else if (path == TrigPath::Scalar) {
    // Terms from kSineSumsLimit on are left out, the same bound that Prepare uses for its maxima.
    const std::size_t end = std::min(series.first[series.segments], kSineSumsLimit);
    for (std::size_t s = 0; s < series.segments; ++s) {
      double sum = 0.0;
      // Segment s covers the terms first[s] up to but not including first[s + 1], so `first` holds
      // segments + 1 offsets. An empty segment gives 0.
      for (std::size_t i = series.first[s]; i < series.first[s + 1] && i < end; ++i) {
        double argument = series.phase[i];
        for (std::size_t k = 0; k < std::min(series.variables, kSineSumsVariables); ++k) {
          argument += series.rate[k][i] * values[k];
        }
        const double weight =
            series.weightRate == nullptr
                ? series.weight[i]
                : series.weight[i] + series.weightRate[i] * series.weightVariable;
        sum += weight * std::sin(argument);
      }
      sums[s] = sum;
    }
  } else {
    detail::SineSumsKernel(series, values, sums);
  }
}

// Reads the offsets, phases and rates but neither the weights nor weightVariable. A prepared
// series can therefore be copied and given another weightVariable without a new call, as
// NutationSums does.
void Prepare(SineSeries& series) noexcept {
  const std::size_t n = std::min(series.first[series.segments], kSineSumsLimit);
  std::size_t offsets = 0;
  // The OR keeps every low bit set in some offset, so one test shows whether all are multiples of
  // four: 64 | 100 = 100 passes, 64 | 102 = 102 leaves 2.
  for (std::size_t s = 0; s <= series.segments; ++s) offsets |= series.first[s];
  series.inBlocks = series.first[series.segments] <= kSineSumsLimit && offsets % 4 == 0;
  series.largestPhase = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    series.largestPhase = std::max(series.largestPhase, std::fabs(series.phase[i]));
  }
  for (std::size_t k = 0; k < kSineSumsVariables; ++k) {
    // Slots beyond the series' variables are set to zero too, so that no old maximum stays in
    // them.
    series.largestRate[k] = 0.0;
    if (k >= series.variables) continue;
    for (std::size_t i = 0; i < n; ++i) {
      series.largestRate[k] = std::max(series.largestRate[k], std::fabs(series.rate[k][i]));
    }
  }
  series.prepared = true;
}

void SinesAndCosines(const double* x, double* sines, double* cosines, std::size_t n) noexcept {
  SinesAndCosines(DefaultTrigPath(), x, sines, cosines, n);
}

}  // namespace astro
