#pragma once
// The nutation sums through a chosen trigonometry path, and the polynomials
// they and the equation of time share (internal to the core; the tests use it).
#include <array>

#include "astro/nutation.hpp"
#include "astro/trig_batch.hpp"

namespace astro::detail {

// Delta psi and delta epsilon in arcseconds at T Julian centuries from
// J2000.0, the sines and cosines taken through `path`.
NutationValues NutationSums(double t, TrigPath path);

// The fundamental arguments D, M, M', F and Omega at T Julian centuries from
// J2000.0, in degrees less whole turns (within -180..180 up to rounding), in
// double precision: the cubics of Meeus, chapter 22. The one evaluation of them.
std::array<double, 5> FundamentalArgumentsDegrees(double t);

// The mean obliquity of the ecliptic in degrees at U units of 10000 Julian
// years from J2000.0 (Laskar, Meeus eq. 22.3), in double precision. The one
// evaluation of it.
double MeanObliquityDegrees(double u);

}  // namespace astro::detail
