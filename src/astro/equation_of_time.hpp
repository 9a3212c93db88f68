#pragma once
// Equation of time, apparent minus mean solar time.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 28 (eq. 28.3).

namespace astro {

// Given a Julian Day `jd` in days (Universal Time used as Terrestrial Time, no
// Delta T), returns the equation of time in minutes of time; positive when the
// sundial is ahead of the clock: about -16.5..+14.3 over 1900..2100, within
// -720..+720 over the years -4000..9999. Far outside those years the rates of
// the nutation and the polynomials take over and the value grows, finite for
// any JD up to about 1e30 days from J2000.0; beyond that the polynomials
// overflow and give NaN, as NaN and the infinities do. One call evaluates the
// Earth's three series, both nutations and the fundamental arguments once
// each. Thread-safe; needs no load step first.
double EquationOfTime(double jd);

// The same evaluation, also giving the Sun's apparent declination in degrees
// (-90..+90) of the position it uses: `minutes` is EquationOfTime(jd) to the
// bit. For callers that want both at the cost of one.
struct EquationOfTimeAndDeclination {
  double minutes;
  double declination;
};
EquationOfTimeAndDeclination EquationOfTimeWithDeclination(double jd);

// Brings L0 - alpha (degrees) back from near +-360 to the small value it stands
// for: above 180 it becomes E - 360, below -180 it becomes E + 360; 180 and
// -180 themselves stay.
double ReduceEquationOfTime(double degrees);

}  // namespace astro
