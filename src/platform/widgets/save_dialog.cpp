#include "platform/save_dialog.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "platform/dialogs.hpp"

namespace platform {
namespace {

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

// Icons and type names by a file's kind and name alone. Qt's own provider
// asks the MIME database, which reads the first bytes of a file whose name
// says nothing of its type; a read of /proc/kmsg or of a named pipe waits for
// ever, and the dialog with it (and, as it closes, the window).
class NameOnlyIconProvider final : public QFileIconProvider {
 public:
  QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
  QIcon icon(const QFileInfo& info) const override {
    if (info.isDir()) return QFileIconProvider::icon(info.isRoot() ? Drive : Folder);
    const QMimeType mime = MimeOf(info);
    return QIcon::fromTheme(mime.iconName(), QFileIconProvider::icon(File));
  }
  QString type(const QFileInfo& info) const override {
    if (info.isDir()) return QFileIconProvider::type(info);  // reads no file
    return MimeOf(info).comment();
  }

 private:
  static QMimeType MimeOf(const QFileInfo& info) {
    return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
  }
};

// One for every dialog, made once and never destroyed: a dialog's file
// model reads it from a thread of its own, which may outlive the dialog.
NameOnlyIconProvider* IconProvider() {
  static auto* const provider = new NameOnlyIconProvider;
  return provider;
}

// The user's documents, or the home folder where there is no such folder.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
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

SaveDialog::~SaveDialog() { delete open_; }

void SaveDialog::Open(QWidget* parent, std::function<void()> chosen) {
  // Takes a choice: an empty name is a Cancel.
  const auto take = [this, chosen = std::move(chosen)](const QString& name, int filterIndex) {
    if (name.isEmpty()) return;
    fileName_ = name;
    filterIndex_ = filterIndex;
    if (chosen) Dispatch(chosen);
  };
  delete open_;  // one at a time: a second Open replaces the first
  auto* dialog = new QFileDialog(parent);
  open_ = dialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks, if at all
  dialog->setDefaultSuffix(QString());                   // the name is used as typed
  const QString filter = QtFilter();
  const QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
    dialog->selectNameFilter(
        filters.value(std::clamp<qsizetype>(filterIndex_ - 1, 0, filters.size() - 1)));
  }
  // The folder of the last file saved, not of the last name chosen: a save
  // that failed (a folder without write access, /proc) is not tried there again.
  dialog->setIconProvider(IconProvider());
  dialog->setDirectory(!folder_.isEmpty() ? folder_ : DocumentsFolder());
  if (!fileName_.isEmpty()) dialog->selectFile(QFileInfo(fileName_).fileName());
  // Emitted as the dialog closes, before it deletes itself; not at all when
  // it is deleted with its parent or this object.
  QObject::connect(dialog, &QDialog::finished, dialog,
                   [this, dialog, filters, take](int result) {
                     if (result != QDialog::Accepted) return;
                     const qsizetype at = filters.indexOf(dialog->selectedNameFilter());
                     take(dialog->selectedFiles().value(0),
                          at >= 0 ? static_cast<int>(at) + 1 : filterIndex_);
                   });
  dialog->show();
}

void SaveDialog::Saved(const QString& name) { folder_ = QFileInfo(name).absolutePath(); }

}  // namespace platform
