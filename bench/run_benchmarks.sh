#!/usr/bin/env bash
# Runs both benchmarks of a built bench preset and prints one table:
# figure, floor or peer, ratio.
#
# Usage: bench/run_benchmarks.sh [BUILD_DIR]   (default build-bench)
set -euo pipefail

build=${1:-build-bench}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT

pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c ${BENCH_CORE:-0}); fi

echo "== Engine (Google Benchmark) =="
"${pin[@]}" "$build/bench/quantivo_engine_bench" --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_color=false | tee -a "$out"
echo
echo "== Batch converter =="
bash "$here/batch_bench.sh" "$build" | tee -a "$out"
echo

awk -F'\t' '
  function row(figure, peer, ratio, verdict) { printf "%-44s %-40s %s\n", figure, peer, ratio (verdict == "" ? "" : "  " verdict) }
  $1 == "RESULT" && NF >= 6 {
    verdict = ""
    if ($2 == "Engine_ConvertText") verdict = ($6 ~ /ratio/ && substr($6, 7) + 0 <= 0.2) ? "(target <= 0.20: met)" : "(target <= 0.20: missed)"
    engine[$2] = $3; peer[$2] = $4 " " $5; ratio[$2] = substr($6, 7); verdicts[$2] = verdict; order[++n] = $2
    next
  }
  $1 == "RESULT" { v[$2] = $3 }
  END {
    row("Figure", "Floor or peer", "Ratio")
    row("------", "-------------", "-----")
    split("ReadNumber (TryReadNumber)|FormatExponent(v, 4)|FormatGeneral(v, 15)|ConvertText, mixed units", label, "|")
    for (i = 1; i <= n; ++i) row(label[i] ": " engine[order[i]] "/item", peer[order[i]] "/item", ratio[order[i]] " (engine / C)", verdicts[order[i]])
    if ("batch_lines_per_second" in v) {
      r = v["batch_lines_per_second"] / 5000000
      row("batch, mixed: " v["batch_lines_per_second"] " lines/s", "floor 5000000 lines/s", sprintf("%.2f", r) (r >= 1 ? "  (met)" : "  (missed)"))
    }
    if ("ratio_vs_units" in v) {
      r = v["ratio_vs_units"]
      row("batch, m->ft: " v["batch_pair_values_per_second"] " values/s", "GNU units " v["units_values_per_second"] " values/s", r "x  (target >= 100x: " (r >= 100 ? "met)" : "missed)"))
    }
  }' "$out"
