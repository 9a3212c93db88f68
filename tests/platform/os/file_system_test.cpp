// The atomic save with the system's own calls: what it writes, what it keeps,
// and the system's reason for every failure. Runs on Linux and, in the cross
// build, on Windows under wine; each step of the save is also made to fail
// through its seam (platform::os::SaveCalls) with an error of the test's
// choosing.
#include "platform/file_system.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using platform::os::SaveCalls;
using platform::os::SystemErrorText;
using platform::os::SystemSaveCalls;
using platform::os::WriteFileAtomically;

// A UTF-8 text as a path, and back: the save takes UTF-8 on Windows.
fs::path PathOf(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}
std::string Utf8Of(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// A fresh folder under the system's temporary folder, removed with all it
// holds at the end (write permission given back first).
class Folder {
 public:
  Folder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
      const fs::path candidate =
          fs::temp_directory_path() / ("kv-save-test-" + std::to_string(random()));
      std::error_code error;
      if (fs::create_directory(candidate, error)) {
        path_ = candidate;
        break;
      }
    }
  }
  ~Folder() {
    if (path_.empty()) return;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(path_, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, error);
    }
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path_, error);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  bool valid() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }
  // A name in the folder, as the UTF-8 text the save takes.
  std::string File(const std::string& name) const { return Utf8Of(path_ / PathOf(name)); }
  // The names the folder holds, sorted.
  std::vector<std::string> Names() const { return NamesIn(path_); }

  static std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
      names.push_back(Utf8Of(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

std::string ReadAll(const std::string& path) {
  std::ifstream in(PathOf(path), std::ios::binary);
  if (!in) return "<unreadable>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteAll(const std::string& path, std::string_view bytes) {
  std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out.flush());
}

// The English text of the error the save returned, or "" when it returned none.
std::string Failure(const std::string& path, std::string_view bytes,
                    const SaveCalls& calls = SystemSaveCalls()) {
  const std::optional<platform::Error> error = WriteFileAtomically(path, bytes, calls);
  return error ? error->Text() : std::string();
}

const std::string kOld = "the table saved before\r\n";

// The system's own text for an error code, read here on its own: strerror,
// or FormatMessageA without its final period and line end.
std::string Reason(unsigned long code) {
#ifdef _WIN32
  char buffer[512];
  const DWORD length =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                     MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), buffer, sizeof buffer, nullptr);
  std::string text(buffer, length);
  while (!text.empty() && std::string_view("\r\n .").find(text.back()) != std::string::npos)
    text.pop_back();
  return text;
#else
  return std::strerror(static_cast<int>(code));
#endif
}

// ---------------------------------------------------------------------------
// What is written.

struct WriteCase {
  const char* name;
  bool existing;
  std::string bytes;
};

class Writes : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Writes, LeavesExactlyTheBytesAndNothingBeside) {
  const WriteCase& c = GetParam();
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string path = folder.File("table.txt");
  if (c.existing) {
    ASSERT_TRUE(WriteAll(path, std::string(5000, 'x')));
  }
  ASSERT_FALSE(WriteFileAtomically(path, c.bytes));
  EXPECT_EQ(ReadAll(path), c.bytes);
  // Nothing left beside it: the temporary file became the target.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    FileSystem, Writes,
    ::testing::Values(WriteCase{"NewFileCrLfKept", false, "header\r\nrow 1\r\n"},
                      WriteCase{"ShorterTextReplacesLongerFile", true, "new\r\n"},
                      WriteCase{"EmptyTextEmptiesTheFile", true, ""},
                      WriteCase{"EmptyTextCreatesAnEmptyFile", false, ""},
                      WriteCase{"BytesAsTheyAre", false,
                                std::string("Jahr \xc3\xa4\r\n\x01\xff", 11)},
                      WriteCase{"FourMegabytes", true, std::string(4 << 20, 'r')}),
    [](const auto& info) { return std::string(info.param.name); });

// A name beyond ASCII reaches the system as it is (UTF-16 on Windows).
TEST(FileSystem, NameBeyondAscii) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string name = "Tabelle \xc3\xa4\xc3\xb6 \xe2\x82\xac.txt";  // "Tabelle äö €.txt"
  ASSERT_FALSE(WriteFileAtomically(folder.File(name), "x\r\n"));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{name});
  EXPECT_EQ(ReadAll(folder.File(name)), "x\r\n");
}

