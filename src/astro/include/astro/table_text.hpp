#pragma once
// The texts of the core's built-in tables: numbers separated by runs of
// spaces, written with "." as the decimal point whatever the locale.
#include <functional>
#include <string>
#include <string_view>

namespace astro {

// Calls `take` with each token of `text` in order: a token is a run of
// characters other than the space ' ' (the only separator; leading, trailing
// and repeated spaces give no empty token). Each "." in a token is replaced by
// `separator` first, so that the runtime's conversions read it under that
// separator. An exception from `take` ends the walk and passes on.
void ForEachTableToken(std::string_view text, char separator,
                       const std::function<void(const std::string& token)>& take);

}  // namespace astro
