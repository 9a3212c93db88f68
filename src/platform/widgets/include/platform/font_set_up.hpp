#pragma once
// The system's font configuration read on a second thread while the
// application object connects to the display, which the first text of the
// window would otherwise wait for. On Linux and the other systems whose Qt
// finds fonts through fontconfig, that is fontconfig's own set-up (reading
// its configuration files and font cache), the larger part of the first
// text's cost; elsewhere, or where the library is not found, it does nothing.
#include <thread>

namespace platform {

class FontSetUp {
 public:
  // Starts the set-up; made before the QApplication.
  FontSetUp();
  // Waits for it (Wait, if not yet).
  ~FontSetUp();
  FontSetUp(const FontSetUp&) = delete;
  FontSetUp& operator=(const FontSetUp&) = delete;

  // Waits until the set-up has ended.
  void Wait();

 private:
  std::thread thread_;
};

}  // namespace platform
