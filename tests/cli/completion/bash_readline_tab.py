#!/usr/bin/env python3
"""Types lines into a real interactive bash on a pseudo terminal, presses Tab
once at the end of each and reports the line that readline left.

The completion test's model of what one Tab inserts (the function's
COMPREPLY, then readline's common prefix, closing quote and blank) is only
as good as its agreement with readline itself; this asks readline.

Reads NUL-separated pairs (line as typed, line expected after Tab) on
standard input. Usage: bash_readline_tab.py COMPLETION_SCRIPT SHOPT...
(the program on PATH, the current folder the shell's). Prints each
disagreement; exits 1 if there is any."""

import os
import pty
import re
import select
import sys
import time

LINE_MARK = re.compile(rb"\x01LINE<(.*?)>\x02", re.DOTALL)


def main() -> int:
    script = os.path.abspath(sys.argv[1])
    options = sys.argv[2:]
    fields = sys.stdin.buffer.read().split(b"\0")[:-1]
    cases = list(zip(fields[0::2], fields[1::2]))

    env = dict(os.environ, TERM="dumb", HISTFILE="/dev/null", INPUTRC="/dev/null")
    pid, fd = pty.fork()
    if pid == 0:
        os.execvpe("bash", ["bash", "--norc", "--noprofile", "-i"], env)

    def read_until_mark(deadline: float) -> bytes | None:
        seen = b""
        while time.monotonic() < deadline:
            ready, _, _ = select.select([fd], [], [], 0.05)
            if ready:
                try:
                    seen += os.read(fd, 65536)
                except OSError:
                    return None
                found = LINE_MARK.findall(seen)
                if found:
                    return found[-1]
        return None

    # Ctrl-T (no prefix of other keys, which readline would wait for) writes
    # the line between marks (control characters, which the shell's echo of
    # what is typed shows as text) and clears it.
    setup = (
        "PS1=; PS2=; set +o history; source '%s'; bind 'set bell-style none';"
        " bind -x '\"\\C-t\": printf \"\\1LINE<%%s>\\2\" \"$READLINE_LINE\"; READLINE_LINE=';"
        " %s printf '\\1LINE<%%s>\\2' ready\n" % (script, "".join("shopt -s %s; " % o for o in options))
    )
    os.write(fd, setup.encode())
    failures = 0
    if read_until_mark(time.monotonic() + 10) != b"ready":
        print("bash did not start")
        return 1
    for typed, expected in cases:
        os.write(fd, b"quantivo-convert " + typed + b"\t\x14")
        got = read_until_mark(time.monotonic() + 10)  # a generous bound, against a hang
        if got != b"quantivo-convert " + expected:
            shown = "nothing (no answer)" if got is None else "[%s]" % got.decode(errors="replace")
            print("readline, %s: Tab after [%s] gave %s, expected [quantivo-convert %s]"
                  % (" ".join(options) or "default", typed.decode(), shown, expected.decode()))
            failures += 1
    os.write(fd, b"exit\n")
    os.close(fd)
    os.waitpid(pid, 0)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
