#pragma once
// The nutation sums through a chosen trigonometry path (internal to the core;
// the equation of time and the tests use it).
#include "astro/nutation.hpp"
#include "astro/trig_batch.hpp"

namespace astro::detail {

// Delta psi and delta epsilon in arcseconds at T Julian centuries from
// J2000.0, the sines and cosines taken through `path`. Loads the table on
// first use.
NutationValues NutationSums(double t, TrigPath path);

}  // namespace astro::detail
