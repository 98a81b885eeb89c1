#include "platform/end_signals.h"

#include <csignal>
#include <initializer_list>

namespace pondra {
namespace {

volatile std::sig_atomic_t pendingSignal = 0;

extern "C" void NoteSignal(int number) { pendingSignal = number; }

}  // namespace

void CatchEndSignals() {
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no restart: a blocking read returns
  for (const int number : {SIGTERM, SIGHUP, SIGINT}) sigaction(number, &action, nullptr);
}

int PendingEndSignal() { return pendingSignal; }

}  // namespace pondra
