#include "astro/nutation.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "astro/coordinates.hpp"
#include "astro/decimal_separator.hpp"
#include "astro/precision.hpp"
#include "astro/table_text.hpp"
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

NutationTableType g_table{};

constexpr extended kPerCentury = 1.0L / 36525.0L;
constexpr extended kPerTenMillennia = 1.0L / 3652500.0L;
constexpr extended kTenThousandth = 0.0001L;

// Julian centuries from J2000.0.
double Centuries(double jd) { return static_cast<double>((jd - 2451545.0L) * kPerCentury); }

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

// The argument of one row, in radians; not reduced to a range.
double RowArgument(const NutationTerm& row, const FundamentalArguments& a) {
  const extended degrees = static_cast<extended>(row.D) * a.D + static_cast<extended>(row.M) * a.M +
                           static_cast<extended>(row.Mprime) * a.Mprime +
                           static_cast<extended>(row.F) * a.F +
                           static_cast<extended>(row.Omega) * a.Omega;
  return DegToRad(static_cast<double>(degrees));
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

}  // namespace

void ParseNutationText(std::string_view text, NutationTableType& table) {
  // Parsed into a copy first, so that a malformed token leaves the table as it was.
  NutationTableType parsed = table;
  const char separator = DecimalSeparator();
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

std::string_view NutationTableText() { return kNutationTableText; }

void LoadNutationTable() { ParseNutationText(kNutationTableText, g_table); }

const NutationTableType& NutationTable() { return g_table; }

FundamentalArguments NutationArguments(double jd) { return Arguments(Centuries(jd)); }

double NutationLongitude(double jd) {
  const double t = Centuries(jd);
  const FundamentalArguments a = Arguments(t);
  double sum = 0.0;
  for (const NutationTerm& row : g_table) {
    const extended coefficient = row.SinCoeff + row.SinRate * extended{t};
    sum = static_cast<double>(sum + Sin(RowArgument(row, a)) * coefficient * kTenThousandth);
  }
  return sum;
}

double NutationObliquity(double jd) {
  const double t = Centuries(jd);
  const FundamentalArguments a = Arguments(t);
  double sum = 0.0;
  for (const NutationTerm& row : g_table) {
    const extended coefficient = row.CosCoeff + row.CosRate * extended{t};
    sum = static_cast<double>(sum + Cos(RowArgument(row, a)) * coefficient * kTenThousandth);
  }
  return sum;
}

// Laskar's polynomial (Meeus, Astronomical Algorithms, 2nd ed., eq. 22.3), in
// units of 10000 Julian years; coefficients in arcseconds.
double MeanObliquity(double jd) {
  const double u = static_cast<double>((jd - 2451545.0L) * kPerTenMillennia);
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

double TrueObliquity(double jd) {
  const double mean = MeanObliquity(jd);
  const double nutation = NutationObliquity(jd);
  return static_cast<double>(mean + extended{DmsToDeg(0.0, 0.0, nutation)});
}

}  // namespace astro
