#pragma once
// Conversions of the numbers in the core's constant texts. They expect the
// decimal separator currently set (see decimal_separator.hpp) and never consult
// the C or C++ global locale. A malformed token raises ConversionError with the
// runtime's messages "'%s' is not a valid integer value" /
// "'%s' is not a valid floating point value".
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace astro {

class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::int32_t TextToInt32(std::string_view token);
double TextToDouble(std::string_view token);

}  // namespace astro
