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

namespace {

double GeometricLongitude(double earthLongitude) {
  return MapTo360(static_cast<double>(earthLongitude + 180.0L));
}

// The aberration 20.4898"/R (Meeus eq. 25.10) and the nutation (arcseconds)
// applied to the FK5 longitude.
double Apparent(double fk5Longitude, double nutationLongitude, double radius) {
  const double lambda =
      static_cast<double>(fk5Longitude + extended{DmsToDeg(0.0, 0.0, nutationLongitude)});
  const double aberration = static_cast<double>(20.4898L / radius);
  return static_cast<double>(lambda - extended{DmsToDeg(0.0, 0.0, aberration)});
}

}  // namespace

double SunGeometricLongitude(double jd) { return GeometricLongitude(EarthLongitude(jd)); }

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

double SunApparentLongitude(double jd) {
  return Apparent(SunFK5Longitude(jd), NutationLongitude(jd), EarthRadius(jd));
}

// The latitude gets neither nutation nor aberration.
double SunApparentLatitude(double jd) { return SunFK5Latitude(jd); }

SunApparentPosition SunApparentPositionFrom(double jd, const EarthPosition& earth,
                                            double nutationLongitude) {
  const double longitude = GeometricLongitude(earth.longitude);
  const double latitude = -earth.latitude;
  const FK5Corrections fk5 = FK5CorrectionsAt(longitude, latitude, jd);
  const double fk5Longitude = static_cast<double>(longitude + extended{fk5.longitude});
  const double fk5Latitude = static_cast<double>(latitude + extended{fk5.latitude});
  return SunApparentPosition{Apparent(fk5Longitude, nutationLongitude, earth.radius), fk5Latitude};
}

}  // namespace astro
