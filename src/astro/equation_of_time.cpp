#include "astro/equation_of_time.hpp"

#include <cmath>

#include "astro/coordinates.hpp"
#include "astro/earth.hpp"
#include "astro/epoch.hpp"
#include "astro/nutation.hpp"
#include "astro/precision.hpp"
#include "astro/sun.hpp"

namespace astro {

namespace {

constexpr extended kPer49931 = 1.0L / 49931.0L;
constexpr extended kPer15300 = 1.0L / 15300.0L;
constexpr extended kPer2000000 = 1.0L / 2000000.0L;

// The Sun's mean longitude (Meeus eq. 28.2), in degrees reduced to 0..360. The
// linear term takes rho in extended precision: it grows by 360008 degrees per
// millennium, and a rho rounded to a double would move it by 1e-11 minutes.
double SunMeanLongitude(double jd) {
  const double rho = JulianMillennia(jd);
  const extended rhoExtended = JulianMillenniaExtended(jd);
  const double rho2 = static_cast<double>(extended{rho} * rho);
  const double rho3 = static_cast<double>(extended{rho2} * rho);
  const double rho4 = static_cast<double>(extended{rho3} * rho);
  const double rho5 = static_cast<double>(extended{rho4} * rho);
  return MapTo360(static_cast<double>(280.4664567L + 360007.6982779L * rhoExtended +
                                      0.03032028L * rho2 + rho3 * kPer49931 - rho4 * kPer15300 -
                                      rho5 * kPer2000000));
}

}  // namespace

// L0 and alpha wrap from 360 to 0 degrees at slightly different moments near
// the March equinox; E then lies near +360 or -360 and stands for the small
// value 360 degrees away.
double ReduceEquationOfTime(double degrees) {
  if (degrees > 180.0) {
    return static_cast<double>(-(360.0L - degrees));
  }
  if (degrees < -180.0) {
    return static_cast<double>(degrees + 360.0L);
  }
  return degrees;
}

// E = L0 - 0.0057183 - alpha + delta psi cos(epsilon) (Meeus eq. 28.1), turned
// into minutes of time. The Earth's series, the nutation and the fundamental
// arguments are evaluated once and shared by the steps that need them.
double EquationOfTime(double jd) { return EquationOfTimeWithDeclination(jd).minutes; }

EquationOfTimeAndDeclination EquationOfTimeWithDeclination(double jd) {
  const double meanLongitude = SunMeanLongitude(jd);
  const EarthPosition earth = EarthPositionAt(jd);
  const NutationValues nutation = NutationAt(jd);
  const SunApparentPosition sun = SunApparentPositionFrom(jd, earth, nutation.longitude);
  const double epsilon = TrueObliquityFrom(jd, nutation.obliquity);
  const EquatorialCoords equatorial = EclipticToEquatorial(sun.longitude, sun.latitude, epsilon);
  const double alpha = equatorial.RightAscension;

  const double e = static_cast<double>(extended{DmsToDeg(0.0, 0.0, nutation.longitude)} *
                                           Cos(extended{DegToRad(epsilon)}) +
                                       ((meanLongitude - 0.0057183L) - 15.0L * alpha));
  return {static_cast<double>(4.0L * ReduceEquationOfTime(e)), equatorial.Declination};
}

}  // namespace astro
