#include "ui/chart_maker.hpp"

#include <QCoreApplication>
#include <QDir>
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

// The module's file name without its suffix, which QLibrary adds.
constexpr char kModuleName[] = "kestrovalunde-chart";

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
  QStringList candidates;
  if (!module.path.isEmpty()) {
    candidates << module.path;
  } else {
    const QDir program(QCoreApplication::applicationDirPath());
    candidates << program.filePath(QString::fromLatin1(kModuleName))
               << QDir::cleanPath(program.filePath(QStringLiteral(KV_CHART_DIR_FROM_PROGRAM "/") +
                                                   QString::fromLatin1(kModuleName)));
  }
  QString reasons;
  for (const QString& candidate : candidates) {
    // Kept loaded for the rest of the run: the chart's windows run its code.
    QLibrary library(candidate);
    if (!library.load()) {
      reasons += (reasons.isEmpty() ? QString() : QStringLiteral("; ")) + library.errorString();
      continue;
    }
    if (auto maker = reinterpret_cast<ChartMaker>(library.resolve(kChartMakerSymbol))) {
      module.loaded = maker;
      return maker;
    }
    reasons += (reasons.isEmpty() ? QString() : QStringLiteral("; ")) + library.errorString();
  }
  return platform::Error(reasons.toStdString());
}

}  // namespace ui
