#pragma once
// Equation of time, apparent minus mean solar time.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 28 (eq. 28.3).

namespace astro {

// Minutes of time; positive when the sundial is ahead of the clock.
double EquationOfTime(double jd);

// Brings L0 - alpha (degrees) back from near +-360 to the small value it stands
// for: above 180 it becomes E - 360, below -180 it becomes E + 360; 180 and
// -180 themselves stay.
double ReduceEquationOfTime(double degrees);

}  // namespace astro
