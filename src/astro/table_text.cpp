/*
 * Splits a text at runs of spaces and hands the tokens to `take` in order, with "." replaced by
 * `separator`.
 */
#include "astro/table_text.hpp"

#include <algorithm>
#include <cstddef>

namespace astro {

void ForEachTableToken(std::string_view text, char separator,
                       const std::function<void(const std::string& token)>& take) {
  std::size_t position = 0;
  while (position < text.size()) {
    if (text[position] == ' ') {
      ++position;
      continue;
    }
    // A last token without a space after it ends at the text's end.
    const std::size_t end = std::min(text.find(' ', position), text.size());
    std::string token(text.substr(position, end - position));
    std::replace(token.begin(), token.end(), '.', separator);
    take(token);
    position = end + 1;
  }
}

}  // namespace astro
