// The About text.
#include <gtest/gtest.h>

#include "ui/about.hpp"

namespace {

TEST(AboutText, LayoutAndTheSameTextAtEveryCall) {
  // Seventeen spaces stand before the first line and ten after the version number; one more or
  // less fails the comparison.
  const QString expected = QString(17, ' ') + "Kestrovalunde\n\nVersion 1.00" + QString(10, ' ') +
                           "12 February 2009\n\nLight marks the hour";
  EXPECT_EQ(AboutText(), expected);
  EXPECT_EQ(AboutText(), expected);
}

}  // namespace
