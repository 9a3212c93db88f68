// Text <-> number conversions: exact digits and exact error messages, under
// "." and ",".
#include "platform/conversions.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "astro/calendar.hpp"
#include "runtime_test_support.hpp"
#include "support/locales.hpp"
#include "support/process_locale.hpp"

namespace {

using platform::FloatToStr;
using platform::FormatFixed3;
using platform::FormatInt2;
using platform::IntToStr;
using platform::LocaleSettings;
using platform::ParseFloat;
using platform::ParseInt;
using runtime_test::ErrorOf;
using runtime_test::ValueOf;
using test_support::Comma24;
using test_support::CommaProcessLocale;
using test_support::Dot24;

// The messages in English, the text quoted whole (a NUL in it included).
std::string IntError(const std::string& text) {
  return "'" + text + "' is not a valid integer value";
}
std::string FloatError(const std::string& text) {
  return "'" + text + "' is not a valid floating point value";
}

// --- text to integer -------------------------------------------------------

struct IntCase {
  std::string text;
  std::int32_t value;
};

TEST(ParseInt, ConvertsDecimalAndHexWithinThe32BitRange) {
  const std::vector<IntCase> cases = {
      {"0", 0},
      {"7", 7},
      {"+7", 7},
      {"-7", -7},
      {"   42", 42},
      {"0000000000000000000000000123", 123},  // leading zeros never overflow
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"-0", 0},
      {"$FF", 255},
      {"$ff", 255},
      {"-$10", -16},
      {"+$7FFFFFFF", 2147483647},
      {"$7fffffff", 2147483647},
      {"$aBcDe", 0xABCDE},
      {"-$80000000", std::numeric_limits<std::int32_t>::min()},
      {"$0000000000001", 1},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(ValueOf(ParseInt(c.text)), c.value) << c.text;
  }
}

// A long text is quoted by its first 60 characters and "…", so that the
// message box of a long paste fits on the screen; characters, not bytes.
TEST(ConversionErrors, QuoteOnlyTheStartOfALongText) {
  const std::string sixty(60, 'x');
  const std::string ellipsis = "\xe2\x80\xa6";
  struct Case {
    std::string text;
    std::string quote;
  };
  const std::vector<Case> cases = {
      {sixty, "'" + sixty + "'"},
      {sixty + "x", "'" + sixty + ellipsis + "'"},
      {std::string(5000, 'x'), "'" + std::string(60, 'x') + ellipsis + "'"},
      // 61 characters, the first 60 of them two bytes each.
      {[] {
         std::string t;
         for (int i = 0; i < 61; ++i) t += "\xc3\xa4";
         return t;
       }(),
       [&] {
         std::string q = "'";
         for (int i = 0; i < 60; ++i) q += "\xc3\xa4";
         return q + ellipsis + "'";
       }()},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorOf(ParseInt(c.text)), c.quote + " is not a valid integer value");
    EXPECT_EQ(ErrorOf(ParseFloat(c.text, '.')),
              c.quote + " is not a valid floating point value");
  }
}

TEST(ParseInt, RejectsEverythingElseWithTheIntegerMessage) {
  const std::vector<std::string> cases = {
      "",          "   ",          "+",          "-",          "$",          "-$",
      "12 ",       "1 2",          "1.5",        "1,5",        "1e3",        " - 1",
      "--1",       "+-1",          "\t1",        "0x10",       "$G",         "$-1",
      "2147483648", "-2147483649", "99999999999999999999",     "$80000000",  "$FFFFFFFF",
      "-$80000001", "٣",           std::string("1\0", 2),
  };
  for (const std::string& text : cases) {
    EXPECT_EQ(ErrorOf(ParseInt(text)), IntError(text)) << text;
  }
}

