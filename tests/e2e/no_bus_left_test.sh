#!/usr/bin/env bash
# Started without a session bus (no DBUS_SESSION_BUS_ADDRESS and an empty
# XDG_RUNTIME_DIR), the program starts no bus of its own: once its window
# has been closed and it has ended, no process that it started runs on.
# libdbus would autolaunch one through dbus-launch, which must be installed
# for this test to mean anything. Then the same with an accessibility bus
# advertised on the display's root window (AT_SPI_BUS), as for a program
# run as root on a user's desktop: the program connects to that bus.
# Usage: no_bus_left_test.sh PROGRAM CLOSE-WINDOW-HELPER OUTLIVED-HELPER
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "${1:-}" = --run ]; then
  # Inside the subreaper: the program's whole run, from start to end.
  program=$2
  close_window=$3
  accessibility_bus=${4:-}
  patience=${E2E_PATIENCE:-20}
  "$program" &
  pid=$!
  window=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Quantivo$' | head -n 1)
  [ -n "$window" ] || { kill $pid; fail "the main window did not appear"; }
  if [ -n "$accessibility_bus" ]; then
    connected=
    for name in $(dbus-send --bus="$accessibility_bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                    org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"' || true); do
      owner=$(dbus-send --bus="$accessibility_bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/ { print $2 }' || true)
      [ "$owner" = "$pid" ] && connected=yes
    done
    [ -n "$connected" ] || { kill $pid; fail "the program did not connect to the display's accessibility bus"; }
  fi
  "$close_window" "$window"
  for _ in $(seq $((patience * 10))); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  kill -0 $pid 2>/dev/null && { kill $pid; fail "the program still runs after its main window was closed"; }
  wait $pid || fail "the program ended with status $?"
  exit 0
fi

if [ -z "${QUANTIVO_E2E_INSIDE:-}" ]; then
  export QUANTIVO_E2E_INSIDE=1
  # -noreset: the root window keeps its properties between clients.
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

program=$1
close_window=$2
outlived=$3
command -v dbus-launch >/dev/null || fail "dbus-launch (dbus-x11) is missing, so no bus could be autolaunched"

runtime=$(mktemp -d)
daemon=
trap '[ -n "$daemon" ] && kill "$daemon"; rm -rf "$runtime"' EXIT
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb
"$outlived" "$0" --run "$program" "$close_window" || fail "a process outlived the program (see above)"

# A bus of our own stands for the accessibility bus, outside the watched run.
accessibility_bus=unix:path=$runtime/accessibility-bus
daemon=$(dbus-daemon --session --address="$accessibility_bus" --fork --print-pid)
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$accessibility_bus"
"$outlived" "$0" --run "$program" "$close_window" "$accessibility_bus" ||
  fail "a process outlived the program, or it missed the accessibility bus (see above)"
echo "2 passed, 0 failed"
