/*
 * Gets the available memory in KiB, or nullopt on failure: Linux passes /proc/meminfo as a stream
 * to the parser MemAvailableKib, while Windows asks the system and converts bytes.
 */
#include "platform/available_memory.hpp"

#include <charconv>
#include <cstdint>
#include <system_error>
#include <fstream>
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

namespace platform::os {

std::optional<std::size_t> MemAvailableKib(std::istream& meminfo) {
  for (std::string line; std::getline(meminfo, line);) {
    if (line.rfind("MemAvailable:", 0) != 0) continue;
    std::istringstream fields(line.substr(13));  // value, "kB"
    std::string number;
    if (!(fields >> number)) return std::nullopt;
    unsigned long long kib = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, kib);
    // from_chars skips no sign or space and stops at the first non-digit, so "12kB" leaves stop
    // before end and is refused, as is a value too big for size_t.
    if (error != std::errc() || stop != end || kib > SIZE_MAX) return std::nullopt;
    return static_cast<std::size_t>(kib);
  }
  return std::nullopt;
}

std::optional<std::size_t> AvailableMemoryKib() {
#if defined(_WIN32)
  MEMORYSTATUSEX status{};
  // The call fails unless dwLength holds the structure's size beforehand.
  status.dwLength = sizeof status;
  if (!::GlobalMemoryStatusEx(&status)) return std::nullopt;
  const unsigned long long kib = status.ullAvailPhys / 1024;
  // Too large a figure is capped here, whereas MemAvailableKib gives nothing.
  return kib > SIZE_MAX ? SIZE_MAX : static_cast<std::size_t>(kib);
#elif defined(__linux__)
  // Read with the standard streams: /proc files report size 0, and a reader
  // that takes the size for the end (as QFile::atEnd() does) reads nothing.
  std::ifstream meminfo("/proc/meminfo");
  // If the file did not open, the first getline fails and the result is nullopt.
  return MemAvailableKib(meminfo);
#else
  return std::nullopt;
#endif
}

}  // namespace platform::os
