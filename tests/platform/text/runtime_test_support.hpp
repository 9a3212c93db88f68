#pragma once
// A helper of the runtime tests: the message of the conversion error an
// expression raises.
#include <string>

#include "platform/conversions.hpp"

namespace runtime_test {

// The message of the Error that `f` raises, or "<no error>".
template <class F>
std::string ErrorOf(F&& f) {
  try {
    f();
  } catch (const platform::Error& e) {
    return e.Text();
  }
  return "<no error>";
}

}  // namespace runtime_test
