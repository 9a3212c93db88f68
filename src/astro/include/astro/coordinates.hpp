#pragma once
// Angle utilities and the ecliptic-to-equatorial transformation.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 13.

namespace astro {

struct EquatorialCoords {
  double RightAscension;  // hours, 0 <= a < 24
  double Declination;     // degrees, -90..+90
};

// Given any angle in degrees, returns it reduced into [0, 360]: values in
// [0, 360] are unchanged, positive multiples of 360 give 360, negative
// multiples give 0. NaN and infinities come back as NaN. Constant time.
double MapTo360(double degrees);
// Degrees to radians, radians to degrees, radians to hours (15 degrees an
// hour); any value, no reduction.
double DegToRad(double degrees);
double RadToDeg(double radians);
double RadToHours(double radians);
// degrees + minutes/60 + seconds/3600, in degrees; the parts may have any sign
// (DmsToDeg(0, 0, x) turns x arcseconds into degrees).
double DmsToDeg(double degrees, double minutes, double seconds);
// Given the ecliptic longitude and latitude and the obliquity of the ecliptic,
// all in degrees, returns the right ascension in hours, 0 <= a < 24, and the
// declination in degrees, -90..+90 (Meeus eq. 13.3, 13.4). No time argument:
// the obliquity carries the date.
EquatorialCoords EclipticToEquatorial(double longitude, double latitude, double obliquity);

}  // namespace astro
