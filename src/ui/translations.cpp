#include "ui/translations.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ui {
namespace {

// Qt sets the application's layout direction from this entry of the installed
// translation: "RTL" in the Arabic one, "LTR" in the others (Qt's
// documentation of QGuiApplication::layoutDirection). Listed here so that
// lupdate keeps it in every .ts file.
struct Noted {
  const char* source;
  const char* comment;
};
[[maybe_unused]] constexpr Noted kLayoutDirection = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

}  // namespace

QString InstallTranslations(QCoreApplication& app, const QLocale& locale) {
  // QTranslator::load tries the locale's UI languages in order (de_AT, then
  // de), so a regional locale finds its language's file.
  auto* own = new QTranslator(&app);
  if (!own->load(locale, QStringLiteral("kestrovalunde"), QStringLiteral("_"),
                 QStringLiteral(":/i18n"))) {
    delete own;
    return {};
  }
  // Qt's texts (the file dialog, the context menus of the boxes), from the
  // system's Qt translations when they are installed.
  auto* qt = new QTranslator(&app);
  if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  } else {
    delete qt;
  }
  QCoreApplication::installTranslator(own);
  return own->language().section(u'_', 0, 0);
}

}  // namespace ui
