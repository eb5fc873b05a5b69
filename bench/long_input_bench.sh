#!/usr/bin/env bash
# Long input: texts of 1, 2, 4 and 8 million characters (digits, blanks,
# digits between blanks, a long fraction, digits ending in a letter, nines
# that overflow) through the engine, the command-line converter and the
# main window. Prints the best time per length and the ratio to the length
# before: about 2 where the time grows linearly. Timings only, no test.
#
# The converter gets its long texts through --batch on standard input:
# Linux limits one command-line argument to 128 KiB (MAX_ARG_STRLEN), so a
# million-character TEXT argument cannot even be passed to it; the script
# shows that once.
#
# Usage: bench/long_input_bench.sh [BUILD_DIR]   (default build-bench;
# the window's turn needs a build with the desktop program, as the bench preset
# has).
set -euo pipefail

build=${1:-build-bench}
engine="$build/bench/quantivo_long_input_engine"
window="$build/bench/quantivo_long_input_window"
convert="$build/cli/quantivo-convert"
runs=3

pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c 0); fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== Engine =="
"${pin[@]}" "$engine"
echo

# Best wall time in milliseconds of `$convert --batch < $1` over $runs runs.
best_batch_ms() {
  local best="" start end t
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "${pin[@]}" "$convert" --batch < "$1" > "$work/out.txt"
    end=$(date +%s%N)
    t=$(( (end - start) / 1000 ))
    if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  awk -v us="$best" 'BEGIN { printf "%.3f", us / 1000 }'
}

echo "== Converter (quantivo-convert --batch, one line on standard input) =="
for kind in digits blanks padded fraction bad-end overflow; do
  previous=""
  for length in 1048576 2097152 4194304 8388608; do
    "$engine" --batch-line "$kind" "$length" > "$work/line.txt"
    ms=$(best_batch_ms "$work/line.txt")
    ratio=-
    [ -n "$previous" ] && ratio=$(awk -v a="$ms" -v b="$previous" 'BEGIN { printf "%.3f", a / b }')
    printf 'RESULT\t%-32s\t%-9s\t%10d\t%12s\t%7s\t%s\n' "quantivo-convert --batch" "$kind" "$length" "$ms" "$ratio" \
      "$(cut -c1-24 "$work/out.txt")"
    previous=$ms
  done
done
long=$(head -c 1048576 /dev/zero | tr '\0' '7')
if "$convert" 11 1 4 "$long" > /dev/null 2> "$work/err.txt"; then
  echo "a 1 MiB argument was passed (this kernel allows it)"
else
  echo "a 1 MiB TEXT argument: $(cat "$work/err.txt" 2>/dev/null || true)" \
       "(the shell could not start the converter: arguments are limited to 128 KiB each)"
fi
echo

if [ -x "$window" ]; then
  echo "== Main window (offscreen) =="
  QT_QPA_PLATFORM=offscreen "${pin[@]}" "$window" 2> "$work/window.err" || { cat "$work/window.err" >&2; exit 1; }
else
  echo "no $window: build the bench preset for the window's turn"
fi
