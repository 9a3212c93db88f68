#include "ui/chart_maker.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>
#include <optional>

namespace ui {
namespace {

// The plug-in's file name as the build writes it (CMake's MODULE suffix, no
// "lib" prefix). Given a bare name, the loader would try "lib" + name first
// and report that name when nothing is found; so the full path is given, and
// only for a file that is there.
#if defined(Q_OS_WIN)
constexpr char kModuleFile[] = "kestrovalunde-chart.dll";
#else
constexpr char kModuleFile[] = "kestrovalunde-chart.so";
#endif

// The plug-in's files to try, in order: the one set, else the program's
// folder (the build tree), then <libdir>/kestrovalunde/plugins (installed).
QStringList Candidates(const QString& set) {
  if (!set.isEmpty()) return {QFileInfo(set).absoluteFilePath()};
  const QDir program(QCoreApplication::applicationDirPath());
  const QString file = QString::fromLatin1(kModuleFile);
  return {program.filePath(file),
          QDir::cleanPath(program.filePath(QStringLiteral(KV_CHART_DIR_FROM_PROGRAM "/") + file))};
}

// "The chart module kestrovalunde-chart.so was not found in <folder>[ or <folder>]."
QString NotFound(const QStringList& candidates) {
  QStringList folders;
  for (const QString& candidate : candidates)
    folders << QDir::toNativeSeparators(QFileInfo(candidate).absolutePath());
  const QString name = QFileInfo(candidates.front()).fileName();
  if (folders.size() == 1) {
    return QCoreApplication::translate("TForm1", "The chart module %1 was not found in %2.")
        .arg(name, folders[0]);
  }
  return QCoreApplication::translate("TForm1", "The chart module %1 was not found in %2 or %3.")
      .arg(name, folders[0], folders[1]);
}

// Loads the plug-in in the file `path`, which is there, and keeps it loaded
// for the rest of the run (the chart's windows run its code). Returns its
// chart interface, or the sentence that says why there is none: the file
// and the loader's own reason, or that the file is another plug-in.
platform::Result<const ChartPlugin*> Load(const QString& path) {
  QPluginLoader loader(path);
  const QString shown = QDir::toNativeSeparators(path);
  if (!loader.load()) {
    return platform::Error(
        QCoreApplication::translate("TForm1", "The chart module %1 cannot be loaded: %2.")
            .arg(shown, loader.errorString())
            .toStdString());
  }
  if (const auto* plugin = qobject_cast<ChartPlugin*>(loader.instance())) return plugin;
  loader.unload();
  return platform::Error(
      QCoreApplication::translate("TForm1", "The file %1 is not the chart module: its plug-in "
                                            "does not provide %2.")
          .arg(shown, QStringLiteral(KV_CHART_PLUGIN_IID))
          .toStdString());
}

ChartMaker MakerOf(const ChartPlugin* plugin) {
  return [plugin](const EotTableModel& series, const platform::LocaleSettings& locale,
                  const MomentSource& moment, QWidget* parent) {
    return plugin->MakeChart(series, locale, moment, parent);
  };
}

}  // namespace

platform::Result<ChartMaker> ChartMakerFrom(const ChartSource& source) {
  if (source.linked) return source.linked;
  const QStringList candidates = Candidates(source.module);
  std::optional<platform::Error> failure;  // of the first file that is there but would not serve
  for (const QString& candidate : candidates) {
    if (!QFileInfo(candidate).isFile()) continue;
    platform::Result<const ChartPlugin*> plugin = Load(candidate);
    if (plugin) return MakerOf(*plugin);
    if (!failure) failure = plugin.error();
  }
  if (failure) return *failure;
  return platform::Error(NotFound(candidates).toStdString());
}

}  // namespace ui
