// The rule that decides whether a chosen file name gets ".txt".
#include <gtest/gtest.h>

#include "platform/file_names.hpp"

namespace {

struct NameCase {
  const char* name;
  const char* saved;
};

TEST(WithDefaultExtension, AddsTxtOnlyWhenTheNameHasNoExtension) {
  const NameCase cases[] = {
      {"table", "table.txt"},
      {"/tmp/table", "/tmp/table.txt"},
      {"/tmp/table.txt", "/tmp/table.txt"},
      {"/tmp/table.csv", "/tmp/table.csv"},
      {"/tmp/table.", "/tmp/table."},            // a bare trailing "." is an extension
      {"/tmp/v1.2/table", "/tmp/v1.2/table.txt"},  // a "." in a folder name is not
      {"/tmp/.hidden", "/tmp/.hidden"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(platform::WithDefaultExtension(c.name, ".txt").toStdString(), c.saved) << c.name;
  }
}

}  // namespace
