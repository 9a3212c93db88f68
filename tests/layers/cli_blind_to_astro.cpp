// Must not compile: what links the command-line library does not see the core.
#include "astro/equation_of_time.hpp"
