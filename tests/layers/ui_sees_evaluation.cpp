// Compiles: what links the window sees the window and the evaluation.
#include "evaluation/moment.hpp"
#include "ui/main.hpp"
