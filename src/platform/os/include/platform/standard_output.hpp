#pragma once
// A stream buffer over a C stream (standard output) that keeps the system's
// reason when a write fails, so that a program can say why its output was
// lost ("No space left on device") and not only that it was. No Qt.
#include <cstdio>
#include <streambuf>
#include <string>
#include <vector>

namespace platform::os {

class StandardOutputBuffer : public std::streambuf {
 public:
  // Writes to `file` (not owned; stdout for a program's output), through a
  // buffer of its own; sync() hands everything to the C library and flushes it.
  explicit StandardOutputBuffer(std::FILE* file);
  ~StandardOutputBuffer() override;
  StandardOutputBuffer(const StandardOutputBuffer&) = delete;
  StandardOutputBuffer& operator=(const StandardOutputBuffer&) = delete;

  // The system's reason for the first write or flush that failed (the
  // C library's errno as text: "No space left on device"), or empty while
  // every write has succeeded. After a failure every later write fails too.
  const std::string& FailureReason() const { return reason_; }

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool Drain();  // the buffer's bytes to `file_`; false after a failure

  std::FILE* file_;
  std::vector<char> buffer_;
  std::string reason_;
};

}  // namespace platform::os
