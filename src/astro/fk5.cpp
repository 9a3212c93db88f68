/*
 * Computes the small offsets in degrees that carry an ecliptic longitude and latitude into FK5.
 * The longitude and date first give the auxiliary angle lambda', whose cosine and sine feed the
 * arcsecond formulas, and DmsToDeg divides the result by 3600. The offsets are returned, not
 * applied to the input, and no state is kept.
 */
#include "astro/fk5.hpp"

#include <cmath>

#include "astro/coordinates.hpp"
#include "astro/epoch.hpp"
#include "astro/precision.hpp"

namespace astro {

namespace {

// lambda' = L - 1.397 T - 0.00031 T^2 (Meeus eq. 32.3), in radians.
double ShiftedLongitude(double longitude, double jd) {
  const double t = JulianCenturies(jd);
  // Widening t keeps its square in extended precision. Longitude 100 at t = 1 gives 100 - 1.397 -
  // 0.00031 = 98.60269 degrees; no reduction to 0..360 is needed before a sine or cosine.
  const double degrees = static_cast<double>(longitude - 1.397L * t - 0.00031L * (extended{t} * t));
  return DegToRad(degrees);
}

// Delta L = -0.09033" + 0.03916" (cos lambda' + sin lambda') tan B.
double LongitudeArcseconds(extended cosine, extended sine, double latitude) {
  // At latitude 0 only -0.09033 remains; the tangent grows without bound towards +-90.
  return static_cast<double>(-0.09033L +
                             0.03916L * (cosine + sine) * Tan(extended{DegToRad(latitude)}));
}

// Delta B = 0.03916" (cos lambda' - sin lambda').
double LatitudeArcseconds(extended cosine, extended sine) {
  return static_cast<double>(0.03916L * (cosine - sine));
}

}  // namespace

double FK5LongitudeCorrection(double longitude, double latitude, double jd) {
  const extended lambda = ShiftedLongitude(longitude, jd);
  return DmsToDeg(0.0, 0.0, LongitudeArcseconds(Cos(lambda), Sin(lambda), latitude));
}

double FK5LatitudeCorrection(double longitude, double jd) {
  const extended lambda = ShiftedLongitude(longitude, jd);
  return DmsToDeg(0.0, 0.0, LatitudeArcseconds(Cos(lambda), Sin(lambda)));
}

// Shares one cosine and sine between both corrections, using the same helpers as the single
// functions.
FK5Corrections FK5CorrectionsAt(double longitude, double latitude, double jd) {
  const extended lambda = ShiftedLongitude(longitude, jd);
  const extended cosine = Cos(lambda);
  const extended sine = Sin(lambda);
  return FK5Corrections{DmsToDeg(0.0, 0.0, LongitudeArcseconds(cosine, sine, latitude)),
                        DmsToDeg(0.0, 0.0, LatitudeArcseconds(cosine, sine))};
}

}  // namespace astro
