#include "platform/file_system.hpp"

#include <algorithm>
#include <random>
#include <string>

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
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#endif

namespace platform::os {
namespace {

using platform::Error;
using platform::MessageId;

// The path and the system's reason as arguments: each edge words them.
Error CannotCreate(const std::string& path, unsigned long code) {
  return Error(MessageId::kCannotCreateFile, {path, SystemErrorText(code)});
}

Error WriteFailed(unsigned long code) {
  return Error(MessageId::kWriteFailed, {SystemErrorText(code)});
}

// The name of a temporary file beside `target`: the target's name, a dot and
// eight random hexadecimal digits.
template <typename Char>
std::basic_string<Char> TemporaryName(const std::basic_string<Char>& target) {
  static thread_local std::mt19937 generator{std::random_device{}()};
  const unsigned long value = generator();
  std::basic_string<Char> name = target;
  name += Char('.');
  for (int shift = 28; shift >= 0; shift -= 4)
    name += static_cast<Char>("0123456789abcdef"[(value >> shift) & 0xF]);
  return name;
}

// Random names tried before giving up on finding a free one.
constexpr int kNameAttempts = 100;

}  // namespace

std::optional<Error> WriteFileAtomically(const std::string& path, std::string_view bytes) {
  return WriteFileAtomically(path, bytes, SystemSaveCalls());
}

#ifdef _WIN32

namespace {

// `text` (UTF-8) as UTF-16; false with the system's error when it is not UTF-8.
bool ToWide(const std::string& text, std::wstring& wide) {
  wide.clear();
  if (text.empty()) return true;
  const int size = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
  if (size <= 0) return false;
  wide.resize(static_cast<std::size_t>(size));
  return ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                               static_cast<int>(text.size()), wide.data(), size) == size;
}

std::string ToUtf8(const wchar_t* text, int length) {
  if (length <= 0) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// The temporary file: its handle and name. Removed again unless Keep() was called.
class TemporaryFile {
 public:
  explicit TemporaryFile(const SaveCalls& calls) : calls_(calls) {}
  ~TemporaryFile() {
    const DWORD error = ::GetLastError();  // what the caller reports, kept
    if (file_ != INVALID_HANDLE_VALUE) calls_.closeHandle(file_);
    if (!name_.empty()) ::DeleteFileW(name_.c_str());
    ::SetLastError(error);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Creates a new file under a random name beside `target`; false with the
  // system's error when none could be made.
  bool Create(const std::wstring& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const std::wstring candidate = TemporaryName(target);
      file_ = calls_.createNew(candidate.c_str());
      if (file_ != INVALID_HANDLE_VALUE) {
        name_ = candidate;
        return true;
      }
      const DWORD error = ::GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) return false;
    }
    return false;
  }
  HANDLE Handle() const { return file_; }
  const std::wstring& Name() const { return name_; }
  // Closes the handle; false when closing reports an error.
  bool Close() {
    HANDLE file = file_;
    file_ = INVALID_HANDLE_VALUE;
    return calls_.closeHandle(file) != 0;
  }
  void Keep() { name_.clear(); }

 private:
  const SaveCalls& calls_;
  HANDLE file_ = INVALID_HANDLE_VALUE;
  std::wstring name_;
};

// Writes all of `bytes`, going on after short writes; false with the system's
// error otherwise.
bool WriteAll(const SaveCalls& calls, HANDLE file, std::string_view bytes) {
  constexpr std::size_t kChunk = 1u << 30;  // WriteFile takes a 32-bit count
  while (!bytes.empty()) {
    const DWORD size = static_cast<DWORD>(std::min(bytes.size(), kChunk));
    DWORD written = 0;
    if (!calls.writeFile(file, bytes.data(), size, &written)) return false;
    if (written == 0 || written > size) {  // nothing written, yet no error: give up
      ::SetLastError(ERROR_WRITE_FAULT);
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

}  // namespace

const SaveCalls& SystemSaveCalls() {
  static const SaveCalls calls{
      [](const wchar_t* path) -> void* {
        return ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                             nullptr);
      },
      [](void* file, const void* data, unsigned long size, unsigned long* written) -> int {
        return ::WriteFile(file, data, size, written, nullptr);
      },
      [](void* file) -> int { return ::FlushFileBuffers(file); },
      [](void* file) -> int { return ::CloseHandle(file); },
      [](const wchar_t* from, const wchar_t* to, unsigned long flags) -> int {
        return ::MoveFileExW(from, to, flags);
      },
  };
  return calls;
}

std::optional<Error> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                         const SaveCalls& calls) {
  if (path.empty()) return CannotCreate(path, ERROR_PATH_NOT_FOUND);
  std::wstring target;
  if (!ToWide(path, target)) return CannotCreate(path, ::GetLastError());
  // A folder cannot be replaced by a file, and a read-only file is protected
  // by its user: both refused as the system refuses to open them for writing.
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
    return CannotCreate(path, ERROR_ACCESS_DENIED);
  }

