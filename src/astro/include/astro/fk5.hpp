#pragma once
// Reduction from the dynamical ecliptic of VSOP87 to the FK5 system.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 32 (eq. 32.3).
//
// Given a geocentric ecliptic longitude and latitude in degrees (of the Sun,
// here: latitude within a few arcseconds of 0) and the Julian Day `jd`
// (Universal Time used as Terrestrial Time, any finite value), each function
// returns the correction to add, in degrees: a few hundredths of an arcsecond.

namespace astro {

double FK5LongitudeCorrection(double longitude, double latitude, double jd);  // degrees
double FK5LatitudeCorrection(double longitude, double jd);                    // degrees

// Both corrections of one position, exactly as the two functions give them.
struct FK5Corrections {
  double longitude;  // degrees
  double latitude;   // degrees
};
FK5Corrections FK5CorrectionsAt(double longitude, double latitude, double jd);

}  // namespace astro
