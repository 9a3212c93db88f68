#pragma once
// The epoch J2000.0 and the time units of the series measured from it. Every
// unit of the core takes the Julian Day exactly as its caller passes it, which
// is Universal Time used as Terrestrial (Dynamical) Time: no Delta T is applied.
#include "astro/constants.hpp"
#include "astro/precision.hpp"

namespace astro {

// Days from J2000.0, in extended precision: exact for every double JD within
// 2^52 days of the epoch, since the difference of two nearby doubles is.
constexpr extended DaysFromJ2000(double jd) noexcept { return extended{jd} - kJ2000; }

// Julian centuries T (36525 days) from J2000.0, rounded to a double
// (Meeus, Astronomical Algorithms, 2nd ed., eq. 22.1); the division is a
// multiplication by the reciprocal held at extended precision.
constexpr double JulianCenturies(double jd) noexcept {
  return static_cast<double>(DaysFromJ2000(jd) * (1.0L / kDaysPerJulianCentury));
}

// Julian millennia tau or rho (365250 days) from J2000.0, rounded to a double
// (Meeus eq. 32.1 and 28.2).
constexpr double JulianMillennia(double jd) noexcept {
  return static_cast<double>(DaysFromJ2000(jd) * (1.0L / kDaysPerJulianMillennium));
}

// The same in extended precision, for the few products where the last bits
// of tau matter (the secular term of the longitude gains 6283 radians per
// millennium, so one rounding of tau to a double moves it by 1e-11 minutes).
constexpr extended JulianMillenniaExtended(double jd) noexcept {
  return DaysFromJ2000(jd) * (1.0L / kDaysPerJulianMillennium);
}

// Units U of 10000 Julian years from J2000.0, rounded to a double (Meeus eq. 22.3).
constexpr double TenThousandYears(double jd) noexcept {
  return static_cast<double>(DaysFromJ2000(jd) * (1.0L / (100.0L * kDaysPerJulianCentury)));
}

}  // namespace astro