// ---------------------------------------------------------------------------
// Failures the system gives for real: the message names the file and gives
// the system's reason, the old file stays byte for byte, nothing is left.

#ifdef _WIN32
constexpr unsigned long kMissing = ERROR_PATH_NOT_FOUND;
constexpr unsigned long kDenied = ERROR_ACCESS_DENIED;
#else
constexpr unsigned long kMissing = ENOENT;
constexpr unsigned long kDenied = EACCES;
#endif

TEST(FileSystem, MissingFolder) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string path = folder.File("no such folder/table.txt");
  const std::string message = Failure(path, "text\r\n");
  EXPECT_EQ(message, "Cannot create file " + path + ": " + Reason(kMissing));
#ifdef _WIN32
  // "The system cannot find the path specified" on Windows, "Path not found" under wine.
  EXPECT_FALSE(Reason(kMissing).empty());
#else
  EXPECT_EQ(message, "Cannot create file " + path + ": No such file or directory");
#endif
  EXPECT_TRUE(folder.Names().empty());
}

TEST(FileSystem, FolderIsAFile) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  ASSERT_TRUE(WriteAll(folder.File("plain"), kOld));
  const std::string path = folder.File("plain/table.txt");
  const std::string message = Failure(path, "text\r\n");
  EXPECT_EQ(message.rfind("Cannot create file " + path + ": ", 0), 0u) << message;
  EXPECT_GT(message.size(), ("Cannot create file " + path + ": ").size()) << message;
  EXPECT_EQ(ReadAll(folder.File("plain")), kOld);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"plain"});
}

TEST(FileSystem, TargetIsAFolder) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string path = folder.File("table.txt");
  ASSERT_TRUE(fs::create_directory(PathOf(path)));
#ifdef _WIN32
  const unsigned long reason = ERROR_ACCESS_DENIED;
#else
  const unsigned long reason = EISDIR;
#endif
  EXPECT_EQ(Failure(path, "text\r\n"), "Cannot create file " + path + ": " + Reason(reason));
  EXPECT_TRUE(fs::is_directory(PathOf(path)));
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.txt"});
}

// A file its user made read-only (no write bit at all; the read-only
// attribute on Windows) is not replaced, even by root.
TEST(FileSystem, ReadOnlyFileIsKept) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string path = folder.File("table.txt");
  ASSERT_TRUE(WriteAll(path, kOld));
  fs::permissions(PathOf(path), fs::perms::owner_write | fs::perms::group_write |
                                    fs::perms::others_write, fs::perm_options::remove);
  EXPECT_EQ(Failure(path, std::string(64 * 1024, 'r')),
            "Cannot create file " + path + ": " + Reason(kDenied));
  EXPECT_EQ(ReadAll(path), kOld);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.txt"});
}

// ---------------------------------------------------------------------------
// Each step made to fail through the seam, with an error of the test's
// choosing: the save reports that error and keeps the old file. The fakes
// call the real function first where the step has an effect to undo (a
// close closes), then fail.

unsigned long g_error = 0;  // the error the failing fake gives
int g_calls = 0;            // calls of the fake so far

