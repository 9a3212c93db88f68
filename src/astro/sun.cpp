#include "astro/sun.hpp"

#include "astro/coordinates.hpp"
#include "astro/earth.hpp"
#include "astro/fk5.hpp"
#include "astro/nutation.hpp"
#include "astro/precision.hpp"

namespace astro {

// Meeus, Astronomical Algorithms, 2nd ed., chapter 25, "higher accuracy": the
// geocentric Sun is the heliocentric Earth turned by 180 degrees. As given, the
// time argument is the Julian Day as passed, with no Dynamical Time correction.

double SunGeometricLongitude(double jd) {
  return MapTo360(static_cast<double>(EarthLongitude(jd) + 180.0L));
}

double SunGeometricLatitude(double jd) { return -EarthLatitude(jd); }

// Not reduced into 0..360 again: just after the March equinox the result is a
// little below 0.
double SunFK5Longitude(double jd) {
  const double longitude = SunGeometricLongitude(jd);
  const double latitude = SunGeometricLatitude(jd);
  return static_cast<double>(longitude + extended{FK5LongitudeCorrection(longitude, latitude, jd)});
}

double SunFK5Latitude(double jd) {
  const double longitude = SunGeometricLongitude(jd);
  const double latitude = SunGeometricLatitude(jd);
  return static_cast<double>(latitude + extended{FK5LatitudeCorrection(longitude, jd)});
}

// FK5 longitude plus the nutation in longitude, minus the annual aberration
// 20.4898"/R (Meeus eq. 25.10).
double SunApparentLongitude(double jd) {
  double lambda = SunFK5Longitude(jd);
  lambda = static_cast<double>(lambda + extended{DmsToDeg(0.0, 0.0, NutationLongitude(jd))});
  const double radius = EarthRadius(jd);
  const double aberration = static_cast<double>(20.4898L / radius);
  return static_cast<double>(lambda - extended{DmsToDeg(0.0, 0.0, aberration)});
}

// The latitude gets neither nutation nor aberration.
double SunApparentLatitude(double jd) { return SunFK5Latitude(jd); }

}  // namespace astro
