#pragma once
// A straightforward reading of the equation of time in long double: every
// step of the Earth's series, the nutation, the FK5 and aberration corrections,
// the obliquity and the right ascension as Meeus, Astronomical Algorithms, 2nd
// ed., chapters 22, 25, 28 and 32 give them, with the long double functions of
// the C library and nothing rounded to a double before the end. Like the
// published recipe it recomputes what each step needs: the Earth's longitude
// and latitude twice, its radius once, the nutation in longitude twice and in
// obliquity once.
//
// The tests measure the core against it and the benchmark measures the core's
// speed against it. It takes the series terms and the nutation rows from the
// core's compiled tables, which the table tests compare with the published data
// number by number. Qt-free, header-only.
#include <cmath>
#include <span>
#include <string_view>

#include "astro/earth.hpp"
#include "astro/nutation.hpp"

namespace astro_reference {

using real = long double;

inline constexpr real kPi = 3.141592653589793238462643383279502884L;
inline constexpr real kDeg = kPi / 180.0L;

// Into [0, 360]; 360 stays 360, as in the core.
inline real MapTo360(real x) {
  if (x < 0) {
    const real r = std::fmod(x, 360.0L);
    return r == 0 ? 0.0L : r + 360.0L;
  }
  if (x > 360) {
    const real r = std::fmod(x, 360.0L);
    return r == 0 ? 360.0L : r;
  }
  return x;
}

inline real Tau(real jd) { return (jd - 2451545.0L) / 365250.0L; }
inline real Centuries(real jd) { return (jd - 2451545.0L) / 36525.0L; }

inline real SeriesSum(std::string_view name, real tau) {
  real sum = 0;
  for (const astro::SeriesTerm& t : astro::EarthSeries(name)) {
    sum += t.A * std::cos(t.B + t.C * tau);
  }
  return sum;
}

// sum_k X_k tau^k * 1e-8 over the series `prefix`0 .. `prefix`(count - 1).
inline real Coordinate(char prefix, int count, real tau) {
  real total = 0;
  for (int k = count - 1; k >= 0; --k) {
    const char name[3] = {prefix, static_cast<char>('0' + k), '\0'};
    total = total * tau + SeriesSum(name, tau);
  }
  return total * 1e-8L;
}

inline real EarthLongitude(real jd) { return MapTo360(Coordinate('L', 6, Tau(jd)) / kDeg); }
inline real EarthLatitude(real jd) { return Coordinate('B', 5, Tau(jd)) / kDeg; }
inline real EarthRadius(real jd) { return Coordinate('R', 5, Tau(jd)); }

struct Arguments {
  real D, M, Mprime, F, Omega;
};

inline Arguments FundamentalArguments(real t) {
  return Arguments{
      MapTo360(297.85036L + 445267.11148L * t - 0.0019142L * t * t + t * t * t / 189474.0L),
      MapTo360(357.52772L + 35999.05034L * t - 0.0001603L * t * t - t * t * t / 300000.0L),
      MapTo360(134.96298L + 477198.867398L * t + 0.0086972L * t * t + t * t * t / 56250.0L),
      MapTo360(93.27191L + 483202.017538L * t - 0.0036825L * t * t + t * t * t / 327270.0L),
      MapTo360(125.04452L - 1934.136261L * t + 0.0020708L * t * t + t * t * t / 450000.0L)};
}

inline real RowArgument(const astro::NutationTerm& r, const Arguments& a) {
  return (r.D * a.D + r.M * a.M + r.Mprime * a.Mprime + r.F * a.F + r.Omega * a.Omega) * kDeg;
}

// Arcseconds.
inline real NutationLongitude(real jd) {
  const real t = Centuries(jd);
  const Arguments a = FundamentalArguments(t);
  real sum = 0;
  for (const astro::NutationTerm& r : astro::NutationTable()) {
    sum += std::sin(RowArgument(r, a)) * (r.SinCoeff + r.SinRate * t) * 0.0001L;
  }
  return sum;
}

inline real NutationObliquity(real jd) {
  const real t = Centuries(jd);
  const Arguments a = FundamentalArguments(t);
  real sum = 0;
  for (const astro::NutationTerm& r : astro::NutationTable()) {
    sum += std::cos(RowArgument(r, a)) * (r.CosCoeff + r.CosRate * t) * 0.0001L;
  }
  return sum;
}

// Meeus eq. 22.3, degrees.
inline real MeanObliquity(real jd) {
  const real u = (jd - 2451545.0L) / 3652500.0L;
  const real c[10] = {-4680.93L, -1.55L, 1999.25L, -51.38L, -249.67L,
                      -39.05L,   7.12L,  27.87L,   5.79L,   2.45L};
  real sum = 0;
  for (int k = 9; k >= 0; --k) sum = (sum + c[k]) * u;
  return 23.0L + 26.0L / 60.0L + (21.448L + sum) / 3600.0L;
}

inline real TrueObliquity(real jd) { return MeanObliquity(jd) + NutationObliquity(jd) / 3600.0L; }

// Meeus eq. 32.3, degrees.
inline real FK5Longitude(real longitude, real latitude, real jd) {
  const real t = Centuries(jd);
  const real lambda = (longitude - 1.397L * t - 0.00031L * t * t) * kDeg;
  return (-0.09033L + 0.03916L * (std::cos(lambda) + std::sin(lambda)) *
                          std::tan(latitude * kDeg)) /
         3600.0L;
}

inline real FK5Latitude(real longitude, real jd) {
  const real t = Centuries(jd);
  const real lambda = (longitude - 1.397L * t - 0.00031L * t * t) * kDeg;
  return 0.03916L * (std::cos(lambda) - std::sin(lambda)) / 3600.0L;
}

inline real SunGeometricLongitude(real jd) { return MapTo360(EarthLongitude(jd) + 180.0L); }
inline real SunGeometricLatitude(real jd) { return -EarthLatitude(jd); }

inline real SunApparentLongitude(real jd) {
  const real l = SunGeometricLongitude(jd);
  const real b = SunGeometricLatitude(jd);
  const real fk5 = l + FK5Longitude(l, b, jd);
  return fk5 + NutationLongitude(jd) / 3600.0L - 20.4898L / EarthRadius(jd) / 3600.0L;
}

inline real SunApparentLatitude(real jd) {
  const real l = SunGeometricLongitude(jd);
  const real b = SunGeometricLatitude(jd);
  return b + FK5Latitude(l, jd);
}

// Right ascension in hours, 0 <= alpha < 24 (Meeus eq. 13.3).
inline real RightAscension(real lambda, real beta, real epsilon) {
  const real l = lambda * kDeg, b = beta * kDeg, e = epsilon * kDeg;
  real alpha =
      std::atan2(std::sin(l) * std::cos(e) - std::tan(b) * std::sin(e), std::cos(l)) * 12.0L / kPi;
  if (alpha < 0) alpha += 24.0L;
  return alpha;
}

// Minutes of time (Meeus eq. 28.3), with E brought back from near +-360
// degrees to the small value it stands for.
inline long double EquationOfTime(real jd) {
  const real rho = Tau(jd);
  const real l0 =
      MapTo360(280.4664567L + 360007.6982779L * rho + 0.03032028L * rho * rho +
               rho * rho * rho / 49931.0L - rho * rho * rho * rho / 15300.0L -
               rho * rho * rho * rho * rho / 2000000.0L);
  const real lambda = SunApparentLongitude(jd);
  const real beta = SunApparentLatitude(jd);
  const real epsilon = TrueObliquity(jd);
  const real alpha = RightAscension(lambda, beta, epsilon);
  const real dpsi = NutationLongitude(jd);
  real e = dpsi / 3600.0L * std::cos(epsilon * kDeg) + (l0 - 0.0057183L - 15.0L * alpha);
  if (e > 180) e -= 360;
  if (e < -180) e += 360;
  return 4.0L * e;
}

}  // namespace astro_reference
