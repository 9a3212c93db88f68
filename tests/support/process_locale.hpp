#pragma once
// A scoped process locale with a decimal comma, for the tests that show a
// result does not depend on the C locale.
#include <clocale>
#include <string>

namespace test_support {

// Switches the process's C locale to one whose decimal point is "," for one
// scope, if such a locale is installed; active() tells whether it did.
class CommaProcessLocale {
 public:
  CommaProcessLocale() {
    const char* current = std::setlocale(LC_ALL, nullptr);
    saved_ = current != nullptr ? current : "C";
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8",
                             "nl_NL.UTF-8", "ru_RU.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) != nullptr && *std::localeconv()->decimal_point == ',') {
        active_ = true;
        return;
      }
    }
    std::setlocale(LC_ALL, saved_.c_str());
  }
  ~CommaProcessLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  CommaProcessLocale(const CommaProcessLocale&) = delete;
  CommaProcessLocale& operator=(const CommaProcessLocale&) = delete;
  bool active() const { return active_; }

 private:
  std::string saved_;
  bool active_ = false;
};

}  // namespace test_support
