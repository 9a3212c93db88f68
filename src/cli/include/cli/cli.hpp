#pragma once
// kestrovalunde-cli: the window's results and daily table on the command line.
// Everything the program meets from outside -- the arguments, the locale, the
// clock, the system's zone and the two output streams -- is passed in, so the
// whole program runs in-process under test.
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/locale_settings.hpp"

namespace cli {

// Exit statuses.
inline constexpr int kExitOk = 0;
inline constexpr int kExitBadValue = 1;  // a date, time, zone or count that is not valid
inline constexpr int kExitUsage = 2;     // an unknown command or option, a missing argument

struct Environment {
  platform::LocaleSettings locale;  // as the window reads it from the environment
  // Read by "now"; its zone's rules are the zone when --zone is not given.
  const platform::Clock* clock;
};

// Runs the command line `args` (without the program name): results on `out`,
// messages on `err`; returns the exit status, that of the command run. A
// message on `err` is the text of the platform::Error that ended the run.
// When `out` cannot take the output, the run fails with "Cannot write the
// output", and with the system's reason when `out` writes through a
// platform::os::StandardOutputBuffer.
int Run(const std::vector<std::string>& args, const Environment& environment, std::ostream& out,
        std::ostream& err);

}  // namespace cli
