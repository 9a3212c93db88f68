// Replays the inputs kept for the fuzz targets -- the seeds under fuzz/corpus
// and the inputs that once failed, under fuzz/regressions -- through the same
// checks the fuzzers apply.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz_checks.hpp"

namespace {

namespace fs = std::filesystem;

using Check = std::string (*)(const std::uint8_t*, std::size_t);

struct Target {
  const char* name;
  Check check;
};

constexpr Target kTargets[] = {
    {"str_to_int", fuzz_checks::CheckStrToInt},
    {"str_to_float", fuzz_checks::CheckStrToFloat},
    {"double_text", fuzz_checks::CheckDoubleTexts},
};

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzInputs, KeptInputsPassTheFuzzChecks) {
  int replayed = 0;
  for (const Target& target : kTargets) {
    for (const char* kind : {"corpus", "regressions"}) {
      const fs::path dir = fs::path(KV_FUZZ_DIR) / kind / target.name;
      if (!fs::is_directory(dir)) continue;
      for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        const std::vector<std::uint8_t> bytes = ReadBytes(entry.path());
        EXPECT_EQ(target.check(bytes.data(), bytes.size()), "") << entry.path();
        ++replayed;
      }
    }
  }
  // The seeds are in the repository: finding none means the path is wrong.
  EXPECT_GT(replayed, 0) << "no inputs under " << KV_FUZZ_DIR;
}

}  // namespace
