#pragma once
// IAU 1980 nutation (63 terms) and the obliquity of the ecliptic.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 22, Table 22.A; the mean
// obliquity is Laskar's polynomial (Meeus eq. 22.3).
//
// Every function here takes a Julian Day `jd` in days: Universal Time used as
// Terrestrial Time (no Delta T), any finite value (the series and the
// polynomial are made for a few thousand years around J2000.0, but return a
// number for any finite JD). Thread-safe.
#include <array>
#include <cstdint>

namespace astro {

struct NutationTerm {
  std::int32_t D;
  std::int32_t M;
  std::int32_t Mprime;
  std::int32_t F;
  std::int32_t Omega;
  std::int32_t SinCoeff;  // 0.0001"
  double SinRate;         // 0.0001" per Julian century
  std::int32_t CosCoeff;  // 0.0001"
  double CosRate;         // 0.0001" per Julian century
};

inline constexpr int NutationTermCount = 63;
using NutationTableType = std::array<NutationTerm, NutationTermCount>;

// The compiled table: the 63 rows of Meeus's Table 22.A in their order.
const NutationTableType& NutationTable();

// The five fundamental arguments of the series (Meeus, chapter 22), in
// degrees reduced to 0..360: the cubic polynomials in T that the nutation sums
// take, evaluated in double precision.
struct FundamentalArguments {
  double D;       // mean elongation of the Moon from the Sun
  double M;       // mean anomaly of the Sun
  double Mprime;  // mean anomaly of the Moon
  double F;       // Moon's argument of latitude
  double Omega;   // longitude of the ascending node of the Moon's mean orbit
};
FundamentalArguments NutationArguments(double jd);

// Both nutations of one JD from one pass over the table, in arcseconds: the
// values NutationLongitude and NutationObliquity give.
struct NutationValues {
  double longitude;  // delta psi, arcseconds, within about +-20
  double obliquity;  // delta epsilon, arcseconds, within about +-10
};
NutationValues NutationAt(double jd);

double NutationLongitude(double jd);  // delta psi, arcseconds
double NutationObliquity(double jd);  // delta epsilon, arcseconds
double MeanObliquity(double jd);      // epsilon0, degrees (23.44 at J2000.0), Laskar
double TrueObliquity(double jd);      // epsilon0 + delta epsilon, degrees
// TrueObliquity with delta epsilon (arcseconds) already at hand for the same JD.
double TrueObliquityFrom(double jd, double nutationObliquity);

}  // namespace astro
