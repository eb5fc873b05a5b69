#!/usr/bin/env bash
# End to end: text dragged with the real mouse between the program's boxes
# and a stock line edit of another program (line_edit_peer), in a private
# X server. The read-only result box lends a copy, the input box gives its
# text away (a copy with Ctrl held) and takes a dropped text where it is
# dropped, also within itself as one undo step; the result box takes no
# drop.
# Usage: edit_box_drag_test.sh PROGRAM CLOSE-WINDOW-HELPER LINE-EDIT-PEER
set -euo pipefail

. "$(dirname "$0")/x_helpers.sh"
run_in_x_session "$0" "$@"

program=$1
close_window=$2
peer_program=$3
patience=${E2E_PATIENCE:-20}
export QT_QPA_PLATFORM=xcb

work=$(mktemp -d)
start_program "$program"
trap 'kill $pid ${peer:-} 2>/dev/null || true; rm -rf "$work"' EXIT
window=$(wait_window Quantivo) || fail "the main window did not appear"
"$peer_program" 100 100 > "$work/peer.txt" 2>/dev/null &
peer=$!
wait_window "Drag peer" > /dev/null || fail "the peer's window did not appear"
xdotool windowfocus --sync "$window"
sleep 0.3

# The boxes' places from the window's: the layout is given at 120 dpi and
# scaled as a whole, 359 pixels wide.
eval "$(xdotool getwindowgeometry --shell "$window")"
at() { awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v dx="$1" -v dy="$2" \
         'BEGIN { f = w / 359; printf "%d %d", x + dx * f, y + dy * f }'; }
read -r input_left middle <<< "$(at 10 347)"
read -r result_left _ <<< "$(at 187 347)"
peer_y=115

keys() { xdotool key --delay 30 "$@"; sleep 0.1; }
click() { xdotool mousemove "$1" "$2" sleep 0.05 click 1; sleep 0.15; }
# Presses at one point and releases at another through small steps: the
# drag starts past the drag distance and follows the pointer.
drag() {
  xdotool mousemove "$1" "$2" sleep 0.05 mousedown 1
  sleep 0.1
  local i
  for i in $(seq 1 10); do
    xdotool mousemove $(( $1 + ($3 - $1) * i / 10 )) $(( $2 + ($4 - $2) * i / 10 ))
    sleep 0.03
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.3
}
# The text of the box at $1,$2, read back through the clipboard.
box_text() {
  click "$1" "$2"
  keys ctrl+a ctrl+c
  local text=
  for _ in $(seq $((patience * 10))); do
    text=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$text" = "$3" ] && break
    sleep 0.1
  done
  echo "$text"
}
expect_box() {
  local text
  text=$(box_text "$1" "$2" "$3")
  [ "$text" = "$3" ] || fail "$4: expected '$3', read '$text'"
}
expect_peer() {
  local text=
  for _ in $(seq $((patience * 10))); do
    text=$(tail -n 1 "$work/peer.txt")
    [ "$text" = "$1" ] && break
    sleep 0.1
  done
  [ "$text" = "$1" ] || fail "$2: expected '$1' in the peer's box, read '$text'"
}

# Area, Sq. m to Sq. cm: 2.5 gives 2.500E+4.
xdotool type --delay 40 2.5
keys Return
expect_box $((result_left + 60)) "$middle" 2.500E+4 "the conversion"

# Out of the read-only box: a copy; its text stays.
click $((result_left + 60)) "$middle"
keys ctrl+a
drag $((result_left + 10)) "$middle" 150 $peer_y
expect_peer 2.500E+4 "dragged out of the result box"
expect_box $((result_left + 60)) "$middle" 2.500E+4 "the result box after its text was dragged out"

# Into the input box from the line edit, at the place of the drop: before
# its text.
click 250 $peer_y
keys ctrl+a
drag 110 $peer_y $((input_left + 3)) "$middle"
expect_box $((input_left + 100)) "$middle" 2.500E+42.5 "dropped at the input box's start"
expect_peer 2.500E+4 "the line edit after its text was dragged out"

# The result box takes no drop.
click 250 $peer_y
keys ctrl+a
drag 110 $peer_y $((result_left + 10)) "$middle"
expect_box $((result_left + 60)) "$middle" 2.500E+4 "the result box after a drop"

# Within the input box: the first three characters moved past its end,
# taken back by one Ctrl+Z.
click $((input_left + 100)) "$middle"
keys Home shift+Right shift+Right shift+Right
drag $((input_left + 8)) "$middle" $((input_left + 120)) "$middle"
expect_box $((input_left + 100)) "$middle" 00E+42.52.5 "moved within the input box"
keys End ctrl+z
expect_box $((input_left + 100)) "$middle" 2.500E+42.5 "the move undone"
# With Ctrl held, a copy.
click $((input_left + 100)) "$middle"
keys Home shift+Right shift+Right shift+Right
xdotool keydown ctrl
drag $((input_left + 8)) "$middle" $((input_left + 120)) "$middle"
xdotool keyup ctrl
expect_box $((input_left + 100)) "$middle" 2.500E+42.52.5 "copied within the input box"
keys ctrl+z

# Out of the input box into the line edit: moved; the peer's box takes it
# at its end.
click $((input_left + 100)) "$middle"
keys ctrl+a
drag $((input_left + 10)) "$middle" 390 $peer_y
expect_peer 2.500E+42.500E+42.5 "dragged out of the input box"
click $((input_left + 100)) "$middle"
keys End
xdotool type --delay 40 x
expect_box $((input_left + 100)) "$middle" x "the input box after its text was moved out"

close_and_wait_end "$close_window" "$window"
echo "1 passed, 0 failed"
