#include "platform/save_dialog.hpp"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace platform {
namespace {

SaveDialog::ChoiceHook& CurrentHook() {
  static SaveDialog::ChoiceHook hook;
  return hook;
}

// One pattern list of the runtime's filter in Qt's form: patterns are
// separated by ";" there and by spaces here, and "*.*", which matches every
// name on Windows, matches only names with a dot on Linux, so it becomes "*".
QString QtPatterns(const QString& patterns) {
  QStringList out;
  for (QString pattern : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    pattern = pattern.trimmed();
    if (pattern.isEmpty()) continue;
    out << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
  }
  return out.isEmpty() ? QStringLiteral("*") : out.join(QLatin1Char(' '));
}

}  // namespace

QString SaveDialog::QtFilter() const {
  // "description|patterns|description|patterns...": a description without
  // its patterns (an odd count) stands for every file.
  if (filter_.isEmpty()) return {};
  const QStringList parts = filter_.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    const QString description = parts[i].trimmed();
    const QString patterns = QtPatterns(i + 1 < parts.size() ? parts[i + 1] : QString());
    filters << (description.isEmpty() ? patterns : description) + QStringLiteral(" (") + patterns +
                   QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

bool SaveDialog::Execute(QWidget* parent) {
  QString chosen;
  int chosenFilter = filterIndex_;
  if (const ChoiceHook hook = CurrentHook()) {
    const Choice choice = hook(fileName_, filterIndex_);
    chosen = choice.fileName;
    chosenFilter = choice.filterIndex;
  } else {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks, if at all
    dialog.setDefaultSuffix(QString());                   // the name is used as typed
    const QString filter = QtFilter();
    const QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filters.isEmpty()) {
      dialog.setNameFilters(filters);
      dialog.selectNameFilter(filters.value(std::clamp<qsizetype>(filterIndex_ - 1, 0,
                                                                  filters.size() - 1)));
    }
    if (!fileName_.isEmpty()) {
      const QFileInfo last(fileName_);
      dialog.setDirectory(last.absolutePath());
      dialog.selectFile(last.fileName());
    }
    if (dialog.exec() == QDialog::Accepted) {
      chosen = dialog.selectedFiles().value(0);
      const qsizetype at = filters.indexOf(dialog.selectedNameFilter());
      if (at >= 0) chosenFilter = static_cast<int>(at) + 1;
    }
  }
  if (chosen.isEmpty()) return false;
  fileName_ = chosen;
  filterIndex_ = chosenFilter;
  return true;
}

void SaveDialog::SetHook(Hook hook) {
  if (!hook) {
    CurrentHook() = {};
    return;
  }
  CurrentHook() = [hook = std::move(hook)](const QString& current, int filterIndex) {
    return Choice{hook(current), filterIndex};
  };
}

void SaveDialog::SetChoiceHook(ChoiceHook hook) { CurrentHook() = std::move(hook); }

}  // namespace platform
