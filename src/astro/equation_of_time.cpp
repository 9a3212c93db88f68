#include "astro/equation_of_time.hpp"

#include <cmath>

#include "astro/coordinates.hpp"
#include "astro/nutation.hpp"
#include "astro/precision.hpp"
#include "astro/sun.hpp"

namespace astro {

namespace {

constexpr extended kPerMillennium = 1.0L / 365250.0L;
constexpr extended kPer49931 = 1.0L / 49931.0L;
constexpr extended kPer15300 = 1.0L / 15300.0L;
constexpr extended kPer2000000 = 1.0L / 2000000.0L;

// The Sun's mean longitude (Meeus eq. 28.2), in degrees reduced to 0..360.
double SunMeanLongitude(double rho) {
  const double rho2 = static_cast<double>(extended{rho} * rho);
  const double rho3 = static_cast<double>(extended{rho2} * rho);
  const double rho4 = static_cast<double>(extended{rho3} * rho);
  const double rho5 = static_cast<double>(extended{rho4} * rho);
  return MapTo360(static_cast<double>(280.4664567L + 360007.6982779L * rho + 0.03032028L * rho2 +
                                      rho3 * kPer49931 - rho4 * kPer15300 - rho5 * kPer2000000));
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
// into minutes of time.
double EquationOfTime(double jd) {
  const double rho = static_cast<double>((jd - 2451545.0L) * kPerMillennium);
  const double meanLongitude = SunMeanLongitude(rho);

  const double lambda = SunApparentLongitude(jd);
  const double beta = SunApparentLatitude(jd);
  const double epsilon = TrueObliquity(jd);
  const double alpha = EclipticToEquatorial(lambda, beta, epsilon).RightAscension;
  const double nutation = NutationLongitude(jd);

  const double e = static_cast<double>(extended{DmsToDeg(0.0, 0.0, nutation)} *
                                           Cos(extended{DegToRad(epsilon)}) +
                                       ((meanLongitude - 0.0057183L) - 15.0L * alpha));
  return static_cast<double>(4.0L * ReduceEquationOfTime(e));
}

}  // namespace astro