  TemporaryFile file(calls);
  if (!file.Create(target)) return CannotCreate(path, ::GetLastError());
  if (!WriteAll(calls, file.Handle(), bytes)) return WriteFailed(::GetLastError());
  if (!calls.flushFileBuffers(file.Handle())) return WriteFailed(::GetLastError());
  if (!file.Close()) return WriteFailed(::GetLastError());
  // Replaces the target in one step; WRITE_THROUGH returns only once the
  // move is on disk.
  if (!calls.moveFileEx(file.Name().c_str(), target.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return WriteFailed(::GetLastError());
  }
  file.Keep();
  return std::nullopt;
}

std::string SystemErrorText(unsigned long code) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<LPWSTR>(&buffer),
      0, nullptr);
  std::string text = buffer != nullptr ? ToUtf8(buffer, static_cast<int>(length)) : std::string();
  if (buffer != nullptr) ::LocalFree(buffer);
  // "The system cannot find the path specified.\r\n": the sentence alone, as
  // strerror gives it; the message box adds its own period.
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' ||
                           text.back() == '.')) {
    text.pop_back();
  }
  if (text.empty()) text = "Windows error " + std::to_string(code);
  return text;
}

#else  // POSIX

namespace {

// The temporary file: its descriptor and name. Removed again unless Keep()
// was called.
class TemporaryFile {
 public:
  explicit TemporaryFile(const SaveCalls& calls) : calls_(calls) {}
  ~TemporaryFile() {
    const int error = errno;  // what the caller reports, kept
    if (fd_ >= 0) calls_.close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
    errno = error;
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // Creates a new file under a random name beside `target`, with O_EXCL so
  // that nothing else's file is ever opened, and mode 0666 less the umask as
  // any new file gets; false with errno set when none could be made.
  bool Create(const std::string& target) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
      const std::string candidate = TemporaryName(target);
      fd_ = calls_.open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) {
        name_ = candidate;
        return true;
      }
      if (errno != EEXIST && errno != EINTR) return false;
    }
    return false;
  }
  int Descriptor() const { return fd_; }
  const std::string& Name() const { return name_; }
  // Closes the descriptor; false when close reports an error (some file
  // systems report a failed write only here). Never retried: the descriptor
  // is gone either way.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return calls_.close(fd) == 0;
  }
  void Keep() { name_.clear(); }

 private:
  const SaveCalls& calls_;
  int fd_ = -1;
  std::string name_;
};

// Writes all of `bytes`, going on after short writes and interruptions; false
// with errno set otherwise.
bool WriteAll(const SaveCalls& calls, int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const long written = calls.write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;  // a full disk, a file-size limit, an I/O error
    if (written == 0 || static_cast<std::size_t>(written) > bytes.size()) {
      errno = EIO;  // nothing written, yet no error: give up rather than loop
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The file a save replaces: the target itself, or the file a symbolic link
// points to, so that saving through a link keeps the link. A link that leads
// nowhere is replaced itself.
std::string FinalPath(const std::string& path) {
  struct stat link {};
  if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

// The folder holding `path`, for syncing the rename to disk.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

const SaveCalls& SystemSaveCalls() {
  static const SaveCalls calls{
      [](const char* path, int flags, unsigned mode) {
        return ::open(path, flags, static_cast<mode_t>(mode));
      },
      [](int fd, const void* data, std::size_t size) -> long { return ::write(fd, data, size); },
      [](int fd) { return ::fsync(fd); },
      [](int fd) { return ::close(fd); },
      [](const char* from, const char* to) { return ::rename(from, to); },
  };
  return calls;
}

std::optional<Error> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                         const SaveCalls& calls) {
  if (path.empty()) return CannotCreate(path, ENOENT);
  const std::string finalPath = FinalPath(path);
  struct stat old {};
  const bool existing = ::stat(finalPath.c_str(), &old) == 0;
  if (existing) {
    if (S_ISDIR(old.st_mode)) return CannotCreate(path, EISDIR);
    // A file nobody may write to (no write bit at all) is read-only for us
    // too, even for root, whom permission bits do not stop: renaming over it
    // would otherwise replace a file the user has protected.
    if (::access(finalPath.c_str(), W_OK) != 0) return CannotCreate(path, errno);
    if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return CannotCreate(path, EACCES);
  }

  // Every step is checked: a library's buffered commit may report success
  // after a failed final flush and leave a cut file behind. rename within one
  // folder is atomic (POSIX.1-2017, rename()).
  TemporaryFile file(calls);
  if (!file.Create(finalPath)) return CannotCreate(path, errno);
  // A replaced file keeps its permissions.
  if (existing && ::fchmod(file.Descriptor(), old.st_mode & 07777) != 0) {
    return WriteFailed(errno);
  }
  if (!WriteAll(calls, file.Descriptor(), bytes)) return WriteFailed(errno);
  if (calls.fsync(file.Descriptor()) != 0) return WriteFailed(errno);
  if (!file.Close()) return WriteFailed(errno);
  if (calls.rename(file.Name().c_str(), finalPath.c_str()) != 0) return WriteFailed(errno);
  file.Keep();
  // Makes the rename itself durable. The new file is in place whatever this
  // gives, so a failure here has nothing left to undo and is not reported.
  const int folder = ::open(FolderOf(finalPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

std::string SystemErrorText(unsigned long code) {
  return std::generic_category().message(static_cast<int>(code));
}

#endif

}  // namespace platform::os