// The parsers return their error as a value; nothing is thrown.
TEST(ParseIntAndFloat, ReturnTheErrorInsteadOfThrowingIt) {
  const struct {
    std::string text;
    bool number;
    std::int32_t integer;
    double real;
  } cases[] = {
      {"-2147483648", true, std::numeric_limits<std::int32_t>::min(), -2147483648.0},
      {" 42", true, 42, 42.0},
      {"", false, 0, 0},
      {"1 2", false, 0, 0},
      {"2147483648", false, 0, 2147483648.0},  // beyond the integers, not the doubles
  };
  for (const auto& c : cases) {
    platform::Result<std::int32_t> integer = platform::Error("unset");
    EXPECT_NO_THROW(integer = platform::ParseInt(c.text)) << c.text;
    ASSERT_EQ(integer.has_value(), c.number) << c.text;
    if (c.number) {
      EXPECT_EQ(*integer, c.integer);
    } else {
      EXPECT_EQ(integer.error().Text(), IntError(c.text));
    }
  }
  const platform::Result<double> real = platform::ParseFloat("2147483648", '.');
  ASSERT_TRUE(real);
  EXPECT_EQ(*real, 2147483648.0);
  const platform::Result<double> bad = platform::ParseFloat("1,5", '.');
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().Text(), "'1,5' is not a valid floating point value");
}

// --- text to double ----------------------------------------------------------

struct FloatCase {
  LocaleSettings locale;
  std::string text;
  double value;  // bit for bit: a zero's sign counts
};

