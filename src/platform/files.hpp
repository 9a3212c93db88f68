#pragma once
// Writing a text file and the system clipboard.
#include <QByteArray>
#include <QString>

namespace platform {

// Replaces `path` atomically with `bytes`: the bytes go to a temporary file in
// the same folder, which is renamed over the target only once every byte is
// written, synced to disk and the file closed, each step checked. Throws
// std::runtime_error "Cannot create file <path>" when the file cannot be
// created and "Stream write error" when any later step fails (a full disk, a
// file-size limit); either way an existing file is left byte for byte as it
// was and the temporary file is removed. A folder, and a file without any
// write permission bit, count as files that cannot be created. A replaced
// file keeps its permissions; a path that is a symbolic link replaces the
// file the link points to.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Puts `bytes` on the system clipboard as plain text ("text/plain"),
// unchanged; empty `bytes` leave the clipboard as it is. Needs a
// QGuiApplication.
void SetClipboardText(const QByteArray& bytes);
// The clipboard's plain text as bytes (empty when it holds none).
QByteArray ClipboardText();

}  // namespace platform
