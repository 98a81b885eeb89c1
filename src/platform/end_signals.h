#pragma once
// The signals that end the program from outside (SIGTERM, SIGHUP when the terminal goes,
// SIGINT), caught so that the editor can keep the picture before it ends. A handler can
// do nothing safely but note the signal; the editor asks for it where it waits for input.
// A wait that the signal interrupts returns, so that the editor sees it at once.

namespace pondra {

void CatchEndSignals();
// The signal that arrived, or 0.
int PendingEndSignal();

}  // namespace pondra
