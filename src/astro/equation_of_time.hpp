#pragma once
// Equation of time, apparent minus mean solar time.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 28 (eq. 28.3).

namespace astro {

// Given a Julian Day `jd` in days (Universal Time used as Terrestrial Time, no
// Delta T), returns the equation of time in minutes of time; positive when the
// sundial is ahead of the clock. For any finite JD the result is finite and
// within -720..+720 (about -16.5..+14.3 over 1900..2100); NaN and the
// infinities give NaN. One call evaluates the Earth's three series, both
// nutations and the fundamental arguments once each. Thread-safe.
double EquationOfTime(double jd);

// Brings L0 - alpha (degrees) back from near +-360 to the small value it stands
// for: above 180 it becomes E - 360, below -180 it becomes E + 360; 180 and
// -180 themselves stay.
double ReduceEquationOfTime(double degrees);

}  // namespace astro
