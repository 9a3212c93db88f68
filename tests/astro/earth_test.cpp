// The Earth's heliocentric position: the series texts, their parser and the
// three sums.
#include "astro/earth.hpp"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "astro/coordinates.hpp"
#include "platform/text_to_number.hpp"
#include "support/process_locale.hpp"
#include "test_support.hpp"

namespace {

using astro::SeriesTerm;
using astro_test::LoadedTables;
using astro_test::SeparatorScope;
using test_support::CommaProcessLocale;

// The order is part of the tests. The same index selects the term count in kTerms, the line of
// earth_series.txt and the outer element of a Snapshot, so moving a name here means moving its
// partner in each of those.
constexpr std::array<std::string_view, 16> kSeriesNames{
    "L0", "L1", "L2", "L3", "L4", "L5", "B0", "B1", "B2", "B3", "B4", "R0", "R1", "R2", "R3", "R4"};

// The comparison is exact, with no tolerance: two parses of one text must give the same double, so
// a difference in the last bit counts as a failure.
bool SameTerm(const SeriesTerm& a, const SeriesTerm& b) {
  return a.A == b.A && a.B == b.B && a.C == b.C;
}

std::string Describe(const SeriesTerm& t) {
  std::ostringstream os;
  // Seventeen significant digits tell any two different doubles apart, so a failure by one last
  // bit does not print the same number twice.
  os.precision(17);
  os << t.A << ' ' << t.B << ' ' << t.C;
  return os.str();
}

using Snapshot = std::vector<std::vector<SeriesTerm>>;

// The built-in texts parsed again under the separator in force, beside the
// series the core parsed for itself.
Snapshot ParseBuiltInTexts() {
  Snapshot copy;
  for (const std::string_view name : kSeriesNames) {
    // ParseSeriesText fills the storage it is given and does not enlarge it, so the copy takes its
    // length from the core's series. Numbers beyond that length would go unnoticed here; the count
    // of numbers per text is checked in HasThreeNumbersPerTermAndOnlySpacesBetween.
    std::vector<SeriesTerm> series(astro::EarthSeries(name).size());
    astro::ParseSeriesText(astro::EarthSeriesText(name), series);
    copy.push_back(series);
  }
  return copy;
}

// Copies the terms instead of keeping views, so that a snapshot taken before another load still
// holds the old values to compare with.
Snapshot CoreSeries() {
  Snapshot copy;
  for (const std::string_view name : kSeriesNames) {
    const auto series = astro::EarthSeries(name);
    copy.emplace_back(series.begin(), series.end());
  }
  return copy;
}

// An ASSERT in this helper leaves only the helper, not the calling test, so a caller's loop goes
// on to its next separator after a failure.
void ExpectSameSeries(const Snapshot& actual, const Snapshot& expected, const char* what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (std::size_t s = 0; s < actual.size(); ++s) {
    // The lengths must agree before the inner loop, which indexes both series by the same t.
    ASSERT_EQ(actual[s].size(), expected[s].size()) << what << ' ' << kSeriesNames[s];
    for (std::size_t t = 0; t < actual[s].size(); ++t) {
      EXPECT_TRUE(SameTerm(actual[s][t], expected[s][t]))
          << what << ": " << kSeriesNames[s] << " term " << t + 1 << " is "
          << Describe(actual[s][t]) << ", not " << Describe(expected[s][t]);
    }
  }
}

TEST(EarthSeriesText, HasThreeNumbersPerTermAndOnlySpacesBetween) {
  // Counts in the order of kSeriesNames: L0 to L5 hold 129 terms, B0 to B4 hold 16 and R0 to R4
  // hold 59, which makes the 204 checked at the end.
  const std::array<std::size_t, 16> kTerms{64, 34, 20, 7, 3, 1, 5, 2, 4, 4, 1, 40, 10, 6, 2, 1};
  std::size_t total = 0;
  for (std::size_t s = 0; s < kSeriesNames.size(); ++s) {
    const std::string_view text = astro::EarthSeriesText(kSeriesNames[s]);
    // This has to stop the test, because back() on an empty view is undefined.
    ASSERT_FALSE(text.empty()) << kSeriesNames[s];
    EXPECT_EQ(text.back(), ' ') << kSeriesNames[s];
    // The allowed set has no sign, exponent or comma, so every number in the texts is a plain
    // non-negative decimal.
    EXPECT_EQ(text.find_first_not_of("0123456789. "), std::string_view::npos) << kSeriesNames[s];
    // Extraction skips runs of spaces of any length, so the count depends on the numbers alone.
    // L0, for example, must give 3 x 64 = 192 tokens.
    std::istringstream tokens{std::string(text)};
    std::size_t numbers = 0;
    for (std::string token; tokens >> token;) ++numbers;
    EXPECT_EQ(numbers, 3 * kTerms[s]) << kSeriesNames[s];
    EXPECT_EQ(astro::EarthSeries(kSeriesNames[s]).size(), kTerms[s]) << kSeriesNames[s];
    total += kTerms[s];
  }
  EXPECT_EQ(total, 204u);
}

TEST(EarthSeries, IsEmptyForAnUnknownName) {
  // "L6" and "R5" are each one past the last name of their group, so a lookup that runs on into a
  // neighbouring series would show up here.
  EXPECT_TRUE(astro::EarthSeries("L6").empty());
  EXPECT_TRUE(astro::EarthSeries("").empty());
  EXPECT_TRUE(astro::EarthSeriesText("R5").empty());
}

// Terms as A B C, separated by ";"; parsed with the "." separator.
std::vector<SeriesTerm> Terms(const std::string& listed) {
  std::vector<SeriesTerm> terms;
  std::istringstream in(listed);
  // Splitting at ";" leaves a space at the start of each later term, which the extraction of the
  // fields skips. The list must not end in "; ", since the remaining space would count as one more
  // term with empty fields.
  for (std::string term; std::getline(in, term, ';');) {
    std::istringstream fields(term);
    std::string a, b, c;
    fields >> a >> b >> c;
    // The separator is passed explicitly, so the expected values do not depend on the one the core
    // is set to.
    terms.push_back({platform::StrToFloat(a, '.'), platform::StrToFloat(b, '.'),
                     platform::StrToFloat(c, '.')});
  }
  return terms;
}

struct ListedTerm {
  const char* series;
  std::size_t index;  // from 0
  const char* term;
};

// The parameter comes from WithParamInterface and not TestWithParam, because LoadedTables already
// brings in the test base class and a second copy of it would be ambiguous.
class EarthSeriesContent : public LoadedTables, public ::testing::WithParamInterface<ListedTerm> {};

TEST_P(EarthSeriesContent, HoldsThePublishedTerm) {
  const ListedTerm& listed = GetParam();
  const SeparatorScope separator('.');
  const auto series = astro::EarthSeries(listed.series);
  // Ends the test before the index is used, so a series that is too short is reported instead of
  // being read past its end.
  ASSERT_LT(listed.index, series.size()) << listed.series;
  const SeriesTerm expected = Terms(listed.term).front();
  EXPECT_TRUE(SameTerm(series[listed.index], expected))
      << listed.series << " term " << listed.index + 1 << " is " << Describe(series[listed.index]);
}

// First, second and last terms of the long series (Meeus, Appendix III).
INSTANTIATE_TEST_SUITE_P(Earth, EarthSeriesContent,
                         ::testing::Values(ListedTerm{"L0", 0, "175347046 0 0"},
                                           ListedTerm{"L0", 1, "3341656 4.6692568 6283.0758500"},
                                           ListedTerm{"L0", 63, "25 3.16 4690.48"},
                                           ListedTerm{"L1", 0, "628331966747.0 0 0"},
                                           ListedTerm{"L1", 1, "206059 2.678235 6283.075850"},
                                           ListedTerm{"L1", 33, "6 4.67 4690.48"},
                                           ListedTerm{"L2", 0, "52919 0 0"},
                                           ListedTerm{"L2", 1, "8720 1.0721 6283.0758"},
                                           ListedTerm{"L2", 19, "2 3.75 0.98"},
                                           ListedTerm{"R0", 0, "100013989 0 0"},
                                           ListedTerm{"R0", 1, "1670700 3.0984635 6283.0758500"},
                                           ListedTerm{"R0", 39, "26 4.59 10447.39"}));

struct ListedSeries {
  const char* series;
  const char* terms;
};

// Unlike EarthSeriesContent, which samples single terms, this suite compares whole series,
// including their length.
class ShortEarthSeries : public LoadedTables, public ::testing::WithParamInterface<ListedSeries> {};

TEST_P(ShortEarthSeries, HoldsEveryTerm) {
  const ListedSeries& listed = GetParam();
  const SeparatorScope separator('.');
  const auto series = astro::EarthSeries(listed.series);
  const std::vector<SeriesTerm> expected = Terms(listed.terms);
  // Equal lengths make the loop below valid for both sides and catch a surplus term as well as a
  // missing one.
  ASSERT_EQ(series.size(), expected.size()) << listed.series;
  for (std::size_t t = 0; t < expected.size(); ++t) {
    EXPECT_TRUE(SameTerm(series[t], expected[t]))
        << listed.series << " term " << t + 1 << " is " << Describe(series[t]);
  }
}

// These twelve series are the ones not sampled by EarthSeriesContent. Each appears once, which
// also makes its name usable as the test name, since those must be unique within a suite.
INSTANTIATE_TEST_SUITE_P(
    Earth, ShortEarthSeries,
    ::testing::Values(
        ListedSeries{"L3",
                     "289 5.844 6283.076; 35 0 0; 17 5.49 12566.15; 3 5.20 155.42; "
                     "1 4.72 3.52; 1 5.30 18849.23; 1 5.97 242.73"},
        ListedSeries{"L4", "114 3.142 0; 8 4.13 6283.08; 1 3.84 12566.15"},
        ListedSeries{"L5", "1 3.14 0"},
        ListedSeries{"B0",
                     "280 3.199 84334.662; 102 5.422 5507.553; 80 3.88 5223.69; "
                     "44 3.70 2352.87; 32 4.00 1577.34"},
        ListedSeries{"B1", "9 3.90 5507.55; 6 1.73 5223.69"},
        ListedSeries{"B2",
                     "22378 3.38509 10213.28555; 282 0 0; 173 5.256 20426.571; "
                     "27 3.87 30639.86"},
        ListedSeries{"B3", "647 4.992 10213.286; 20 3.14 0; 6 0.77 20426.57; 3 5.44 30639.86"},
        ListedSeries{"B4", "14 0.32 10213.29"},
        ListedSeries{"R1",
                     "103019 1.107490 6283.075850; 1721 1.0644 12566.1517; 702 3.142 0; "
                     "32 1.02 18849.23; 31 2.84 5507.55; 25 1.32 5223.69; "
                     "18 1.42 1577.34; 10 5.91 10977.08; 9 1.42 6275.96; 9 0.27 5486.78"},
        ListedSeries{"R2",
                     "4359 5.7846 6283.0758; 124 5.579 12566.152; 12 3.14 0; "
                     "9 3.63 77713.77; 6 1.87 5573.14; 3 5.47 18849.23"},
        ListedSeries{"R3", "145 4.273 6283.076; 7 3.92 12566.15"},
        ListedSeries{"R4", "4 2.56 6283.08"}),
    [](const auto& info) { return std::string(info.param.series); });

TEST(ParseSeriesText, GivesTheCoreSeriesUnderEverySeparator) {
  for (const char c : {'.', ','}) {
    // Built anew in each pass and in force for both the parse and the comparison that follows.
    const SeparatorScope separator(c);
    ExpectSameSeries(ParseBuiltInTexts(), CoreSeries(),
                     c == '.' ? "separator '.'" : "separator ','");
  }
}

TEST(ParseSeriesText, GivesTheCoreSeriesUnderADecimalCommaProcessLocale) {
  // Has to outlive the loop, so that both separators are tried while the process locale itself
  // uses a comma. Where no such locale exists the test is skipped, since it would only repeat the
  // one above.
  const CommaProcessLocale locale;
  if (!locale.active()) {
    GTEST_SKIP() << "no C locale with a decimal comma is installed";
  }
  for (const char c : {'.', ','}) {
    const SeparatorScope separator(c);
    ExpectSameSeries(ParseBuiltInTexts(), CoreSeries(),
                     c == '.' ? "C locale ',', separator '.'" : "C locale ',', separator ','");
  }
}

// The loader may run any number of times, before or after the first use, and
// the series stay those of the first parse, in the same storage.
TEST(LoadEarthSeries, IsIdempotent) {
  // Reading the series first makes sure they are in use before the loader runs, so this covers the
  // order "first use, then load".
  const Snapshot before = CoreSeries();
  const SeriesTerm* storage = astro::EarthSeries("L0").data();
  // The comma is set before loading, so that a second parse which depended on the separator would
  // show as changed terms.
  const SeparatorScope separator(',');
  astro::LoadEarthSeries();
  astro::LoadEarthSeries();
  ExpectSameSeries(CoreSeries(), before, "after loading twice");
  // An unchanged address means that a view of the series obtained before a later load still refers
  // to the current terms.
  EXPECT_EQ(astro::EarthSeries("L0").data(), storage);
}

// Every number of every term equals the published table (earth_series.txt:
// a name, a tab, then A B C of each term), read here with the standard
// library's own locale-free conversion.
TEST(EarthSeries, EqualsThePublishedDataNumberByNumber) {
  const std::vector<std::string> lines = astro_test::PublishedDataLines("earth_series.txt");
  // Must hold before the loop, which uses the line number as an index into kSeriesNames.
  ASSERT_EQ(lines.size(), kSeriesNames.size());
  for (std::size_t s = 0; s < lines.size(); ++s) {
    const std::string& line = lines[s];
    const std::size_t tab = line.find('\t');
    // Without a tab, tab + 1 would wrap round to 0 and the name itself would be read as a number.
    ASSERT_NE(tab, std::string::npos) << line.substr(0, 10);
    const std::string name = line.substr(0, tab);
    EXPECT_EQ(name, kSeriesNames[s]);
    std::vector<double> numbers;
    std::istringstream in(line.substr(tab + 1));
    for (std::string token; in >> token;) {
      double value = 0;
      const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
      // The end pointer is checked too, because from_chars accepts a valid beginning: "1.5x" gives
      // 1.5 without an error and stops at the "x".
      ASSERT_TRUE(error == std::errc() && end == token.data() + token.size()) << token;
      numbers.push_back(value);
    }
    const auto series = astro::EarthSeries(name);
    // With this equality the three indexes below stay inside numbers.
    ASSERT_EQ(numbers.size(), 3 * series.size()) << name;
    for (std::size_t t = 0; t < series.size(); ++t) {
      // The numbers lie in one flat list, so term t occupies 3t to 3t + 2: the second term, t = 1,
      // is made of numbers 3, 4 and 5.
      EXPECT_TRUE(SameTerm(series[t], {numbers[3 * t], numbers[3 * t + 1], numbers[3 * t + 2]}))
          << name << " term " << t + 1 << " is " << Describe(series[t]);
    }
  }
}

// ParseSeriesText on small texts, into a series of two terms that starts
// filled with a marker value.
struct ParseCase {
  const char* what;
  const char* text;
  std::array<SeriesTerm, 2> expected;
};

// Lets the test framework print a case by its description instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const ParseCase& c) { return os << c.what; }

// No text in these cases contains a negative number, so a term still equal to the marker was not
// written.
constexpr SeriesTerm kMarker{-1, -1, -1};

class SeriesParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SeriesParsing, FillsWholeTermsWithinTheSeries) {
  const ParseCase& c = GetParam();
  const SeparatorScope separator('.');
  std::array<SeriesTerm, 2> series{kMarker, kMarker};
  // Numbers are stored in threes. "1 2 3 4 5 " fills the first term, while 4 and 5 lack a third
  // number and leave the second term at the marker.
  astro::ParseSeriesText(c.text, series);
  for (std::size_t t = 0; t < series.size(); ++t) {
    EXPECT_TRUE(SameTerm(series[t], c.expected[t]))
        << c.what << ": term " << t + 1 << " is " << Describe(series[t]);
  }
}

