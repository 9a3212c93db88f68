#pragma once
// Angle utilities and the ecliptic-to-equatorial transformation.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 13.

namespace astro {

struct EquatorialCoords {
  double RightAscension;  // hours, 0 <= a < 24
  double Declination;     // degrees, -90..+90
};

// Reduces degrees into [0, 360]: values in [0, 360] are unchanged, positive
// multiples of 360 give 360, negative multiples give 0. NaN and infinities
// come back as NaN.
double MapTo360(double degrees);
double DegToRad(double degrees);
double RadToDeg(double radians);
double RadToHours(double radians);
double DmsToDeg(double degrees, double minutes, double seconds);
EquatorialCoords EclipticToEquatorial(double longitude, double latitude, double obliquity);

}  // namespace astro
