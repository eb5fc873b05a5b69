#!/usr/bin/env bash
# Runs the benchmarks of a built bench preset and prints one table, a row
# per figure: the figure, its floor or peer, the ratio, and whether the
# target is met.
#
# Each benchmark reports its figures as tab-separated lines
#   RESULT<TAB>name<TAB>value...
# and the table below turns them into rows; a new figure needs its RESULT
# line and one row in the awk program.
#
# Usage: bench/run_benchmarks.sh [BUILD_DIR]   (default build-bench)
# BENCH_CORE picks the core that the timings are pinned to (default 0).
set -euo pipefail

build=${1:-build-bench}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
trap 'rm -f "$out"' EXIT

pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c "${BENCH_CORE:-0}"); fi

echo "== Engine (Google Benchmark) =="
"${pin[@]}" "$build/bench/quantivo_engine_bench" --benchmark_repetitions=9 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  --benchmark_color=false | tee -a "$out"
echo
echo "== Batch converter =="
bash "$here/batch_bench.sh" "$build" | tee -a "$out"
echo
echo "== Batch converter, lines by name =="
bash "$here/batch_names_bench.sh" "$build" | tee -a "$out"
echo
echo "== Start-up of the desktop program =="
bash "$here/startup_bench.sh" "$build" | tee -a "$out"
echo
echo "== One-shot conversion =="
bash "$here/oneshot_bench.sh" "$build" | tee -a "$out"
echo

awk -F'\t' '
  function row(figure, peer, ratio, target, verdict) {
    printf "%-48s %-36s %-22s %s\n", figure, peer, ratio, target (verdict == "" ? "" : ": " verdict)
  }
  function verdict(ok) { return ok ? "met" : "missed" }
  # Engine figures: RESULT name "N ns" peer "N ns" "ratio R" [target]
  $1 == "RESULT" && $6 ~ /^ratio / {
    engine[$2] = $3; peerName[$2] = $4; peer[$2] = $5; ratio[$2] = substr($6, 7) + 0
    next
  }
  $1 == "RESULT" { v[$2] = $3; lo[$2] = $4; hi[$2] = $5 }
  function engineRow(name, label, limit) {
    if (!(name in engine)) return
    row(label ": " engine[name] "/item", peerName[name] " " peer[name] "/item",
        sprintf("%.3f", ratio[name]), limit == "" ? "-" : "engine/C <= " limit, limit == "" ? "" : verdict(ratio[name] <= limit + 0))
  }
  END {
    row("Figure", "Floor or peer", "Ratio", "Target")
    row("------", "-------------", "-----", "------")
    engineRow("Engine_ReadNumber", "ReadNumber (TryReadNumber)", "")
    engineRow("Engine_FormatExponent4", "FormatExponent(v, 4)", "")
    engineRow("Engine_FormatGeneral15", "FormatGeneral(v, 15)", "")
    engineRow("Engine_ConvertText", "ConvertText, mixed units", "0.20")
    if ("batch_lines_per_second" in v) {
      r = v["batch_lines_per_second"] / 5000000
      row("batch, mixed: " v["batch_lines_per_second"] " lines/s", "floor 5000000 lines/s", sprintf("%.2f", r), ">= 1.00", verdict(r >= 1))
    }
    if ("ratio_vs_units" in v) {
      r = v["ratio_vs_units"]
      row("batch, m->ft: " v["batch_pair_values_per_second"] " values/s", "GNU units " v["units_values_per_second"] " values/s",
          r "x", ">= 100x", verdict(r >= 100))
    }
    if ("batch_names_lines_per_second" in v) {
      r = v["batch_names_lines_per_second"] / v["batch_indices_lines_per_second"]
      row("batch, mixed, by names: " v["batch_names_lines_per_second"] " lines/s",
          "by indices " v["batch_indices_lines_per_second"] " lines/s", sprintf("%.2f", r), ">= 0.50", verdict(r >= 0.5))
    }
    # Start-up: the median ratio of the measurements, with their spread.
    if ("startup_ratio" in v) {
      r = v["startup_ratio"]
      row("start-up to window: " v["startup_ms"] " ms (" lo["startup_ms"] "-" hi["startup_ms"] ")",
          "bare Qt dialog " v["startup_floor_ms"] " ms (" lo["startup_floor_ms"] "-" hi["startup_floor_ms"] ")",
          sprintf("%.3f (%.3f-%.3f)", r, lo["startup_ratio"], hi["startup_ratio"]), "<= 1.05, each <= 1.08",
          verdict(r <= 1.05 && hi["startup_ratio"] <= 1.08))
      r = v["startup_rss_ratio"]
      row("memory 1 s after: " v["startup_rss_mib"] " MiB", "bare Qt dialog " v["startup_floor_rss_mib"] " MiB",
          sprintf("%.3f (%.3f-%.3f)", r, lo["startup_rss_ratio"], hi["startup_rss_ratio"]), "<= 1.05", verdict(r <= 1.05))
    }
    if ("oneshot_ms" in v) {
      r = v["oneshot_ms"] / v["oneshot_do_nothing_ms"]
      row("one-shot convert: " v["oneshot_ms"] " ms", "do-nothing C++ " v["oneshot_do_nothing_ms"] " ms",
          sprintf("%.2f", r), "<= 1.50", verdict(r <= 1.5))
    }
    if ("oneshot_alias_ms" in v) {
      r = v["oneshot_alias_ms"] / v["oneshot_do_nothing_ms"]
      row("one-shot convert by symbols: " v["oneshot_alias_ms"] " ms", "do-nothing C++ " v["oneshot_do_nothing_ms"] " ms",
          sprintf("%.2f", r), "<= 1.50", verdict(r <= 1.5))
    }
    if ("oneshot_units_ms" in v) {
      r = v["oneshot_units_ms"] / v["oneshot_ms"]
      row("one-shot convert: " v["oneshot_ms"] " ms", "units -t " v["oneshot_units_ms"] " ms",
          sprintf("%.1f", r) "x faster", ">= 5x", verdict(r >= 5))
    }
  }' "$out"
