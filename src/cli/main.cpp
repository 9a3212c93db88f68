// kestrovalunde-cli: the Kestrovalunde results and tables without a window.
#include <cstdio>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.hpp"
#include "platform/clock.hpp"
#include "platform/standard_output.hpp"
#include "platform/system_locale.hpp"

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const platform::SystemClock clock;
  cli::Environment environment{platform::LocaleSettingsFromSystem(), &clock};
  // The core's built-in tables are read with "." on first use, whatever the
  // locale: nothing to set or load here.
  // Standard output through a buffer that keeps why a write failed.
  platform::os::StandardOutputBuffer buffer(stdout);
  std::ostream out(&buffer);
  return cli::Run(args, environment, out, std::cerr);
}
