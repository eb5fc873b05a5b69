#include "cli/io/line_end_signals.h"

#include <unistd.h>

#include <csignal>

namespace quantivo::cli {
namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGXFSZ};

volatile std::sig_atomic_t writing = 0;
volatile std::sig_atomic_t lineOpen = 0;
volatile std::sig_atomic_t pending = 0;

// Outside a write, with every line written whole, the signal may end the
// program right away; otherwise the writer finishes its line first. That
// can wait for ever on a reader who has stopped reading, so a second
// signal while one is held ends the program at once. SIGXFSZ is raised by
// the write itself, which then fails without waiting; the writer cuts its
// line back and the signal held first ends the program.
void OnEndingSignal(int signal) {
    if (writing != 0 || lineOpen != 0) {
        if (pending == 0) {
            pending = signal;
            return;
        }
        if (signal == SIGXFSZ) return;
    }
    EndBySignal(signal);
}

}  // namespace

void EndSignalsAtLineEnds() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    struct sigaction action = {};
    action.sa_handler = OnEndingSignal;
    // No SA_RESTART: a write that the signal interrupts returns what it
    // wrote, so that the rest can be cut at the line end.
    action.sa_flags = 0;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
    for (const int signal : kEndingSignals) {
        struct sigaction before = {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(signal, &action, nullptr);
    }
}

LineWriteGuard::LineWriteGuard() { writing = 1; }

LineWriteGuard::~LineWriteGuard() {
    writing = 0;
    if (pending != 0 && lineOpen == 0) EndBySignal(pending);
}

void MarkLineOpen(bool open) { lineOpen = open ? 1 : 0; }

int PendingEndSignal() { return pending; }

void EndBySignal(int signal) {
    // Only async-signal-safe calls: this also runs inside the handler, where
    // the signal is blocked until it is unblocked below.
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigaction(signal, &standard, nullptr);
    raise(signal);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    _exit(128 + signal);  // not reached: the default action ends the program
}

}  // namespace quantivo::cli
