#!/usr/bin/env bash
# One conversion from the command line, the way a script or a terminal
# asks for it: `quantivo-convert Length Meter Foot 2`, and by symbols with
# the category inferred, `quantivo-convert m ft 2`, timed with hyperfine
# beside a C++ program that does nothing (linked as the converter is, the
# C++ runtime shared, so that it loads the same libraries) and
# beside GNU units converting the same, `units -t '2 m' ft`, without a shell
# in between.
#
# hyperfine runs each command's runs in one block, never alternating them,
# so a slow spell would fall on one command only. Hence ROUNDS rounds, each
# one hyperfine call of RUNS runs of every command after warm-up runs: each
# round's ratios are of its medians, and the figures are the medians over
# the rounds with their lowest and highest. Prints RESULT lines for
# bench/run_benchmarks.sh.
#
# Usage: bench/oneshot_bench.sh [BUILD_DIR]   (default build-bench)
set -euo pipefail

build=${1:-build-bench}
convert="$build/cli/quantivo-convert"
nothing="$build/bench/quantivo_do_nothing"
rounds=${ROUNDS:-10}
runs=${RUNS:-50}

command -v hyperfine >/dev/null 2>&1 || { echo "oneshot_bench: hyperfine is not installed" >&2; exit 1; }
[ "$("$convert" Length Meter Foot 2)" = "6.562E+0" ] || { echo "oneshot_bench: $convert converts wrongly" >&2; exit 1; }
[ "$("$convert" m ft 2)" = "6.562E+0" ] || { echo "oneshot_bench: $convert converts m ft wrongly" >&2; exit 1; }
# The floor loads the same shared objects as the converter, or it is none.
loaded() { ldd "$1" | awk '{ print $1 }' | sort; }
[ "$(loaded "$convert")" = "$(loaded "$nothing")" ] ||
  { echo "oneshot_bench: $nothing does not load the libraries that $convert loads" >&2; exit 1; }

. "$(dirname "$0")/spread.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

names=(do_nothing convert alias)
commands=("$nothing" "$convert Length Meter Foot 2" "$convert m ft 2")
if command -v units >/dev/null 2>&1; then
  names+=(units)
  commands+=("units -t '2 m' ft")
fi

echo "hyperfine, $rounds rounds of $runs runs of each command; each round's medians in ms:"
echo "  ${names[*]}"
for _ in $(seq "$rounds"); do
  # Its warnings of outliers only on failure: the rounds show the spread.
  hyperfine -N --warmup 10 --runs "$runs" --style none --export-json "$work/round.json" "${commands[@]}" \
    >/dev/null 2>"$work/hyperfine.err" || { cat "$work/hyperfine.err" >&2; exit 1; }
  python3 -c 'import json, sys; print(*("%.4f" % (r["median"] * 1000) for r in json.load(sys.stdin)["results"]))' \
    <"$work/round.json" | tee -a "$work/medians"
done | sed 's/^/  /'

# One file per command, its median of each round.
for i in "${!names[@]}"; do cut -d' ' -f$((i + 1)) "$work/medians" >"$work/${names[i]}"; done
report() {  # report NAME < NUMBERS
  read -r median lo hi <<<"$(spread)"
  printf 'RESULT\t%s\t%.3f\t%.3f\t%.3f\n' "$1" "$median" "$lo" "$hi"
}
for name in "${names[@]}"; do report "oneshot_${name}_ms" <"$work/$name"; done
ratios "$work/convert" "$work/do_nothing" | report oneshot_ratio
ratios "$work/alias" "$work/do_nothing" | report oneshot_alias_ratio
if [ -f "$work/units" ]; then ratios "$work/units" "$work/convert" | report oneshot_units_ratio; fi
