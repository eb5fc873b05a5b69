#!/usr/bin/env bash
# The input and result boxes as a screen reader sees them: the real program
# in a private X server and on a private session bus with the AT-SPI bus,
# read by pyatspi after typing and after a paste of a million characters;
# the read-only texts, the constants and help memos among them, refuse
# every change asked through AT-SPI.
# Usage: edit_boxes_accessible_test.sh PROGRAM CLOSE-WINDOW-HELPER
set -euo pipefail
. "$(dirname "$0")/x_helpers.sh"

if [ -z "${QUANTIVO_E2E_INSIDE:-}" ]; then
  export QUANTIVO_E2E_INSIDE=1
  run_in_private_runtime dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

program=$1
close_window=$2
patience=${E2E_PATIENCE:-20}
here=$(dirname "$0")
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
trap 'kill $pid 2>/dev/null || true' EXIT

"$program" 2>/dev/null &
pid=$!
window=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Quantivo$' | head -n 1)
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowfocus --sync "$window"
sleep 0.3

# The focus starts in the input box; Area, Sq. m to Sq. cm.
xdotool type --delay 40 2.50
xdotool key --delay 40 Return
/usr/bin/python3 "$here/edit_boxes_accessible.py" typed

{ head -c 1000000 /dev/zero | tr '\0' 0; printf 7; } | xclip -selection clipboard
xdotool key --delay 40 ctrl+a ctrl+v Return
/usr/bin/python3 "$here/edit_boxes_accessible.py" pasted

printf '1\0002\0003' | xclip -selection clipboard
xdotool key --delay 40 ctrl+a ctrl+v
/usr/bin/python3 "$here/edit_boxes_accessible.py" nul

# Both memos are made with the window; Help shows one of them.
xdotool key --delay 40 alt+h
timeout "$patience" xdotool search --sync --onlyvisible --name '^Quantivo$' >/dev/null
/usr/bin/python3 "$here/edit_boxes_accessible.py" help
xdotool key --delay 40 alt+o

"$close_window" "$window"
for _ in $(seq $((patience * 10))); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
echo "1 passed, 0 failed"
