#pragma once
// The text of the About box.
#include <QString>

// Name, version and date, and the program's closing line, laid out with the
// spaces and line breaks the box has always shown. The closing line is kept
// scrambled in the program and unscrambled afresh from its stored form on
// every call, so each call gives the same text.
QString AboutText();
