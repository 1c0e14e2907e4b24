#pragma once
// SIGTERM and SIGINT for runs with no window (a window hears them from SDL as a quit): the
// handler only notes the signal, and the run's loop sees it between commands and frames, ends
// as at a normal exit and writes every record before the process goes.

namespace eng {

// Installs the handlers; a signal arriving before this kills the process as usual.
void catchStopSignals();
// The signal that asked the run to stop, or 0.
[[nodiscard]] int stopSignal();

}  // namespace eng
