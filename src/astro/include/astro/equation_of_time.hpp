#pragma once
// Equation of time, apparent minus mean solar time.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 28 (eq. 28.3).
#include "astro/trig_batch.hpp"

namespace astro {

// Given a Julian Day `jd` in days (Universal Time used as Terrestrial Time, no
// Delta T), returns the equation of time in minutes of time; positive when the
// sundial is ahead of the clock: about -16.5..+14.3 over 1900..2100, within
// -720..+720 over the years -4000..9999. Far outside those years the rates of
// the nutation and the polynomials take over and the value is no longer the
// equation of time, but finite for any JD up to about 1e30 days from
// J2000.0; beyond that the polynomials overflow and give NaN, as NaN and the
// infinities do. One call evaluates the Earth's three series, both nutations
// and the fundamental arguments once each. Thread-safe; needs no load step
// first.
//
// Accuracy (the tests hold it): within 1e-10 minutes of the long double
// reading of the formulas (tests/astro/reference_equation_of_time.hpp) on
// every day of 1900..2100, with the same "%.3f" minutes and seconds texts, and
// within 1e-8 minutes over the years -4000..9999; through every path of
// trig_batch.hpp, and on every platform (see precision.hpp).
double EquationOfTime(double jd);

// The same with the sines and cosines through `path` (which must be
// available): EquationOfTime uses DefaultTrigPath(); the tests and the
// benchmark try each path.
double EquationOfTimeThrough(double jd, TrigPath path);

// The same evaluation, also giving the Sun's apparent declination in degrees
// (-90..+90) of the position it uses (Meeus eq. 13.4): `minutes` is
// EquationOfTime(jd) to the bit. For callers that want both at the cost of one.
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
