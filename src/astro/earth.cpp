#include "astro/earth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "astro/coordinates.hpp"
#include "astro/decimal_separator.hpp"
#include "astro/epoch.hpp"
#include "astro/precision.hpp"
#include "astro/table_text.hpp"
#include "astro/earth_series.hpp"
#include "astro/trig_batch.hpp"
#include "platform/text_to_number.hpp"

namespace astro {

namespace {

using detail::kEarthSeriesCount;

// The abridged VSOP87 series of the Earth as constant texts: A (1e-8 rad or
// 1e-8 AU), B (rad) and C (rad per Julian millennium) of each term, in term
// order, separated by spaces, "." as the decimal point. L0..L5, B0, B1 and
// R0..R4 are those of Meeus, Astronomical Algorithms, 2nd ed., Appendix III,
// with the same digits; B2..B4 add the latitude terms in tau^2..tau^4 that the
// published table leaves out.

// L0: 64 terms.
constexpr std::string_view kL0Text =
    "  175347046 0 0  3341656 4.6692568 6283.0758500  34894 4.6261 12566.1517"
    "  3497 2.7441 5753.3849  3418 2.8289 3.5231  3136 3.6277 77713.7715"
    "  2676 4.4181 7860.4194  2343 6.1352 3930.2097  1324 0.7425 11506.7698"
    "  1273 2.0371 529.691  1199 1.1096 1577.3435  990 5.233 5884.927  902 2.045 26.298"
    "  857 3.508 398.149  780 1.179 5223.694  753 2.533 5507.553  505 4.583 18849.228"
    "  492 4.205 775.523  357 2.92 0.067  317 5.849 11790.629  284 1.899 796.298"
    "  271 0.315 10977.079  243 0.345 5486.778  206 4.806 2544.314  205 1.869 5573.143"
    "  202 2.458 6069.777  156 0.833 213.299  132 3.411 2942.463  126 1.083 20.775"
    "  115 0.645 0.98  103 0.636 4694.003  102 0.976 15720.839  102 4.267 7.114"
    "  99 6.21 2146.17  98 0.68 155.42  86 5.98 161000.69  85 1.3 6275.96"
    "  85 3.67 71430.7  80 1.81 17260.15  79 3.04 12036.46  75 1.76 5088.63"
    "  74 3.5 3154.69  74 4.68 801.82  70 0.83 9437.76  62 3.98 8827.39  61 1.82 7084.9"
    "  57 2.78 6286.6  56 4.39 14143.5  56 3.47 6279.55  52 0.19 12139.55"
    "  52 1.33 1748.02  51 0.28 5856.48  49 0.49 1194.45  41 5.37 8429.24"
    "  41 2.4 19651.05  39 6.17 10447.39  37 6.04 10213.29  37 2.57 1059.38"
    "  36 1.71 2352.87  36 1.78 6812.77  33 0.59 17789.85  30 0.44 83996.85"
    "  30 2.74 1349.87  25 3.16 4690.48 ";

// L1: 34 terms.
constexpr std::string_view kL1Text =
    "  628331966747.0 0 0  206059 2.678235 6283.075850  4303 2.6351 12566.1517"
    "  425 1.59 3.523  119 5.796 26.298  109 2.966 1577.344  93 2.59 18849.23"
    "  72 1.14 529.69  68 1.87 398.15  67 4.41 5507.55  59 2.89 5223.69  56 2.17 155.42"
    "  45 0.4 796.3  36 0.47 775.52  29 2.65 7.11  21 5.34 0.98  19 1.85 5486.78"
    "  19 4.97 213.3  17 2.99 6275.96  16 0.03 2544.31  16 1.43 2146.17  15 1.21 10977.08"
    "  12 2.83 1748.02  12 3.26 5088.63  12 5.27 1194.45  12 2.08 4694  11 0.77 553.57"
    "  10 1.3 6286.6  10 4.24 1349.87  9 2.7 242.73  9 5.64 951.72  8 5.3 2352.87"
    "  6 2.65 9437.76  6 4.67 4690.48 ";

// L2: 20 terms.
constexpr std::string_view kL2Text =
    "  52919 0 0  8720 1.0721 6283.0758  309 0.867 12566.152  27 0.05 3.52  16 5.19 26.3"
    "  16 3.68 155.42  10 0.76 18849.23  9 2.06 77713.77  7 0.83 775.52  5 4.66 1577.34"
    "  4 1.03 7.11  4 3.44 5573.14  3 5.14 796.3  3 6.05 5507.55  3 1.19 242.73"
    "  3 6.12 529.69  3 0.31 398.15  3 2.28 553.57  2 4.38 5223.69  2 3.75 0.98 ";

// L3: 7 terms.
constexpr std::string_view kL3Text =
    "  289 5.844 6283.076  35 0 0  17 5.49 12566.15  3 5.20 155.42  1 4.72 3.52"
    "  1 5.30 18849.23  1 5.97 242.73 ";

// L4: 3 terms.
constexpr std::string_view kL4Text = "  114 3.142 0  8 4.13 6283.08  1 3.84 12566.15 ";

// L5: 1 term.
constexpr std::string_view kL5Text = "1 3.14 0 ";

// B0: 5 terms.
constexpr std::string_view kB0Text =
    "  280 3.199 84334.662  102 5.422 5507.553  80 3.88 5223.69  44 3.70 2352.87"
    "  32 4.00 1577.34 ";

// B1: 2 terms.
constexpr std::string_view kB1Text = "  9 3.90 5507.55  6 1.73 5223.69 ";

// B2: 4 terms.
constexpr std::string_view kB2Text =
    "  22378 3.38509 10213.28555  282 0 0  173 5.256 20426.571  27 3.87 30639.86 ";

// B3: 4 terms.
constexpr std::string_view kB3Text =
    "  647 4.992 10213.286  20 3.14 0  6 0.77 20426.57  3 5.44 30639.86 ";

// B4: 1 term.
constexpr std::string_view kB4Text = "14 0.32 10213.29 ";

// R0: 40 terms.
constexpr std::string_view kR0Text =
    "  100013989 0 0  1670700 3.0984635 6283.0758500  13956 3.05525 12566.1517"
    "  3084 5.1985 77713.7715  1628 1.1739 5753.3849  1576 2.8469 7860.4194"
    "  925 5.453 11506.77  542 4.564 3930.21  472 3.661 5884.927  346 0.964 5507.553"
    "  329 5.9 5223.694  307 0.299 5573.143  243 4.273 11790.629  212 5.847 1577.344"
    "  186 5.022 10977.079  175 3.012 18849.228  110 5.055 5486.778  98 0.89 6069.78"
    "  86 5.69 15720.84  86 1.27 161000.69  65 0.27 17260.15  63 0.92 529.69"
    "  57 2.01 83996.85  56 5.24 71430.7  49 3.25 2544.31  47 2.58 775.52"
    "  45 5.54 9437.76  43 6.01 6275.96  39 5.36 4694  38 2.39 8827.39  37 0.83 19651.05"
    "  37 4.9 12139.55  36 1.67 12036.46  35 1.84 2942.46  33 0.24 7084.9"
    "  32 0.18 5088.63  32 1.78 398.15  28 1.21 6286.6  28 1.9 6279.55  26 4.59 10447.39 ";

// R1: 10 terms.
constexpr std::string_view kR1Text =
    "  103019 1.107490 6283.075850  1721 1.0644 12566.1517  702 3.142 0  32 1.02 18849.23"
    "  31 2.84 5507.55  25 1.32 5223.69  18 1.42 1577.34  10 5.91 10977.08"
    "  9 1.42 6275.96  9 0.27 5486.78 ";

// R2: 6 terms.
constexpr std::string_view kR2Text =
    "  4359 5.7846 6283.0758  124 5.579 12566.152  12 3.14 0  9 3.63 77713.77"
    "  6 1.87 5573.14  3 5.47 18849.23 ";

// R3: 2 terms.
constexpr std::string_view kR3Text = "  145 4.273 6283.076  7 3.92 12566.15 ";

// R4: 1 term.
constexpr std::string_view kR4Text = "4 2.56 6283.08 ";

// One series as the core holds it: its terms as parsed.
struct LoadedSeries {
  std::vector<SeriesTerm> terms;
};

struct SeriesSpec {
  std::string_view name;
  std::string_view text;
  std::size_t terms;
};

// In loading order.
constexpr std::array<SeriesSpec, 16> kSeries{{
    {"L0", kL0Text, 64},
    {"L1", kL1Text, 34},
    {"L2", kL2Text, 20},
    {"L3", kL3Text, 7},
    {"L4", kL4Text, 3},
    {"L5", kL5Text, 1},
    {"B0", kB0Text, 5},
    {"B1", kB1Text, 2},
    {"B2", kB2Text, 4},
    {"B3", kB3Text, 4},
    {"B4", kB4Text, 1},
    {"R0", kR0Text, 40},
    {"R1", kR1Text, 10},
    {"R2", kR2Text, 6},
    {"R3", kR3Text, 2},
    {"R4", kR4Text, 1},
}};

constexpr std::size_t kLongitude = 0;  // L0..L5
constexpr std::size_t kLatitude = 6;   // B0..B4
constexpr std::size_t kRadius = 11;    // R0..R4

constexpr extended kSeriesUnit = 1.0e-8L;
constexpr extended kRadToDeg = 57.295779513082320873L;  // 180/pi

void ParseSeriesWith(std::string_view text, std::span<SeriesTerm> series, char separator) {
  // Parsed into a copy first, so that a malformed token leaves the series as it was.
  std::vector<SeriesTerm> parsed(series.begin(), series.end());
  std::array<double, 3> fields{};
  std::size_t field = 0;
  std::size_t term = 0;
  ForEachTableToken(text, separator, [&](const std::string& token) {
    fields[field] = platform::StrToFloat(token, separator);
    if (++field == fields.size()) {
      // Only complete terms are stored, and never past the end of the series;
      // surplus numbers are still converted, so that a malformed one is reported.
      if (term < parsed.size()) {
        parsed[term] = SeriesTerm{fields[0], fields[1], fields[2]};
      }
      ++term;
      field = 0;
    }
  });
  std::copy(parsed.begin(), parsed.end(), series.begin());
}

// The sixteen series, parsed once on first use (a function-local static is
// initialised exactly once, also when several threads ask at the same time)
// and never written again. The texts hold "." and are read under ".", which
// gives the values they hold under every locale.
const std::array<LoadedSeries, 16>& Tables() {
  static const std::array<LoadedSeries, 16> tables = [] {
    std::array<LoadedSeries, 16> loaded;
    for (std::size_t s = 0; s < kSeries.size(); ++s) {
      LoadedSeries& series = loaded[s];
      series.terms.resize(kSeries[s].terms);
      ParseSeriesWith(kSeries[s].text, series.terms, '.');
    }
    return loaded;
  }();
  return tables;
}

// The sixteen series rearranged for evaluation. A term with C = 0 is a
// constant, A cos B, summed into its series' constant in extended precision.
// Every other term, A cos(B + C tau), is taken as A sin(B' + C tau) with
// B' = B + pi/2 formed in extended precision and rounded once: all 193
// periodic terms are then one batch of sines of arguments formed by one
// multiply-add each, and each series' sum a dot product over its own run of
// terms (padded with zero terms to whole vectors), with no gathering of
// shared frequencies.
struct Evaluation {
  std::array<extended, kEarthSeriesCount> constants{};
  // Per periodic term, series by series.
  std::vector<double> amplitude;  // A, 1e-8 rad or 1e-8 AU
  std::vector<double> phase;      // B + pi/2, rad
  std::vector<double> frequency;  // C, rad per Julian millennium
  std::array<std::size_t, kEarthSeriesCount + 1> first{};  // series s: terms first[s]..first[s+1]
};

const Evaluation& Prepared() {
  static const Evaluation evaluation = [] {
    constexpr extended kHalfPi = 1.570796326794896619231321691639751442L;
    const std::array<LoadedSeries, 16>& tables = Tables();
    Evaluation e;
    for (std::size_t s = 0; s < tables.size(); ++s) {
      e.first[s] = e.amplitude.size();
      for (const SeriesTerm& t : tables[s].terms) {
        if (t.C == 0.0) {
          e.constants[s] += t.A * std::cos(extended{t.B});
          continue;
        }
        e.amplitude.push_back(t.A);
        e.phase.push_back(static_cast<double>(extended{t.B} + kHalfPi));
        e.frequency.push_back(t.C);
      }
      // Zero terms up to a multiple of four: each series' sum then runs in
      // whole vectors.
      while (e.amplitude.size() % 4 != 0) {
        e.amplitude.push_back(0.0);
        e.phase.push_back(0.0);
        e.frequency.push_back(0.0);
      }
    }
    e.first[tables.size()] = e.amplitude.size();
    return e;
  }();
  return evaluation;
}

// X0 + X1 tau + X2 tau^2 + ... (Meeus eq. 32.2) for the series X0, X1, ... of
// one coordinate, times 1e-8: radians or AU. The constants and the powers of
// tau are taken in extended precision from the extended tau: L1 grows by 6283
// radians per millennium, and a tau rounded to a double would move it by
// 4e-14 radian. The periodic sums, below 3.4e6, are doubles.
extended SeriesPolynomial(std::size_t first, std::size_t count, double jd,
                          const detail::EarthPeriodicSums& sums) {
  const Evaluation& e = Prepared();
  const extended tauExtended = JulianMillenniaExtended(jd);
  extended total = 0.0L;
  extended power = 1.0L;
  for (std::size_t k = 0; k < count; ++k) {
    total += (e.constants[first + k] + extended{sums[first + k]}) * power;
    power *= tauExtended;
  }
  return total * kSeriesUnit;
}

detail::EarthPeriodicSums SumsAt(double jd) {
  detail::EarthPeriodicSums sums;
  detail::EarthPeriodicSumsAt(JulianMillennia(jd), DefaultTrigPath(), sums);
  return sums;
}

double LongitudeDegrees(double jd, const detail::EarthPeriodicSums& sums) {
  return MapTo360(static_cast<double>(SeriesPolynomial(kLongitude, 6, jd, sums) * kRadToDeg));
}

double LatitudeDegrees(double jd, const detail::EarthPeriodicSums& sums) {
  return static_cast<double>(SeriesPolynomial(kLatitude, 5, jd, sums) * kRadToDeg);
}

double RadiusAu(double jd, const detail::EarthPeriodicSums& sums) {
  return static_cast<double>(SeriesPolynomial(kRadius, 5, jd, sums));
}

}  // namespace

void ParseSeriesText(std::string_view text, std::span<SeriesTerm> series) {
  ParseSeriesWith(text, series, DecimalSeparator());
}

void LoadEarthSeries() { Prepared(); }

std::span<const SeriesTerm> EarthSeries(std::string_view name) {
  for (std::size_t s = 0; s < kSeries.size(); ++s) {
    if (kSeries[s].name == name) {
      return Tables()[s].terms;
    }
  }
  return {};
}

std::string_view EarthSeriesText(std::string_view name) {
  for (const SeriesSpec& s : kSeries) {
    if (s.name == name) {
      return s.text;
    }
  }
  return {};
}

// Meeus, Astronomical Algorithms, 2nd ed., chapter 32.
double EarthLongitude(double jd) { return LongitudeDegrees(jd, SumsAt(jd)); }

double EarthLatitude(double jd) { return LatitudeDegrees(jd, SumsAt(jd)); }

double EarthRadius(double jd) { return RadiusAu(jd, SumsAt(jd)); }

EarthPosition EarthPositionAt(double jd) {
  const detail::EarthPeriodicSums sums = SumsAt(jd);
  return EarthPosition{LongitudeDegrees(jd, sums), LatitudeDegrees(jd, sums), RadiusAu(jd, sums)};
}

namespace detail {

const std::array<extended, kEarthSeriesCount>& EarthSeriesConstants() {
  return Prepared().constants;
}

// Every periodic term's sine of B' + C tau in one batch through `path`, and
// each series' dot product with its amplitudes.
void EarthPeriodicSumsAt(double tau, TrigPath path, EarthPeriodicSums& sums) {
  const Evaluation& e = Prepared();
  static const SineSeries series = [&e] {
    SineSeries prepared;
    prepared.weight = e.amplitude.data();
    prepared.phase = e.phase.data();
    prepared.variables = 1;
    prepared.rate[0] = e.frequency.data();
    prepared.first = e.first.data();
    prepared.segments = kEarthSeriesCount;
    Prepare(prepared);
    return prepared;
  }();
  SineSums(path, series, &tau, sums.data());
}

}  // namespace detail

}  // namespace astro
