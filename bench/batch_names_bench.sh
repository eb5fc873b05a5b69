#!/usr/bin/env bash
# quantivo-convert --batch on 1,000,000 generated mixed conversions, once
# with indices and once with the same lines naming their category and
# units (batch_gen names). Runs the two alternately, RUNS times each, with
# the output into a pipe, and reports the medians and the ratio of the
# rates for bench/run_benchmarks.sh.
#
# Usage: bench/batch_names_bench.sh [BUILD_DIR]   (default build-bench)
set -euo pipefail

build=${1:-build-bench}
convert="$build/cli/quantivo-convert"
gen="$build/bench/quantivo_batch_gen"
lines=${LINES:-1000000}
runs=${RUNS:-7}

pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c "${BENCH_CORE:-0}"); fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$gen" mixed "$lines" > "$work/indices.txt"
"$gen" names "$lines" > "$work/names.txt"
# Both forms must give the very same answers.
cmp -s <("$convert" --batch < "$work/indices.txt") <("$convert" --batch < "$work/names.txt") ||
  { echo "batch_names_bench: named lines answer differently" >&2; exit 1; }

# Wall time in seconds of one run into a pipe.
run_once() {
  local start end
  start=$(date +%s.%N)
  "${pin[@]}" "$convert" --batch < "$1" | cat > /dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/t.indices"
: > "$work/t.names"
for _ in $(seq "$runs"); do
  run_once "$work/indices.txt" >> "$work/t.indices"
  run_once "$work/names.txt" >> "$work/t.names"
done
ti=$(median < "$work/t.indices")
tn=$(median < "$work/t.names")
rateIndices=$(awk -v n="$lines" -v t="$ti" 'BEGIN { printf "%.0f", n / t }')
rateNames=$(awk -v n="$lines" -v t="$tn" 'BEGIN { printf "%.0f", n / t }')
echo "quantivo-convert --batch, $lines mixed lines, median of $runs interleaved runs into a pipe:"
echo "  by indices: ${ti} s, $rateIndices lines/s"
echo "  by names:   ${tn} s, $rateNames lines/s"
echo "RESULT	batch_indices_lines_per_second	$rateIndices"
echo "RESULT	batch_names_lines_per_second	$rateNames"
