/*
 * Looks backwards through a name for its last delimiter, which decides whether a default extension
 * is appended.
 */
#include "platform/file_names.hpp"

namespace platform {

namespace {
#ifdef _WIN32
constexpr char16_t kDelimiters[] = u".\\:";
#else
constexpr char16_t kDelimiters[] = u"./";
#endif
}  // namespace

bool HasFileExtension(const QString& name) {
  for (qsizetype i = name.size() - 1; i >= 0; --i) {
    for (const char16_t* d = kDelimiters; *d != u'\0'; ++d) {
      // A leading dot counts too, so ".profile" has an extension and stays unchanged.
      if (name.at(i) == QChar(*d)) return *d == u'.';
    }
  }
  return false;
}

QString WithDefaultExtension(const QString& name, const QString& extension) {
  return HasFileExtension(name) ? name : name + extension;
}

}  // namespace platform
