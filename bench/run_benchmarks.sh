#!/usr/bin/env bash
# Runs the benchmarks of a built bench preset and prints one table, a row
# per figure: the figure, its floor or peer, the ratio, and whether the
# target is met.
#
# Each benchmark reports its figures as tab-separated lines
#   RESULT<TAB>name<TAB>median<TAB>lowest<TAB>highest
# (the engine's: name, ns, peer, ns, then the ratio's three) and the table
# below turns them into rows; a new figure needs its RESULT line and one row
# in the awk program. Every ratio is the median of the ratios of runs or
# rounds that ran side by side, its spread their lowest and highest, and the
# verdict is on the median.
#
# Usage: bench/run_benchmarks.sh [BUILD_DIR]   (default build-bench)
# BENCH_CORE picks the core that the timings are pinned to (default 0);
# BASELINE_CONVERTER, another build's quantivo-convert (today's main, say),
# runs the batch's mixed lines beside this one.
set -euo pipefail

build=${1:-build-bench}
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp)
engineJson=$(mktemp)
trap 'rm -f "$out" "$engineJson"' EXIT

pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c "${BENCH_CORE:-0}"); fi

echo "== Engine (Google Benchmark) =="
"${pin[@]}" "$build/bench/quantivo_engine_bench" --benchmark_repetitions=9 \
  --benchmark_enable_random_interleaving=true --benchmark_display_aggregates_only=true \
  --benchmark_color=false --benchmark_out="$engineJson" --benchmark_out_format=json
python3 "$here/engine_ratios.py" "$engineJson" | tee -a "$out"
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
echo "== Instructions (callgrind) =="
bash "$here/instruction_bench.sh" "$build" | tee -a "$out"
echo

