#include "engine/app/StopSignal.hpp"

#include <csignal>

namespace eng {

namespace {

// Written by the handler, so of the one type a handler may write.
volatile std::sig_atomic_t g_stopSignal = 0;  // NOLINT: a signal handler can reach nothing else

extern "C" void noteStopSignal(int signo) { g_stopSignal = signo; }

}  // namespace

void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = noteStopSignal;
    sigemptyset(&action.sa_mask);
    // Restarted system calls: a write of the record writer under way is not cut short.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

int stopSignal() { return static_cast<int>(g_stopSignal); }

}  // namespace eng
