#pragma once
// The window's language: the translations built into the program, chosen by
// the user's locale.
#include <QLocale>
#include <QString>

class QCoreApplication;

namespace ui {

// Installs on `app` the program's translation for `locale` (German, French,
// Spanish and Arabic are built in) and Qt's own for its standard dialogs,
// where the system has it. Returns the name of the program's translation
// loaded ("de", "ar", ...), or an empty string when the locale's language has
// none and the window stays in English. Arabic turns the layout right to
// left: Qt reads the direction from the translation itself. Call it once,
// before the first window is built.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace ui
