#pragma once
// Writing a text file and the system clipboard.
#include <QByteArray>
#include <QString>

namespace platform {

// Replaces `path` atomically with `bytes`: the bytes go to a temporary file in
// the same folder, which is renamed over the target only once it is completely
// written and flushed. Throws std::runtime_error "Cannot create file <path>"
// when the file cannot be created and "Stream write error" when the write
// fails; either way an existing file is left as it was. A folder, and a file
// without any write permission bit, count as files that cannot be created.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Puts `bytes` on the system clipboard as plain text ("text/plain"),
// unchanged; empty `bytes` leave the clipboard as it is. Needs a
// QGuiApplication.
void SetClipboardText(const QByteArray& bytes);
// The clipboard's plain text as bytes (empty when it holds none).
QByteArray ClipboardText();

}  // namespace platform
