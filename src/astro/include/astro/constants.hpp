#pragma once
// The core's constants, each defined here once: pi and the degree and hour
// conversions in extended precision (held to 20 significant digits or more),
// the epoch J2000.0 and the Julian century and millennium in days.
#include <cstdint>

#include "astro/precision.hpp"

namespace astro {

inline constexpr extended kPi = 3.141592653589793238462643383279502884L;
inline constexpr extended kTwoPi = 2.0L * kPi;
inline constexpr extended kHalfPi = 0.5L * kPi;

// Radians per degree, degrees per radian, hours per radian (15 degrees an
// hour), to 20 significant digits: the x87 values the core's results were
// fixed with (180 / kPi differs from kRadToDeg in the last bit there).
inline constexpr extended kDegToRad = 0.017453292519943295769L;  // pi/180
inline constexpr extended kRadToDeg = 57.295779513082320873L;    // 180/pi
inline constexpr extended kRadToHours = 3.8197186342054880578L;  // 12/pi

// J2000.0, 2000 January 1, 12:00, as a Julian Day.
inline constexpr extended kJ2000 = 2451545.0L;
// Days per Julian century and per Julian millennium.
inline constexpr extended kDaysPerJulianCentury = 36525.0L;
inline constexpr extended kDaysPerJulianMillennium = 365250.0L;

// 1970-01-01 00:00 UT, day 0 of the civil calendar's count and of Unix time:
// as a Julian Day, as a Modified Julian Day, and the whole JD number of that
// day (the JD of its noon).
inline constexpr double kUnixEpochJd = 2440587.5;
inline constexpr std::int64_t kUnixEpochMjd = 40587;
inline constexpr std::int64_t kUnixEpochJdNoon = 2440588;
static_assert(kUnixEpochJd + 0.5 == static_cast<double>(kUnixEpochJdNoon));
static_assert(kUnixEpochJd - 2400000.5 == static_cast<double>(kUnixEpochMjd));

}  // namespace astro
