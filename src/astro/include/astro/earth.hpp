#pragma once
// Heliocentric position of the Earth from the abridged VSOP87 series
// (Meeus, Astronomical Algorithms, 2nd ed., chapter 32 and Appendix III),
// referred to the mean ecliptic and equinox of the date.
//
// Every function here takes a Julian Day `jd` in days: Universal Time used as
// Terrestrial Time (no Delta T), any finite value; far from J2000.0 the
// abridged series lose accuracy but still return a number. The series are
// parsed from their built-in texts once, on first use, by whichever thread
// comes first, and are read-only afterwards: no call needs a load step first.
#include <span>
#include <string_view>

namespace astro {

struct SeriesTerm {
  double A;  // amplitude, 1e-8 rad or 1e-8 AU
  double B;  // phase, rad
  double C;  // frequency, rad per Julian millennium
};

// Given a text of space-separated numbers, three per term, with "." as the
// decimal point, fills `series` term by term under the decimal separator that
// DecimalSeparator() holds (each "." is replaced by it before conversion).
// Never writes past the end of `series`: surplus numbers and a partial last
// term are ignored. A malformed number raises platform::ConversionError and
// leaves `series` as it was.
void ParseSeriesText(std::string_view text, std::span<SeriesTerm> series);

// Makes sure the sixteen built-in series (L0..L5, B0..B4, R0..R4) are parsed.
// Idempotent and thread-safe; the evaluation functions do it themselves.
void LoadEarthSeries();

// Read-only view of a series by name ("L0" .. "R4"), in term order; empty for
// an unknown name. Valid for the whole run.
std::span<const SeriesTerm> EarthSeries(std::string_view name);

// The built-in text of a series by name; empty for an unknown name.
std::string_view EarthSeriesText(std::string_view name);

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
