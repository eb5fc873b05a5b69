#!/usr/bin/env bash
# Runs each fuzz target for SECONDS on its corpus, copied into
# BUILD-DIR/corpus/<target> (new inputs found accumulate there, the sources
# stay as they are). Crashes are written to BUILD-DIR/artifacts/.
# Usage: run_fuzzers.sh BUILD-DIR SECONDS [TARGET...]   (default: all of them)
set -euo pipefail
cd "$(dirname "$0")/.."

build=$1
seconds=$2
targets=(read_number_fuzzer format_fuzzer convert_fuzzer batch_fuzzer unit_name_fuzzer)
if [ $# -gt 2 ]; then targets=("${@:3}"); fi
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

mkdir -p "$build/artifacts"
summary=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cp -r "fuzz/corpus/$target/." "$corpus/"
  log="$build/$target.log"
  echo "== $target: ${seconds}s"
  if ! "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$build/artifacts/$target-" "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "FAIL: $target (log: $log, inputs: $build/artifacts/)" >&2
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  summary+=("$target: $runs runs, $rate per second")
done
printf '%s\n' "${summary[@]}"
