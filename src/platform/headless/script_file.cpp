/*
 * Reads a script file or standard input through a stream buffer built on a raw descriptor. Each
 * refill waits on both that descriptor and the end-signal pipe, so once an end signal is pending,
 * the next read ends the stream instead of blocking.
 */
#include "platform/headless/script_file.h"

#include <fcntl.h>
#include <poll.h>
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

bool ScriptFile::OpenStandardInput() {
  // A close-on-exec duplicate, so the destructor closes its own copy and standard input itself
  // stays open.
  buffer_.descriptor = fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0);
  return buffer_.descriptor >= 0;
}

ScriptFile::Buffer::int_type ScriptFile::Buffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    // The signals' pipe beside the script: a signal that comes just before the wait
    // still ends it.
    pollfd watched[] = {{descriptor, POLLIN, 0}, {EndSignalDescriptor(), POLLIN, 0}};
    const int ready = poll(watched, 2, -1);
    // Checked before the EINTR retry, so a signal that broke the poll ends the stream rather than
    // starting another wait.
    if (PendingEndSignal() != 0) return traits_type::eof();
    if (ready < 0 && errno == EINTR) continue;
    const ssize_t count = ::read(descriptor, block_.data(), block_.size());
    if (count > 0) {
      setg(block_.data(), block_.data(), block_.data() + count);
      return traits_type::to_int_type(*gptr());
    }
    if (count < 0 && errno == EINTR) continue;
    return traits_type::eof();
  }
}

}  // namespace pondra
