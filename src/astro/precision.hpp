#pragma once
// Extended precision of the core. Every floating-point step of the calendar and
// solar routines is carried in the x87 80-bit format (64-bit mantissa) and rounded
// to double only where a value is stored. A platform without that format would
// give other days and other last digits, so it must fail to build instead.
#include <limits>

namespace astro {

using extended = long double;

static_assert(std::numeric_limits<extended>::digits == 64,
              "the astronomical core needs long double with a 64-bit mantissa (x87 extended)");

}  // namespace astro
