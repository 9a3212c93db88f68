// Must not compile: what links the window does not see the core.
#include "astro/equation_of_time.hpp"
