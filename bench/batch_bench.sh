#!/usr/bin/env bash
# Times quantivo-convert --batch on 1,000,000 generated mixed conversions
# (fixed seed; best of 3 wall times) and prints lines per second. With GNU
# units installed, also converts the same values of one unit pair (metres
# into feet) through a single `units -t` process reading "VALUE m" / "ft"
# line pairs from standard input, times quantivo-convert on the very same
# values and pair, and prints the ratio of their rates.
#
# Usage: bench/batch_bench.sh [BUILD_DIR]   (default build-bench)
# LINES and UNITS_VALUES in the environment change the sizes.
set -euo pipefail

build=${1:-build-bench}
convert="$build/cli/quantivo-convert"
gen="$build/bench/quantivo_batch_gen"
lines=${LINES:-1000000}
# A million values for the peer too: with fewer, our own start-up (about
# 1.5 ms) weighs on a run of a few milliseconds, and the rates are of a
# process converting, not starting.
unitsValues=${UNITS_VALUES:-1000000}
runs=3

# One core, when taskset is there.
pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c ${BENCH_CORE:-0}); fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Best wall time in seconds of `$@ < $input > /dev/null` over $runs runs.
best_time() {
  local input=$1; shift
  local best="" start end t
  if command -v hyperfine >/dev/null 2>&1; then
    hyperfine --runs "$runs" --warmup 1 --style none --export-json "$work/h.json" \
      "${pin[*]} $* < $input > /dev/null" >/dev/null 2>"$work/h.err" || { cat "$work/h.err" >&2; return 1; }
    sed -n 's/^ *"min": *\([0-9.e+-]*\),*$/\1/p' "$work/h.json" | head -n 1 | awk '{ printf "%.4f\n", $1 }'
    return
  fi
  for _ in $(seq "$runs"); do
    start=$(date +%s.%N)
    "${pin[@]}" "$@" < "$input" > /dev/null
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  echo "$best"
}

rate() { awk -v n="$1" -v t="$2" 'BEGIN { printf "%.0f", n / t }'; }

"$gen" mixed "$lines" > "$work/mixed.txt"
t=$(best_time "$work/mixed.txt" "$convert" --batch)
mixedRate=$(rate "$lines" "$t")
echo "quantivo-convert --batch: $lines mixed lines, best of $runs: ${t} s, $mixedRate lines/s"
echo "RESULT	batch_lines_per_second	$mixedRate"

if ! command -v units >/dev/null 2>&1; then
  echo "GNU units is not installed: no peer timing"
  exit 0
fi
"$gen" pair "$unitsValues" 11 1 4 > "$work/pair.txt"
"$gen" units "$unitsValues" m ft > "$work/units.txt"
# Every value must come back as one number from the one process.
answered=$(units -t < "$work/units.txt" | grep -c '^-\?[0-9]' || true)
if [ "$answered" -ne "$unitsValues" ]; then
  echo "units answered $answered of $unitsValues values" >&2
  exit 1
fi
tq=$(best_time "$work/pair.txt" "$convert" --batch)
tu=$(best_time "$work/units.txt" units -t)
pairRate=$(rate "$unitsValues" "$tq")
unitsRate=$(rate "$unitsValues" "$tu")
ratio=$(awk -v a="$pairRate" -v b="$unitsRate" 'BEGIN { printf "%.1f", a / b }')
echo "Metre to foot, $unitsValues values, best of $runs, one process each:"
echo "  quantivo-convert --batch: ${tq} s, $pairRate values/s"
echo "  units -t:                 ${tu} s, $unitsRate values/s"
echo "  ratio quantivo / units:   ${ratio}x"
echo "RESULT	batch_pair_values_per_second	$pairRate"
echo "RESULT	units_values_per_second	$unitsRate"
echo "RESULT	ratio_vs_units	$ratio"
