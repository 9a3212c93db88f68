// Atomic file writes and the clipboard's plain text.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.hpp"
#include "support/small_file_system.hpp"

namespace {

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The English text of the error the write returned, or "" when it returned none.
QString Failure(const QString& path, const QByteArray& bytes) {
  const std::optional<platform::Error> error = platform::WriteFileAtomically(path, bytes);
  return error ? QString::fromStdString(error->Text()) : QString();
}

// Runs the write in a child process whose files may grow to `limit` bytes
// at most (RLIMIT_FSIZE), so that the write fails part-way even for root and
// the test process itself keeps writing freely. SIGXFSZ is ignored there, so
// that a write past the limit fails with EFBIG instead of ending the child.
// Returns the English text of the error the write returned, "" when none.
QString FailureUnderSizeLimit(const QString& path, const QByteArray& bytes, rlim_t limit) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return QStringLiteral("<no pipe>");
  const pid_t child = fork();
  if (child < 0) return QStringLiteral("<no child>");
  if (child == 0) {
    close(pipeEnds[0]);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit fileSize{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) _exit(2);
    const QByteArray message = Failure(path, bytes).toUtf8();
    const bool sent = write(pipeEnds[1], message.constData(),
                            static_cast<std::size_t>(message.size())) == message.size();
    _exit(sent ? 0 : 3);  // no exit handlers: they belong to the test process
  }
  close(pipeEnds[1]);
  QByteArray message;
  char chunk[256];
  for (ssize_t got; (got = read(pipeEnds[0], chunk, sizeof chunk)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    message.append(chunk, got);
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return QStringLiteral("<child failed>");
  return QString::fromUtf8(message);
}

enum class Fault {
  MissingFolder,
  FolderIsAFile,
  TargetIsAFolder,
  ReadOnlyFile,
  ReadOnlyFolder,
};

constexpr auto kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

// Gives a locked folder its write permission back, so it can be removed.
class FolderUnlock {
 public:
  explicit FolderUnlock(QString folder) : folder_(std::move(folder)) {}
  ~FolderUnlock() {
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  FolderUnlock(const FolderUnlock&) = delete;
  FolderUnlock& operator=(const FolderUnlock&) = delete;

 private:
  QString folder_;
};

}  // namespace

Q_DECLARE_METATYPE(Fault)

class FilesTest : public QObject {
  Q_OBJECT

 private slots:
  void writes_data() {
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("new file, CR LF kept") << false << QByteArray("header\r\nrow 1\r\n");
    QTest::newRow("shorter text replaces a longer file") << true << QByteArray("new\r\n");
    QTest::newRow("empty text empties the file") << true << QByteArray();
    QTest::newRow("empty text creates an empty file") << false << QByteArray();
    QTest::newRow("bytes as they are") << false << QByteArray("Jahr \xc3\xa4\r\n\x01\xff", 11);
  }
  void writes() {
    QFETCH(bool, existing);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.txt"));
    if (existing) QVERIFY(WriteAll(path, QByteArray(5000, 'x')));
    QVERIFY(!platform::WriteFileAtomically(path, bytes));
    QCOMPARE(ReadAll(path), bytes);
    // Nothing left beside it: the temporary file became the target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.txt"});
  }

  // A name beyond ASCII reaches the system as the user typed it.
  void nameBeyondAscii() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QString::fromUtf8("Tabelle \xc3\xa4 \xe2\x82\xac.txt"));
    QVERIFY(!platform::WriteFileAtomically(path, QByteArray("x\r\n")));
    QCOMPARE(ReadAll(path), QByteArray("x\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QString::fromUtf8("Tabelle \xc3\xa4 \xe2\x82\xac.txt")});
  }

  // Replacing a file keeps its permissions, and saving through a symbolic
  // link replaces the file it points to and keeps the link.
  void replacingKeepsPermissionsAndLinks_data() {
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("permissions") << false;
    QTest::newRow("symbolic link") << true;
  }
  void replacingKeepsPermissionsAndLinks() {
    QFETCH(bool, throughLink);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("table.txt"));
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    QVERIFY(WriteAll(file, QByteArray("old\r\n")));
    const auto mode = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(file, mode));
    if (throughLink) QVERIFY(QFile::link(file, link));
    QVERIFY(!platform::WriteFileAtomically(throughLink ? link : file, QByteArray("new\r\n")));
    QCOMPARE(ReadAll(file), QByteArray("new\r\n"));
    // The "User" flags say what this process may do, not what the file allows.
    QCOMPARE(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             mode);
    if (throughLink) QCOMPARE(QFileInfo(link).symLinkTarget(), file);
  }

