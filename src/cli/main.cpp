// kestrovalunde-cli: the Kestrovalunde results and tables without a window.
#include <iostream>
#include <string>
#include <vector>

#include "astro/decimal_separator.hpp"
#include "astro/earth.hpp"
#include "astro/nutation.hpp"
#include "cli/cli.hpp"
#include "platform/clock.hpp"
#include "platform/locale_settings.hpp"

int main(int argc, char* argv[]) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const platform::SystemClock clock;
  cli::Environment environment{platform::LocaleSettings::FromSystem(), &clock};
  // The core's tables are read as the window reads them, under the locale's separator.
  astro::SetDecimalSeparator(environment.locale.decimalSeparator);
  astro::LoadNutationTable();
  astro::LoadEarthSeries();
  return cli::Run(args, environment, std::cout, std::cerr);
}
