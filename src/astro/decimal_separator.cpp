#include "astro/decimal_separator.hpp"

namespace astro {

namespace {
// Written once by the platform layer at start-up, before the tables are loaded.
char g_decimalSeparator = '.';
}  // namespace

void SetDecimalSeparator(char separator) noexcept { g_decimalSeparator = separator; }

char DecimalSeparator() noexcept { return g_decimalSeparator; }

}  // namespace astro
