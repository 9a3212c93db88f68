#pragma once
// Equation of time, apparent minus mean solar time.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 28 (eq. 28.3).

namespace astro {

// Minutes of time; positive when the sundial is ahead of the clock.
double EquationOfTime(double jd);

}  // namespace astro
