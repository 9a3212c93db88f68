#include "platform/files.hpp"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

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

// A temporary file beside the target, open for writing: the descriptor and
// its name. Created with O_EXCL under a random name, so that nothing else's
// file is ever opened, with mode 0666 less the process's umask, as any new
// file gets. It is removed again unless Keep() was called.
class TemporaryFile {
 public:
  explicit TemporaryFile(const QString& target) {
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      const QString candidate =
          target + QStringLiteral(".%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                             QChar(u'0'));
      name_ = QFile::encodeName(candidate);
      fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST && errno != EINTR) break;
    }
    if (fd_ < 0) name_.clear();
  }
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.isEmpty()) ::unlink(name_.constData());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  const QByteArray& Name() const { return name_; }

  // Closes the descriptor; false when the close reports an error (some file
  // systems report a failed write only here).
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;  // never retried: the descriptor is gone either way
  }
  void Keep() { name_.clear(); }

 private:
  int fd_ = -1;
  QByteArray name_;
};

// Writes all of `bytes`, going on after short writes and interruptions.
bool WriteAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;  // a full disk, a file-size limit, an I/O error
    data += written;
    left -= written;
  }
  return true;
}

// The file a save replaces: the target itself, or the file a symbolic link
// points to, so that saving through a link keeps the link.
QString FinalPath(const QString& path) {
  const QFileInfo info(path);
  if (!info.isSymLink()) return path;
  const QString target = info.canonicalFilePath();
  return target.isEmpty() ? path : target;
}

}  // namespace

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
  if (path.isEmpty()) CannotCreate(path);
  const QString finalPath = FinalPath(path);
  const QFileInfo target(finalPath);
  if (target.isDir()) CannotCreate(path);
  if (target.exists() && IsProtected(target)) CannotCreate(path);

  // The bytes go to a temporary file beside the target, which replaces the
  // target by rename(2) only once every byte is written, synced and the file
  // closed without error; rename within one folder is atomic (POSIX.1-2017,
  // rename()). Every step is checked here: a library's buffered commit may
  // report success after a failed final flush and leave a cut file behind.
  TemporaryFile file(finalPath);
  if (!file.IsOpen()) CannotCreate(path);
  // A replaced file keeps its permissions.
  struct stat old {};
  if (::stat(QFile::encodeName(finalPath).constData(), &old) == 0 &&
      ::fchmod(file.Descriptor(), old.st_mode & 07777) != 0) {
    WriteFailed();
  }
  if (!WriteAll(file.Descriptor(), bytes)) WriteFailed();
  if (::fsync(file.Descriptor()) != 0) WriteFailed();
  if (!file.Close()) WriteFailed();
  if (::rename(file.Name().constData(), QFile::encodeName(finalPath).constData()) != 0) {
    WriteFailed();
  }
  file.Keep();
  // Make the rename itself durable. The new file is in place whatever this
  // gives, so a failure here has nothing left to undo and is not reported.
  const QByteArray folder = QFile::encodeName(target.absolutePath());
  const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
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
