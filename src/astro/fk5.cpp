#include "astro/fk5.hpp"

#include <cmath>

#include "astro/coordinates.hpp"
#include "astro/precision.hpp"

namespace astro {

namespace {

constexpr extended kPerCentury = 1.0L / 36525.0L;

// lambda' = L - 1.397 T - 0.00031 T^2 (Meeus eq. 32.3), in radians.
double ShiftedLongitude(double longitude, double jd) {
  const double t = static_cast<double>((jd - 2451545.0L) * kPerCentury);
  const double degrees = static_cast<double>(longitude - 1.397L * t - 0.00031L * (extended{t} * t));
  return DegToRad(degrees);
}

}  // namespace

double FK5LongitudeCorrection(double longitude, double latitude, double jd) {
  const extended lambda = ShiftedLongitude(longitude, jd);
  const double arcseconds = static_cast<double>(-0.09033L + 0.03916L * (Cos(lambda) + Sin(lambda)) *
                                                                Tan(extended{DegToRad(latitude)}));
  return DmsToDeg(0.0, 0.0, arcseconds);
}

double FK5LatitudeCorrection(double longitude, double jd) {
  const extended lambda = ShiftedLongitude(longitude, jd);
  const double arcseconds = static_cast<double>(0.03916L * (Cos(lambda) - Sin(lambda)));
  return DmsToDeg(0.0, 0.0, arcseconds);
}

}  // namespace astro