#ifdef _WIN32
void* FailingCreate(const wchar_t*) {
  SetLastError(g_error);
  return INVALID_HANDLE_VALUE;
}
int FailingWrite(void*, const void*, unsigned long, unsigned long* written) {
  *written = 0;
  SetLastError(g_error);
  return 0;
}
int FailingFlush(void*) {
  SetLastError(g_error);
  return 0;
}
int FailingClose(void* file) {
  SystemSaveCalls().closeHandle(file);
  SetLastError(g_error);
  return 0;
}
int FailingMove(const wchar_t*, const wchar_t*, unsigned long) {
  SetLastError(g_error);
  return 0;
}
// Writes at most 7 bytes a call: a short write every time.
int ShortWrite(void* file, const void* data, unsigned long size, unsigned long* written) {
  ++g_calls;
  return SystemSaveCalls().writeFile(file, data, std::min(size, 7ul), written);
}
// Claims success with nothing written.
int EmptyWrite(void*, const void*, unsigned long, unsigned long* written) {
  *written = 0;
  return 1;
}
// The first name is taken already; the second is free.
void* TakenOnce(const wchar_t* path) {
  if (g_calls++ == 0) {
    SetLastError(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
  }
  return SystemSaveCalls().createNew(path);
}
#else
int FailingCreate(const char*, int, unsigned) {
  errno = static_cast<int>(g_error);
  return -1;
}
long FailingWrite(int, const void*, std::size_t) {
  errno = static_cast<int>(g_error);
  return -1;
}
int FailingFlush(int) {
  errno = static_cast<int>(g_error);
  return -1;
}
int FailingClose(int fd) {
  SystemSaveCalls().close(fd);
  errno = static_cast<int>(g_error);
  return -1;
}
int FailingMove(const char*, const char*) {
  errno = static_cast<int>(g_error);
  return -1;
}
// Writes at most 7 bytes a call, and is interrupted before every third.
long ShortWrite(int fd, const void* data, std::size_t size) {
  if (++g_calls % 3 == 0) {
    errno = EINTR;
    return -1;
  }
  return SystemSaveCalls().write(fd, data, std::min<std::size_t>(size, 7));
}
long EmptyWrite(int, const void*, std::size_t) { return 0; }
int TakenOnce(const char* path, int flags, unsigned mode) {
  if (g_calls++ == 0) {
    errno = EEXIST;
    return -1;
  }
  return SystemSaveCalls().open(path, flags, mode);
}
#endif

enum class Step { Create, Write, Flush, Close, Replace };

struct StepCase {
  const char* name;
  Step step;
  unsigned long error;
  const char* prefix;  // the message's first words
};

SaveCalls FailingAt(Step step) {
  SaveCalls calls = SystemSaveCalls();
#ifdef _WIN32
  switch (step) {
    case Step::Create: calls.createNew = FailingCreate; break;
    case Step::Write: calls.writeFile = FailingWrite; break;
    case Step::Flush: calls.flushFileBuffers = FailingFlush; break;
    case Step::Close: calls.closeHandle = FailingClose; break;
    case Step::Replace: calls.moveFileEx = FailingMove; break;
  }
#else
  switch (step) {
    case Step::Create: calls.open = FailingCreate; break;
    case Step::Write: calls.write = FailingWrite; break;
    case Step::Flush: calls.fsync = FailingFlush; break;
    case Step::Close: calls.close = FailingClose; break;
    case Step::Replace: calls.rename = FailingMove; break;
  }
#endif
  return calls;
}

class StepFails : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepFails, ReportsTheReasonAndKeepsTheOldFile) {
  const StepCase& c = GetParam();
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string path = folder.File("table.txt");
  ASSERT_TRUE(WriteAll(path, kOld));
  g_error = c.error;
  const std::string prefix =
      std::string(c.prefix) == "Cannot create file" ? "Cannot create file " + path : c.prefix;
  EXPECT_EQ(Failure(path, std::string(64 * 1024, 'r'), FailingAt(c.step)),
            prefix + ": " + Reason(c.error));
  // The error is a message with its arguments, not a sentence: the window
  // words it in the user's language.
  const platform::Message expected =
      c.step == Step::Create
          ? platform::Message{platform::MessageId::kCannotCreateFile, {path, Reason(c.error)}}
          : platform::Message{platform::MessageId::kWriteFailed, {Reason(c.error)}};
  const std::optional<platform::Error> error =
      WriteFileAtomically(path, std::string(64 * 1024, 'r'), FailingAt(c.step));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->What(), expected);
  EXPECT_EQ(ReadAll(path), kOld);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.txt"});
}

#ifdef _WIN32
INSTANTIATE_TEST_SUITE_P(
    FileSystem, StepFails,
    ::testing::Values(
        StepCase{"CreateFileW", Step::Create, ERROR_ACCESS_DENIED, "Cannot create file"},
        StepCase{"WriteFile", Step::Write, ERROR_DISK_FULL, "Stream write error"},
        StepCase{"FlushFileBuffers", Step::Flush, ERROR_WRITE_FAULT, "Stream write error"},
        StepCase{"CloseHandle", Step::Close, ERROR_NETNAME_DELETED, "Stream write error"},
        StepCase{"MoveFileExW", Step::Replace, ERROR_SHARING_VIOLATION, "Stream write error"}),
    [](const auto& info) { return std::string(info.param.name); });
