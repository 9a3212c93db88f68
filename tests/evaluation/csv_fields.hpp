#pragma once
// Reading a comma-separated row back as a spreadsheet would: its fields, and a
// field's number by the standard library's own shortest round-trip reading,
// independent of the program's conversions.
#include <charconv>
#include <limits>
#include <string>
#include <vector>

namespace evaluation_test {

// The number `text` holds, or NaN when it holds none.
inline double Number(const std::string& text) {
  double value = std::numeric_limits<double>::quiet_NaN();
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// The fields of `row` between its commas (an empty row is one empty field).
inline std::vector<std::string> Fields(const std::string& row) {
  std::vector<std::string> fields;
  for (std::size_t at = 0, comma; at <= row.size(); at = comma + 1) {
    comma = row.find(',', at);
    if (comma == std::string::npos) comma = row.size();
    fields.push_back(row.substr(at, comma - at));
  }
  return fields;
}

}  // namespace evaluation_test
