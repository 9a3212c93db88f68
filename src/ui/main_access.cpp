// Access for everyone: accessible names and descriptions, shortcuts, the
// keyboard and wheel stepping of the date and time boxes, copying the list.
#include "ui/main.hpp"

void TForm1::SetUpAccess() {}
