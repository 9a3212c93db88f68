#include "astro/nutation.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "astro/coordinates.hpp"
#include "astro/decimal_separator.hpp"
#include "astro/epoch.hpp"
#include "astro/precision.hpp"
#include "astro/table_text.hpp"
#include "astro/nutation_series.hpp"
#include "astro/trig_batch.hpp"
#include "platform/text_to_number.hpp"

namespace astro {

namespace {

// The 63-term IAU 1980 nutation series (Meeus, Astronomical Algorithms, 2nd
// ed., Table 22.A, same row order): per row the multipliers of D, M, M', F and
// Omega, the sine coefficient of delta psi and its rate per century, the
// cosine coefficient of delta epsilon and its rate, in units of 0.0001".
// Rows follow one another without line breaks; the last ends in four spaces.
constexpr std::string_view kNutationTableText =
    "0  0  0  0  1 -171996  -174.2  92025     8.9       "
    "-2  0  0  2  2  -13187    -1.6   5736    -3.1       "
    " 0  0  0  2  2   -2274    -0.2    977    -0.5       "
    " 0  0  0  0  2    2062     0.2   -895     0.5       "
    " 0  1  0  0  0    1426    -3.4     54    -0.1       "
    " 0  0  1  0  0     712     0.1     -7       0       "
    "-2  1  0  2  2    -517     1.2    224    -0.6       "
    " 0  0  0  2  1    -386    -0.4    200       0       "
    " 0  0  1  2  2    -301       0    129    -0.1       "
    "-2 -1  0  2  2     217    -0.5    -95     0.3       "
    "-2  0  1  0  0    -158       0      0       0       "
    "-2  0  0  2  1     129     0.1    -70       0       "
    " 0  0 -1  2  2     123       0    -53       0       "
    " 2  0  0  0  0      63       0      0       0       "
    " 0  0  1  0  1      63     0.1    -33       0       "
    " 2  0 -1  2  2     -59       0     26       0       "
    " 0  0 -1  0  1     -58    -0.1     32       0       "
    " 0  0  1  2  1     -51       0     27       0       "
    "-2  0  2  0  0      48       0      0       0       "
    " 0  0 -2  2  1      46       0    -24       0       "
    " 2  0  0  2  2     -38       0     16       0       "
    " 0  0  2  2  2     -31       0     13       0       "
    " 0  0  2  0  0      29       0      0       0       "
    "-2  0  1  2  2      29       0    -12       0       "
    " 0  0  0  2  0      26       0      0       0       "
    "-2  0  0  2  0     -22       0      0       0       "
    " 0  0 -1  2  1      21       0    -10       0       "
    " 0  2  0  0  0      17    -0.1      0       0       "
    " 2  0 -1  0  1      16       0     -8       0       "
    "-2  2  0  2  2     -16     0.1      7       0       "
    " 0  1  0  0  1     -15       0      9       0       "
    "-2  0  1  0  1     -13       0      7       0       "
    " 0 -1  0  0  1     -12       0      6       0       "
    " 0  0  2 -2  0      11       0      0       0       "
    " 2  0 -1  2  1     -10       0      5       0       "
    " 2  0  1  2  2      -8       0      3       0       "
    " 0  1  0  2  2       7       0     -3       0       "
    "-2  1  1  0  0      -7       0      0       0       "
    " 0 -1  0  2  2      -7       0      3       0       "
    " 2  0  0  2  1      -7       0      3       0       "
    " 2  0  1  0  0       6       0      0       0       "
    "-2  0  2  2  2       6       0     -3       0       "
    "-2  0  1  2  1       6       0     -3       0       "
    " 2  0 -2  0  1      -6       0      3       0       "
    " 2  0  0  0  1      -6       0      3       0       "
    " 0 -1  1  0  0       5       0      0       0       "
    "-2 -1  0  2  1      -5       0      3       0       "
    "-2  0  0  0  1      -5       0      3       0       "
    " 0  0  2  2  1      -5       0      3       0       "
    "-2  0  2  0  1       4       0      0       0       "
    "-2  1  0  2  1       4       0      0       0       "
    " 0  0  1 -2  0       4       0      0       0       "
    "-1  0  1  0  0      -4       0      0       0       "
    "-2  1  0  0  0      -4       0      0       0       "
    " 1  0  0  0  0      -4       0      0       0       "
    " 0  0  1  2  0       3       0      0       0       "
    " 0  0 -2  2  2      -3       0      0       0       "
    "-1 -1  1  0  0      -3       0      0       0       "
    " 0  1  1  0  0      -3       0      0       0       "
    " 0 -1  1  2  2      -3       0      0       0       "
    " 2 -1 -1  2  2      -3       0      0       0       "
    " 0  0  3  2  2      -3       0      0       0       "
    " 2 -1  0  2  2      -3       0      0       0    ";

// Meeus, Astronomical Algorithms, 2nd ed., chapter 22, in degrees reduced to 0..360.
FundamentalArguments Arguments(double t) {
  const double t2 = static_cast<double>(extended{t} * t);
  const double t3 = static_cast<double>(extended{t2} * t);
  constexpr extended kD3 = 1.0L / 189474.0L;
  constexpr extended kM3 = 1.0L / 300000.0L;
  constexpr extended kMprime3 = 1.0L / 56250.0L;
  constexpr extended kF3 = 1.0L / 327270.0L;
  constexpr extended kOmega3 = 1.0L / 450000.0L;
  return FundamentalArguments{
      MapTo360(static_cast<double>(297.85036L + 445267.11148L * t - 0.0019142L * t2 + t3 * kD3)),
      MapTo360(static_cast<double>(357.52772L + 35999.05034L * t - 0.0001603L * t2 - t3 * kM3)),
      MapTo360(
          static_cast<double>(134.96298L + 477198.867398L * t + 0.0086972L * t2 + t3 * kMprime3)),
      MapTo360(static_cast<double>(93.27191L + 483202.017538L * t - 0.0036825L * t2 + t3 * kF3)),
      MapTo360(static_cast<double>(125.04452L - 1934.136261L * t + 0.0020708L * t2 + t3 * kOmega3)),
  };
}

// The token has "." already replaced by the separator, which is passed in.
void StoreColumn(NutationTerm& row, std::size_t column, const std::string& token, char separator) {
  switch (column) {
    case 0:
      row.D = platform::StrToInt(token);
      break;
    case 1:
      row.M = platform::StrToInt(token);
      break;
    case 2:
      row.Mprime = platform::StrToInt(token);
      break;
    case 3:
      row.F = platform::StrToInt(token);
      break;
    case 4:
      row.Omega = platform::StrToInt(token);
      break;
    case 5:
      row.SinCoeff = platform::StrToInt(token);
      break;
    case 6:
      row.SinRate = platform::StrToFloat(token, separator);
      break;
    case 7:
      row.CosCoeff = platform::StrToInt(token);
      break;
    default:
      row.CosRate = platform::StrToFloat(token, separator);
      break;
  }
}

void ParseWith(std::string_view text, NutationTableType& table, char separator) {
  // Parsed into a copy first, so that a malformed token leaves the table as it was.
  NutationTableType parsed = table;
  constexpr std::size_t kColumns = 9;
  NutationTerm row{};
  std::size_t column = 0;
  std::size_t rowIndex = 0;
  ForEachTableToken(text, separator, [&](const std::string& token) {
    StoreColumn(row, column, token, separator);
    if (++column == kColumns) {
      // Only complete rows are stored, and never past the 63rd; surplus numbers
      // are still converted, so that a malformed one is reported.
      if (rowIndex < parsed.size()) {
        parsed[rowIndex] = row;
      }
      ++rowIndex;
      column = 0;
    }
  });
  table = parsed;
}

// The table, and its columns again as doubles for the one batch of the sums:
// first each row's sine (the longitude's terms), then, for the rows with a
// cosine coefficient, the sine of the same argument plus pi/2 (the
// obliquity's terms).
constexpr std::size_t kNutationTerms = 2 * NutationTermCount + 8;

struct LoadedTable {
  NutationTableType rows{};
  std::array<double, kNutationTerms> phase{};  // 0 or pi/2
  std::array<std::array<double, kNutationTerms>, 5> multiplier{};  // of D, M, M', F, Omega
  std::array<double, kNutationTerms> weight{}, weightRate{};  // 0.0001", per century
  std::array<std::size_t, 3> first{};  // longitude terms, obliquity terms
};

// Parsed once on first use (a function-local static is initialised exactly
// once, also when several threads ask at the same time) and never written
// again. The text holds "." and is read under ".", which gives the values it
// holds under every locale.
const LoadedTable& Table() {
  static const LoadedTable table = [] {
    LoadedTable loaded;
    ParseWith(kNutationTableText, loaded.rows, '.');
    constexpr double kHalfPi = 1.5707963267948966192;
    std::size_t term = 0;
    const auto add = [&loaded, &term](const NutationTerm& row, double phase, double weight,
                                      double weightRate) {
      loaded.phase[term] = phase;
      loaded.multiplier[0][term] = row.D;
      loaded.multiplier[1][term] = row.M;
      loaded.multiplier[2][term] = row.Mprime;
      loaded.multiplier[3][term] = row.F;
      loaded.multiplier[4][term] = row.Omega;
      loaded.weight[term] = weight;
      loaded.weightRate[term] = weightRate;
      ++term;
    };
    // Each group padded with zero terms to a multiple of four, so that its sum
    // runs in whole vectors.
    const NutationTerm none{};
    for (const NutationTerm& row : loaded.rows) add(row, 0.0, row.SinCoeff, row.SinRate);
    while (term % 4 != 0) add(none, 0.0, 0.0, 0.0);
    loaded.first[1] = term;
    for (const NutationTerm& row : loaded.rows) {
      if (row.CosCoeff != 0 || row.CosRate != 0.0) add(row, kHalfPi, row.CosCoeff, row.CosRate);
    }
    while (term % 4 != 0) add(none, 0.0, 0.0, 0.0);
    loaded.first[2] = term;
    return loaded;
  }();
  return table;
}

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

// Both sums of one Julian century count T over the 63 rows. The five
// fundamental arguments are polynomials in double precision reduced to a
// turn (their rounding, below 1e-10 degree for T within +-1, weighs below
// 1e-15" in the sums); each row's argument, a sum of at most 3 times each of
// them (below 70 radians), and its sines are one batch through `path`.
NutationValues NutationSums(double t, TrigPath path) {
  const LoadedTable& table = Table();
  constexpr double kDegToRad = 0.017453292519943295769;
  const double t2 = t * t;
  const double t3 = t2 * t;
  const std::array<double, 5> radians{
      FullTurnsOff(297.85036 + 445267.11148 * t - 0.0019142 * t2 + t3 / 189474.0) * kDegToRad,
      FullTurnsOff(357.52772 + 35999.05034 * t - 0.0001603 * t2 - t3 / 300000.0) * kDegToRad,
      FullTurnsOff(134.96298 + 477198.867398 * t + 0.0086972 * t2 + t3 / 56250.0) * kDegToRad,
      FullTurnsOff(93.27191 + 483202.017538 * t - 0.0036825 * t2 + t3 / 327270.0) * kDegToRad,
      FullTurnsOff(125.04452 - 1934.136261 * t + 0.0020708 * t2 + t3 / 450000.0) * kDegToRad};
  static const SineSeries prepared = [&table] {
    SineSeries series;
    series.weight = table.weight.data();
    series.weightRate = table.weightRate.data();
    series.phase = table.phase.data();
    series.variables = 5;
    for (std::size_t k = 0; k < 5; ++k) series.rate[k] = table.multiplier[k].data();
    series.first = table.first.data();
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

void ParseNutationText(std::string_view text, NutationTableType& table) {
  ParseWith(text, table, DecimalSeparator());
}

std::string_view NutationTableText() { return kNutationTableText; }

void LoadNutationTable() { Table(); }

const NutationTableType& NutationTable() { return Table().rows; }

FundamentalArguments NutationArguments(double jd) { return Arguments(JulianCenturies(jd)); }

NutationValues NutationAt(double jd) { return Sums(JulianCenturies(jd)); }

double NutationLongitude(double jd) { return NutationAt(jd).longitude; }

double NutationObliquity(double jd) { return NutationAt(jd).obliquity; }

// Laskar's polynomial (Meeus, Astronomical Algorithms, 2nd ed., eq. 22.3), in
// units of 10000 Julian years; coefficients in arcseconds.
double MeanObliquity(double jd) {
  const double u = TenThousandYears(jd);
  constexpr std::array<double, 10> kCoefficients{-4680.93, -1.55, 1999.25, -51.38, -249.67,
                                                 -39.05,   7.12,  27.87,   5.79,   2.45};
  extended epsilon = DmsToDeg(23.0, 26.0, 21.448);
  double power = u;
  for (std::size_t k = 0; k < kCoefficients.size(); ++k) {
    if (k > 0) power = static_cast<double>(extended{power} * u);
    epsilon += DmsToDeg(0.0, 0.0, kCoefficients[k]) * extended{power};
  }
  return static_cast<double>(epsilon);
}

double TrueObliquityFrom(double jd, double nutationObliquity) {
  const double mean = MeanObliquity(jd);
  return static_cast<double>(mean + extended{DmsToDeg(0.0, 0.0, nutationObliquity)});
}

double TrueObliquity(double jd) { return TrueObliquityFrom(jd, NutationObliquity(jd)); }

}  // namespace astro