// The descriptions contain spaces, which test names may not, so the cases are named by their
// index.
INSTANTIATE_TEST_SUITE_P(
    Earth, SeriesParsing,
    ::testing::Values(
        ParseCase{"leading spaces, runs and a trailing space",
                  "   175347046 0 0    3341656  4.6692568 6283.0758500 ",
                  {{{175347046, 0, 0}, {3341656, 4.6692568, 6283.07585}}}},
        ParseCase{"no leading or trailing space",
                  "1 3.14 0 2 2.5 6283.08",
                  {{{1, 3.14, 0}, {2, 2.5, 6283.08}}}},
        ParseCase{
            "fewer terms than the series", " 4 2.56 6283.08 ", {{{4, 2.56, 6283.08}, kMarker}}},
        ParseCase{"surplus numbers are ignored", "1 2 3 4 5 6 7 8 9 10", {{{1, 2, 3}, {4, 5, 6}}}},
        ParseCase{"a partial last term is not stored", "1 2 3 4 5 ", {{{1, 2, 3}, kMarker}}},
        ParseCase{"only spaces", "      ", {{kMarker, kMarker}}},
        ParseCase{"empty", "", {{kMarker, kMarker}}}),
    [](const auto& info) { return std::to_string(info.index); });

// A malformed number raises the conversion error, even past the end of the
// series, and leaves the series as it was.
TEST(ParseSeriesText, RaisesOnAMalformedNumberAndKeepsTheSeries) {
  const SeparatorScope separator('.');
  // The bad number is the third of six, then the ninth where the series has room for six, then the
  // very last. In the last two texts the whole first term is valid and must still not be stored,
  // so nothing may be written until the entire text has been converted.
  for (const char* text : {"1 2 x 4 5 6", "1 2 3 4 5 6 7 8 9,5", "1 2 3 4 5 6-"}) {
    std::array<SeriesTerm, 2> series{kMarker, kMarker};
    // A try block instead of EXPECT_THROW, because the message is examined as well as the type.
    try {
      astro::ParseSeriesText(text, series);
      ADD_FAILURE() << '"' << text << "\" parsed";
    } catch (const platform::Error& e) {
      EXPECT_NE(std::string(e.what()).find("is not a valid floating point value"),
                std::string::npos)
          << e.what();
    }
    // Stands after the handler so that the series is checked whether or not the parse raised.
    EXPECT_TRUE(SameTerm(series[0], kMarker) && SameTerm(series[1], kMarker)) << text;
  }
}