awk -F'\t' '
  function row(figure, peer, ratio, target, verdict) {
    printf "%-54s %-40s %-24s %s\n", figure, peer, ratio, target (verdict == "" ? "" : ": " verdict)
  }
  function verdict(ok) { return ok ? "met" : "missed" }
  # "median (lowest-highest)" in the format f.
  function spread(f, m, l, h) { return sprintf(f " (" f "-" f ")", m, l, h) }
  function spreadOf(f, name, scale) { return spread(f, v[name] / scale, lo[name] / scale, hi[name] / scale) }
  # Engine figures: RESULT name ns peer ns ratio lowest highest
  $1 == "RESULT" && $2 ~ /^Engine_/ {
    engine[$2] = $3; peerName[$2] = $4; peer[$2] = $5; v[$2] = $6; lo[$2] = $7; hi[$2] = $8
    next
  }
  $1 == "RESULT" { v[$2] = $3; lo[$2] = $4; hi[$2] = $5 }
  function mi(name) { return sprintf("%.2f M", v[name] / 1e6) }
  function engineRow(name, label, limit) {
    if (!(name in engine)) return
    row(label ": " engine[name] " ns/item", peerName[name] " " peer[name] " ns/item", spreadOf("%.3f", name, 1),
        limit == "" ? "-" : "engine/C <= " limit, limit == "" ? "" : verdict(v[name] <= limit + 0))
  }
  function oneshotRow(label, name, ratioName) {
    if (!(name in v)) return
    row(label ": " spreadOf("%.3f", name, 1) " ms", "do-nothing C++ " spreadOf("%.3f", "oneshot_do_nothing_ms", 1) " ms",
        spreadOf("%.2f", ratioName, 1), "<= 1.50", verdict(v[ratioName] <= 1.5))
  }
  END {
    row("Figure (median, lowest-highest)", "Floor or peer", "Ratio", "Target")
    row("------", "-------------", "-----", "------")
    engineRow("Engine_ReadNumber", "ReadNumber (TryReadNumber)", "")
    engineRow("Engine_FormatExponent4", "FormatExponent(v, 4)", "")
    engineRow("Engine_FormatGeneral15", "FormatGeneral(v, 15)", "")
    engineRow("Engine_ConvertText", "ConvertText, mixed units", "0.20")
    if ("batch_lines_per_second" in v) {
      row("batch, mixed: " v["batch_lines_per_second"] " lines/s", "floor 5000000 lines/s",
          spreadOf("%.2f", "batch_lines_per_second", 5000000), ">= 1.00", verdict(v["batch_lines_per_second"] >= 5000000))
    }
    if ("ratio_vs_units" in v) {
      row("batch, m->ft: " v["batch_pair_values_per_second"] " values/s", "GNU units " v["units_values_per_second"] " values/s",
          spreadOf("%.0f", "ratio_vs_units", 1) "x", ">= 100x", verdict(v["ratio_vs_units"] >= 100))
    }
    if ("names_ratio" in v) {
      row("batch, mixed, by names: " v["batch_names_lines_per_second"] " lines/s",
          "by indices " v["batch_indices_lines_per_second"] " lines/s", spreadOf("%.2f", "names_ratio", 1), ">= 0.50",
          verdict(v["names_ratio"] >= 0.5))
    }
    if ("startup_ratio" in v) {
      row("start-up to window: " spreadOf("%.1f", "startup_ms", 1) " ms",
          "bare Qt dialog " spreadOf("%.1f", "startup_floor_ms", 1) " ms",
          spreadOf("%.3f", "startup_ratio", 1), "<= 1.05, each <= 1.08",
          verdict(v["startup_ratio"] <= 1.05 && hi["startup_ratio"] <= 1.08))
      row("memory 1 s after: " v["startup_rss_mib"] " MiB", "bare Qt dialog " v["startup_floor_rss_mib"] " MiB",
          spreadOf("%.3f", "startup_rss_ratio", 1), "<= 1.05", verdict(v["startup_rss_ratio"] <= 1.05))
    }
    oneshotRow("one-shot convert", "oneshot_convert_ms", "oneshot_ratio")
    oneshotRow("one-shot convert by symbols", "oneshot_alias_ms", "oneshot_alias_ratio")
    if ("batch_vs_baseline" in v) {
      row("batch, mixed, into a pipe: " v["batch_lines_per_second"] " lines/s",
          "baseline " v["batch_baseline_lines_per_second"] " lines/s", spreadOf("%.2f", "batch_vs_baseline", 1),
          ">= 1.40", verdict(v["batch_vs_baseline"] >= 1.4))
    }
    if ("instructions_window" in v) {
      row("instructions, window exec to map: " mi("instructions_window"), "bare Qt dialog " mi("instructions_window_floor"),
          sprintf("%.3f", v["instructions_window"] / v["instructions_window_floor"]), "<= 1.05",
          verdict(v["instructions_window"] <= 1.05 * v["instructions_window_floor"]))
    }
    if ("instructions_oneshot_symbols" in v) {
      row("instructions, one-shot m ft 2: " mi("instructions_oneshot_symbols"), "do-nothing C++ " mi("instructions_do_nothing"),
          sprintf("%.3f", v["instructions_oneshot_symbols"] / v["instructions_do_nothing"]), "<= 1.04",
          verdict(v["instructions_oneshot_symbols"] <= 1.04 * v["instructions_do_nothing"]))
      row("instructions, one-shot Length Meter Foot 2: " mi("instructions_oneshot_names"), "do-nothing C++ " mi("instructions_do_nothing"),
          sprintf("%.3f", v["instructions_oneshot_names"] / v["instructions_do_nothing"]), "<= 1.04",
          verdict(v["instructions_oneshot_names"] <= 1.04 * v["instructions_do_nothing"]))
    }
    if ("instructions_units" in v) {
      row("instructions, one-shot m ft 2: " mi("instructions_oneshot_symbols"), "units -t " mi("instructions_units"),
          sprintf("%.1fx fewer", v["instructions_units"] / v["instructions_oneshot_symbols"]), "-")
    }
    if ("instructions_batch_line" in v) {
      row("instructions, batch mixed line: " v["instructions_batch_line"], "cat of the same bytes " v["instructions_cat_line"],
          "-", "<= 450 a line", verdict(v["instructions_batch_line"] <= 450))
    }
    if ("oneshot_units_ratio" in v) {
      row("one-shot convert: " v["oneshot_convert_ms"] " ms", "units -t " spreadOf("%.3f", "oneshot_units_ms", 1) " ms",
          spreadOf("%.1f", "oneshot_units_ratio", 1) "x faster", "- (a figure, not a target)")
    }
  }' "$out"
