// Compiles: what links the evaluation sees it and the runtime's texts.
#include "evaluation/texts.hpp"
#include "platform/conversions.hpp"
