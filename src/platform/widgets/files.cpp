#include "platform/files.hpp"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <string>
#include <string_view>

#include "platform/file_system.hpp"

namespace platform {
namespace {

constexpr QLatin1String kPlainText("text/plain");

// The path as the system's calls take it: UTF-8 on Windows, where the save
// converts it to UTF-16; the name's bytes in the locale's encoding elsewhere.
std::string SystemPath(const QString& path) {
#ifdef _WIN32
  return path.toUtf8().toStdString();
#else
  return QFile::encodeName(path).toStdString();
#endif
}

}  // namespace

std::optional<Error> WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  return os::WriteFileAtomically(
      SystemPath(path),
      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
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
