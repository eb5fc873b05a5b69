#pragma once

namespace quantivo::cli {

// SIGTERM, SIGINT, SIGHUP and SIGXFSZ end the program as by default, at
// once, unless they arrive while answer lines are written or while the
// output stands inside a line: that line is then completed first (or, where
// it cannot be, cut back by the writer), so that whatever the reader got is
// whole lines; a second one meanwhile ends it at once. SIGXFSZ comes from a
// write beyond the file-size limit, which then fails and is cut back: it
// never counts as the second. Signals ignored at start stay ignored.
// Installed once, by the first call: the writer calls it before the first
// write that could end inside a line, so that a single short answer, which
// the kernel writes whole, goes out without any handler.
void EndSignalsAtLineEnds();

// Marks a write of answer lines: an ending signal that arrives in its
// lifetime is held (PendingEndSignal names it) while the write finishes
// its line, and ends the program when the guard ends, unless the output
// still stands inside a line (see MarkLineOpen).
class LineWriteGuard {
public:
    LineWriteGuard();
    ~LineWriteGuard();  // ends the program by a held signal
    LineWriteGuard(const LineWriteGuard&) = delete;
    LineWriteGuard& operator=(const LineWriteGuard&) = delete;
};

// Whether the output written so far ends inside a line: a line too long for
// one write goes out in several, and a signal between them is held until
// the write that ends the line.
void MarkLineOpen(bool open);

// The ending signal held during the current write, or 0.
int PendingEndSignal();

// Ends the program by `signal` with its default action.
[[noreturn]] void EndBySignal(int signal);

}  // namespace quantivo::cli