TEST(ParseFloat, ConvertsUnderTheLocaleSeparator) {
  const std::vector<FloatCase> cases = {
      {Dot24(), "0", 0.0},
      {Dot24(), "5.5", 5.5},
      {Comma24(), "5,5", 5.5},
      {Dot24(), "-5.5", -5.5},
      {Dot24(), "+5.5", 5.5},
      {Dot24(), "  5.5  ", 5.5},
      {Dot24(), "5.", 5.0},
      {Dot24(), ".5", 0.5},
      {Comma24(), ",25", 0.25},
      {Dot24(), ".", 0.0},   // a lone separator is zero
      {Comma24(), ",", 0.0},
      {Dot24(), "-.", -0.0},
      {Dot24(), "1e3", 1000.0},
      {Dot24(), "1E3", 1000.0},
      {Dot24(), "1.5e+2", 150.0},
      {Dot24(), "15e-1", 1.5},
      {Dot24(), ".e5", 0.0},
      {Dot24(), "2.e1 ", 20.0},
      {Dot24(), "000000000000000000000000000000000012.5", 12.5},
      {Dot24(), "0.000000000000000000000000000000000125e35", 12.5},
      {Dot24(), "0.1", 0.1},
      {Dot24(), "6283.0758500", 6283.07585},  // trailing zeros of the fraction
      {Comma24(), "1,5e-3", 0.0015},
      {Dot24(), "-0", -0.0},
      // Correct rounding of long digit strings: 2^53 + 1 lies halfway
      // between two doubles and goes to the even one; any further digit
      // tips it over.
      {Dot24(), "9007199254740993", 9007199254740992.0},
      {Dot24(), "9007199254740993.0000000000000000000001", 9007199254740994.0},
      {Dot24(), "2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
      {Dot24(), "4.9406564584124654e-324", 0x1p-1074},
      {Dot24(), "1e-400", 0.0},      // below the smallest subnormal
      {Dot24(), "-1e-400", -0.0},
      {Dot24(), "-0.00001e-400", -0.0},
      {Dot24(), "-1e-99999999999999999999", -0.0},
      {Dot24(), "0e99999999999999999999", 0.0},
      {Dot24(), "1.7976931348623157e308", DBL_MAX},
      // The general text of the largest double reads back as it.
      {Dot24(), "1.79769313486232E308", DBL_MAX},
      {Dot24(), "-1.79769313486232E308", -DBL_MAX},
      {Comma24(), "179769313486232e294", DBL_MAX},
  };
  for (const FloatCase& c : cases) {
    const platform::Result<double> read = ParseFloat(c.text, c.locale);
    ASSERT_TRUE(read) << c.text;
    const double value = *read;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
  }
}

TEST(ParseFloat, RejectsEverythingElseWithTheFloatMessage) {
  const std::vector<std::pair<LocaleSettings, std::string>> cases = {
      {Dot24(), ""},
      {Dot24(), "   "},
      {Dot24(), "+"},
      {Dot24(), "-"},
      {Dot24(), "5,5"},     // not this locale's separator
      {Comma24(), "5.5"},
      {Dot24(), "1.5.2"},
      {Comma24(), "1,,5"},
      {Dot24(), "e5"},
      {Dot24(), "1e"},
      {Dot24(), "1e+"},
      {Dot24(), "1e 5"},
      {Dot24(), "1e5.5"},
      {Dot24(), "- 1"},
      {Dot24(), "1 2"},
      {Dot24(), "\t1"},
      {Dot24(), "1\t"},
      {Dot24(), "inf"},
      {Dot24(), "nan"},
      {Dot24(), "0x1p3"},
      {Dot24(), "1d5"},
      {Dot24(), "1e999"},   // beyond the range of a double: never infinity
      {Dot24(), "-1e999"},
      {Dot24(), "123456789e305"},  // the exponent fits; the digits before it do not
      {Dot24(), "1.79769313486233E308"},
      {Dot24(), "1.797693134862320001E308"},
      {Dot24(), "1e99999999999999999999"},
      {Dot24(), std::string("1\0", 2)},
  };
  for (const auto& [locale, text] : cases) {
    // Plain references for the lambda: clang 14 cannot capture structured bindings.
    const auto& settings = locale;
    const auto& input = text;
    EXPECT_EQ(ErrorOf(ParseFloat(input, settings)), FloatError(text)) << text;
  }
}

// Under a process C locale whose decimal point is ",", a text still reads with
// the separator passed in, as the core's table loaders pass theirs.
TEST(ParseFloat, IgnoresTheProcessLocale) {
  const CommaProcessLocale processLocale;
  if (!processLocale.active()) {
    GTEST_SKIP() << "no C locale with a decimal comma is installed";
  }
  EXPECT_EQ(ValueOf(ParseFloat("4.6692568", '.')), 4.6692568);
  EXPECT_EQ(ErrorOf(ParseFloat("4,6692568", '.')), FloatError("4,6692568"));
  EXPECT_EQ(ValueOf(ParseFloat("4,6692568", ',')), 4.6692568);
  EXPECT_EQ(ValueOf(ParseFloat("4.6692568", Dot24())), 4.6692568);
}

// --- integer texts ----------------------------------------------------------

TEST(IntegerTexts, PercentDAndZeroPaddedPercentTwoD) {
  struct Case {
    std::int64_t value;
    std::string d;
    std::string twoDigits;
  };
  const std::vector<Case> cases = {
      {0, "0", "00"},
      {7, "7", "07"},
      {14, "14", "14"},
      {123, "123", "123"},
      {-3, "-3", "-03"},
      {-10, "-10", "-10"},
      {-123, "-123", "-123"},
      {65535, "65535", "65535"},
      {-32768, "-32768", "-32768"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808", "-9223372036854775808"},
      {std::numeric_limits<std::int64_t>::max(), "9223372036854775807", "9223372036854775807"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntToStr(c.value), c.d) << c.value;
    EXPECT_EQ(FormatInt2(c.value), c.twoDigits) << c.value;
  }
}

// --- general text of a double ----------------------------------------------

struct TextCase {
  double value;
  std::string dot;  // under "."; the "," text is the same with the separator swapped
};

std::string WithComma(std::string text) {
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

TEST(FloatToStr, FifteenSignificantDigitsFixedOrScientific) {
  const std::vector<TextCase> cases = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {-1.0, "-1"},
      {0.5, "0.5"},
      {100.0, "100"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {-2.0 / 3.0, "-0.666666666666667"},
      {1.23456789012345678, "1.23456789012346"},
      // The window's Julian Day and Modified Julian Day of 2024-03-15 10:00 UT.
      {2460384.9166666665, "2460384.91666667"},
      {60384.416666666664, "60384.4166666667"},
      {2400000.5, "2400000.5"},
      // Fixed from 1E-4 up to below 1E15, judged after rounding.
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {0.000099999999999999999, "0.0001"},
      {0.00009999999999999, "9.999999999999E-5"},
      {1.5e-5, "1.5E-5"},
      {1e14, "100000000000000"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.5, "1E15"},
      {1e15, "1E15"},
      {-1e15, "-1E15"},
      {123456789012345678.0, "1.23456789012346E17"},
      {1e100, "1E100"},
      {-2.5e300, "-2.5E300"},
      {1e-300, "1E-300"},
      // A tie at the 15th digit (an exact double) goes away from zero.
      {1000000000000005.0, "1.00000000000001E15"},
      {-1000000000000005.0, "-1.00000000000001E15"},
      {1000000000000004.0, "1E15"},
      {DBL_MAX, "1.79769313486232E308"},
      {DBL_MIN, "2.2250738585072E-308"},
      {0x1p-1074, "4.94065645841247E-324"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(FloatToStr(c.value, Dot24()), c.dot) << c.dot;
    EXPECT_EQ(FloatToStr(c.value, Comma24()), WithComma(c.dot)) << c.dot;
  }
}

// The Julian Days the window shows for 2024-03-15 10:00:00 in zone 0, as the
// core computes them.
TEST(FloatToStr, ShowsTheWindowsJulianDays) {
  const double jd = astro::DateTimeToJD(2024, 3, 15, 10, 0, 0, 0.0);
  const double mjd = astro::DateTimeToMJD(2024, 3, 15, 10, 0, 0, 0.0);
  EXPECT_EQ(FloatToStr(jd, Dot24()), "2460384.91666667");
  EXPECT_EQ(FloatToStr(mjd, Dot24()), "60384.4166666667");
  EXPECT_EQ(FloatToStr(jd, Comma24()), "2460384,91666667");
  EXPECT_EQ(FloatToStr(mjd, Comma24()), "60384,4166666667");
}

// Every general text reads back to a double with the same text: powers of two
// over the whole exponent range, their neighbours, and powers of ten.
TEST(FloatToStr, ReadsBackToTheSameText) {
  std::vector<double> values;
  for (int e = -1074; e <= 1023; ++e) {
    const double p = std::ldexp(1.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY), -p});
  }
  for (int e = -323; e <= 308; ++e) {
    const double p = std::pow(10.0, e);
    values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)});
  }
  values.push_back(DBL_MAX);
  for (const LocaleSettings& locale : {Dot24(), Comma24()}) {
    for (const double v : values) {
      if (!std::isfinite(v)) continue;
      const std::string text = FloatToStr(v, locale);
      const platform::Result<double> read = ParseFloat(text, locale);
      ASSERT_TRUE(read) << text;
      ASSERT_EQ(FloatToStr(*read, locale), text) << text;
    }
  }
}

