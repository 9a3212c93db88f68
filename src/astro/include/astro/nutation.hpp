#pragma once
// IAU 1980 nutation (63 terms) and the obliquity of the ecliptic.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 22, Table 22.A; the mean
// obliquity is Laskar's polynomial (Meeus eq. 22.3).
//
// Every function here takes a Julian Day `jd` in days: Universal Time used as
// Terrestrial Time (no Delta T), any finite value (the series and the
// polynomial are made for a few thousand years around J2000.0, but return a
// number for any finite JD). The table is parsed from its built-in text once,
// on first use, by whichever thread comes first, and is read-only afterwards:
// no call needs a load step first.
#include <array>
#include <cstdint>
#include <string_view>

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

// Given a text of nine numbers per row (five integer multipliers, the integer
// sine coefficient, its rate, the integer cosine coefficient, its rate; "." as
// the decimal point), fills `table` row by row under the decimal separator that
// DecimalSeparator() holds. Never writes past its last row; a partial last row
// is ignored. A malformed number raises platform::ConversionError and leaves
// `table` as it was.
void ParseNutationText(std::string_view text, NutationTableType& table);
// The built-in text: 63 rows of nine numbers, "." as the decimal point.
std::string_view NutationTableText();
// Makes sure the built-in table is parsed. Idempotent and thread-safe; the
// evaluation functions do it themselves.
void LoadNutationTable();
// The parsed built-in table, read-only, valid for the whole run.
const NutationTableType& NutationTable();

// The five fundamental arguments of the series, in degrees reduced to 0..360.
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
double MeanObliquity(double jd);      // epsilon0, degrees (23.44 at J2000.0)
double TrueObliquity(double jd);      // epsilon0 + delta epsilon, degrees
// TrueObliquity with delta epsilon (arcseconds) already at hand for the same JD.
double TrueObliquityFrom(double jd, double nutationObliquity);

}  // namespace astro
