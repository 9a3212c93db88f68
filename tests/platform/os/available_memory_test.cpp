// The memory available as the system tells it: /proc/meminfo's MemAvailable
// on Linux, GlobalMemoryStatusEx on Windows (under wine in the cross build).
#include "platform/available_memory.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace {

using platform::os::AvailableMemoryKib;
using platform::os::MemAvailableKib;

std::optional<std::size_t> FromText(const std::string& text) {
  std::istringstream in(text);
  return MemAvailableKib(in);
}

// The figure of the MemAvailable line, whatever its place; nothing when there
// is none or it cannot be read.
TEST(AvailableMemory, MemAvailableOfAMeminfoText) {
  EXPECT_EQ(FromText("MemTotal:       24576000 kB\n"
                     "MemFree:         1000000 kB\n"
                     "MemAvailable:   20480000 kB\n"
                     "Buffers:           12345 kB\n"),
            20480000u);
  EXPECT_EQ(FromText("MemAvailable: 1 kB\n"), 1u);
  EXPECT_EQ(FromText("MemAvailable:0 kB"), 0u);  // no line end, the figure 0
  EXPECT_FALSE(FromText(""));
  EXPECT_FALSE(FromText("MemTotal: 1000 kB\nMemFree: 500 kB\n"));  // kernels before 3.14
  EXPECT_FALSE(FromText("MemAvailable: lots kB\n"));
  EXPECT_FALSE(FromText("MemAvailable: -5 kB\n"));
  EXPECT_FALSE(FromText("MemAvailable: 12x kB\n"));
  EXPECT_FALSE(FromText("MemAvailable: 99999999999999999999999 kB\n"));  // beyond 64 bits
  EXPECT_FALSE(FromText("  MemAvailable: 5 kB\n"));                      // not at the start
}

#ifdef _WIN32
// GlobalMemoryStatusEx's available physical memory, in KiB: a plausible
// positive figure, no more than the machine has.
TEST(AvailableMemory, SystemFigure) {
  ASSERT_TRUE(AvailableMemoryKib());
  const std::size_t kib = *AvailableMemoryKib();
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  ASSERT_TRUE(GlobalMemoryStatusEx(&status));
  const unsigned long long total = status.ullTotalPhys / 1024;
  EXPECT_GE(kib, 16u * 1024) << "less than 16 MiB available";
  EXPECT_LE(kib, total);
  EXPECT_LT(total, 1ull << 40) << "more than 1 PiB of memory";
  // Moves a little between the two reads.
  const double again = static_cast<double>(status.ullAvailPhys / 1024);
  EXPECT_NEAR(static_cast<double>(kib), again, again * 0.25);
}
#elif defined(__linux__)
// /proc/meminfo's MemAvailable, read here on its own.
TEST(AvailableMemory, SystemFigure) {
  std::ifstream meminfo("/proc/meminfo");
  unsigned long long expected = 0;
  for (std::string line; std::getline(meminfo, line);)
    if (line.rfind("MemAvailable:", 0) == 0) expected = std::stoull(line.substr(13));
  if (expected == 0) GTEST_SKIP() << "no MemAvailable in /proc/meminfo";
  ASSERT_TRUE(AvailableMemoryKib());
  const std::size_t kib = *AvailableMemoryKib();
  EXPECT_GE(kib, 16u * 1024) << "less than 16 MiB available";
  // Moves a little between the two reads.
  EXPECT_NEAR(static_cast<double>(kib), static_cast<double>(expected), expected * 0.25);
}
#endif

}  // namespace
