#include "astro/nutation.hpp"

#include <array>
#include <cstddef>

#include "astro/constants.hpp"
#include "astro/coordinates.hpp"
#include "astro/epoch.hpp"
#include "astro/nutation_series.hpp"
#include "astro/nutation_table.hpp"
#include "astro/precision.hpp"
#include "astro/trig_batch.hpp"

namespace astro {

namespace {

// The fundamental arguments as cubics in T, Julian centuries from J2000.0
// (Meeus, Astronomical Algorithms, 2nd ed., chapter 22):
//   c0 + c1 T + c2 T^2 + T^3 / c3, in degrees.
// The cubic terms are written as divisions by the integers Meeus gives (a
// negative one for M's -T^3/300000).
struct ArgumentCubic {
  double c0;  // degrees
  double c1;  // degrees per Julian century
  double c2;  // degrees per Julian century squared
  double c3;  // Julian centuries cubed per degree
};
constexpr std::array<ArgumentCubic, 5> kArgumentCubics{{
    {297.85036, 445267.11148, -0.0019142, 189474.0},     // D
    {357.52772, 35999.05034, -0.0001603, -300000.0},     // M
    {134.96298, 477198.867398, 0.0086972, 56250.0},      // M'
    {93.27191, 483202.017538, -0.0036825, 327270.0},     // F
    {125.04452, -1934.136261, 0.0020708, 450000.0},      // Omega
}};

// The sums' terms as columns of doubles for the one batch: first each row's
// sine (the longitude's terms), then, for the rows with a cosine coefficient,
// the sine of the same argument plus pi/2 (the obliquity's terms); each group
// padded with zero terms to a multiple of four, so that its sum runs in whole
// vectors.
constexpr std::size_t kNutationTerms = 2 * NutationTermCount + 8;

struct NutationColumns {
  std::array<double, kNutationTerms> phase{};                      // 0 or pi/2
  std::array<std::array<double, kNutationTerms>, 5> multiplier{};  // of D, M, M', F, Omega
  std::array<double, kNutationTerms> weight{}, weightRate{};       // 0.0001", per century
  std::array<std::size_t, 3> first{};  // longitude terms, obliquity terms, end
};

constexpr NutationColumns MakeColumns() {
  NutationColumns columns;
  constexpr double kPhase = static_cast<double>(kHalfPi);
  std::size_t term = 0;
  const auto add = [&columns, &term](const NutationTerm& row, double phase, double weight,
                                     double weightRate) {
    columns.phase[term] = phase;
    columns.multiplier[0][term] = row.D;
    columns.multiplier[1][term] = row.M;
    columns.multiplier[2][term] = row.Mprime;
    columns.multiplier[3][term] = row.F;
    columns.multiplier[4][term] = row.Omega;
    columns.weight[term] = weight;
    columns.weightRate[term] = weightRate;
    ++term;
  };
  const NutationTerm none{};
  for (const NutationTerm& row : detail::kNutationRows) {
    add(row, 0.0, row.SinCoeff, row.SinRate);
  }
  while (term % 4 != 0) add(none, 0.0, 0.0, 0.0);
  columns.first[1] = term;
  for (const NutationTerm& row : detail::kNutationRows) {
    if (row.CosCoeff != 0 || row.CosRate != 0.0) add(row, kPhase, row.CosCoeff, row.CosRate);
  }
  while (term % 4 != 0) add(none, 0.0, 0.0, 0.0);
  columns.first[2] = term;
  return columns;
}

constexpr NutationColumns kColumns = MakeColumns();

// Degrees brought into [-180, 180] (up to rounding at the ends) less the
// nearest whole number of turns, rounded by adding and taking away 1.5 * 2^52
// (no call to the C library): the argument of a sine needs no more. Beyond
// 2^51 turns, where that rounding fails, the result stays finite, and NaN
// stays NaN.
inline double FullTurnsOff(double degrees) {
  constexpr double kRoundingShift = 0x1.8p52;
  const double turns = (degrees * (1.0 / 360.0) + kRoundingShift) - kRoundingShift;
  return degrees - 360.0 * turns;
}

}  // namespace

namespace detail {

std::array<double, 5> FundamentalArgumentsDegrees(double t) {
  const double t2 = t * t;
  const double t3 = t2 * t;
  std::array<double, 5> degrees{};
  for (std::size_t k = 0; k < degrees.size(); ++k) {
    const ArgumentCubic& a = kArgumentCubics[k];
    degrees[k] = FullTurnsOff(a.c0 + a.c1 * t + a.c2 * t2 + t3 / a.c3);
  }
  return degrees;
}

// Laskar's polynomial (Meeus eq. 22.3): 23 deg 26' 21.448" plus a polynomial
// of degree ten in U with coefficients in arcseconds, by Horner's rule.
double MeanObliquityDegrees(double u) {
  constexpr std::array<double, 10> kCoefficients{-4680.93, -1.55, 1999.25, -51.38, -249.67,
                                                 -39.05,   7.12,  27.87,   5.79,   2.45};
  double sum = 0.0;
  for (std::size_t k = kCoefficients.size(); k-- > 0;) sum = (sum + kCoefficients[k]) * u;
  return 23.0 + 26.0 / 60.0 + (21.448 + sum) / 3600.0;
}

// Both sums of one Julian century count T over the 63 rows. The five
// fundamental arguments are polynomials in double precision reduced to a
// turn (their rounding, below 1e-10 degree for T within +-1, weighs below
// 1e-15" in the sums); each row's argument, a sum of at most 3 times each of
// them (below 70 radians), and its sines are one batch through `path`.
NutationValues NutationSums(double t, TrigPath path) {
  const std::array<double, 5> degrees = FundamentalArgumentsDegrees(t);
  constexpr double kDegToRadD = static_cast<double>(kDegToRad);
  const std::array<double, 5> radians{degrees[0] * kDegToRadD, degrees[1] * kDegToRadD,
                                      degrees[2] * kDegToRadD, degrees[3] * kDegToRadD,
                                      degrees[4] * kDegToRadD};
  static const SineSeries prepared = [] {
    SineSeries series;
    series.weight = kColumns.weight.data();
    series.weightRate = kColumns.weightRate.data();
    series.phase = kColumns.phase.data();
    series.variables = 5;
    for (std::size_t k = 0; k < 5; ++k) series.rate[k] = kColumns.multiplier[k].data();
    series.first = kColumns.first.data();
    series.segments = 2;
    Prepare(series);
    return series;
  }();
  SineSeries series = prepared;
  series.weightVariable = t;
  std::array<double, 2> sums;
  SineSums(path, series, radians.data(), sums.data());
  return NutationValues{sums[0] * 0.0001, sums[1] * 0.0001};
}

}  // namespace detail

namespace {

NutationValues Sums(double t) { return detail::NutationSums(t, DefaultTrigPath()); }

}  // namespace

const NutationTableType& NutationTable() { return detail::kNutationRows; }

FundamentalArguments NutationArguments(double jd) {
  const std::array<double, 5> d = detail::FundamentalArgumentsDegrees(JulianCenturies(jd));
  return FundamentalArguments{MapTo360(d[0]), MapTo360(d[1]), MapTo360(d[2]), MapTo360(d[3]),
                              MapTo360(d[4])};
}

NutationValues NutationAt(double jd) { return Sums(JulianCenturies(jd)); }

double NutationLongitude(double jd) { return NutationAt(jd).longitude; }

double NutationObliquity(double jd) { return NutationAt(jd).obliquity; }

double MeanObliquity(double jd) { return detail::MeanObliquityDegrees(TenThousandYears(jd)); }

double TrueObliquityFrom(double jd, double nutationObliquity) {
  return MeanObliquity(jd) + nutationObliquity / 3600.0;
}

double TrueObliquity(double jd) { return TrueObliquityFrom(jd, NutationObliquity(jd)); }

}  // namespace astro
