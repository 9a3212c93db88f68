#pragma once
// Two computations of the Sun's transit that share nothing with the program's
// own: the long double reading of the equation of time that the core's tests
// measure the core against, and the NOAA Solar Calculator's algorithm (NOAA
// Global Monitoring Laboratory, "General Solar Position Calculations" and its
// spreadsheet; Meeus, Astronomical Algorithms, 2nd ed., eq. 28.3 with the
// Sun's mean elements of chapter 25). Dates are proleptic Gregorian through
// std::chrono; times are seconds since 1970-01-01 00:00 UT.
#include <chrono>
#include <cmath>
#include <cstdint>

#include "../astro/reference_equation_of_time.hpp"

namespace solar_reference {

using real = long double;

// Days since 1970-01-01 of a Gregorian date.
inline std::int64_t UnixDay(int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}}
      .time_since_epoch()
      .count();
}

inline real JdOf(real utSeconds) { return 2440587.5L + utSeconds / 86400.0L; }

// The NOAA spreadsheet's equation of time, minutes.
inline real NoaaEquationOfTime(real jd) {
  const real t = (jd - 2451545.0L) / 36525.0L;
  const real deg = astro_reference::kDeg;
  const real l0 = std::fmod(280.46646L + t * (36000.76983L + t * 0.0003032L), 360.0L);
  const real m = 357.52911L + t * (35999.05029L - 0.0001537L * t);
  const real e = 0.016708634L - t * (0.000042037L + 0.0000001267L * t);
  const real eps0 =
      23.0L + (26.0L + (21.448L - t * (46.815L + t * (0.00059L - t * 0.001813L))) / 60.0L) / 60.0L;
  const real eps = eps0 + 0.00256L * std::cos((125.04L - 1934.136L * t) * deg);
  const real y = std::tan(eps / 2 * deg) * std::tan(eps / 2 * deg);
  const real v = y * std::sin(2 * l0 * deg) - 2 * e * std::sin(m * deg) +
                 4 * e * y * std::sin(m * deg) * std::cos(2 * l0 * deg) -
                 0.5L * y * y * std::sin(4 * l0 * deg) - 1.25L * e * e * std::sin(2 * m * deg);
  return 4.0L * v / deg;
}

// The transit of `longitude` (degrees east) on the mean solar day `unixDay`,
// UT seconds: 12:00 - L/15 h - E, E taken at the transit (iterated to 1 us).
template <class EquationOfTime>
real Transit(std::int64_t unixDay, real longitude, EquationOfTime eot) {
  const real mean = unixDay * 86400.0L + 43200.0L - longitude * 240.0L;
  real ut = mean;
  for (int i = 0; i < 20; ++i) {
    const real next = mean - eot(JdOf(ut)) * 60.0L;
    if (std::fabs(next - ut) < 1e-6L) return next;
    ut = next;
  }
  return ut;
}

inline real ReferenceTransit(std::int64_t unixDay, real longitude) {
  return Transit(unixDay, longitude, [](real jd) { return astro_reference::EquationOfTime(jd); });
}

inline real NoaaTransit(std::int64_t unixDay, real longitude) {
  return Transit(unixDay, longitude, [](real jd) { return NoaaEquationOfTime(jd); });
}

// Seconds of the local clock's day at `offset` seconds, unrounded.
inline real ClockSeconds(real utSeconds, std::int64_t offset) {
  const real local = utSeconds + offset;
  return local - std::floor(local / 86400.0L) * 86400.0L;
}

}  // namespace solar_reference
