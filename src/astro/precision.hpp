#pragma once
// Extended precision of the core. Every floating-point step of the calendar and
// solar routines is carried in the x87 80-bit format (64-bit mantissa) and rounded
// to double only where a value is stored. A platform without that format would
// give other days and other last digits, so it must fail to build instead.
#include <cmath>
#include <cstdint>
#include <limits>

namespace astro {

using extended = long double;

static_assert(std::numeric_limits<extended>::digits == 64,
              "the astronomical core needs long double with a 64-bit mantissa (x87 extended)");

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
