#include "ui/program.hpp"

#include <QIcon>

#include "platform/clock.hpp"
#include "platform/system_locale.hpp"
#include "ui/main.hpp"
#include "ui/translations.hpp"

namespace ui {

int RunProgram(QApplication& app, platform::FontSetUp& fonts, ChartSource chart) {
  // The window speaks the user's language where it has a translation for it;
  // loaded before any text is made. Arabic lays the window out right to left.
  InstallTranslations(app, QLocale::system());
  const QString title = QStringLiteral("Kestrovalunde");
  // The display name names the task-bar entry and captions every message box
  // (platform::ApplicationTitle).
  QApplication::setApplicationName(QStringLiteral("kestrovalunde"));
  QApplication::setApplicationDisplayName(title);

  // The user's locale, read once. The core's built-in tables are read with "."
  // on first use, whatever the locale, and need nothing at start-up.
  const platform::LocaleSettings locale = platform::LocaleSettingsFromSystem();

  const platform::SystemClock clock;
  // The window's first text needs the fonts; Qt would otherwise set them up
  // a second time beside the thread still doing it.
  fonts.Wait();
  TForm1 form(locale, clock, std::move(chart));
  // Decoding and scaling the icon takes milliseconds that the first sight of
  // the window need not wait for.
  QObject::connect(&form, &TForm1::firstPainted, [] {
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kestrovalunde.png")));
  });
  form.show();
  return QApplication::exec();
}

}  // namespace ui
