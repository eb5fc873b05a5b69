#!/usr/bin/env bash
# Instructions, counted by callgrind, of each figure beside its limit: the
# window from exec to its map request beside the bare Qt dialog; the
# one-shot conversion beside a C++ program that does nothing, linked to the
# same shared runtime; a mixed batch line. A count repeats within a tenth
# of a per cent on a busy machine, where the same program's wall time
# spreads by a tenth, so these are the figures the targets are held to.
# Prints each figure and RESULT lines for bench/run_benchmarks.sh:
#   RESULT<TAB>name<TAB>instructions
#
# The window's count stops where it asks the X server to map its window
# (callgrind's dump before xcb_map_window), in a private Xvfb without a
# window manager and with a session bus of its own, as the start-up bench
# runs it. A batch line's count is the difference between LINES mixed lines
# and none, over LINES; its limit is cat's of the same bytes.
#
# Usage: bench/instruction_bench.sh [BUILD_DIR]   (default build-bench)
# INSTRUCTION_PARTS (default "window oneshot batch") picks the parts, LINES
# the batch's lines (default 200000); STARTUP_PROGRAM, STARTUP_FLOOR and
# CONVERTER hold another build's programs against these.
set -euo pipefail

build=${1:-build-bench}
program=${STARTUP_PROGRAM:-$build/app/quantivo}
floor=${STARTUP_FLOOR:-$build/bench/quantivo_startup_floor}
convert=${CONVERTER:-$build/cli/quantivo-convert}
nothing="$build/bench/quantivo_do_nothing"
gen="$build/bench/quantivo_batch_gen"
parts=${INSTRUCTION_PARTS:-window oneshot batch}
lines=${LINES:-200000}

command -v valgrind >/dev/null 2>&1 || { echo "instruction_bench: valgrind is not installed" >&2; exit 1; }

. "$(dirname "$0")/private_display.sh"
work=$(mktemp -d)
trap 'stop_private_display; rm -rf "$work"' EXIT

# count_input FILE COMMAND...: the instructions of the whole run, reading
# FILE, its output dropped; count COMMAND... the same reading nothing.
count_input() {
  local input=$1; shift
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"$input" 2>"$work/cg.log" >/dev/null || true
  sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$work/cg.log"
}
count() { count_input /dev/null "$@"; }

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
millions() { awk -v a="$1" 'BEGIN { printf "%.2f M", a / 1e6 }'; }

# to_map PROGRAM: its instructions from exec to the request that maps its
# window. The dump is written as the request is made; the program is then
# ended, its bus with it.
to_map() {
  local out="$work/map.$RANDOM"
  dbus-run-session -- valgrind --tool=callgrind --dump-before=xcb_map_window --callgrind-out-file="$out" "$1" \
    >/dev/null 2>"$work/map.log" &
  local session=$!
  for _ in $(seq 600); do [ -s "$out.1" ] && break; sleep 0.1; done
  sleep 0.5  # the dump is written whole
  pkill -TERM -P "$session" 2>/dev/null || true
  wait "$session" 2>/dev/null || true
  [ -s "$out.1" ] || { echo "instruction_bench: $1 mapped no window" >&2; cat "$work/map.log" >&2; exit 1; }
  sed -n 's/^summary: \([0-9]*\).*/\1/p' "$out.1"
}

for part in $parts; do
  case $part in
    window)
      for f in "$program" "$floor"; do [ -x "$f" ] || { echo "instruction_bench: $f is missing" >&2; exit 1; }; done
      start_private_display instruction_bench "$work"
      use_plain_x_environment "$work"
      w=$(to_map "$program")
      f=$(to_map "$floor")
      echo "window, exec to map: $(millions "$w") instructions; bare Qt dialog $(millions "$f"); ratio $(ratio "$w" "$f")"
      printf 'RESULT\tinstructions_window\t%s\nRESULT\tinstructions_window_floor\t%s\n' "$w" "$f"
      ;;
    oneshot)
      n=$(count "$nothing")
      s=$(count "$convert" m ft 2)
      l=$(count "$convert" Length Meter Foot 2)
      echo "one-shot 'm ft 2': $(millions "$s"), 'Length Meter Foot 2': $(millions "$l"); do-nothing C++ $(millions "$n");" \
        "ratios $(ratio "$s" "$n"), $(ratio "$l" "$n")"
      printf 'RESULT\tinstructions_oneshot_symbols\t%s\nRESULT\tinstructions_oneshot_names\t%s\n' "$s" "$l"
      printf 'RESULT\tinstructions_do_nothing\t%s\n' "$n"
      if command -v units >/dev/null 2>&1; then
        u=$(count units -t '2 m' ft)
        echo "GNU units -t '2 m' ft: $(millions "$u"), $(ratio "$u" "$s") times the converter's"
        printf 'RESULT\tinstructions_units\t%s\n' "$u"
      fi
      ;;
    batch)
      "$gen" mixed "$lines" >"$work/mixed.txt"
      : >"$work/empty.txt"
      full=$(count_input "$work/mixed.txt" "$convert" --batch)
      none=$(count_input "$work/empty.txt" "$convert" --batch)
      catFull=$(count_input "$work/mixed.txt" cat)
      catNone=$(count_input "$work/empty.txt" cat)
      perLine=$(awk -v a="$full" -v b="$none" -v n="$lines" 'BEGIN { printf "%.1f", (a - b) / n }')
      catLine=$(awk -v a="$catFull" -v b="$catNone" -v n="$lines" 'BEGIN { printf "%.2f", (a - b) / n }')
      echo "batch, mixed: $perLine instructions a line over $lines lines; cat of the same bytes $catLine"
      printf 'RESULT\tinstructions_batch_line\t%s\nRESULT\tinstructions_cat_line\t%s\n' "$perLine" "$catLine"
      ;;
    *) echo "instruction_bench: no part $part" >&2; exit 2 ;;
  esac
done
