#include "platform/save_dialog.hpp"

#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

#include "platform/dialogs.hpp"

namespace platform {
namespace {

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

SaveDialog::~SaveDialog() { delete open_; }

void SaveDialog::Open(QWidget* window, std::function<void()> chosen) {
  // Takes a choice: an empty name is a Cancel.
  const auto take = [this, window, chosen = std::move(chosen)](const QString& name,
                                                               int filterIndex) {
    if (name.isEmpty()) return;
    fileName_ = name;
    filterIndex_ = filterIndex;
    if (chosen) Dispatch(window, chosen);
  };
  delete open_;  // one at a time: a second Open replaces the first
  auto* dialog = new QFileDialog(window);
  open_ = dialog;
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setOption(QFileDialog::DontConfirmOverwrite);  // the caller asks, if at all
  dialog->setDefaultSuffix(QString());                   // the name is used as typed
  if (!filter_.isEmpty()) dialog->setNameFilter(filter_);  // Qt reads its own form
  const QStringList filters = dialog->nameFilters();
  if (!filter_.isEmpty() && !filters.isEmpty()) {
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
  dialog->open();  // modal to its window, without an event loop of its own
}

void SaveDialog::Saved(const QString& name) { folder_ = QFileInfo(name).absolutePath(); }

}  // namespace platform
