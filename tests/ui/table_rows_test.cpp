// Texts of the daily table: the equation-of-time field, the row layout, the
// file bytes, and the About text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/date_time.hpp"
#include "platform/locale_settings.hpp"
#include "support/locales.hpp"
#include "ui/about.hpp"
#include "ui/table_rows.hpp"

namespace {

using test_support::Comma24;
using test_support::Dot24;

struct FieldCase {
  double minutes;  // each exactly representable, so the expected digits are exact
  const char* dot;
  const char* comma;
};

// Truncation everywhere, no rounding; thousandths below 100 keep their zeros;
// the sign stays on the minutes also between -1 and 0.
const FieldCase kFieldCases[] = {
    {7.0009765625, "07 00.058", "07 00,058"},
    {2.0001220703125, "02 00.007", "02 00,007"},
    {-2.515625, "-02 30.937", "-02 30,937"},
    {-3.5, "-03 30.000", "-03 30,000"},
    {-0.25, "-00 15.000", "-00 15,000"},
    {16.5, "16 30.000", "16 30,000"},
    {0.0, "00 00.000", "00 00,000"},
    {0.99999237060546875, "00 59.999", "00 59,999"},
    {-14.25, "-14 15.000", "-14 15,000"},
    {123.5, "123 30.000", "123 30,000"},
};

TEST(EquationOfTimeField, DigitsAndSignUnderBothSeparators) {
  for (const FieldCase& c : kFieldCases) {
    EXPECT_EQ(EquationOfTimeField(c.minutes, Dot24()), c.dot) << c.minutes;
    EXPECT_EQ(EquationOfTimeField(c.minutes, Comma24()), c.comma) << c.minutes;
  }
}

TEST(TableRow, TimeDateAndFieldWithTheirSpacing) {
  // 2024-03-15 10:00:00 is day 45366 of the date-and-time value.
  const double moment = platform::EncodeDate(2024, 3, 15) + platform::EncodeTime(10, 0, 0, 0);
  EXPECT_EQ(TableRow(moment, -0.25, Dot24()), "10:00:00    2024-03-15     -00 15.000");
  EXPECT_EQ(TableRow(moment, 7.0009765625, Comma24()), "10:00:00    15.03.2024     07 00,058");

  // A table spans centuries: a two-digit year of the locale's form shows all
  // four digits, whatever the century.
  platform::LocaleSettings us;  // "m/d/yy", 12-hour clock, designator after the time
  us.amDesignator = "AM";
  us.pmDesignator = "PM";
  platform::LocaleSettings german = Comma24();
  german.shortDateFormat = "dd/mm/yy";
  struct Case {
    std::uint16_t year;
    const platform::LocaleSettings& locale;
    const char* row;
  };
  const Case cases[] = {
      {2024, us, "9:05:09 PM    3/15/2024     16 30.000"},
      {1924, us, "9:05:09 PM    3/15/1924     16 30.000"},
      {2124, us, "9:05:09 PM    3/15/2124     16 30.000"},
      {1924, german, "21:05:09    15.03.1924     16 30,000"},
  };
  for (const Case& c : cases) {
    const double evening = platform::EncodeDate(c.year, 3, 15) + platform::EncodeTime(21, 5, 9, 0);
    EXPECT_EQ(TableRow(evening, 16.5, c.locale), c.row);
  }
}

TEST(JoinLinesCrLf, EveryLineEndsInCrLfAndNothingElseIsAdded) {
  EXPECT_EQ(JoinLinesCrLf({}), QByteArray());
  EXPECT_EQ(JoinLinesCrLf({std::string(kTableHeader)}),
            QByteArray("Local Time  Date           Kestrovalunde, Min Sec\r\n"));
  // Bytes pass unchanged, including 8-bit ones.
  EXPECT_EQ(JoinLinesCrLf({"a", "", "\xC3\xA4"}), QByteArray("a\r\n\r\n\xC3\xA4\r\n"));
}

TEST(AboutText, LayoutAndTheSameTextAtEveryCall) {
  const QString expected = QString(17, ' ') + "Kestrovalunde\n\nVersion 1.00" + QString(10, ' ') +
                           "12 February 2009\n\nLight marks the hour";
  EXPECT_EQ(AboutText(), expected);
  EXPECT_EQ(AboutText(), expected);
}

}  // namespace
