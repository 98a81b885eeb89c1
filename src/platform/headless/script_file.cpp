#include "platform/headless/script_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/end_signals.h"

namespace pondra {

ScriptFile::ScriptFile() : std::istream(nullptr) { rdbuf(&buffer_); }

ScriptFile::~ScriptFile() {
  if (buffer_.descriptor >= 0) close(buffer_.descriptor);
}

bool ScriptFile::Open(const std::string& path) {
  buffer_.descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return buffer_.descriptor >= 0;
}

ScriptFile::Buffer::int_type ScriptFile::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    const ssize_t count = ::read(descriptor, block_.data(), block_.size());
    if (count > 0) {
      setg(block_.data(), block_.data(), block_.data() + count);
      return traits_type::to_int_type(*gptr());
    }
    if (count < 0 && errno == EINTR && PendingEndSignal() == 0) continue;
    return traits_type::eof();
  }
}

}  // namespace pondra
