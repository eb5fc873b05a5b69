#!/usr/bin/env bash
# End to end: the memos of the constants and help window move their caret
# and select by real X key presses, as a read-only text does, and copy
# what is selected; Enter there still closes nothing.
# Usage: memo_keys_test.sh PROGRAM CLOSE-WINDOW-HELPER
set -euo pipefail

. "$(dirname "$0")/x_helpers.sh"
run_in_x_session "$0" "$@"

program=$1
close_window=$2
patience=${E2E_PATIENCE:-20}
export QT_QPA_PLATFORM=xcb

keys() { xdotool key --delay 40 "$@"; sleep 0.1; }
# The clipboard once it holds $1 (a slow program may not have copied yet).
copied_is() {
  local read=
  for _ in $(seq $((patience * 10))); do
    read=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$read" = "$1" ] && return 0
    sleep 0.1
  done
  fail "expected '$1' in the clipboard, read '$read'"
}
# The window other than the main one titled Quantivo, once there is one.
second_window() {
  for _ in $(seq $((patience * 10))); do
    for found in $(xdotool search --onlyvisible --name '^Quantivo$'); do
      [ "$found" != "$window" ] && { echo "$found"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

start_program "$program"
window=$(wait_window Quantivo) || fail "the main window did not appear"
xdotool windowfocus --sync "$window"
sleep 0.3

keys alt+h   # Help: the help memo has the focus
help=$(second_window) || fail "the help window did not appear"
xdotool windowfocus --sync "$help"
sleep 0.3

keys ctrl+End shift+Home ctrl+c   # the last line
copied_is "quantivo@example.org"
keys ctrl+Home shift+End ctrl+c   # the first line, short enough not to wrap
copied_is "What is Quantivo?"
keys ctrl+Home ctrl+shift+Right ctrl+shift+Right ctrl+c
copied_is "What is "
keys Right shift+Left shift+Left shift+Left ctrl+c   # back from the end of the selection
copied_is "is "
keys Return
xdotool search --onlyvisible --name '^Quantivo$' | grep -qx "$help" || fail "Enter in the memo closed the window"

keys alt+o
for _ in $(seq $((patience * 10))); do
  xdotool search --onlyvisible --name '^Quantivo$' | grep -qx "$help" || break
  sleep 0.1
done
close_and_wait_end --status "$close_window" "$window"
trap - EXIT
echo "1 passed, 0 failed"
