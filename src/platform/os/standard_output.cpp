#include "platform/standard_output.hpp"

#include <cerrno>
#include <system_error>

namespace platform::os {
namespace {
constexpr std::size_t kBufferBytes = 1 << 16;
}  // namespace

StandardOutputBuffer::StandardOutputBuffer(std::FILE* file) : file_(file), buffer_(kBufferBytes) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

StandardOutputBuffer::~StandardOutputBuffer() { sync(); }

bool StandardOutputBuffer::Drain() {
  if (!reason_.empty()) return false;
  const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  errno = 0;
  if (pending > 0 && std::fwrite(buffer_.data(), 1, pending, file_) != pending) {
    // errno as the C library left it (ISO C does not promise one for fwrite,
    // POSIX does); a failure without one still gets a reason.
    reason_ = std::generic_category().message(errno != 0 ? errno : EIO);
    return false;
  }
  return true;
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int StandardOutputBuffer::sync() {
  if (!Drain()) return -1;
  errno = 0;
  if (std::fflush(file_) != 0) {
    reason_ = std::generic_category().message(errno != 0 ? errno : EIO);
    return -1;
  }
  return 0;
}

}  // namespace platform::os
