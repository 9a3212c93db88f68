#include "astro/decimal_separator.hpp"

#include <atomic>

namespace astro {

namespace {
// Written by the platform layer at start-up (and by tests); read by the two
// text parsers. The built-in tables do not depend on it.
std::atomic<char> g_decimalSeparator{'.'};
}  // namespace

void SetDecimalSeparator(char separator) noexcept {
  g_decimalSeparator.store(separator, std::memory_order_relaxed);
}

char DecimalSeparator() noexcept { return g_decimalSeparator.load(std::memory_order_relaxed); }

}  // namespace astro
