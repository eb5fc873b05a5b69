#!/usr/bin/env bash
# Takes the metainfo's screenshot from the program itself: its main window
# in a private X server (no window manager, so no frame), with 2 square
# metres converted into square centimetres, dumped with xwd and written as
# a PNG (xvfb, xdotool, x11-apps, netpbm).
# Usage: take-screenshot.sh PROGRAM OUTPUT.png
set -euo pipefail

. "$(dirname "$0")/../tests/e2e/x_helpers.sh"
run_in_x_session "$0" "$@"

program=$1
output=$2
patience=20
export QT_QPA_PLATFORM=xcb
# The full stop as decimal separator, whatever the caller's locale.
export LC_ALL=C.UTF-8

start_program "$program"
window=$(wait_window Quantivo) || { echo "take-screenshot: the main window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$window"
# The focus starts in the input box, with Area, Sq. m and Sq. cm chosen.
xdotool type --delay 40 2
xdotool key Return
# Time for the result to be painted.
sleep 1

mkdir -p "$(dirname "$output")"
xwd -id "$window" -silent | xwdtopnm 2>/dev/null | pnmtopng > "$output.new"
mv "$output.new" "$output"
echo "Wrote $output"
