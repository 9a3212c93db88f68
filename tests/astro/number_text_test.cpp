// Conversions of the numbers in the constant texts: the currently set decimal
// separator, never the process's locale.
#include "astro/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "test_support.hpp"

namespace {

using astro_test::CommaCLocaleScope;
using astro_test::SeparatorScope;

// The optional keeps an expected error apart from an expected 0, which is a valid result.
struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> expected;  // nullopt: ConversionError
};

// Needs neither loaded tables nor a separator, since the integer cases refuse both "1.5" and
// "1,5".
class IntegerText : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(IntegerText, ConvertsOrRaisesTheIntegerError) {
  const auto [text, expected] = GetParam();
  if (expected) {
    EXPECT_EQ(astro::TextToInt32(text), *expected) << '"' << text << '"';
    return;
  }
  try {
    const std::int32_t value = astro::TextToInt32(text);
    ADD_FAILURE() << '"' << text << "\" gave " << value;
  } catch (const astro::ConversionError& e) {
    // The message quotes the text unchanged, spaces included, so "12 " must appear as '12 '.
    EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
  }
}

// The limits are tried on both sides: 2147483647 converts and 2147483648 raises. The lowest value
// is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int before the minus is
// applied. Twenty zeros before the 7 show that the value, not the number of digits, decides.
// Spaces are accepted in front but not behind.
INSTANTIATE_TEST_SUITE_P(
    NumberText, IntegerText,
    ::testing::Values(IntegerCase{"0", 0}, IntegerCase{"-171996", -171996}, IntegerCase{"+5", 5},
                      IntegerCase{"  42", 42}, IntegerCase{"2147483647", 2147483647},
                      IntegerCase{"-2147483648", -2147483647 - 1},
                      IntegerCase{"000000000000000000007", 7}, IntegerCase{"$FF", 255},
                      IntegerCase{"-$10", -16}, IntegerCase{"$7fffffff", 2147483647},
                      IntegerCase{"", std::nullopt}, IntegerCase{"   ", std::nullopt},
                      IntegerCase{"-", std::nullopt}, IntegerCase{"+", std::nullopt},
                      IntegerCase{"$", std::nullopt}, IntegerCase{"$G", std::nullopt},
                      IntegerCase{"2147483648", std::nullopt},
                      IntegerCase{"-2147483649", std::nullopt},
                      IntegerCase{"99999999999999999999999", std::nullopt},
                      IntegerCase{"12 ", std::nullopt}, IntegerCase{"1.5", std::nullopt},
                      IntegerCase{"1,5", std::nullopt}, IntegerCase{"1e3", std::nullopt},
                      IntegerCase{"0x10", std::nullopt}, IntegerCase{"--1", std::nullopt}));

struct FloatCase {
  char separator;
  const char* text;
  std::optional<double> expected;  // bit-exact; nullopt: ConversionError
};

// Shows the separator beside the text, because the same text can be valid under one and an error
// under the other, as "1.5" is.
std::ostream& operator<<(std::ostream& os, const FloatCase& c) {
  return os << '"' << c.text << "\" with '" << c.separator << '\'';
}

class FloatText : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, ConvertsOrRaisesTheFloatError) {
  const FloatCase& c = GetParam();
  // Must be in force before either conversion below, since TextToDouble takes no separator
  // argument.
  const SeparatorScope separator(c.separator);
  if (c.expected) {
    const double value = astro::TextToDouble(c.text);
    EXPECT_EQ(value, *c.expected) << c;
    // Equality alone treats -0.0 and 0.0 as the same, so the sign is compared separately. Without
    // this, "-." could lose its minus unnoticed.
    EXPECT_EQ(std::signbit(value), std::signbit(*c.expected)) << c;
    return;
  }
  try {
    const double value = astro::TextToDouble(c.text);
    ADD_FAILURE() << c << " gave " << value;
  } catch (const astro::ConversionError& e) {
    EXPECT_EQ(std::string(e.what()),
              "'" + std::string(c.text) + "' is not a valid floating point value");
  }
}

