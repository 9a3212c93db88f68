#include "ui/chart_maker.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

namespace ui {
namespace {

struct ChartModule {
  ChartMaker set = nullptr;     // SetChartMaker
  ChartMaker loaded = nullptr;  // from the module, once it has loaded
  QString path;                 // SetChartModule
};

ChartModule& Module() {
  static ChartModule module;
  return module;
}

// The module's file name as the build writes it (CMake's MODULE suffix, no
// "lib" prefix). Given a bare name, QLibrary would try "lib" + name first and
// report that name when nothing is found; so the full path is given, and
// only for a file that is there.
#if defined(Q_OS_WIN)
constexpr char kModuleFile[] = "kestrovalunde-chart.dll";
#else
constexpr char kModuleFile[] = "kestrovalunde-chart.so";
#endif

// The module's files to try, in order: the one set, else the program's
// folder (the build tree), then <libdir>/kestrovalunde/plugins (installed).
QStringList Candidates(const QString& set) {
  if (!set.isEmpty()) return {QFileInfo(set).absoluteFilePath()};
  const QDir program(QCoreApplication::applicationDirPath());
  const QString file = QString::fromLatin1(kModuleFile);
  return {program.filePath(file),
          QDir::cleanPath(program.filePath(QStringLiteral(KV_CHART_DIR_FROM_PROGRAM "/") + file))};
}

// The loader's reason for `path`, once: dlerror() repeats the path ahead of
// its reason ("<path>: invalid ELF header") and QLibrary puts its own
// "Cannot load library <path>:" before that, in parentheses on some versions.
QString Reason(const QString& error, const QString& path) {
  const QString lead = path + QStringLiteral(": ");
  const qsizetype at = error.lastIndexOf(lead);
  QString reason = (at < 0 ? error : error.mid(at + lead.size())).trimmed();
  // Qt's "(<path>: reason)" or "(reason)": the parentheses go too.
  bool wrapped = at > 0 && error[at - 1] == u'(';
  if (reason.startsWith(u'(')) {
    reason.remove(0, 1);
    wrapped = true;
  }
  if (wrapped && reason.endsWith(u')')) reason.chop(1);
  while (reason.endsWith(u'.')) reason.chop(1);
  return reason.isEmpty() ? error : reason;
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

}  // namespace

void SetChartMaker(ChartMaker maker) { Module().set = maker; }

void SetChartModule(const QString& path) {
  Module().path = path;
  Module().loaded = nullptr;
}

platform::Result<ChartMaker> ChartMakerToUse() {
  ChartModule& module = Module();
  if (module.set != nullptr) return module.set;
  if (module.loaded != nullptr) return module.loaded;
  const QStringList candidates = Candidates(module.path);
  QString failure;  // of the first file that is there but would not serve
  for (const QString& candidate : candidates) {
    if (!QFileInfo(candidate).isFile()) continue;
    // Kept loaded for the rest of the run: the chart's windows run its code.
    QLibrary library;
    library.setFileName(candidate);
    const QString shown = QDir::toNativeSeparators(candidate);
    if (!library.load()) {
      if (failure.isEmpty()) {
        failure = QCoreApplication::translate("TForm1", "The chart module %1 cannot be loaded: %2.")
                      .arg(shown, Reason(library.errorString(), candidate));
      }
      continue;
    }
    if (auto maker = reinterpret_cast<ChartMaker>(library.resolve(kChartMakerSymbol))) {
      module.loaded = maker;
      return maker;
    }
    library.unload();
    // QLibrary has no reason to give here ("Unknown error").
    if (failure.isEmpty()) {
      failure = QCoreApplication::translate("TForm1", "The file %1 is not the chart module: it "
                                                      "has no function %2.")
                    .arg(shown, QString::fromLatin1(kChartMakerSymbol));
    }
  }
  return platform::Error((failure.isEmpty() ? NotFound(candidates) : failure).toStdString());
}

}  // namespace ui