// Each quantity has its own tolerance, because the reference values are given to different numbers
// of digits.
struct PositionCase {
  double jd;
  double longitude, latitude, radius;  // degrees, degrees, AU
  double longitudeTolerance, latitudeTolerance, radiusTolerance;
};

class EarthPosition : public LoadedTables, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(EarthPosition, SumsTheSeries) {
  const PositionCase& c = GetParam();
  // NaN marks a quantity with no reference value. It has to be skipped, because a comparison with
  // NaN never passes.
  if (!std::isnan(c.longitude)) {
    EXPECT_NEAR(astro::EarthLongitude(c.jd), c.longitude, c.longitudeTolerance) << "JD " << c.jd;
  }
  EXPECT_NEAR(astro::EarthLatitude(c.jd), c.latitude, c.latitudeTolerance) << "JD " << c.jd;
  if (!std::isnan(c.radius)) {
    EXPECT_NEAR(astro::EarthRadius(c.jd), c.radius, c.radiusTolerance) << "JD " << c.jd;
  }
}

constexpr double kUnknown = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Earth, EarthPosition,
    ::testing::Values(
        PositionCase{2451545.0, 100.3777767, -0.000189350, 0.983327582, 5e-8, 5e-10, 5e-10},
        // Meeus example 25.b (the longitude sum is -43.63484796 rad before reduction).
        PositionCase{2448908.5, 19.9073720, -0.000178781, 0.99760775, 5e-8, 5e-10, 5e-9},
        // tau = -0.1: B2..B4 add +0.4666" and turn the latitude positive.
        PositionCase{2415020.0, kUnknown, 0.000065375, kUnknown, 0, 5e-10, 0},
        // Far from J2000.0 B2..B4 dominate.
        PositionCase{0.0, kUnknown, 0.0327125, kUnknown, 0, 5e-8, 0}));

TEST_F(LoadedTables, EarthLongitudeInRadiansAtJ2000) {
  // 5e-11 rad is about 3e-9 degrees, a tighter bound than the 5e-8 degrees used for the same date
  // above.
  EXPECT_NEAR(astro::DegToRad(astro::EarthLongitude(2451545.0)), 1.7519226991, 5e-11);
}

// The longitude is reduced into 0..360, the latitude is not reduced.
TEST_F(LoadedTables, EarthLongitudeStaysWithinTheCircle) {
  // The half day in the step makes the samples alternate between noon and midnight. The range
  // reaches far to both sides of J2000.0, so sums of either sign are reduced.
  for (double jd = -3000000.0; jd <= 8000000.0; jd += 9876.5) {
    const double longitude = astro::EarthLongitude(jd);
    ASSERT_GE(longitude, 0.0) << "JD " << jd;
    // 360 itself is allowed, because adding 360 to a very small negative remainder rounds to
    // exactly 360.0.
    ASSERT_LE(longitude, 360.0) << "JD " << jd;
  }
}

}  // namespace
