#pragma once
// Heliocentric position of the Earth from the abridged VSOP87 series
// (Meeus, Astronomical Algorithms, 2nd ed., chapter 32 and Appendix III),
// referred to the mean ecliptic and equinox of the date.
//
// Every function here takes a Julian Day `jd` in days: Universal Time used as
// Terrestrial Time (no Delta T), any finite value; far from J2000.0 the
// abridged series lose accuracy but still return a number. Thread-safe.
#include <span>
#include <string_view>

namespace astro {

// One term A cos(B + C tau) of a series, tau in Julian millennia from J2000.0.
struct SeriesTerm {
  double A;  // amplitude, 1e-8 rad or 1e-8 AU
  double B;  // phase, rad
  double C;  // frequency, rad per Julian millennium
};

// The compiled series by name ("L0" .. "R4"), in the published term order;
// empty for an unknown name.
std::span<const SeriesTerm> EarthSeries(std::string_view name);

// Heliocentric ecliptic longitude, degrees in 0..360.
double EarthLongitude(double jd);
// Heliocentric ecliptic latitude, degrees, signed and not reduced (within a
// few hundredths of a degree of 0 for any JD the series make sense for).
double EarthLatitude(double jd);
// Radius vector, astronomical units (near 1).
double EarthRadius(double jd);

// The three coordinates of one JD, exactly as the three functions above give them.
struct EarthPosition {
  double longitude;  // degrees, 0..360
  double latitude;   // degrees, not reduced
  double radius;     // astronomical units
};
EarthPosition EarthPositionAt(double jd);

}  // namespace astro
