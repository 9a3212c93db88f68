#pragma once
// Writing a text file and the system clipboard.
#include <QByteArray>
#include <QString>
#include <optional>

#include "platform/error.hpp"

namespace platform {

// Replaces `path` atomically with `bytes` through os::WriteFileAtomically
// (platform/file_system.hpp, no Qt), which says how: a temporary file beside
// the target, every step checked, the old file kept byte for byte on any
// failure. Returns nothing on success, else the Error kCannotCreateFile
// {path, reason} when the file cannot be created (a missing folder, a refused
// permission, a read-only file system, a folder or a file without any write
// permission bit in its place) or kWriteFailed {reason} when any later step
// fails (a full disk, a file-size limit), the reason being the system's own
// text.
// A replaced file keeps its permissions; a path that is a symbolic link
// replaces the file the link points to.
[[nodiscard]] std::optional<Error> WriteFileAtomically(const QString& path,
                                                       const QByteArray& bytes);

// Puts `bytes` on the system clipboard as plain text ("text/plain"),
// unchanged; empty `bytes` leave the clipboard as it is. Needs a
// QGuiApplication.
void SetClipboardText(const QByteArray& bytes);
// The clipboard's plain text as bytes (empty when it holds none).
QByteArray ClipboardText();

}  // namespace platform
