#!/usr/bin/env bash
# End to end: the real program in a private X server. Converts 2 Meter to
# Foot with the keyboard alone, reads the result back through the
# clipboard, closes the window and checks that the program ends.
# Usage: run_window_test.sh PROGRAM CLOSE-WINDOW-HELPER [RUNNER...]
# A RUNNER command (such as valgrind with its options) starts the program;
# E2E_PATIENCE gives the seconds to wait for its window and for its end.
set -euo pipefail

. "$(dirname "$0")/x_helpers.sh"
run_in_x_session "$0" "$@"

program=$1
close_window=$2
runner=("${@:3}")
patience=${E2E_PATIENCE:-20}
export QT_QPA_PLATFORM=xcb

start_program "${runner[@]}" "$program"
window=$(wait_window Quantivo) || fail "the main window did not appear"
xdotool windowfocus --sync "$window"
sleep 0.3

keys() { xdotool key --delay 40 "$@"; sleep 0.1; }
# The focus starts in the input box; back to the category list, three
# controls before it in the tab order.
keys shift+Tab shift+Tab shift+Tab
keys L            # Length
keys Tab M        # From: Meter
keys Tab F        # To: Foot
keys Tab
xdotool type --delay 40 2
keys Return
keys Tab ctrl+a ctrl+c   # the result box, then copy its text
# A slow program may not have copied yet: read until the text is there.
result=
for _ in $(seq $((patience * 10))); do
  result=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
  [ "$result" = "6.562E+0" ] && break
  sleep 0.1
done
[ "$result" = "6.562E+0" ] || fail "expected 6.562E+0 in the result box, read '$result'"

close_and_wait_end --status "$close_window" "$window"
trap - EXIT
echo "1 passed, 0 failed"
