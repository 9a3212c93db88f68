// IAU 1980 nutation and the obliquity of the ecliptic: the table text, its
// loader and the sums.
#include "astro/nutation.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "astro/coordinates.hpp"
#include "platform/text_to_number.hpp"
#include "support/process_locale.hpp"
#include "test_support.hpp"

namespace {

using astro::NutationTableType;
using astro::NutationTerm;
using astro_test::LoadedTables;
using astro_test::SeparatorScope;
using test_support::CommaProcessLocale;

// Compares the rates with exact floating-point equality, without a tolerance: a rate that is off
// by a single bit makes the rows differ.
bool SameRow(const NutationTerm& a, const NutationTerm& b) {
  return a.D == b.D && a.M == b.M && a.Mprime == b.Mprime && a.F == b.F && a.Omega == b.Omega &&
         a.SinCoeff == b.SinCoeff && a.SinRate == b.SinRate && a.CosCoeff == b.CosCoeff &&
         a.CosRate == b.CosRate;
}

// Uses the stream's default six significant digits, so two rates that differ beyond those digits
// print alike even though SameRow tells them apart.
std::string Describe(const NutationTerm& r) {
  std::ostringstream os;
  os << r.D << ' ' << r.M << ' ' << r.Mprime << ' ' << r.F << ' ' << r.Omega << ' ' << r.SinCoeff
     << ' ' << r.SinRate << ' ' << r.CosCoeff << ' ' << r.CosRate;
  return os.str();
}

// Both tables have the same type, so one index serves both. Mismatches are non-fatal, so a single
// run reports each differing row, numbered from 1.
void ExpectSameTable(const NutationTableType& actual, const NutationTableType& expected,
                     const std::string& what) {
  for (std::size_t r = 0; r < actual.size(); ++r) {
    EXPECT_TRUE(SameRow(actual[r], expected[r]))
        << what << ": row " << r + 1 << " is " << Describe(actual[r]) << ", not "
        << Describe(expected[r]);
  }
}

// The built-in text parsed again under the separator in force.
NutationTableType ParseBuiltInText() {
  // Value-initialised, so a row the parser failed to fill would compare as zeros instead of as
  // indeterminate values.
  NutationTableType table{};
  astro::ParseNutationText(astro::NutationTableText(), table);
  return table;
}

std::vector<std::string> Tokens(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<std::string> tokens;
  // Extraction skips whitespace of any length, so a run of eight spaces yields no empty tokens and
  // the token index alone gives row and column.
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

// The text's shape: rows of nine numbers in runs of one to eight spaces,
// beginning with a digit and ending in four spaces.
TEST(NutationTableText, HasTheShapeOfTheStoredTable) {
  const std::string_view text = astro::NutationTableText();
  EXPECT_EQ(text.size(), 3272u);
  EXPECT_TRUE(text.starts_with("0  0  0  0  1 -171996  -174.2  92025     8.9 "))
      << text.substr(0, 46);
  EXPECT_NE(text.find("-2  0  0  2  2  -13187    -1.6   5736    -3.1"), std::string_view::npos);
  EXPECT_EQ(text.find_first_not_of("0123456789-. "), std::string_view::npos);
  // The two conditions together pin the tail to exactly four spaces: the first rejects fewer, the
  // second rejects five or more.
  EXPECT_TRUE(text.ends_with("    ") && !text.ends_with("     "));
  EXPECT_EQ(text.find("         "), std::string_view::npos) << "a run of more than eight spaces";

  const std::vector<std::string> tokens = Tokens(text);
  // 63 rows of nine numbers make 567. The check is fatal because the loop below derives each
  // column from the token's position, and one missing token would shift everything after it.
  ASSERT_EQ(tokens.size(), 567u);
  const std::regex integer("-?[0-9]+");
  // A rate is a bare 0 or has exactly one decimal. The count below compares the text with "0", so
  // a rate written "0.0" would match here and still be counted as non-zero.
  const std::regex rate("0|-?[0-9]+\\.[0-9]");
  std::size_t nonZeroRates = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // Columns count from 1. Token 15 gives 15 % 9 + 1 = 7 and row 15 / 9 + 1 = 2, the -1.6 of the
    // second row.
    const std::size_t column = i % 9 + 1;
    const bool isRate = column == 7 || column == 9;
    EXPECT_TRUE(std::regex_match(tokens[i], isRate ? rate : integer))
        << "row " << i / 9 + 1 << " column " << column << ": " << tokens[i];
    if (isRate && tokens[i] != "0") ++nonZeroRates;
  }
  EXPECT_EQ(nonZeroRates, 22u);
}

TEST_F(LoadedTables, NutationTableHoldsTheFirstAndLastRows) {
  const NutationTableType& table = astro::NutationTable();
  EXPECT_TRUE(SameRow(table[0], NutationTerm{0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9}))
      << Describe(table[0]);
  EXPECT_TRUE(SameRow(table[1], NutationTerm{-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1}))
      << Describe(table[1]);
  EXPECT_TRUE(SameRow(table[62], NutationTerm{2, -1, 0, 2, 2, -3, 0, 0, 0})) << Describe(table[62]);
  // Ordered by the size of the sine coefficient, largest first.
  for (std::size_t r = 1; r < table.size(); ++r) {
    // Magnitudes are compared, since the coefficients carry signs (-171996, then -13187), and
    // equal neighbours are allowed.
    EXPECT_LE(std::abs(table[r].SinCoeff), std::abs(table[r - 1].SinCoeff)) << "row " << r + 1;
  }
}

TEST(ParseNutationText, GivesTheCoreTableUnderEverySeparator) {
  // The built-in text is written with decimal points, so the comma pass shows that parsing it does
  // not depend on the separator in force.
  for (const char c : {'.', ','}) {
    const SeparatorScope separator(c);
    ExpectSameTable(ParseBuiltInText(), astro::NutationTable(),
                    std::string("separator '") + c + "'");
  }
}

TEST(ParseNutationText, GivesTheCoreTableUnderADecimalCommaProcessLocale) {
  const CommaProcessLocale locale;
  // Whether such a locale exists depends on the machine, so its absence skips the test instead of
  // failing it; GTEST_SKIP returns from the test at once.
  if (!locale.active()) {
    GTEST_SKIP() << "no C locale with a decimal comma is installed";
  }
  for (const char c : {'.', ','}) {
    const SeparatorScope separator(c);
    ExpectSameTable(ParseBuiltInText(), astro::NutationTable(),
                    std::string("C locale ',', separator '") + c + "'");
  }
}

// The loader may run any number of times, and the table stays that of the
// first parse, in the same storage.
TEST(LoadNutationTable, IsIdempotent) {
  // Has to be a copy. A reference would follow any change made by the reloads, and the comparison
  // below would then set the table against itself.
  const NutationTableType before = astro::NutationTable();
  const SeparatorScope separator(',');
  astro::LoadNutationTable();
  astro::LoadNutationTable();
  ExpectSameTable(astro::NutationTable(), before, "after loading twice");
  EXPECT_EQ(&astro::NutationTable(), &astro::NutationTable());
}

// All 63 rows, every multiplier, coefficient and rate, equal the published
// table (nutation_iau1980.txt, nine numbers a line), read here with the
// standard library's own locale-free conversion.
TEST(NutationTable, EqualsThePublishedDataNumberByNumber) {
  const std::vector<std::string> lines = astro_test::PublishedDataLines("nutation_iau1980.txt");
  // Fatal, because the file's line index is used directly as the index into the 63-row table.
  ASSERT_EQ(lines.size(), 63u);
  const NutationTableType& table = astro::NutationTable();
  std::size_t nonZeroRates = 0;
  for (std::size_t r = 0; r < lines.size(); ++r) {
    std::vector<double> n;
    std::istringstream in(lines[r]);
    for (std::string token; in >> token;) {
      double value = 0;
      const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
      // Checking the end pointer as well as the error code rejects a token with trailing
      // characters: from_chars would read "1.5x" as 1.5 and report no error.
      ASSERT_TRUE(error == std::errc() && end == token.data() + token.size()) << token;
      n.push_back(value);
    }
    ASSERT_EQ(n.size(), 9u) << "line " << r + 1;
    const NutationTerm& row = table[r];
    // Listed in the column order of the file, so that one index addresses the same quantity in
    // both vectors.
    const std::vector<double> actual{
        static_cast<double>(row.D),        static_cast<double>(row.M),
        static_cast<double>(row.Mprime),   static_cast<double>(row.F),
        static_cast<double>(row.Omega),    static_cast<double>(row.SinCoeff),
        row.SinRate,                       static_cast<double>(row.CosCoeff),
        row.CosRate};
    for (std::size_t column = 0; column < n.size(); ++column) {
      EXPECT_EQ(actual[column], n[column]) << "row " << r + 1 << " column " << column + 1;
    }
    // Indices 6 and 8 are the sine and cosine rates, columns 7 and 9. Each comparison adds 0 or 1,
    // and the size check above makes both indices valid.
    nonZeroRates += (n[6] != 0) + (n[8] != 0);
  }
  EXPECT_EQ(nonZeroRates, 22u);
}

// Differs from both rows used in the parsing cases and from an all-zero row, so a row that was
// overwritten, or merely cleared, can be told from one left alone.
constexpr NutationTerm kMarker{9, 9, 9, 9, 9, 9, 9.5, 9, 9.5};

NutationTableType MarkedTable() {
  NutationTableType table;
  table.fill(kMarker);
  return table;
}

struct ParseCase {
  const char* what;
  std::string text;
  std::size_t rowsStored;  // rows that hold the parsed values; the rest keep the marker
};

// GoogleTest prints a parameter through this operator, found by its argument's namespace; without
// it the failure output would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const ParseCase& c) { return os << c.what; }

// Neither row has a space at its ends, so whoever joins them must supply one: "8.9" followed
// directly by "-2" would become a single token.
const std::string kRow1 = "0  0  0  0  1 -171996  -174.2  92025     8.9";
const std::string kRow2 = "-2  0  0  2  2  -13187    -1.6   5736    -3.1";

class NutationParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NutationParsing, StoresWholeRowsWithinTheTable) {
  const ParseCase& c = GetParam();
  const SeparatorScope separator('.');
  NutationTableType table = MarkedTable();
  astro::ParseNutationText(c.text, table);
  const NutationTerm first{0, 0, 0, 0, 1, -171996, -174.2, 92025, 8.9};
  const NutationTerm second{-2, 0, 0, 2, 2, -13187, -1.6, 5736, -3.1};
  for (std::size_t r = 0; r < table.size(); ++r) {
    // The parity test mirrors Rows, which alternates kRow1 and kRow2. With rowsStored = 2, rows 0
    // and 1 must hold the two parsed rows and rows 2 to 62 the marker; with 63, the last row has
    // index 62 and is the first kind again.
    const NutationTerm& expected = r >= c.rowsStored ? kMarker : (r % 2 == 0 ? first : second);
    EXPECT_TRUE(SameRow(table[r], expected))
        << c.what << ": row " << r + 1 << " is " << Describe(table[r]);
  }
}

