#pragma once
// Extended precision of the core. The calendar and solar routines carry their
// steps in long double and round to double only where a value is stored.
//
// What that gives, by platform (the tests encode it):
//  - x86-64 (GCC, Clang, MinGW-w64): long double is the x87 80-bit format
//    (64-bit mantissa). The calendar functions are bit-exact (the tests hold
//    them to the last bit), and the equation of time is within 1e-10 minutes
//    of the long double reading of the formulas, with the same "%.3f" minutes
//    and seconds texts, on every day of 1900..2100.
//  - Any other long double (binary128 on aarch64 Linux, double with MSVC): the
//    texts a user reads are the same on the tests' cases, JD and MJD are
//    within 1 ulp of the x86-64 values, and the equation of time is within
//    1e-10 minutes of the x86-64 value.
// kExtendedIsX87 tells the tests which of the two promises holds.
#include <cmath>
#include <cstdint>
#include <limits>

namespace astro {

using extended = long double;

inline constexpr bool kExtendedIsX87 = std::numeric_limits<extended>::digits == 64;

// Conversion of a floating value to a 32-bit integer by truncation toward zero.
// A NaN or a value outside the 32-bit range gives INT32_MIN, the "integer
// indefinite" that the x87 FIST instruction stores, instead of undefined behaviour.
constexpr std::int32_t TruncToInt32(extended x) noexcept {
  if (!(x > -2147483649.0L && x < 2147483648.0L)) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(x);
}

// The runtime's trigonometry on radians, correct to double precision: the
// argument is rounded to a double and the result widened back, so that the
// arithmetic around each call stays extended. Used where a value takes a few
// calls (the corrections, the right ascension); the series take theirs in
// batches (trig_batch.hpp). The extended library functions give the same
// results to every digit the core promises, at some twelve times the cost.
inline extended Sin(extended radians) { return std::sin(static_cast<double>(radians)); }
inline extended Cos(extended radians) { return std::cos(static_cast<double>(radians)); }
inline extended Tan(extended radians) { return std::tan(static_cast<double>(radians)); }
inline extended ArcTan2(extended y, extended x) {
  return std::atan2(static_cast<double>(y), static_cast<double>(x));
}

}  // namespace astro
