#include "astro/coordinates.hpp"

#include <cmath>
#include <limits>

#include "astro/constants.hpp"
#include "astro/precision.hpp"

namespace astro {

namespace {

constexpr extended kPerMinute = 0.016666666666666666667L;    // 1/60
constexpr extended kPerSecond = 0.00027777777777777777778L;  // 1/3600

}  // namespace

// Same result as adding 360 while the angle is negative and then subtracting
// 360 while it exceeds 360, in double arithmetic, but in constant time: fmod
// is exact, and so are the steps of that loop for angles below 2^56. So 360
// stays 360, positive multiples of 360 give 360, negative multiples give 0,
// and a tiny negative angle gives what the last addition of 360 rounds to.
double MapTo360(double degrees) {
  if (!std::isfinite(degrees)) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  if (degrees < 0.0) {
    const double rest = std::fmod(degrees, 360.0);  // in (-360, 0]
    return rest == 0.0 ? 0.0 : rest + 360.0;
  }
  if (degrees > 360.0) {
    const double rest = std::fmod(degrees, 360.0);  // in [0, 360)
    return rest == 0.0 ? 360.0 : rest;
  }
  return degrees;
}

double DegToRad(double degrees) { return static_cast<double>(degrees * kDegToRad); }

double RadToDeg(double radians) { return static_cast<double>(radians * kRadToDeg); }

double RadToHours(double radians) { return static_cast<double>(radians * kRadToHours); }

double DmsToDeg(double degrees, double minutes, double seconds) {
  return static_cast<double>(degrees + minutes * kPerMinute + seconds * kPerSecond);
}

// Meeus, Astronomical Algorithms, 2nd ed., eq. 13.3 and 13.4; the arcsine is
// formed as atan2(s, sqrt(1 - s^2)).
EquatorialCoords EclipticToEquatorial(double longitude, double latitude, double obliquity) {
  const extended lambda = DegToRad(longitude);
  const extended beta = DegToRad(latitude);
  const extended epsilon = DegToRad(obliquity);

  const extended y = Sin(lambda) * Cos(epsilon) - Tan(beta) * Sin(epsilon);
  const extended x = Cos(lambda);
  double alpha = RadToHours(static_cast<double>(ArcTan2(y, x)));
  if (alpha < 0.0) {
    alpha = static_cast<double>(alpha + 24.0L);
    // A negative angle of less than half an ulp of 24 h rounds to 24 h; it is
    // the start of the day, and the range stays 0 <= alpha < 24.
    if (alpha >= 24.0) {
      alpha = 0.0;
    }
  }

  const extended s = Sin(beta) * Cos(epsilon) + Cos(beta) * Sin(epsilon) * Sin(lambda);
  // Rounding can carry |s| a hair past 1 near the poles; the cosine is then 0.
  const extended cosDelta = std::sqrt(std::fmax(0.0L, 1.0L - s * s));
  const double delta = RadToDeg(static_cast<double>(ArcTan2(s, cosDelta)));

  return EquatorialCoords{alpha, delta};
}

}  // namespace astro