#else
INSTANTIATE_TEST_SUITE_P(
    FileSystem, StepFails,
    ::testing::Values(StepCase{"open", Step::Create, EACCES, "Cannot create file"},
                      StepCase{"write", Step::Write, ENOSPC, "Stream write error"},
                      StepCase{"fsync", Step::Flush, EIO, "Stream write error"},
                      StepCase{"close", Step::Close, EDQUOT, "Stream write error"},
                      StepCase{"rename", Step::Replace, EBUSY, "Stream write error"}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

// The reasons read as the system gives them.
TEST(FileSystem, SystemErrorTexts) {
#ifdef _WIN32
  // FormatMessage's sentence without its period and line end; its words
  // differ between Windows ("There is not enough space on the disk") and
  // wine ("Disk full").
  for (const unsigned long code : {ERROR_DISK_FULL, ERROR_ACCESS_DENIED, ERROR_PATH_NOT_FOUND,
                                   ERROR_SHARING_VIOLATION}) {
    const std::string text = SystemErrorText(code);
    EXPECT_FALSE(Reason(code).empty());
    EXPECT_EQ(text, Reason(code));
  }
  EXPECT_EQ(SystemErrorText(0xDEADBEEFul), "Windows error 3735928559");
#else
  EXPECT_EQ(SystemErrorText(ENOSPC), "No space left on device");
  EXPECT_EQ(SystemErrorText(EIO), "Input/output error");
  EXPECT_EQ(SystemErrorText(EROFS), "Read-only file system");
#endif
}

// Short writes (and, on POSIX, interruptions) go on with the rest.
TEST(FileSystem, ShortWritesGoOn) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string path = folder.File("table.txt");
  ASSERT_TRUE(WriteAll(path, kOld));
  SaveCalls calls = SystemSaveCalls();
#ifdef _WIN32
  calls.writeFile = ShortWrite;
#else
  calls.write = ShortWrite;
#endif
  std::string text;
  for (int i = 0; i < 300; ++i) text += "row " + std::to_string(i) + "\r\n";
  g_calls = 0;
  EXPECT_EQ(Failure(path, text, calls), "");
  EXPECT_GE(g_calls, static_cast<int>((text.size() + 6) / 7));
  EXPECT_EQ(ReadAll(path), text);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.txt"});
}

// A write that claims success with nothing written fails instead of looping.
TEST(FileSystem, WriteOfNothingFails) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string path = folder.File("table.txt");
  ASSERT_TRUE(WriteAll(path, kOld));
  SaveCalls calls = SystemSaveCalls();
#ifdef _WIN32
  calls.writeFile = EmptyWrite;
  const unsigned long reason = ERROR_WRITE_FAULT;
#else
  calls.write = EmptyWrite;
  const unsigned long reason = EIO;
#endif
  EXPECT_EQ(Failure(path, "text\r\n", calls), "Stream write error: " + Reason(reason));
  EXPECT_EQ(ReadAll(path), kOld);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.txt"});
}

// A temporary name that is taken already is never opened: another is drawn.
TEST(FileSystem, TakenTemporaryNameIsPassedBy) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string path = folder.File("table.txt");
  SaveCalls calls = SystemSaveCalls();
#ifdef _WIN32
  calls.createNew = TakenOnce;
#else
  calls.open = TakenOnce;
#endif
  g_calls = 0;
  EXPECT_EQ(Failure(path, "text\r\n", calls), "");
  EXPECT_EQ(g_calls, 2);
  EXPECT_EQ(ReadAll(path), "text\r\n");
}

#ifdef _WIN32
// ---------------------------------------------------------------------------
// Windows: a file another program holds open without sharing is not replaced.

