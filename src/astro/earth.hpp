#pragma once
// Heliocentric position of the Earth from the abridged VSOP87 series
// (Meeus, Astronomical Algorithms, 2nd ed., chapter 32 and Appendix III),
// referred to the mean ecliptic and equinox of the date.
#include <span>
#include <string_view>

namespace astro {

struct SeriesTerm {
  double A;  // amplitude, 1e-8 rad or 1e-8 AU
  double B;  // phase, rad
  double C;  // frequency, rad per Julian millennium
};

// Fills `series` from a text of space-separated numbers, three per term.
// Never writes past the end of `series`: surplus numbers and a partial last
// term are ignored.
void ParseSeriesText(std::string_view text, std::span<SeriesTerm> series);

// Parses the sixteen built-in series texts (L0..L5, B0..B4, R0..R4).
void LoadEarthSeries();

// Read-only view of a loaded series by name ("L0" .. "R4"); empty for an unknown name.
std::span<const SeriesTerm> EarthSeries(std::string_view name);

// The built-in text of a series by name; empty for an unknown name.
std::string_view EarthSeriesText(std::string_view name);

double EarthLongitude(double jd);  // degrees, 0..360
double EarthLatitude(double jd);   // degrees, not reduced
double EarthRadius(double jd);     // astronomical units

}  // namespace astro
