#!/usr/bin/env bash
# Start-up of the desktop program beside its floor, a bare Qt dialog with
# the same controls (bench/startup_floor.cpp): each is started RUNS times,
# alternating, in one private Xvfb without a window manager, after WARMUP
# unmeasured starts each. bench/map_timer.cpp times each start from exec to
# the MapNotify of its window and reads its VmRSS one second later.
# Prints medians and spreads, and RESULT lines for bench/run_benchmarks.sh.
#
# Usage: bench/startup_bench.sh [BUILD_DIR]   (default build-bench)
# RUNS, WARMUP and RSS_AFTER_MS in the environment change the counts.
set -euo pipefail

build=${1:-build-bench}
program="$build/app/quantivo"
floor="$build/bench/quantivo_startup_floor"
timer="$build/bench/quantivo_map_timer"
runs=${RUNS:-30}
warmup=${WARMUP:-5}
rssAfter=${RSS_AFTER_MS:-1000}

for f in "$program" "$floor" "$timer"; do
  [ -x "$f" ] || { echo "startup_bench: $f is missing; build the bench preset" >&2; exit 1; }
done
command -v Xvfb >/dev/null 2>&1 || { echo "startup_bench: Xvfb is not installed" >&2; exit 1; }

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# -noreset: otherwise the server resets whenever its last client leaves,
# and the next start would wait for that.
exec {displayfd}>"$work/display"
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
exec {displayfd}>&-
[ -s "$work/display" ] || { echo "startup_bench: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

# The same environment for both: the X platform, no session services, no
# settings of the user's desktop.
export DISPLAY=":$(head -n 1 "$work/display")"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS WAYLAND_DISPLAY
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER

measure() {  # measure NAME PROGRAM: appends "ms kib" to $work/NAME
  local line
  line=$(timeout 30 "$timer" --rss-after "$rssAfter" "$2" 2>>"$work/stderr") ||
    { echo "startup_bench: $2 did not map a window" >&2; cat "$work/stderr" >&2; exit 1; }
  echo "$line" | sed 's/startup_ms=//; s/rss_kib=//' >>"$work/$1"
}

for _ in $(seq "$warmup"); do
  measure warm-program "$program"
  measure warm-floor "$floor"
done
for _ in $(seq "$runs"); do
  measure program "$program"
  measure floor "$floor"
done

# summary FILE COLUMN: "median min max" of a column of numbers.
summary() {
  cut -d' ' -f"$2" "$1" | sort -g | awk '
    { v[NR] = $1 }
    END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}
read -r pMs pMin pMax < <(summary "$work/program" 1)
read -r fMs fMin fMax < <(summary "$work/floor" 1)
read -r pKib _ _ < <(summary "$work/program" 2)
read -r fKib _ _ < <(summary "$work/floor" 2)
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

echo "Start-up, exec to window mapped, $runs runs each after $warmup warm-up runs, alternating:"
printf '  quantivo:      median %.1f ms (min %.1f, max %.1f), VmRSS %s MiB\n' "$pMs" "$pMin" "$pMax" "$(mib "$pKib")"
printf '  floor dialog:  median %.1f ms (min %.1f, max %.1f), VmRSS %s MiB\n' "$fMs" "$fMin" "$fMax" "$(mib "$fKib")"
printf 'RESULT\tstartup_ms\t%.1f\t%.1f\t%.1f\n' "$pMs" "$pMin" "$pMax"
printf 'RESULT\tstartup_floor_ms\t%.1f\t%.1f\t%.1f\n' "$fMs" "$fMin" "$fMax"
printf 'RESULT\tstartup_rss_mib\t%s\n' "$(mib "$pKib")"
printf 'RESULT\tstartup_floor_rss_mib\t%s\n' "$(mib "$fKib")"