// Too large and too small are treated differently: "1e999" raises, while "1e-400" gives zero and a
// negative one keeps its sign. In "123456789e305" the digits and the exponent are each in range,
// but their product, about 1.2e313, exceeds the largest double. Unlike integers, these texts may
// end in spaces; a tab is refused.
INSTANTIATE_TEST_SUITE_P(
    NumberText, FloatText,
    ::testing::Values(
        FloatCase{'.', "4.6692568", 4.6692568}, FloatCase{'.', "628331966747.0", 628331966747.0},
        FloatCase{'.', "6283.0758500", 6283.07585}, FloatCase{'.', "0", 0.0},
        FloatCase{'.', "-174.2", -174.2}, FloatCase{'.', "+8.9", 8.9},
        FloatCase{'.', "  5.20  ", 5.2}, FloatCase{'.', ".5", 0.5}, FloatCase{'.', "5.", 5.0},
        FloatCase{'.', "0.1", 0.1}, FloatCase{'.', "1e3", 1000.0}, FloatCase{'.', "1E-3", 0.001},
        FloatCase{'.', "-2.5e+2", -250.0},
        // A lone separator reads as zero; a value below the doubles underflows to zero.
        FloatCase{'.', ".", 0.0}, FloatCase{'.', "-.", -0.0}, FloatCase{'.', "1e-400", 0.0},
        FloatCase{'.', "-0.00001e-400", -0.0}, FloatCase{'.', "", std::nullopt},
        FloatCase{'.', "  ", std::nullopt}, FloatCase{'.', "-", std::nullopt},
        FloatCase{'.', "+ 1", std::nullopt}, FloatCase{'.', "1,5", std::nullopt},
        FloatCase{'.', "1.2.3", std::nullopt}, FloatCase{'.', "e5", std::nullopt},
        FloatCase{'.', "1e", std::nullopt}, FloatCase{'.', "1e+", std::nullopt},
        FloatCase{'.', "1e999", std::nullopt}, FloatCase{'.', "123456789e305", std::nullopt},
        FloatCase{'.', "1 2", std::nullopt}, FloatCase{'.', "0x10", std::nullopt},
        FloatCase{'.', "inf", std::nullopt}, FloatCase{'.', "nan", std::nullopt},
        FloatCase{'.', "1.5f", std::nullopt}, FloatCase{'.', "\t1", std::nullopt},
        // The same under a comma: "." is then no separator.
        FloatCase{',', "4,6692568", 4.6692568}, FloatCase{',', "-174,2", -174.2},
        FloatCase{',', "628331966747,0", 628331966747.0}, FloatCase{',', ",", 0.0},
        FloatCase{',', "1,5e-3", 0.0015}, FloatCase{',', "1.5", std::nullopt},
        FloatCase{',', "1,2,3", std::nullopt}));

// Under a process locale whose decimal point is ",", the texts still read with
// the separator that the core has been given.
TEST(TextToDouble, IgnoresTheProcessLocale) {
  // Stays alive across both blocks, so the process locale keeps its comma while the core's
  // separator changes.
  const CommaCLocaleScope locale;
  if (!locale.active()) {
    GTEST_SKIP() << "no C locale with a decimal comma is installed";
  }
  {
    // A conversion that followed the process locale would stop at the "." and read 4, and it would
    // accept the comma text that has to raise here.
    const SeparatorScope separator('.');
    EXPECT_EQ(astro::TextToDouble("4.6692568"), 4.6692568);
    EXPECT_THROW(astro::TextToDouble("4,6692568"), astro::ConversionError);
  }
  {
    // The first separator object has gone out of scope by now, so the two settings never overlap.
    const SeparatorScope separator(',');
    EXPECT_EQ(astro::TextToDouble("4,6692568"), 4.6692568);
  }
}

}  // namespace
