// Must not compile: what links the evaluation (no Qt) does not see the headers
// of the Qt platform libraries, though they share the "platform/" prefix with
// the runtime's texts it does see.
#include "platform/clock.hpp"
