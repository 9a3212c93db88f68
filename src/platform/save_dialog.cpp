#include "platform/save_dialog.hpp"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>
#include <utility>

namespace platform {
namespace {

SaveDialog::Hook& CurrentHook() {
  static SaveDialog::Hook hook;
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
  if (const Hook hook = CurrentHook()) {
    chosen = hook(fileName_);
  } else {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks, if at all
    dialog.setDefaultSuffix(QString());                   // the name is used as typed
    const QString filter = QtFilter();
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    if (!fileName_.isEmpty()) {
      const QFileInfo last(fileName_);
      dialog.setDirectory(last.absolutePath());
      dialog.selectFile(last.fileName());
    }
    if (dialog.exec() == QDialog::Accepted) chosen = dialog.selectedFiles().value(0);
  }
  if (chosen.isEmpty()) return false;
  fileName_ = chosen;
  return true;
}

void SaveDialog::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

}  // namespace platform
