#pragma once
// Sines and cosines of many arguments at once, for the periodic series. The
// arguments and results are doubles, in radians; each result is within 4 units
// in the last place of the exact value (glibc's vector mathematics library,
// four lanes at a time on a processor with AVX2, two lanes otherwise). The
// series that use them sum a few hundred terms of at most 3.4e-2 radian or AU,
// so these errors stay below 1e-17 of a radian; the benchmark weighs this
// against the double-precision scalar functions and the x87 ones.
#include <cstddef>

namespace astro {

// sum over i < n of a[i] * cos(b[i] + c[i] * tau), the products and sums in
// double precision. n may be any count; the arrays need no padding.
double CosineSeriesSum(const double* a, const double* b, const double* c, std::size_t n,
                       double tau) noexcept;

// sines[i] = sin(x[i]) and cosines[i] = cos(x[i]) for i < n.
void SinesAndCosines(const double* x, double* sines, double* cosines, std::size_t n) noexcept;

// Whether the four-lane path is in use (for the benchmark's report).
bool WideTrigonometry() noexcept;

}  // namespace astro
