#!/usr/bin/env bash
# quantivo-convert --batch on 1,000,000 generated mixed conversions, once
# with indices and once with the same lines naming their category and
# units (batch_gen names). Runs the two alternately, RUNS times each, with
# the output into a pipe, and reports for bench/run_benchmarks.sh the
# median rates and the ratio names / indices of each pair of runs, each with
# its lowest and highest.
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

. "$(dirname "$0")/spread.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$gen" mixed "$lines" > "$work/indices.txt"
"$gen" names "$lines" > "$work/names.txt"
# Both forms must give the very same answers.
cmp -s <("$convert" --batch < "$work/indices.txt") <("$convert" --batch < "$work/names.txt") ||
  { echo "batch_names_bench: named lines answer differently" >&2; exit 1; }

# Lines per second of one run into a pipe.
run_once() {
  local start end
  start=$(date +%s.%N)
  "${pin[@]}" "$convert" --batch < "$1" | cat > /dev/null
  end=$(date +%s.%N)
  awk -v n="$lines" -v a="$start" -v b="$end" 'BEGIN { printf "%.0f\n", n / (b - a) }'
}

: > "$work/indices.rates"
: > "$work/names.rates"
for _ in $(seq "$runs"); do
  run_once "$work/indices.txt" >> "$work/indices.rates"
  run_once "$work/names.txt" >> "$work/names.rates"
done
read -r rateIndices indicesLo indicesHi <<<"$(spread < "$work/indices.rates")"
read -r rateNames namesLo namesHi <<<"$(spread < "$work/names.rates")"
read -r ratio ratioLo ratioHi <<<"$(ratios "$work/names.rates" "$work/indices.rates" | spread)"
echo "quantivo-convert --batch, $lines mixed lines, median of $runs interleaved runs into a pipe (lowest-highest):"
echo "  by indices: $rateIndices lines/s ($indicesLo-$indicesHi)"
echo "  by names:   $rateNames lines/s ($namesLo-$namesHi)"
printf '  ratio names / indices: %.2f (%.2f-%.2f, pair by pair)\n' "$ratio" "$ratioLo" "$ratioHi"
echo "RESULT	batch_indices_lines_per_second	$rateIndices	$indicesLo	$indicesHi"
echo "RESULT	batch_names_lines_per_second	$rateNames	$namesLo	$namesHi"
echo "RESULT	names_ratio	$ratio	$ratioLo	$ratioHi"