// --- "%.3f" -------------------------------------------------------------------

TEST(FormatFixed3, ThreeDecimalsHalfAwayFromZeroOnTheExactValue) {
  const std::vector<TextCase> cases = {
      {0.0, "0.000"},
      {-0.0, "0.000"},
      {14.2, "14.200"},
      {-3.5, "-3.500"},
      {7.0009765625, "7.001"},
      {1.0625, "1.063"},     // exact tie: away from zero, not to even
      {-1.0625, "-1.063"},
      {2.0625, "2.063"},
      {1.0005, "1.000"},     // stored as 1.000499999...
      {0.0005, "0.001"},     // stored as 0.000500000000000000010...
      {0.9995, "1.000"},     // stored just above the tie; carries into the units
      {999.9996, "1000.000"},
      {-0.0004, "0.000"},    // rounds to zero: no sign
      {-0.0005, "-0.001"},
      {0.00049999, "0.000"},
      {123.4565, "123.457"},
      {1e20, "100000000000000000000.000"},
      {-1e15, "-1000000000000000.000"},
      {1e-300, "0.000"},
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(FormatFixed3(c.value, Dot24()), c.dot) << c.dot;
    EXPECT_EQ(FormatFixed3(c.value, Comma24()), WithComma(c.dot)) << c.dot;
  }
  // All 309 integer digits of the largest double, exactly.
  const std::string max = FormatFixed3(DBL_MAX, Dot24());
  EXPECT_EQ(max.size(), 309u + 4u);
  EXPECT_EQ(max.substr(0, 20), "17976931348623157081");
  EXPECT_EQ(max.substr(300), "124858368.000");
}

}  // namespace
