#!/usr/bin/env bash
# The edit box against a line edit under real X input: the same clicks and
# keys (xdotool) on each box of edit_box_side_by_side must leave the same
# text, cursor, selection, clipboard and primary selection. Here Qt sees
# the X server's event times (a double click is Qt's own reading of them),
# the keyboard scheme is X11's, and the primary selection comes from
# another client (xclip).
# Usage: edit_box_side_by_side_test.sh SIDE-BY-SIDE-PROGRAM
set -euo pipefail

. "$(dirname "$0")/x_helpers.sh"
run_in_x_session --wm "$0" "$@"
patience=${E2E_PATIENCE:-20}
export QT_QPA_PLATFORM=xcb

coproc driver { "$1" 2>/dev/null; }
trap 'kill $driver_PID 2>/dev/null || true' EXIT
ask() {
  echo "$*" >&"${driver[1]}"
  local reply
  IFS= read -r -t "$patience" reply <&"${driver[0]}" || fail "no answer to '$*'"
  echo "$reply"
}
window=$(wait_window "Side by side") || fail "the window did not appear"
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
sleep 0.3

clipboard() { timeout 5 xclip -o -selection "$1" 2>/dev/null || true; }
# What a box holds after a gesture, with both clipboards.
outcome() { echo "$(ask state "$1") clipboard '$(clipboard clipboard)' primary '$(clipboard primary)'"; }

# Runs the gesture (a shell function given the box's left edge, "X Y") on
# each box in turn from the same text, and compares the outcomes.
checks=0
compare() {
  local name=$1 text=$2 gesture=$3 box expected=
  for box in line edit; do
    [ "$(ask text "$text")" = ok ] || fail "$name: the text was not set"
    printf 'clip' | xclip -selection clipboard 2>/dev/null
    printf 'sel' | xclip -selection primary 2>/dev/null
    sleep 0.05
    $gesture $(ask where $box)
    sleep 0.25
    local got
    got=$(outcome $box)
    if [ $box = line ]; then
      expected=$got
    elif [ "$got" != "$expected" ]; then
      fail "$name: the edit box has $got where the line edit has $expected"
    fi
  done
  checks=$((checks + 1))
}

text='12.5 abc,  x9'
# Pixels from a box's left edge to fraction $2 across character $1.
x_at() { ask at "$1" "$2"; }
click_at() { xdotool mousemove $(($1 + $3)) "$2" click --repeat "$4" --delay 80 1; }

triple() { click_at "$1" "$2" "$(x_at 6 0.5)" 3; }
compare "a triple click selects all" "$text" triple

late_third() { click_at "$1" "$2" "$(x_at 6 0.5)" 2; sleep 0.7; click_at "$1" "$2" "$(x_at 6 0.5)" 1; }
compare "a third click after the double-click interval is a click" "$text" late_third

word_end() { click_at "$1" "$2" "$(x_at 1 0.8)" 2; }
compare "a double click on the second half of a word's last character selects the word" "ab cd" word_end

blank_after() { click_at "$1" "$2" "$(x_at 4 0.25)" 2; }
compare "a double click on the first half of the blank after a word selects the word" "$text" blank_after

cut_to_end() { click_at "$1" "$2" "$(x_at 2 0.2)" 1; xdotool key --delay 40 ctrl+k; }
compare "Ctrl+K cuts to the end of the line" "$text" cut_to_end

cut_line() { click_at "$1" "$2" "$(x_at 2 0.2)" 1; xdotool key --delay 40 ctrl+u; }
compare "Ctrl+U cuts the whole line" "$text" cut_line

paste_primary() { click_at "$1" "$2" "$(x_at 3 0.8)" 1; xdotool key --delay 40 ctrl+shift+Insert; }
compare "Ctrl+Shift+Insert pastes the primary selection" "$text" paste_primary

undo_backspaces() { click_at "$1" "$2" "$(x_at 7 0.8)" 1; xdotool key --delay 40 BackSpace BackSpace BackSpace ctrl+z; }
compare "one undo takes back a run of Backspaces" "$text" undo_backspaces

word_over_degrees() { click_at "$1" "$2" "$(x_at 0 0.2)" 1; xdotool key --delay 40 Home ctrl+Right; }
compare "Ctrl+Right goes over a number and its unit sign" "5°C 3" word_over_degrees

word_over_minus() { click_at "$1" "$2" "$(x_at 4 0.8)" 1; xdotool key --delay 40 End ctrl+Left ctrl+Left; }
compare "Ctrl+Left goes back over a minus sign's word" "2−3 4" word_over_minus

times_word() { click_at "$1" "$2" "$(x_at 0 0.5)" 2; }
compare "a double click on a mantissa selects it with its times sign and power" "5×10 4" times_word

word_from_selection() { click_at "$1" "$2" "$(x_at 5 0.9)" 1; xdotool key --delay 40 End shift+Left shift+Left ctrl+BackSpace; }
compare "Ctrl+Backspace takes a selection on to the word's start" "12 345" word_from_selection

[ "$(ask readonly on)" = ok ] || fail "the boxes were not made read-only"
middle_read_only() { click_at "$1" "$2" "$(x_at 1 0.2)" 1; xdotool mousemove $(($1 + $(x_at 5 0.3))) "$2" click 2; }
compare "a middle click in a read-only box moves the cursor" "6.562E+0" middle_read_only
[ "$(ask readonly off)" = ok ] || fail "the boxes stayed read-only"

echo "$checks passed, 0 failed"
