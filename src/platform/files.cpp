#include "platform/files.hpp"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSaveFile>
#include <stdexcept>

namespace platform {
namespace {

constexpr QLatin1String kPlainText("text/plain");

[[noreturn]] void CannotCreate(const QString& path) {
  throw std::runtime_error(("Cannot create file " + path).toStdString());
}

[[noreturn]] void WriteFailed() { throw std::runtime_error("Stream write error"); }

// A file nobody may write to (no write bit at all) is read-only for us too,
// even when running as root, for whom permission bits stop nothing: renaming
// over it would otherwise replace a file the user has protected.
bool IsProtected(const QFileInfo& target) {
  constexpr auto kAnyWrite =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  return !target.isWritable() || (target.permissions() & kAnyWrite) == 0;
}

}  // namespace

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) CannotCreate(path);
  const QFileInfo target(path);
  if (target.isDir()) CannotCreate(path);
  if (target.exists() && IsProtected(target)) CannotCreate(path);

  // QSaveFile writes to a temporary file beside the target and renames it
  // over the target on commit; until then the target is untouched, and on
  // any failure the temporary file is removed.
  QSaveFile file(path);
  file.setDirectWriteFallback(false);  // never write the target in place
  if (!file.open(QIODevice::WriteOnly)) CannotCreate(path);
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    WriteFailed();
  }
  if (!file.commit()) WriteFailed();  // flushes, syncs, renames
}

void SetClipboardText(const QByteArray& bytes) {
  if (bytes.isEmpty()) return;  // nothing to copy: the clipboard keeps what it has
  auto* data = new QMimeData;
  data->setData(kPlainText, bytes);
  QGuiApplication::clipboard()->setMimeData(data);  // takes ownership
}

QByteArray ClipboardText() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data ? data->data(kPlainText) : QByteArray();
}

}  // namespace platform
