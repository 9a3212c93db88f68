#pragma once
// Saving a file atomically with the system's own calls (no Qt): POSIX on Linux,
// the Win32 API on Windows. The window's save (platform/files.hpp) calls it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/error.hpp"

namespace platform::os {

// Replaces the file at `path` with `bytes`, atomically: the bytes go to a
// temporary file with a random name in the same folder, created only if no
// such file exists; every byte is written (a short write goes on with the
// rest), flushed to disk and the file closed, and only then does the
// temporary file replace the target in one step (rename(2) on POSIX,
// MoveFileExW with MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH on
// Windows). On any failure the temporary file is removed and an existing
// file is left byte for byte as it was.
//
// `path` is in the system's narrow encoding: the name's bytes on POSIX (UTF-8
// here), UTF-8 on Windows (converted to UTF-16 for the system's calls).
//
// Returns nothing when the file was replaced, else the Error saying why, with
// the system's reason (SystemErrorText) as its last argument:
//   kCannotCreateFile {path, reason} ("Cannot create file <path>: <reason>")
//     when the temporary file cannot be
//     created (a missing folder, a refused permission, a read-only file
//     system), when the target is a folder, and when the target is a file
//     nobody may write to (no write permission bit at all on POSIX, even for
//     root; the read-only attribute on Windows);
//   kWriteFailed {reason} ("Stream write error: <reason>") when any later step
//     fails (a full disk, a file-size limit, a failed flush, close or
//     replacement).
// On POSIX a replaced file keeps its permissions, and a path that is a
// symbolic link replaces the file the link points to and keeps the link.
std::optional<Error> WriteFileAtomically(const std::string& path, std::string_view bytes);

// The system calls the save makes, one pointer each, so that a test can make
// any one of them fail for real (with an errno, or a Win32 error code, of its
// choosing) and see the save report it and keep the old file. Each takes and
// returns what the system call of its name does.
#ifdef _WIN32
struct SaveCalls {
  // CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
  // nullptr): the handle, or INVALID_HANDLE_VALUE.
  void* (*createNew)(const wchar_t* path);
  int (*writeFile)(void* file, const void* data, unsigned long size, unsigned long* written);
  int (*flushFileBuffers)(void* file);
  int (*closeHandle)(void* file);
  int (*moveFileEx)(const wchar_t* from, const wchar_t* to, unsigned long flags);
};
#else
struct SaveCalls {
  int (*open)(const char* path, int flags, unsigned mode);
  long (*write)(int fd, const void* data, std::size_t size);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*rename)(const char* from, const char* to);
};
#endif

// The real calls, which WriteFileAtomically(path, bytes) uses.
const SaveCalls& SystemSaveCalls();

// The same save through the given calls (tests).
std::optional<Error> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                         const SaveCalls& calls);

// The system's text for an error code: strerror's for an errno on POSIX,
// FormatMessage's for a GetLastError() code on Windows (as UTF-8, without the
// final period and line end), e.g. "No such file or directory".
std::string SystemErrorText(unsigned long code);

}  // namespace platform::os