TEST(FileSystem, LockedFileIsKept) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string path = folder.File("table.txt");
  ASSERT_TRUE(WriteAll(path, kOld));
  const std::wstring wide = PathOf(path).wstring();
  HANDLE lock = CreateFileW(wide.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  const std::string message = Failure(path, std::string(64 * 1024, 'r'));
  CloseHandle(lock);
  EXPECT_EQ(message.rfind("Stream write error: ", 0), 0u) << message;
  EXPECT_GT(message.size(), std::string("Stream write error: ").size());
  EXPECT_EQ(ReadAll(path), kOld);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"table.txt"});
}

#else
// ---------------------------------------------------------------------------
// POSIX: permissions, links, and the failures that need a file system of
// their own or another user.

TEST(FileSystem, ReplacedFileKeepsItsPermissions) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string path = folder.File("table.txt");
  ASSERT_TRUE(WriteAll(path, kOld));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  ASSERT_FALSE(WriteFileAtomically(path, "new\r\n"));
  EXPECT_EQ(ReadAll(path), "new\r\n");
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST(FileSystem, SaveThroughLinkReplacesTheFileItPointsTo) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string file = folder.File("table.txt");
  const std::string link = folder.File("link.txt");
  ASSERT_TRUE(WriteAll(file, kOld));
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0);
  ASSERT_FALSE(WriteFileAtomically(link, "new\r\n"));
  EXPECT_EQ(ReadAll(file), "new\r\n");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::read_symlink(link), fs::path(file));
  EXPECT_EQ(folder.Names(), (std::vector<std::string>{"link.txt", "table.txt"}));
}

