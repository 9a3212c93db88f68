#pragma once
// Geometric, FK5 and apparent ecliptic position of the Sun.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 25 ("higher accuracy").
//
// Every function takes a Julian Day `jd` in days: Universal Time used as
// Terrestrial Time (no Delta T), any finite value. All results are degrees.

#include "astro/earth.hpp"

namespace astro {

double SunGeometricLongitude(double jd);  // 0..360 (an Earth longitude of 180 gives 360)
double SunGeometricLatitude(double jd);   // the Earth's latitude negated
double SunFK5Longitude(double jd);        // geometric + FK5; not reduced again (may dip below 0)
double SunFK5Latitude(double jd);         // geometric + FK5
double SunApparentLongitude(double jd);   // FK5 + nutation - aberration; not reduced again
double SunApparentLatitude(double jd);    // equal to the FK5 latitude

// The Sun's apparent longitude and latitude from the Earth's position and the
// nutation in longitude (arcseconds) of the same JD: the values
// SunApparentLongitude and SunApparentLatitude give.
struct SunApparentPosition {
  double longitude;  // degrees, not reduced again
  double latitude;   // degrees
};
SunApparentPosition SunApparentPositionFrom(double jd, const EarthPosition& earth,
                                            double nutationLongitude);

}  // namespace astro