  // The window's save gives the system's reason after the file's name (each
  // cause of every step is tested for real in file_system_test.cpp).
  void failures_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");  // %1: the target's path
    QTest::newRow("missing folder")
        << Fault::MissingFolder << "Cannot create file %1: No such file or directory";
    QTest::newRow("folder is a file")
        << Fault::FolderIsAFile << "Cannot create file %1: Not a directory";
    QTest::newRow("target is a folder")
        << Fault::TargetIsAFolder << "Cannot create file %1: Is a directory";
    QTest::newRow("read-only file")
        << Fault::ReadOnlyFile << "Cannot create file %1: Permission denied";
    QTest::newRow("read-only folder")
        << Fault::ReadOnlyFolder << "Cannot create file %1: Permission denied";
  }
  void failures() {
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray old("the table saved before\r\n");
    const QByteArray text(64 * 1024, 'r');
    QString folder = dir.path();
    QString path = dir.filePath(QStringLiteral("table.txt"));
    bool existing = true;
    std::unique_ptr<FolderUnlock> unlock;  // declared after `dir`: runs before its removal

    switch (fault) {
      case Fault::MissingFolder:
        path = dir.filePath(QStringLiteral("no such folder/table.txt"));
        existing = false;
        break;
      case Fault::FolderIsAFile:
        QVERIFY(WriteAll(dir.filePath(QStringLiteral("plain")), old));
        path = dir.filePath(QStringLiteral("plain/table.txt"));
        existing = false;
        break;
      case Fault::TargetIsAFolder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("table.txt")));
        existing = false;
        break;
      case Fault::ReadOnlyFile:
        QVERIFY(WriteAll(path, old));
        QVERIFY(QFile::setPermissions(path, kReadOnly));
        break;
      case Fault::ReadOnlyFolder:
        // Tested as another user in file_system_test.cpp, which also runs as root.
        if (geteuid() == 0) QSKIP("running as root: a folder's permission bits do not stop root");
        folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        path = folder + QStringLiteral("/table.txt");
        QVERIFY(WriteAll(path, old));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        unlock.reset(new FolderUnlock(folder));
        break;
    }

    QCOMPARE(Failure(path, text), message.arg(path));
    if (existing) QCOMPARE(ReadAll(path), old);  // exactly as it was
    if (fault == Fault::TargetIsAFolder) QVERIFY(QFileInfo(path).isDir());
    // No temporary file left behind in the folder.
    const auto all = QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(folder).entryList(all))
      QVERIFY2(!name.startsWith(QStringLiteral("table.txt.")), qPrintable(name));
  }

  // A write that runs out of room part-way, below and above the size that a
  // buffered writer keeps before its final flush (16 KiB in Qt), must fail
  // and leave the old file byte for byte; a write that fits replaces it.
  void writeRunningOutOfRoom_data() {
    QTest::addColumn<bool>("tmpfs");  // false: a file-size limit in a child process
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("fits");
    // The limit is 8 KiB; the tmpfs is 12 KiB, of which the old file takes 4.
    QTest::newRow("limit: 9,000 bytes") << false << 9000 << false;
    QTest::newRow("limit: 64 KiB") << false << 64 * 1024 << false;
    QTest::newRow("limit: 8,000 bytes fit") << false << 8000 << true;
    QTest::newRow("tmpfs: 9,000 bytes") << true << 9000 << false;
    QTest::newRow("tmpfs: 64 KiB") << true << 64 * 1024 << false;
    QTest::newRow("tmpfs: 4,000 bytes fit") << true << 4000 << true;
  }
  void writeRunningOutOfRoom() {
    QFETCH(bool, tmpfs);
    QFETCH(int, size);
    QFETCH(bool, fits);
    if (tmpfs && geteuid() != 0) QSKIP("mounting a tmpfs needs root");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    std::unique_ptr<test_support::SmallFileSystem> small;
    if (tmpfs) {
      small = std::make_unique<test_support::SmallFileSystem>(dir.path(), "12k");
      if (!small->mounted()) QSKIP("no tmpfs could be mounted here");
    }
    const QString path = dir.filePath(QStringLiteral("table.txt"));
    const QByteArray old("the table saved before\r\n");
    QVERIFY(WriteAll(path, old));
    QByteArray text(size, 'r');
    text.replace(0, 7, "header\n");

    const QString got =
        tmpfs ? Failure(path, text) : FailureUnderSizeLimit(path, text, rlim_t{8192});

    const QString reason = tmpfs ? QStringLiteral("No space left on device")
                                 : QStringLiteral("File too large");
    QCOMPARE(got, fits ? QString() : QStringLiteral("Stream write error: ") + reason);
    QCOMPARE(ReadAll(path), fits ? text : old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.txt"});
  }

  void clipboard_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lines with CR LF") << QByteArray("header\r\nrow 1\r\nrow 2\r\n");
    QTest::newRow("only the header") << QByteArray("header\r\n");
    QTest::newRow("UTF-8 bytes unchanged") << QByteArray("Jahr \xc3\xa4\r\n");
    QTest::newRow("no line end") << QByteArray("x");
  }
  void clipboard() {
    QFETCH(QByteArray, bytes);
    platform::SetClipboardText(bytes);
    QCOMPARE(platform::ClipboardText(), bytes);
    // Other programs read it as plain text.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(bytes));
  }

  void emptyTextLeavesClipboard() {
    platform::SetClipboardText(QByteArray("before\r\n"));
    platform::SetClipboardText(QByteArray());
    QCOMPARE(platform::ClipboardText(), QByteArray("before\r\n"));
  }
};

QTEST_MAIN(FilesTest)
#include "tst_files.moc"
