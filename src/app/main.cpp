// Kestrovalunde: the equation of time, the Julian Day and the Universal Time of
// a local moment, in one window.
#include <QApplication>
#include <QIcon>

#include "platform/clock.hpp"
#include "platform/dialogs.hpp"
#include "platform/system_locale.hpp"
#include "ui/main.hpp"
#include "ui/translations.hpp"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The window speaks the user's language where it has a translation for it;
  // loaded before any text is made. Arabic lays the window out right to left.
  ui::InstallTranslations(app, QLocale::system());
  const QString title = QStringLiteral("Kestrovalunde");
  // The title names the task-bar entry and captions every message box.
  platform::SetApplicationTitle(title);
  QApplication::setApplicationName(QStringLiteral("kestrovalunde"));
  QApplication::setApplicationDisplayName(title);

  // The user's locale, read once. The core's built-in tables are read with "."
  // on first use, whatever the locale, and need nothing at start-up.
  const platform::LocaleSettings locale = platform::LocaleSettingsFromSystem();

  const platform::SystemClock clock;
  TForm1 form(locale, clock);
  // Decoding and scaling the icon takes milliseconds that the first sight of
  // the window need not wait for.
  QObject::connect(&form, &TForm1::firstPainted, [] {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kestrovalunde.png")));
  });
  form.show();
  return QApplication::exec();
}
