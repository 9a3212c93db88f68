#pragma once
// Writing a text file and the system clipboard.
#include <QByteArray>
#include <QString>

namespace platform {

// Replaces `path` atomically with `bytes`: the bytes go to a temporary file in
// the same folder, which is renamed over the target only once it is completely
// written and flushed. Throws std::runtime_error "Cannot create file <path>"
// when the file cannot be created and "Stream write error" when the write
// fails; either way an existing file is left as it was.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Puts `bytes` on the system clipboard as plain text, unchanged.
void SetClipboardText(const QByteArray& bytes);
QByteArray ClipboardText();

}  // namespace platform
