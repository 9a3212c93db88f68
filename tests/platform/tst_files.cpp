// Atomic file writes and the clipboard's plain text.
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <memory>
#include <stdexcept>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/files.hpp"

namespace {

// An unreadable file gives a marker instead of empty bytes, because an empty file is a valid
// result in these tests and must not be confused with a missing one.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Prepares files with a plain QFile, independent of the function under test.
bool WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// What the write threw, or "" when it did not throw.
QString Failure(const QString& path, const QByteArray& bytes) {
  try {
    platform::WriteFileAtomically(path, bytes);
  } catch (const std::runtime_error& error) {
    return QString::fromUtf8(error.what());
  }
  // No expected message is empty, so a write that wrongly succeeds fails the comparison in
  // failures().
  return {};
}

// Limits the size of files this process may write, so that a write fails
// part-way even for root. SIGXFSZ is ignored meanwhile so that the write
// reports EFBIG instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Ignored before the limit drops and restored after it is lifted, so the signal's default
    // action cannot end the process while the low limit holds.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    // Only the soft limit is lowered; a process may raise that again up to the hard limit without
    // privileges, which the destructor relies on.
    limit.rlim_cur = bytes;
    // A constructor cannot use QVERIFY to leave the test, so the outcome is kept for the caller to
    // check through ok().
    ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
  bool ok_ = false;
};

enum class Fault {
  MissingFolder,
  FolderIsAFile,
  TargetIsAFolder,
  ReadOnlyFile,
  ReadOnlyFolder,
  WriteFails,
};

// No write bit for anyone. Replacing a file by renaming needs write permission on the folder only,
// so refusing such a target takes more than the rename itself.
constexpr auto kReadOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

// Gives a locked folder its write permission back, so it can be removed.
class FolderUnlock {
 public:
  explicit FolderUnlock(QString folder) : folder_(std::move(folder)) {}
  ~FolderUnlock() {
    // Removing the entries of a folder needs both write and execute permission on it.
    QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  FolderUnlock(const FolderUnlock&) = delete;
  FolderUnlock& operator=(const FolderUnlock&) = delete;

 private:
  QString folder_;
};

}  // namespace

// Lets QTest store a Fault in a data column and QFETCH take it out again.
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
    // The 11 bytes are five for "Jahr ", two for C3 A4, then CR, LF, 01 and FF. FF never occurs in
    // valid UTF-8, so a detour through text would change it.
    QTest::newRow("bytes as they are") << false << QByteArray("Jahr \xc3\xa4\r\n\x01\xff", 11);
  }
  void writes() {
    QFETCH(bool, existing);
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("table.txt"));
    // At 5000 bytes the old file is longer than any new text, so a write that failed to cut it
    // short would leave a visible tail of 'x'.
    if (existing) QVERIFY(WriteAll(path, QByteArray(5000, 'x')));
    platform::WriteFileAtomically(path, bytes);
    QCOMPARE(ReadAll(path), bytes);
    // Nothing left beside it: the temporary file became the target.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"table.txt"});
  }

  void failures_data() {
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("message");  // %1: the target's path
    QTest::newRow("missing folder") << Fault::MissingFolder << "Cannot create file %1";
    QTest::newRow("folder is a file") << Fault::FolderIsAFile << "Cannot create file %1";
    QTest::newRow("target is a folder") << Fault::TargetIsAFolder << "Cannot create file %1";
    QTest::newRow("read-only file") << Fault::ReadOnlyFile << "Cannot create file %1";
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder << "Cannot create file %1";
    QTest::newRow("write fails part-way") << Fault::WriteFails << "Stream write error";
  }
  void failures() {
    QFETCH(Fault, fault);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray old("the table saved before\r\n");
    // 64 KiB is far above the 1024-byte limit used for WriteFails, while the 24 bytes of `old` fit
    // under it.
    const QByteArray text(64 * 1024, 'r');
    // The folder searched for leftovers at the end; it changes only when the target lies in the
    // locked subfolder.
    QString folder = dir.path();
    QString path = dir.filePath(QStringLiteral("table.txt"));
    // True while a file with the `old` content stands at `path` before the write, so that its
    // survival can be checked.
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
        if (geteuid() == 0) QSKIP("running as root: a folder's permission bits do not stop root");
        folder = dir.filePath(QStringLiteral("locked"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("locked")));
        path = folder + QStringLiteral("/table.txt");
        // The file has to exist before the folder is locked, as nothing can be created in it
        // afterwards.
        QVERIFY(WriteAll(path, old));
        // Read and execute stay, so the checks below can still list the folder and open the table;
        // without write, no entry can be added or renamed.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        // From here on, any exit restores the permissions, including the early return of a failed
        // QCOMPARE.
        unlock.reset(new FolderUnlock(folder));
        break;
      case Fault::WriteFails:
        QVERIFY(WriteAll(path, old));
        break;
    }

    QString got;
    if (fault == Fault::WriteFails) {
      // Lives only for this block, so the limit is lifted again before the results are compared
      // and before QTest writes its report, which may itself go to a file.
      const FileSizeLimit limit(1024);  // below the text's size, above the old file's
      QVERIFY(limit.ok());
      got = Failure(path, text);
    } else {
      got = Failure(path, text);
    }

    // "Stream write error" has no %1; arg() then returns the text unchanged and merely logs a
    // warning.
    QCOMPARE(got, message.arg(path));
    if (existing) QCOMPARE(ReadAll(path), old);  // exactly as it was
    if (fault == Fault::TargetIsAFolder) QVERIFY(QFileInfo(path).isDir());
    // No temporary file left behind in the folder.
    const auto all = QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot;
    // The dot at the end of the prefix matters: it matches names made by adding a suffix to the
    // target's, but not "table.txt" itself, which is there in several of the cases.
    for (const QString& name : QDir(folder).entryList(all))
      QVERIFY2(!name.startsWith(QStringLiteral("table.txt.")), qPrintable(name));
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
    // The bytes must return exactly as given, CR LF included, and also be readable as ordinary
    // UTF-8 text through Qt's own clipboard.
    platform::SetClipboardText(bytes);
    QCOMPARE(platform::ClipboardText(), bytes);
    // Other programs read it as plain text.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(bytes));
  }

  void emptyTextLeavesClipboard() {
    platform::SetClipboardText(QByteArray("before\r\n"));
    // Setting an empty text does nothing: it neither clears the clipboard nor replaces what is
    // there.
    platform::SetClipboardText(QByteArray());
    QCOMPARE(platform::ClipboardText(), QByteArray("before\r\n"));
  }
};

// The clipboard needs a GUI application object, which this macro creates; QTEST_GUILESS_MAIN would
// not.
QTEST_MAIN(FilesTest)
#include "tst_files.moc"
