#pragma once
// File-name rules that depend on the operating system's path syntax.
#include <QString>

namespace platform {

// True when the last of "." and the system's path delimiters in `name` is a
// "." ("\" and ":" on Windows, "/" elsewhere): "table" and "dir.d/table" have
// no extension, "table.csv" and "table." have one.
bool HasFileExtension(const QString& name);

// `name` with `extension` (".txt") appended when it has none.
QString WithDefaultExtension(const QString& name, const QString& extension);

}  // namespace platform
