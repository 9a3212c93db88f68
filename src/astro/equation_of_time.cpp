#include "astro/equation_of_time.hpp"

#include <array>
#include <algorithm>
#include <cmath>

#include "astro/constants.hpp"
#include "astro/earth_series.hpp"
#include "astro/epoch.hpp"
#include "astro/nutation_series.hpp"
#include "astro/precision.hpp"

namespace astro {

namespace {

// The quotient 180 / kPi, a hair above the correctly rounded kRadToDeg in the
// last bit of an x87 long double: the secular constants below are rounded
// from it.
constexpr extended kSecularRadToDeg = 180.0L / kPi;
constexpr double kRadToDegD = static_cast<double>(kSecularRadToDeg);
constexpr double kDegToRadD = static_cast<double>(kDegToRad);
constexpr double kArcsecToRad = static_cast<double>(kPi / 648000.0L);
constexpr double kSeriesUnit = 1.0e-8;

// The secular parts of the Sun's mean longitude (Meeus eq. 28.2, degrees) and
// of the Earth's heliocentric longitude (L0 and L1 constants, radians), taken
// together: L0 - lambda has no secular growth left but a drift of a few
// thousandths of a degree per millennium, so it is small and exact in double
// precision. The two constants are formed once in extended precision.
struct SecularDifference {
  double k0;  // degrees: 280.4664567 - 180 - L0 constant x 180/pi
  double k1;  // degrees per millennium: 360007.6982779 - L1 constant x 180/pi
};

SecularDifference Secular() {
  static const SecularDifference secular = [] {
    const auto& c = detail::EarthSeriesConstants();
    const extended l0 = c[0] * 1.0e-8L * kSecularRadToDeg;
    const extended l1 = c[1] * 1.0e-8L * kSecularRadToDeg;
    return SecularDifference{static_cast<double>(280.4664567L - 180.0L - l0),
                             static_cast<double>(360007.6982779L - l1)};
  }();
  return secular;
}

// The series' constants rounded to doubles, once.
const std::array<double, detail::kEarthSeriesCount>& DoubleConstants() {
  static const std::array<double, detail::kEarthSeriesCount> constants = [] {
    std::array<double, detail::kEarthSeriesCount> c{};
    const auto& extendedConstants = detail::EarthSeriesConstants();
    for (std::size_t s = 0; s < c.size(); ++s) c[s] = static_cast<double>(extendedConstants[s]);
    return c;
  }();
  return constants;
}

// sum over k of (constant_k + periodic_k) tau^k over `count` series from
// `first`, in the series' unit, by Horner's rule in double precision;
// `skipConstants` series from the first have their constants left out.
double Polynomial(const detail::EarthPeriodicSums& sums,
                  const std::array<double, detail::kEarthSeriesCount>& c, std::size_t first,
                  std::size_t count, std::size_t skipConstants, double tau) {
  double total = 0.0;
  for (std::size_t k = count; k-- > 0;) {
    const double constant = k < skipConstants ? 0.0 : c[first + k];
    total = total * tau + (constant + sums[first + k]);
  }
  return total;
}

// sin and cos of a small angle (|x| < 0.01 rad) from their series, to the last bit.
void SmallSineCosine(double x, double& sine, double& cosine) {
  const double x2 = x * x;
  sine = x * (1.0 - x2 * (1.0 / 6.0 - x2 * (1.0 / 120.0 - x2 * (1.0 / 5040.0))));
  cosine = 1.0 - x2 * (0.5 - x2 * (1.0 / 24.0 - x2 * (1.0 / 720.0 - x2 * (1.0 / 40320.0))));
}

void SineCosine(double x, double& sine, double& cosine) {
  if (std::fabs(x) < 0.01) {
    SmallSineCosine(x, sine, cosine);
  } else {
    sine = std::sin(x);
    cosine = std::cos(x);
  }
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

// E = L0 - 0.0057183 - alpha + delta psi cos(epsilon) (Meeus eq. 28.1),
// evaluated as (L0 - lambda) + (lambda - alpha) + ...: the Sun's mean
// longitude less its apparent longitude, whose secular parts cancel in the
// constants of Secular(), and the reduction to the equator, an angle of at
// most 2.5 degrees taken with atan2 from the apparent longitude's sine and
// cosine. Neither needs a reduction of a large angle in double precision; the
// one large angle, the Earth's secular longitude, is reduced to a turn in
// extended precision and serves only the sines and cosines.
//
// The Earth's series (one sine and cosine per distinct frequency), the 63
// nutation rows and then the four angles the corrections need (the Sun's
// geometric longitude, the FK5 shift of it, the true obliquity and the
// geometric latitude) are each one batch through `path`; the apparent
// longitude and latitude are those angles turned by their small corrections.
namespace {

// The Sun's geometric place at one instant, with what its corrections need:
// the sines and cosines of one batch through the trigonometry path.
struct GeometricSun {
  double tau;                // Julian millennia from J2000.0 (TT)
  double periodic;           // the periodic part of the Earth's longitude, radians
  double radius;             // the Earth's distance from the Sun, AU
  double nutationLongitude;  // arcseconds
  double sinL, cosL;         // the Sun's geometric longitude
  double sinFk5, cosFk5;     // 1.397 T + 0.00031 T^2, the FK5 shift of it
  double sinEpsilon, cosEpsilon;  // the true obliquity
  double sinBeta, cosBeta;        // the geometric latitude
};

GeometricSun GeometricSunAt(double jd, TrigPath path) {
  const extended days = DaysFromJ2000(jd);
  const extended tauExtended = days * (1.0L / kDaysPerJulianMillennium);
  const double tau = static_cast<double>(tauExtended);
  const double t = JulianCenturies(jd);

  detail::EarthPeriodicSums sums;
  detail::EarthPeriodicSumsAt(tau, path, sums);
  const NutationValues nutation = detail::NutationSums(t, path);
  const auto& constants = detail::EarthSeriesConstants();

  // The Earth's longitude: a secular part (the L0 and L1 constants) reduced
  // to a turn in extended precision, and the rest, at most a few hundredths
  // of a radian for the years the series are made for, in double.
  const extended secular = (constants[0] + constants[1] * tauExtended) * 1.0e-8L;
  const extended secularTurn = secular - kTwoPi * std::floor(secular / kTwoPi);
  const auto& c = DoubleConstants();
  const double periodic = Polynomial(sums, c, 0, 6, 2, tau) * kSeriesUnit;
  const double sunGeometric = static_cast<double>(secularTurn + kPi) + periodic;  // radians
  const double latitude = Polynomial(sums, c, 6, 5, 0, tau) * kSeriesUnit;        // radians
  const double radius = Polynomial(sums, c, 11, 5, 0, tau) * kSeriesUnit;         // AU

  const double epsilonDegrees = TrueObliquityFrom(jd, nutation.obliquity);
  const double fk5Shift = (1.397 * t + 0.00031 * (t * t)) * kDegToRadD;

  const std::array<double, 4> angles{sunGeometric, fk5Shift, epsilonDegrees * kDegToRadD,
                                     -latitude};
  std::array<double, 4> sine, cosine;
  SinesAndCosines(path, angles.data(), sine.data(), cosine.data(), angles.size());
  return GeometricSun{tau,       periodic,  radius,    nutation.longitude, sine[0], cosine[0],
                      sine[1],   cosine[1], sine[2],   cosine[2],          sine[3], cosine[3]};
}

// The Sun's apparent longitude and latitude, as sines and cosines, and the
// turn of the longitude from the geometric one (arcseconds).
struct ApparentSun {
  double sinLambda, cosLambda;
  double sinBeta, cosBeta;
  double shiftArcsec;
};

ApparentSun ApparentSunOf(const GeometricSun& g) {
  // FK5 (Meeus eq. 32.3) at lambda' = L - 1.397 T - 0.00031 T^2, arcseconds.
  const double sinShifted = g.sinL * g.cosFk5 - g.cosL * g.sinFk5;
  const double cosShifted = g.cosL * g.cosFk5 + g.sinL * g.sinFk5;
  const double fk5Longitude =
      -0.09033 + 0.03916 * (cosShifted + sinShifted) * (g.sinBeta / g.cosBeta);
  const double fk5Latitude = 0.03916 * (cosShifted - sinShifted);

  // The apparent longitude: FK5, nutation and aberration (Meeus eq. 25.10),
  // a turn of at most a few arcminutes.
  const double shiftArcsec = fk5Longitude + g.nutationLongitude - 20.4898 / g.radius;
  double sinShift, cosShift;
  SineCosine(shiftArcsec * kArcsecToRad, sinShift, cosShift);
  // The apparent latitude: the FK5 correction, below 0.06".
  double sinTurn, cosTurn;
  SmallSineCosine(fk5Latitude * kArcsecToRad, sinTurn, cosTurn);
  return ApparentSun{g.sinL * cosShift + g.cosL * sinShift, g.cosL * cosShift - g.sinL * sinShift,
                     g.sinBeta * cosTurn + g.cosBeta * sinTurn,
                     g.cosBeta * cosTurn - g.sinBeta * sinTurn, shiftArcsec};
}

// One evaluation; the Sun's apparent declination (degrees) is written to
// `declination` when it is given, at the cost of one arcsine.
double EquationOfTimeParts(double jd, TrigPath path, double* declination) {
  const GeometricSun g = GeometricSunAt(jd, path);
  const ApparentSun a = ApparentSunOf(g);
  const double sinLambda = a.sinLambda, cosLambda = a.cosLambda;
  const double sinEpsilon = g.sinEpsilon, cosEpsilon = g.cosEpsilon;
  const double tanBeta = a.sinBeta / a.cosBeta;
  if (declination != nullptr) {
    // sin delta = sin beta cos eps + cos beta sin eps sin lambda (Meeus eq. 13.4).
    const double sinDelta = a.sinBeta * cosEpsilon + a.cosBeta * sinEpsilon * sinLambda;
    *declination = std::asin(std::clamp(sinDelta, -1.0, 1.0)) * kRadToDegD;
  }

  // lambda - alpha, alpha = atan2(sin lambda cos eps - tan beta sin eps, cos lambda)
  // (Meeus eq. 13.3): the angle from (cos alpha, sin alpha) to (cos lambda,
  // sin lambda), with 1 - cos eps as sin^2 eps / (1 + cos eps).
  const double oneLessCos = sinEpsilon * sinEpsilon / (1.0 + cosEpsilon);
  const double tanBetaSin = tanBeta * sinEpsilon;
  const double across = sinLambda * cosLambda * oneLessCos + cosLambda * tanBetaSin;
  const double along =
      cosLambda * cosLambda + sinLambda * sinLambda * cosEpsilon - sinLambda * tanBetaSin;
  const double reduction = std::atan2(across, along) * kRadToDegD;

  // L0 - lambda, degrees.
  const SecularDifference s = Secular();
  const double tau = g.tau;
  const double meanLessApparent =
      s.k0 +
      tau * (s.k1 + tau * (0.03032028 + tau * (1.0 / 49931.0 -
                                              tau * (1.0 / 15300.0 + tau * (1.0 / 2000000.0))))) -
      g.periodic * kRadToDegD - a.shiftArcsec / 3600.0;

  double e = (meanLessApparent - 0.0057183) + reduction;
  e -= 360.0 * std::nearbyint(e * (1.0 / 360.0));
  e += g.nutationLongitude / 3600.0 * cosEpsilon;
  return 4.0 * ReduceEquationOfTime(e);
}

}  // namespace

double EquationOfTimeThrough(double jd, TrigPath path) {
  return EquationOfTimeParts(jd, path, nullptr);
}

double EquationOfTime(double jd) { return EquationOfTimeThrough(jd, DefaultTrigPath()); }

EquationOfTimeAndDeclination EquationOfTimeWithDeclination(double jd) {
  double declination = 0.0;
  const double minutes = EquationOfTimeParts(jd, DefaultTrigPath(), &declination);
  return {minutes, declination};
}

}  // namespace astro