// Puts the separator after the last row too, which lets a case append further numbers directly.
std::string Rows(std::size_t count, const std::string& separator) {
  std::string text;
  for (std::size_t r = 0; r < count; ++r) text += (r % 2 == 0 ? kRow1 : kRow2) + separator;
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Nutation, NutationParsing,
    ::testing::Values(ParseCase{"two rows and four trailing spaces", Rows(2, "    "), 2},
                      ParseCase{"rows without a separator at the end", kRow1 + " " + kRow2, 2},
                      ParseCase{"a partial row is not stored", Rows(2, "       ") + "1 2 3 4", 2},
                      ParseCase{"rows past the 63rd are ignored", Rows(70, "       "), 63},
                      ParseCase{"numbers past the 63rd row are ignored", Rows(63, " ") + "5 5 5 5",
                                63},
                      ParseCase{"empty", "", 0}),
    [](const auto& info) { return std::to_string(info.index); });

// A malformed number raises the conversion error of its column, even past the
// 63rd row, and leaves the table as it was.
TEST(ParseNutationText, RaisesOnAMalformedNumberAndKeepsTheTable) {
  // The separator is part of the case because it shows in the message: under ',' the text 1.5 is
  // reported as '1,5', while under '.' a comma in the text is reported unchanged.
  struct Case {
    char separator;
    std::string text;
    std::string message;
  };
  // The first two cases open with a complete valid row, so a parser that stored rows as it read
  // them would be caught overwriting the marker. In the last, 2147483648 is one more than a signed
  // 32-bit integer can hold and stands in the 64th row.
  const std::vector<Case> cases{
      {'.', kRow1 + " 1.5 0 0 0 0 0 0 0 0", "'1.5' is not a valid integer value"},
      {',', kRow2 + " 1.5 0 0 0 0 0 0 0 0", "'1,5' is not a valid integer value"},
      {'.', "0 0 0 0 1 -171996 -174,2 92025 8.9", "'-174,2' is not a valid floating point value"},
      {'.', "0 0 0 0 1 -171996 x 92025 8.9", "'x' is not a valid floating point value"},
      {'.', Rows(63, " ") + "0 0 0 0 1 2147483648", "'2147483648' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    const SeparatorScope separator(c.separator);
    NutationTableType table = MarkedTable();
    try {
      astro::ParseNutationText(c.text, table);
      // Reached when nothing was thrown. The failure is non-fatal, so the table is still compared
      // below. An exception of another type is not caught here and fails the test.
      ADD_FAILURE() << c.message << ": parsed";
    } catch (const platform::Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    ExpectSameTable(table, MarkedTable(), c.message);
  }
}

struct ArgumentCase {
  double jd;
  astro::FundamentalArguments expected;  // degrees
  double tolerance;
};

class NutationArguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(NutationArguments, AreTheReducedPolynomials) {
  // The names bind to the fields in declaration order, so reordering ArgumentCase would silently
  // change their meaning here.
  const auto& [jd, expected, tolerance] = GetParam();
  const astro::FundamentalArguments a = astro::NutationArguments(jd);
  EXPECT_NEAR(a.D, expected.D, tolerance) << "JD " << jd;
  EXPECT_NEAR(a.M, expected.M, tolerance) << "JD " << jd;
  EXPECT_NEAR(a.Mprime, expected.Mprime, tolerance) << "JD " << jd;
  EXPECT_NEAR(a.F, expected.F, tolerance) << "JD " << jd;
  EXPECT_NEAR(a.Omega, expected.Omega, tolerance) << "JD " << jd;
}

// At JD 2451545.0 the time argument is zero and each polynomial reduces to its constant term,
// hence the tight 1e-12. The second case allows half a unit of the fourth decimal, the precision
// of its expected values.
INSTANTIATE_TEST_SUITE_P(
    Nutation, NutationArguments,
    ::testing::Values(
        ArgumentCase{2451545.0, {297.85036, 357.52772, 134.96298, 93.27191, 125.04452}, 1e-12},
        // Meeus example 22.a.
        ArgumentCase{2446895.5, {136.9623, 94.9792, 229.2784, 143.4079, 11.2531}, 5e-5}));

TEST(NutationArgumentRange, StaysWithinTheCircleBeforeJ2000Too) {
  // The sweep starts well before JD 2451545, where the time argument is negative and a bare fmod
  // would return negative angles. The step is a multiple of 0.25, so the repeated addition is
  // exact.
  for (double jd = -1000000.0; jd <= 6000000.0; jd += 12345.25) {
    const astro::FundamentalArguments a = astro::NutationArguments(jd);
    for (const double angle : {a.D, a.M, a.Mprime, a.F, a.Omega}) {
      ASSERT_GE(angle, 0.0) << "JD " << jd;
      // The upper bound is inclusive: an angle of exactly 360 is accepted and need not be folded
      // to 0.
      ASSERT_LE(angle, 360.0) << "JD " << jd;
    }
  }
}

struct ObliquityCase {
  double jd;
  double nutationLongitude, nutationObliquity, nutationTolerance;  // arcseconds
  double meanObliquity, trueObliquity, obliquityTolerance;         // degrees
};

// WithParamInterface supplies the parameter without deriving from Test. TestWithParam would bring
// in a second Test base beside the one from LoadedTables.
class Nutation : public LoadedTables, public ::testing::WithParamInterface<ObliquityCase> {};

TEST_P(Nutation, SumsTheSeriesAndTheObliquity) {
  const ObliquityCase& c = GetParam();
  EXPECT_NEAR(astro::NutationLongitude(c.jd), c.nutationLongitude, c.nutationTolerance);
  EXPECT_NEAR(astro::NutationObliquity(c.jd), c.nutationObliquity, c.nutationTolerance);
  EXPECT_NEAR(astro::MeanObliquity(c.jd), c.meanObliquity, c.obliquityTolerance);
  // The true obliquity is the mean plus the nutation in obliquity, converted from arcseconds: for
  // the first case 23.4392911 - 5.7739 / 3600 = 23.4376872.
  EXPECT_NEAR(astro::TrueObliquity(c.jd), c.trueObliquity, c.obliquityTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Nutation, Nutation,
    ::testing::Values(
        // A negative delta epsilon lowers the true obliquity.
        ObliquityCase{2451545.0, -13.9232, -5.7739, 5e-5, 23.4392911, 23.4376872, 5e-8},
        // Meeus example 22.a: 23 26' 27.407" and 23 26' 36.849".
        ObliquityCase{2446895.5, -3.788, 9.443, 5e-4, 23.4409463, 23.4435692, 5e-8}));

// Far from J2000.0 every power of U counts: at JD 5373483.5 (U = 0.79998)
// the tenth alone adds 2.45" U^10 = 0.263". Expected: Meeus eq. 22.3 worked out
// with exact fractions, 22.65374111763359 degrees.
TEST(MeanObliquity, SumsAllTenPowersFarFromJ2000) {
  EXPECT_NEAR(astro::MeanObliquity(5373483.5), 22.65374111763359, 1e-12);
}

TEST_F(LoadedTables, MeanObliquityAtJ2000IsTheConstantTerm) {
  // Exact equality is meant: at this date U is zero, every power drops out and only the constant
  // 23 26' 21.448" remains.
  EXPECT_EQ(astro::MeanObliquity(2451545.0), astro::DmsToDeg(23, 26, 21.448));
  // The tolerance is half a unit of the last printed digit, 0.0005 arcseconds, divided by 3600 to
  // give degrees.
  EXPECT_NEAR(astro::MeanObliquity(2446895.5), astro::DmsToDeg(23, 26, 27.407), 0.0005 / 3600);
  EXPECT_NEAR(astro::TrueObliquity(2446895.5), astro::DmsToDeg(23, 26, 36.849), 0.0005 / 3600);
}

}  // namespace
