#!/usr/bin/env bash
# The main window's first frame as the X server holds it, at 96 and at
# 120 dpi: each start of the program in a fresh Xvfb without a window
# manager, a screenshot (xwd) of its window taken as soon as it is mapped
# and painted, before the input box's cursor first blinks off. Each shot is
# taken SHOTS times (default 3) from separate starts and must come out the
# same every time. Writes OUT_DIR/first-frame-96.xwd and -120.xwd; compare
# two such folders with cmp to see that a change left the frame alone.
#
# Usage: bench/first_frame_shots.sh OUT_DIR [PROGRAM]   (default build-bench/app/quantivo)
set -euo pipefail

out=${1:?usage: first_frame_shots.sh OUT_DIR [PROGRAM]}
program=${2:-build-bench/app/quantivo}
shots=${SHOTS:-3}
for tool in Xvfb xdotool xwd; do
  command -v "$tool" >/dev/null 2>&1 || { echo "first_frame_shots: $tool is not installed" >&2; exit 1; }
done
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/private_display.sh"

# shot DPI FILE: one start, one screenshot of its window.
shot() {
  local xvfb
  start_private_display first_frame_shots "$work"
  (
    use_plain_x_environment "$work"
    export QT_FONT_DPI="$1"
    dbus-run-session -- bash -c '
      "$1" & pid=$!
      window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name "^Quantivo\$" | head -n 1)
      sleep 0.2  # painted, and well within the cursor'\''s first half second
      xwd -silent -id "$window" -out "$2"
      kill "$pid"; wait "$pid" || true' _ "$program" "$2"
  )
  stop_private_display
}

for dpi in 96 120; do
  for i in $(seq "$shots"); do shot "$dpi" "$work/shot-$dpi-$i.xwd"; done
  for i in $(seq 2 "$shots"); do
    cmp -s "$work/shot-$dpi-1.xwd" "$work/shot-$dpi-$i.xwd" ||
      { echo "first_frame_shots: at $dpi dpi the starts showed different frames" >&2; exit 1; }
  done
  cp "$work/shot-$dpi-1.xwd" "$out/first-frame-$dpi.xwd"
  echo "first frame at $dpi dpi: $out/first-frame-$dpi.xwd ($(sha256sum <"$out/first-frame-$dpi.xwd" | cut -c1-16))"
done
