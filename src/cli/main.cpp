// kestrovalunde-cli: the Kestrovalunde results and tables without a window.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.hpp"
#include "platform/clock.hpp"
#include "platform/system_locale.hpp"

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const platform::SystemClock clock;
  cli::Environment environment{platform::LocaleSettingsFromSystem(), &clock};
  // The core's built-in tables are read with "." on first use, whatever the
  // locale: nothing to set or load here.
  return cli::Run(args, environment, std::cout, std::cerr);
}
