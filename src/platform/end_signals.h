#pragma once
// The signals that end the program from outside (SIGTERM, SIGHUP when the terminal goes,
// SIGINT), caught from the start of every run so that the editor can keep the picture and
// release what it holds (a TeX engine, a work folder, a lock) before it ends. A handler
// can do nothing safely but note the signal: it records it and writes a byte into a pipe,
// so that a wait on input that polls the pipe wakes at once, whenever the signal comes.

namespace pondra {

// A run ended by a signal exits with this plus the signal's number, as the shell reports
// a process the signal killed.
inline constexpr int kSignalExitBase = 128;

// Installs the handlers and the pipe; once, a second call does nothing.
void CatchEndSignals();
// The signal that arrived, or 0.
int PendingEndSignal();
// Readable once an end signal has arrived; -1 before CatchEndSignals.
int EndSignalDescriptor();

}  // namespace pondra
