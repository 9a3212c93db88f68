// Compiles: what links the command-line library sees it and the platform.
#include "cli/cli.hpp"
#include "platform/clock.hpp"
