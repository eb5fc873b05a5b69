#pragma once

namespace quantivo::cli {

// SIGTERM, SIGINT and SIGHUP end the program as by default, at once,
// unless they arrive during a write of answer lines: that write is then
// completed to the end of its current line first, so that whatever the
// reader got is whole lines; a second one meanwhile ends it at once.
// Signals ignored at start stay ignored.
void EndSignalsAtLineEnds();

// Marks a write of answer lines: an ending signal that arrives in its
// lifetime is held (PendingEndSignal names it) while the write finishes
// its line, and ends the program when the guard ends.
class LineWriteGuard {
public:
    LineWriteGuard();
    ~LineWriteGuard();  // ends the program by a held signal
    LineWriteGuard(const LineWriteGuard&) = delete;
    LineWriteGuard& operator=(const LineWriteGuard&) = delete;
};

// The ending signal held during the current write, or 0.
int PendingEndSignal();

// Ends the program by `signal` with its default action.
[[noreturn]] void EndBySignal(int signal);

}  // namespace quantivo::cli
