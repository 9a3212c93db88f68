#pragma once
// Helpers of the runtime tests: the English text of the error a conversion
// returns, and the value it gives.
#include <optional>
#include <string>

#include "platform/conversions.hpp"

namespace runtime_test {

// The English text of the Error in `result`, or "<no error>".
template <class T>
std::string ErrorOf(const platform::Result<T>& result) {
  return result ? std::string("<no error>") : result.error().Text();
}

// The value in `result`, or nothing when it holds an Error.
template <class T>
std::optional<T> ValueOf(const platform::Result<T>& result) {
  if (!result) return std::nullopt;
  return *result;
}

}  // namespace runtime_test
