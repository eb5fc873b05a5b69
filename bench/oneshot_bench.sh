#!/usr/bin/env bash
# One conversion from the command line, the way a script or a terminal
# asks for it: `quantivo-convert Length Meter Foot 2`, and by symbols with
# the category inferred, `quantivo-convert m ft 2`, timed with hyperfine
# beside a C++ program that does nothing (linked as the converter is) and
# beside GNU units converting the same, `units -t '2 m' ft`. Medians of
# RUNS runs each after warm-up runs, without a shell in between; prints
# RESULT lines for bench/run_benchmarks.sh.
#
# Usage: bench/oneshot_bench.sh [BUILD_DIR]   (default build-bench)
set -euo pipefail

build=${1:-build-bench}
convert="$build/cli/quantivo-convert"
nothing="$build/bench/quantivo_do_nothing"
runs=${RUNS:-500}

command -v hyperfine >/dev/null 2>&1 || { echo "oneshot_bench: hyperfine is not installed" >&2; exit 1; }
[ "$("$convert" Length Meter Foot 2)" = "6.562E+0" ] || { echo "oneshot_bench: $convert converts wrongly" >&2; exit 1; }
[ "$("$convert" m ft 2)" = "6.562E+0" ] || { echo "oneshot_bench: $convert converts m ft wrongly" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

commands=("$nothing" "$convert Length Meter Foot 2" "$convert m ft 2")
haveUnits=0
if command -v units >/dev/null 2>&1; then
  commands+=("units -t '2 m' ft")
  haveUnits=1
fi

hyperfine -N --warmup 50 --runs "$runs" --style basic --export-json "$work/times.json" "${commands[@]}"

# The medians in milliseconds, in the order of the commands.
mapfile -t medians < <(sed -n 's/^ *"median": *\([0-9.e+-]*\),*$/\1/p' "$work/times.json" | awk '{ printf "%.3f\n", $1 * 1000 }')
printf 'RESULT\toneshot_do_nothing_ms\t%s\n' "${medians[0]}"
printf 'RESULT\toneshot_ms\t%s\n' "${medians[1]}"
printf 'RESULT\toneshot_alias_ms\t%s\n' "${medians[2]}"
if [ "$haveUnits" -eq 1 ]; then printf 'RESULT\toneshot_units_ms\t%s\n' "${medians[3]}"; fi
