#pragma once
// IAU 1980 nutation (63 terms) and the obliquity of the ecliptic.
// Meeus, Astronomical Algorithms, 2nd ed., chapter 22, Table 22.A; the mean
// obliquity is Laskar's polynomial (Meeus eq. 22.3).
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

// Parses `text` (nine numbers per row) into `table`, never past its last row.
void ParseNutationText(std::string_view text, NutationTableType& table);
// The built-in text: 63 rows of nine numbers, "." as the decimal point.
std::string_view NutationTableText();
// Parses the built-in text into the unit's table.
void LoadNutationTable();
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

double NutationLongitude(double jd);  // delta psi, arcseconds
double NutationObliquity(double jd);  // delta epsilon, arcseconds
double MeanObliquity(double jd);      // degrees
double TrueObliquity(double jd);      // degrees

}  // namespace astro
