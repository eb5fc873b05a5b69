#!/usr/bin/env bash
# End to end: where the real program's windows appear, as X sees them.
# Under openbox (--wm): the main window, the constants window, the about
# window and a warning box are each centred on the screen by their outer
# size, frame included, when first shown; the secondary windows are
# transient for the main window (one task-bar entry) and open again where
# they were left.
# Without a window manager there is no frame: the main window is centred
# by its client size.
# Usage: window_placement_test.sh [--wm] PROGRAM
# E2E_PATIENCE gives the seconds to wait for each window.
set -euo pipefail

. "$(dirname "$0")/x_helpers.sh"
wm=
if [ "$1" = --wm ]; then
  wm=--wm
  shift
fi
run_in_x_session $wm "$0" $wm "$@"
program=$1
patience=${E2E_PATIENCE:-20}
export QT_QPA_PLATFORM=xcb
checks=0

# Client geometry and frame extents of a window: "X Y WIDTH HEIGHT LEFT RIGHT TOP BOTTOM".
geometry() {
  local info extents
  info=$(xwininfo -id "$1")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
  echo "$(awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
               END {print x, y, w, h}' <<<"$info") ${extents:-0 0 0 0}"
}

# Waits until the window manager has framed window $1 (with no window
# manager, until it is mapped).
wait_framed() {
  for _ in $(seq $((patience * 20))); do
    if xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; then
      [ -z "$wm" ] && return 0
      xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '= ' && return 0
    fi
    sleep 0.05
  done
  fail "window $1 was not framed within ${patience}s"
}

# Checks that window $1, named $2, is centred by its outer size.
check_centred() {
  local x y w h left right top bottom screen_w screen_h outer_w outer_h want_x want_y frame_x frame_y
  read -r x y w h left right top bottom <<<"$(geometry "$1")"
  if [ -n "$wm" ]; then
    [ "$top" -gt 0 ] || fail "$2: openbox reports no title bar ($left $right $top $bottom)"
  fi
  read -r screen_w screen_h <<<"$(xwininfo -root | awk '/^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF} END {print w, h}')"
  outer_w=$((w + left + right))
  outer_h=$((h + top + bottom))
  frame_x=$((x - left))
  frame_y=$((y - top))
  want_x=$(((screen_w - outer_w) / 2))
  want_y=$(((screen_h - outer_h) / 2))
  if [ $((frame_x - want_x)) -lt -1 ] || [ $((frame_x - want_x)) -gt 1 ] ||
     [ $((frame_y - want_y)) -lt -1 ] || [ $((frame_y - want_y)) -gt 1 ]; then
    fail "$2: outer frame ${outer_w}x${outer_h} at $frame_x,$frame_y; centred is $want_x,$want_y"
  fi
  checks=$((checks + 1))
}

# The one visible "Quantivo" window other than the main one, once it is up.
secondary_window() {
  local found
  for _ in $(seq $((patience * 20))); do
    found=$(xdotool search --onlyvisible --name '^Quantivo$' 2>/dev/null | grep -vx "$main" | head -n 1 || true)
    if [ -n "$found" ]; then echo "$found"; return 0; fi
    sleep 0.05
  done
  return 1
}

wait_closed() {
  for _ in $(seq $((patience * 20))); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
    sleep 0.05
  done
  fail "window $1 did not close"
}

check_transient_for_main() {
  local owner
  owner=$(xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
  [ -n "$owner" ] || fail "$2 has no WM_TRANSIENT_FOR: a task-bar entry of its own"
  [ $((owner)) -eq $((main)) ] || fail "$2 is transient for $owner, not for the main window $main"
  checks=$((checks + 1))
}

# Opens a secondary window with keys $3... in the main window, checks it as
# $2 and closes it with its OK (Alt+O); prints its window id.
open_secondary() {
  local name=$1 window
  shift
  xdotool windowfocus --sync "$main"
  xdotool key --delay 40 "$@"
  window=$(secondary_window) || fail "$name did not open"
  wait_framed "$window"
  echo "$window"
}

close_secondary() {
  xdotool windowfocus --sync "$1"
  xdotool key --delay 40 alt+o
  wait_closed "$1"
}

# The sizes of the pictures in window $1's _NET_WM_ICON, "WxH ...", once
# the program has set it (after the first frame).
icon_sizes() {
  local values
  for _ in $(seq $((patience * 20))); do
    values=$(xprop -id "$1" -notype -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^_NET_WM_ICON = //p')
    [ -n "$values" ] && break
    sleep 0.05
  done
  [ -n "$values" ] || fail "the window has no _NET_WM_ICON"
  tr -d ' ' <<<"$values" | tr ',' '\n' | awk '
    skip > 0 { skip--; next }
    width == "" { width = $1; next }
    { sizes = sizes (sizes == "" ? "" : " ") width "x" $1; skip = width * $1; width = "" }
    END { print sizes }'
}

start_program "$program"
main=$(wait_window Quantivo) || fail "the main window did not appear"
wait_framed "$main"
check_centred "$main" "the main window"
# Every picture a large task switcher may want, up to 256 pixels.
sizes=$(icon_sizes "$main")
[ "$sizes" = "16x16 32x32 48x48 64x64 128x128 256x256" ] || fail "the window icon offers $sizes"
checks=$((checks + 1))

if [ -n "$wm" ]; then
  # The focus starts in the input box; Constants is three controls on.
  constants=$(open_secondary "the constants window" Tab Tab Tab space)
  check_centred "$constants" "the constants window"
  check_transient_for_main "$constants" "the constants window"
  close_secondary "$constants"

  about=$(open_secondary "the about window" alt+a)
  check_centred "$about" "the about window"
  check_transient_for_main "$about" "the about window"
  # Moved by the user, it opens again where it was left.
  xdotool windowmove --sync "$about" 40 60
  read -r moved_x moved_y _ <<<"$(geometry "$about")"
  close_secondary "$about"
  # Qt gives each showing a new X window.
  about=$(open_secondary "the about window, again" alt+a)
  read -r again_x again_y _ <<<"$(geometry "$about")"
  [ "$again_x,$again_y" = "$moved_x,$moved_y" ] ||
    fail "the about window left at $moved_x,$moved_y opened again at $again_x,$again_y"
  checks=$((checks + 1))
  check_transient_for_main "$about" "the about window, again"
  close_secondary "$about"

  # Convert (Alt+C) with the input box empty: the warning box, centred the same way.
  xdotool windowfocus --sync "$main"
  xdotool key alt+c
  warning=$(wait_window Warning) || fail "no warning box"
  wait_framed "$warning"
  check_centred "$warning" "the warning box"
  check_transient_for_main "$warning" "the warning box"
  xdotool windowfocus --sync "$warning"
  xdotool key Return
  wait_closed "$warning"
fi

kill $pid
wait $pid 2>/dev/null || true
trap - EXIT
echo "$checks passed, 0 failed"
