#include "platform/font_set_up.hpp"

#if defined(__unix__) && !defined(__APPLE__)
#include <dlfcn.h>
#endif

namespace platform {
namespace {

void SetUpFonts() {
#if defined(__unix__) && !defined(__APPLE__)
  // Looked up at run time: the program needs no fontconfig headers to be
  // built, and runs the same where Qt finds fonts some other way. FcInit is
  // safe beside Qt's own calls: fontconfig's current configuration is set
  // once, atomically, and a second set-up made at the same moment is dropped.
  void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return;
  using Init = int (*)();
  if (auto init = reinterpret_cast<Init>(dlsym(library, "FcInit"))) init();
  // Left loaded: Qt uses the same library, and its configuration is kept.
#endif
}

}  // namespace

FontSetUp::FontSetUp() : thread_(SetUpFonts) {}

FontSetUp::~FontSetUp() { Wait(); }

void FontSetUp::Wait() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace platform
