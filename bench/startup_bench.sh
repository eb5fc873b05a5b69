#!/usr/bin/env bash
# Start-up of the desktop program beside its floor, a bare Qt dialog with
# the same controls (bench/startup_floor.cpp), in one private Xvfb without a
# window manager. After WARMUP unmeasured starts of each, MEASUREMENTS
# consecutive measurements of RUNS starts each, the two alternating; each
# measurement's ratio is the program's median over the floor's.
# bench/map_timer.cpp times each start from exec to the MapNotify of its
# window, reads its VmRSS one second later, and gives every start a private
# session bus, as a desktop has one, ending whatever the start left running.
# Prints each measurement, the median ratio with the spread of the
# measurements, and RESULT lines for bench/run_benchmarks.sh.
#
# Usage: bench/startup_bench.sh [BUILD_DIR]   (default build-bench)
# MEASUREMENTS, RUNS, WARMUP and RSS_AFTER_MS in the environment change the
# counts; BENCH_CORE the core the starts are pinned to (default 0), and
# BENCH_SERVER_CORE that of the X server (default the next one). STARTUP_PROGRAM
# and STARTUP_FLOOR replace the two programs, to hold one build against
# another.
set -euo pipefail

build=${1:-build-bench}
program=${STARTUP_PROGRAM:-$build/app/quantivo}
floor=${STARTUP_FLOOR:-$build/bench/quantivo_startup_floor}
timer="$build/bench/quantivo_map_timer"
measurements=${MEASUREMENTS:-5}
runs=${RUNS:-20}
warmup=${WARMUP:-5}
rssAfter=${RSS_AFTER_MS:-1000}
core=${BENCH_CORE:-0}
serverCore=${BENCH_SERVER_CORE:-$((core + 1))}

for f in "$program" "$floor" "$timer"; do
  [ -x "$f" ] || { echo "startup_bench: $f is missing; build the bench preset" >&2; exit 1; }
done
for tool in Xvfb dbus-daemon; do
  command -v "$tool" >/dev/null 2>&1 || { echo "startup_bench: $tool is not installed" >&2; exit 1; }
done
pin=() serverPin=()
if command -v taskset >/dev/null 2>&1; then pin=(taskset -c "$core") serverPin=(taskset -c "$serverCore"); fi

. "$(dirname "$0")/private_display.sh"
work=$(mktemp -d)
trap 'stop_private_display; rm -rf "$work"' EXIT

start_private_display startup_bench "$work" "${serverPin[@]}"
# The same environment for both: the X platform, a session bus of its own
# per start (map_timer), no settings of the user's desktop.
use_plain_x_environment "$work"

measure() {  # measure FILE PROGRAM: appends "ms kib cpu-ms" to FILE
  local line
  line=$(timeout 30 "${pin[@]}" "$timer" --rss-after "$rssAfter" --private-bus "$2" 2>>"$work/stderr") ||
    { echo "startup_bench: $2 did not map a window" >&2; cat "$work/stderr" >&2; exit 1; }
  echo "$line" | sed 's/startup_ms=//; s/rss_kib=//; s/ reaped=[0-9]* cpu_ms=/ /' >>"$1"
}

. "$(dirname "$0")/spread.sh"
# median FILE COLUMN
median() { cut -d' ' -f"$2" "$1" | spread | cut -d' ' -f1; }

for _ in $(seq "$warmup"); do
  measure "$work/warm" "$program"
  measure "$work/warm" "$floor"
done
echo "Start-up, exec to window mapped, a private session bus per start; $measurements measurements"
echo "of $runs alternating starts each, after $warmup warm-up starts each:"
for m in $(seq "$measurements"); do
  for _ in $(seq "$runs"); do
    measure "$work/program-$m" "$program"
    measure "$work/floor-$m" "$floor"
  done
  cat "$work/program-$m" >>"$work/program"
  cat "$work/floor-$m" >>"$work/floor"
  pMs=$(median "$work/program-$m" 1) fMs=$(median "$work/floor-$m" 1)
  pKib=$(median "$work/program-$m" 2) fKib=$(median "$work/floor-$m" 2)
  pCpu=$(median "$work/program-$m" 3) fCpu=$(median "$work/floor-$m" 3)
  awk -v p="$pMs" -v f="$fMs" 'BEGIN { printf "%.4f\n", p / f }' >>"$work/time-ratios"
  awk -v p="$pKib" -v f="$fKib" 'BEGIN { printf "%.4f\n", p / f }' >>"$work/rss-ratios"
  awk -v p="$pCpu" -v f="$fCpu" 'BEGIN { printf "%.4f\n", p / f }' >>"$work/cpu-ratios"
  printf '  %d: quantivo %.1f ms, floor %.1f ms, ratio %.3f; VmRSS %.1f / %.1f MiB, ratio %.3f; processor %.1f / %.1f ms, ratio %.3f\n' \
    "$m" "$pMs" "$fMs" "$(tail -n 1 "$work/time-ratios")" "$(awk -v k="$pKib" 'BEGIN { print k / 1024 }')" \
    "$(awk -v k="$fKib" 'BEGIN { print k / 1024 }')" "$(tail -n 1 "$work/rss-ratios")" "$pCpu" "$fCpu" "$(tail -n 1 "$work/cpu-ratios")"
done

read -r tRatio tMin tMax < <(spread <"$work/time-ratios")
read -r rRatio rMin rMax < <(spread <"$work/rss-ratios")
read -r cRatio cMin cMax < <(spread <"$work/cpu-ratios")
read -r pMs pMin pMax < <(cut -d' ' -f1 "$work/program" | spread)
read -r fMs fMin fMax < <(cut -d' ' -f1 "$work/floor" | spread)
pMib=$(awk -v k="$(median "$work/program" 2)" 'BEGIN { printf "%.1f", k / 1024 }')
fMib=$(awk -v k="$(median "$work/floor" 2)" 'BEGIN { printf "%.1f", k / 1024 }')
printf '  time ratio:   median %.3f of the %d (spread %.3f-%.3f)\n' "$tRatio" "$measurements" "$tMin" "$tMax"
printf '  memory ratio: median %.3f of the %d (spread %.3f-%.3f)\n' "$rRatio" "$measurements" "$rMin" "$rMax"
printf '  processor time until mapped, ratio: median %.3f of the %d (spread %.3f-%.3f)\n' "$cRatio" "$measurements" "$cMin" "$cMax"
printf '  all starts:   quantivo median %.1f ms (%.1f-%.1f), %s MiB; floor %.1f ms (%.1f-%.1f), %s MiB\n' \
  "$pMs" "$pMin" "$pMax" "$pMib" "$fMs" "$fMin" "$fMax" "$fMib"
printf 'RESULT\tstartup_ms\t%.1f\t%.1f\t%.1f\n' "$pMs" "$pMin" "$pMax"
printf 'RESULT\tstartup_floor_ms\t%.1f\t%.1f\t%.1f\n' "$fMs" "$fMin" "$fMax"
printf 'RESULT\tstartup_ratio\t%.3f\t%.3f\t%.3f\n' "$tRatio" "$tMin" "$tMax"
printf 'RESULT\tstartup_rss_mib\t%s\n' "$pMib"
printf 'RESULT\tstartup_floor_rss_mib\t%s\n' "$fMib"
printf 'RESULT\tstartup_cpu_ratio\t%.3f\t%.3f\t%.3f\n' "$cRatio" "$cMin" "$cMax"
printf 'RESULT\tstartup_rss_ratio\t%.3f\t%.3f\t%.3f\n' "$rRatio" "$rMin" "$rMax"
