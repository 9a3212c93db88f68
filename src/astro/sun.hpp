#pragma once
// Geometric, FK5 and apparent ecliptic position of the Sun.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 25 ("higher accuracy").

namespace astro {

double SunGeometricLongitude(double jd);
double SunGeometricLatitude(double jd);
double SunFK5Longitude(double jd);
double SunFK5Latitude(double jd);
double SunApparentLongitude(double jd);
double SunApparentLatitude(double jd);

}  // namespace astro
