#pragma once
// Reduction from the dynamical ecliptic of VSOP87 to the FK5 system.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 32 (eq. 32.3).

namespace astro {

double FK5LongitudeCorrection(double longitude, double latitude, double jd);  // degrees
double FK5LatitudeCorrection(double longitude, double jd);                    // degrees

}  // namespace astro
