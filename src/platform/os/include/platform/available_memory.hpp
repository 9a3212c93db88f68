#pragma once
// The memory the system has available, as the system itself tells it (no Qt):
// MemAvailable of /proc/meminfo on Linux, GlobalMemoryStatusEx on Windows.
#include <cstddef>
#include <istream>
#include <optional>

namespace platform::os {

// The memory available for starting new work without swapping, in KiB;
// nothing when the system does not tell (or on a system without either source).
std::optional<std::size_t> AvailableMemoryKib();

// The MemAvailable figure of a text in the form of /proc/meminfo, in KiB;
// nothing when it has no such line or its number cannot be read or does not fit.
std::optional<std::size_t> MemAvailableKib(std::istream& meminfo);

}  // namespace platform::os
