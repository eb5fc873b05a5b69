#!/usr/bin/env bash
# Times quantivo-convert --batch on 1,000,000 generated mixed conversions
# (fixed seed) and prints lines per second. With GNU units installed, also
# converts the same values of one unit pair (metres into feet) through a
# single `units -t` process reading "VALUE m" / "ft" line pairs from
# standard input, times quantivo-convert on the very same values and pair,
# and prints the ratio of their rates.
#
# Every run writes into a pipe, as a script reading the answers would have
# it. The runs are interleaved, one of each kind per round, so that a busy
# moment of the machine weighs on all kinds alike, and each figure is the
# median of its rounds, with the lowest and the highest beside it; the ratio
# to GNU units is taken round by round.
#
# Usage: bench/batch_bench.sh [BUILD_DIR]   (default build-bench)
# LINES, UNITS_VALUES and ROUNDS in the environment change the sizes.
# BASELINE_CONVERTER, another build's quantivo-convert, runs the same mixed
# lines in every round beside this one, and the ratio of the rates is taken
# round by round.
set -euo pipefail
export LC_ALL=C  # EPOCHREALTIME with a full stop

build=${1:-build-bench}
convert="$build/cli/quantivo-convert"
gen="$build/bench/quantivo_batch_gen"
lines=${LINES:-1000000}
# A million values for the peer too: with fewer, our own start-up (about
# 1.5 ms) weighs on a run of a few milliseconds, and the rates are of a
# process converting, not starting.
unitsValues=${UNITS_VALUES:-1000000}
rounds=${ROUNDS:-5}

# One core for the program timed, when taskset is there; the pipe's reader
# runs where it may.
pin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c ${BENCH_CORE:-0}); fi

. "$(dirname "$0")/spread.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Appends to the file $1 the wall time in seconds of `${@:3} < $2 | cat`.
time_into() {
  local times=$1 input=$2; shift 2
  local start=$EPOCHREALTIME
  "${pin[@]}" "$@" < "$input" | cat > /dev/null
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }' >> "$times"
}

# rates COUNT < TIMES: the rate of each run, COUNT items over its time.
rates() { awk -v n="$1" '{ printf "%.0f\n", n / $1 }'; }

"$gen" mixed "$lines" > "$work/mixed.txt"
haveUnits=false
if command -v units >/dev/null 2>&1; then
  haveUnits=true
  "$gen" pair "$unitsValues" 11 1 4 > "$work/pair.txt"
  "$gen" units "$unitsValues" m ft > "$work/units.txt"
  # Every value must come back as one number from the one process.
  answered=$(units -t < "$work/units.txt" | grep -c '^-\?[0-9]' || true)
  if [ "$answered" -ne "$unitsValues" ]; then
    echo "units answered $answered of $unitsValues values" >&2
    exit 1
  fi
fi

"$convert" --batch < "$work/mixed.txt" | cat > /dev/null  # a warm-up
for _ in $(seq "$rounds"); do
  time_into "$work/mixed.times" "$work/mixed.txt" "$convert" --batch
  if [ -n "${BASELINE_CONVERTER:-}" ]; then
    time_into "$work/baseline.times" "$work/mixed.txt" "$BASELINE_CONVERTER" --batch
  fi
  if $haveUnits; then
    time_into "$work/pair.times" "$work/pair.txt" "$convert" --batch
    time_into "$work/units.times" "$work/units.txt" units -t
  fi
done

read -r t _ <<<"$(spread <"$work/mixed.times")"
read -r mixedRate mixedLo mixedHi <<<"$(rates "$lines" <"$work/mixed.times" | spread)"
echo "quantivo-convert --batch into a pipe: $lines mixed lines, median of $rounds: ${t} s, $mixedRate lines/s ($mixedLo-$mixedHi)"
echo "RESULT	batch_lines_per_second	$mixedRate	$mixedLo	$mixedHi"
if [ -n "${BASELINE_CONVERTER:-}" ]; then
  rates "$lines" <"$work/mixed.times" >"$work/mixed.rates"
  rates "$lines" <"$work/baseline.times" >"$work/baseline.rates"
  read -r baseRate baseLo baseHi <<<"$(spread <"$work/baseline.rates")"
  read -r bRatio bLo bHi <<<"$(ratios "$work/mixed.rates" "$work/baseline.rates" | spread)"
  echo "  beside $BASELINE_CONVERTER: $baseRate lines/s ($baseLo-$baseHi); ratio $bRatio ($bLo-$bHi, round by round)"
  echo "RESULT	batch_baseline_lines_per_second	$baseRate	$baseLo	$baseHi"
  echo "RESULT	batch_vs_baseline	$bRatio	$bLo	$bHi"
fi

if ! $haveUnits; then
  echo "GNU units is not installed: no peer timing"
  exit 0
fi
rates "$unitsValues" <"$work/pair.times" >"$work/pair.rates"
rates "$unitsValues" <"$work/units.times" >"$work/units.rates"
read -r pairRate pairLo pairHi <<<"$(spread <"$work/pair.rates")"
read -r unitsRate unitsLo unitsHi <<<"$(spread <"$work/units.rates")"
read -r ratio ratioLo ratioHi <<<"$(ratios "$work/pair.rates" "$work/units.rates" | spread)"
echo "Metre to foot, $unitsValues values, into a pipe, median of $rounds (lowest-highest), one process each:"
echo "  quantivo-convert --batch: $pairRate values/s ($pairLo-$pairHi)"
echo "  units -t:                 $unitsRate values/s ($unitsLo-$unitsHi)"
printf '  ratio quantivo / units:   %.1fx (%.1f-%.1f, round by round)\n' "$ratio" "$ratioLo" "$ratioHi"
echo "RESULT	batch_pair_values_per_second	$pairRate	$pairLo	$pairHi"
echo "RESULT	units_values_per_second	$unitsRate	$unitsLo	$unitsHi"
echo "RESULT	ratio_vs_units	$ratio	$ratioLo	$ratioHi"