// Runs `body` in a child process and returns what it returns, so that a
// mount, a file-size limit or another user stays with the child. "<skip: …>"
// from the body skips the test.
std::string InChild(const std::function<std::string()>& body) {
  int ends[2];
  if (pipe(ends) != 0) return "<no pipe>";
  const pid_t child = fork();
  if (child < 0) return "<no child>";
  if (child == 0) {
    close(ends[0]);
    const std::string message = body();
    const bool sent = write(ends[1], message.data(), message.size()) ==
                      static_cast<ssize_t>(message.size());
    _exit(sent ? 0 : 3);  // no exit handlers: they belong to the test process
  }
  close(ends[1]);
  std::string message;
  char chunk[256];
  for (ssize_t got; (got = read(ends[0], chunk, sizeof chunk)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    message.append(chunk, static_cast<std::size_t>(got));
  }
  close(ends[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "<child failed>";
  return message;
}

// In the child: a mount namespace of its own (and, for a user other than
// root, a user namespace in which it is root), so that its mounts vanish
// with it and never reach the rest of the system. "" when done, else why not.
std::string PrivateMounts() {
  const uid_t uid = geteuid();
  const gid_t gid = getegid();
  if (uid != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
      return std::string("no user namespace for a non-root user: ") + SystemErrorText(errno);
    const auto put = [](const char* file, const std::string& text) {
      const int fd = open(file, O_WRONLY);
      const bool ok = fd >= 0 && write(fd, text.data(), text.size()) ==
                                     static_cast<ssize_t>(text.size());
      if (fd >= 0) close(fd);
      return ok;
    };
    put("/proc/self/setgroups", "deny");
    if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return "could not map the user into its namespace";
  } else if (unshare(CLONE_NEWNS) != 0) {
    return std::string("no mount namespace: ") + SystemErrorText(errno);
  }
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("cannot make the mounts private: ") + SystemErrorText(errno);
  return {};
}

// What the child found besides the message: the old file changed, or files
// left beside it.
std::string Leftovers(const std::string& folder, const std::string& path,
                      const std::string& expected) {
  std::string notes;
  if (ReadAll(path) != expected) notes += " [the file changed]";
  for (const std::string& name : Folder::NamesIn(folder))
    if (name != "table.txt") notes += " [left: " + name + "]";
  return notes;
}

void SkipOn(const std::string& got) {
  if (got.rfind("<skip: ", 0) == 0) GTEST_SKIP() << got;
}

// The three causes of "Cannot create file", each for real, each with its own
// reason: a missing folder (above), a folder the user may not write to, and a
// file system mounted read-only.
TEST(FileSystem, FolderWithoutWritePermission) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const fs::path locked = folder.path() / "locked";
  ASSERT_TRUE(fs::create_directory(locked));
  const std::string path = Utf8Of(locked / "table.txt");
  ASSERT_TRUE(WriteAll(path, kOld));
  // Only the folder refuses: the file itself may be written by anyone.
  ASSERT_EQ(chmod(path.c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(locked.c_str(), 0555), 0);
  const std::string got = InChild([&]() -> std::string {
    // Permission bits do not stop root: the child becomes nobody (65534).
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      return "<skip: root could not become the user nobody>";
    return Failure(path, std::string(64 * 1024, 'r'));
  });
  SkipOn(got);
  EXPECT_EQ(got, "Cannot create file " + path + ": Permission denied");
  EXPECT_EQ(ReadAll(path), kOld);
  EXPECT_EQ(Folder::NamesIn(locked), std::vector<std::string>{"table.txt"});
}

TEST(FileSystem, ReadOnlyFileSystem) {
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string mountPoint = Utf8Of(folder.path());
  const std::string path = folder.File("table.txt");
  const std::string got = InChild([&]() -> std::string {
    if (const std::string why = PrivateMounts(); !why.empty()) return "<skip: " + why + ">";
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
      return "<skip: cannot mount a tmpfs: " + SystemErrorText(errno) + ">";
    if (!WriteAll(path, kOld)) return "<could not write the old file>";
    if (mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      return "<skip: cannot remount read-only: " + SystemErrorText(errno) + ">";
    const std::string message = Failure(path, std::string(64 * 1024, 'r'));
    return message + Leftovers(mountPoint, path, kOld);
  });
  SkipOn(got);
  EXPECT_EQ(got, "Cannot create file " + path + ": Read-only file system");
}

// A write that runs out of room part-way, below and above the size that a
// buffered writer keeps before its final flush (16 KiB in Qt), must fail and
// leave the old file byte for byte; a write that fits replaces it. Once on a
// full tmpfs, once under a file-size limit (RLIMIT_FSIZE, which stops root
// too).
struct RoomCase {
  const char* name;
  bool tmpfs;  // false: a file-size limit of 8 KiB
  std::size_t size;
  bool fits;
};

class RunningOutOfRoom : public ::testing::TestWithParam<RoomCase> {};

TEST_P(RunningOutOfRoom, FailsAndKeepsTheOldFile) {
  const RoomCase& c = GetParam();
  Folder folder;
  ASSERT_TRUE(folder.valid());
  const std::string mountPoint = Utf8Of(folder.path());
  const std::string path = folder.File("table.txt");
  std::string text(c.size, 'r');
  text.replace(0, 7, "header\n");
  const std::string got = InChild([&]() -> std::string {
    if (c.tmpfs) {
      // 12 KiB, of which the old file takes a page (4 KiB).
      if (const std::string why = PrivateMounts(); !why.empty()) return "<skip: " + why + ">";
      if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=12k") != 0)
        return "<skip: cannot mount a tmpfs: " + SystemErrorText(errno) + ">";
    }
    if (!WriteAll(path, kOld)) return "<could not write the old file>";
    if (!c.tmpfs) {
      // A write past the limit then fails with EFBIG instead of ending the child.
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit fileSize{8192, 8192};
      if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return "<no file-size limit>";
    }
    const std::string message = Failure(path, text);
    return message + Leftovers(mountPoint, path, c.fits ? text : kOld);
  });
  SkipOn(got);
  if (c.fits) {
    EXPECT_EQ(got, "");
  } else {
    EXPECT_EQ(got, std::string("Stream write error: ") +
                       (c.tmpfs ? "No space left on device" : "File too large"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    FileSystem, RunningOutOfRoom,
    ::testing::Values(RoomCase{"Limit9000Bytes", false, 9000, false},
                      RoomCase{"Limit64KiB", false, 64 * 1024, false},
                      RoomCase{"Limit8000BytesFit", false, 8000, true},
                      RoomCase{"Tmpfs9000Bytes", true, 9000, false},
                      RoomCase{"Tmpfs64KiB", true, 64 * 1024, false},
                      RoomCase{"Tmpfs4000BytesFit", true, 4000, true}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

}  // namespace
