#include "platform/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace pondra {
namespace {

volatile std::sig_atomic_t pendingSignal = 0;
// The pipe's ends; set once, before any handler can run.
int readEnd = -1;
int writeEnd = -1;

extern "C" void NoteSignal(int number) {
  const int saved = errno;
  pendingSignal = number;
  // A full pipe is awake already; nothing else can go wrong that could be answered here.
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(writeEnd, &byte, 1);
  errno = saved;
}

}  // namespace

void CatchEndSignals() {
  if (readEnd >= 0) return;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  readEnd = ends[0];
  writeEnd = ends[1];
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocking read returns
  for (const int number : {SIGTERM, SIGHUP, SIGINT}) sigaction(number, &action, nullptr);
}

int PendingEndSignal() { return pendingSignal; }

int EndSignalDescriptor() { return readEnd; }

}  // namespace pondra
