#!/usr/bin/env bash
# Started without a session bus (no DBUS_SESSION_BUS_ADDRESS and an empty
# XDG_RUNTIME_DIR), the program starts no bus of its own: once its window
# has been closed and it has ended, no process that it started runs on.
# libdbus would autolaunch one through dbus-launch, which must be installed
# for this test to mean anything.
# Then with an accessibility bus advertised on the display's root window
# (AT_SPI_BUS), as for a program run as root on a user's desktop, without a
# session bus (and without XDG_RUNTIME_DIR) and beside one: a bus that is
# there is used; but any X client may write that property, and none of its
# values may run a command (unixexec:), start a bus (autolaunch:) or keep
# the window from appearing (a socket that takes the connection and never
# answers; a bus that answers the first connection and no other, so that
# the program finds it answering and then waits on it) or end the program
# (a bus that answers the check and then fails the Hello of the program's
# own connection, which libdbus would abort on). Nor may the property
# switched on and off while the program starts hold its window. While the
# window is shown nothing runs below the program, and when it has ended
# nothing is left. Last, the user's own AT_SPI_BUS_ADDRESS is used as it
# is, and on a desktop's accessibility bus the program is listed by the
# registry, whether the bus is named by the session bus (the property
# refused beside it), by the display alone or by the user's variable.
# Usage: no_bus_left_test.sh PROGRAM CLOSE-WINDOW-HELPER OUTLIVED-HELPER SILENT-SOCKET-HELPER
#        ANSWERS-ONCE-HELPER
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "${1:-}" = --run ]; then
  # Inside the subreaper: the program's whole run, from start to end. The
  # optional arguments: the address of a bus the program must use, and
  # "option" to name the display on its command line instead of in DISPLAY.
  program=$2
  close_window=$3
  accessibility_bus=${4:-}
  display_by=${5:-}
  patience=${E2E_PATIENCE:-20}
  if [ "$display_by" = option ]; then
    env -u DISPLAY "$program" -display "$DISPLAY" &
  else
    "$program" &
  fi
  pid=$!
  window=$(timeout "$patience" xdotool search --sync --onlyvisible --name '^Quantivo$' | head -n 1)
  [ -n "$window" ] || { kill $pid; fail "the main window did not appear within ${patience}s"; }
  # A bus or its launcher would run below the program, or, daemonised,
  # under the subreaper, which is this script's parent.
  started=$({ pgrep -P $pid; pgrep -P $PPID; } | grep -vx $$ || true)
  if [ -n "$started" ]; then
    ps -o pid=,args= -p "$(echo $started | tr ' ' ,)" >&2 || true
    kill $pid
    fail "processes run below the program while its window is shown"
  fi
  if [ -n "$accessibility_bus" ]; then
    connected=
    for name in $(dbus-send --bus="$accessibility_bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                    org.freedesktop.DBus.ListNames | grep -o '":[0-9.]*"' | tr -d '"' || true); do
      owner=$(dbus-send --bus="$accessibility_bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
                org.freedesktop.DBus.GetConnectionUnixProcessID "string:$name" 2>/dev/null | awk '/uint32/ { print $2 }' || true)
      [ "$owner" = "$pid" ] && connected=$name
    done
    [ -n "$connected" ] || { kill $pid; fail "the program did not connect to the display's accessibility bus"; }
    # A screen reader finds it through the registry, once Qt's bridge has
    # started and registered.
    if [ -n "${QUANTIVO_EXPECT_LISTED:-}" ]; then
      AT_SPI_BUS_ADDRESS=$accessibility_bus /usr/bin/python3 -c \
        "import sys; sys.path.insert(0, sys.argv[1]); from atspi_helpers import program; program()" \
        "$(dirname "$0")" || { kill $pid; fail "the registry does not list the program"; }
    fi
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
silent_socket=$4
answers_once=$5
command -v dbus-launch >/dev/null || fail "dbus-launch (dbus-x11) is missing, so no bus could be autolaunched"

runtime=$(mktemp -d)
helpers=()
trap '[ ${#helpers[@]} -eq 0 ] || kill "${helpers[@]}" 2>/dev/null; rm -rf "$runtime"' EXIT
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$runtime "$outlived" "$0" --run "$program" "$close_window" || fail "a process outlived the program (see above)"
passed=1

# The buses and the sockets run outside the watched runs: a bus of our own
# stands for the accessibility bus, another for a session bus.
accessibility_bus=unix:path=$runtime/accessibility-bus
helpers+=("$(dbus-daemon --session --address="$accessibility_bus" --fork --print-pid)")
session_bus=unix:path=$runtime/session-bus
helpers+=("$(dbus-daemon --session --address="$session_bus" --fork --print-pid)")
"$silent_socket" "$runtime/silent" >"$runtime/silent-connections" &
helpers+=($!)
wait_socket() {
  for _ in $(seq 100); do
    [ -S "$1" ] && return 0
    sleep 0.05
  done
  fail "no socket $1"
}
wait_socket "$runtime/silent"

# Runs the program with the property set to $3, beside the session bus $2
# (none when empty), expecting it to use the accessibility bus $4 (none
# when empty), the display named as $5 says (see --run). As in a program
# run by another user, XDG_RUNTIME_DIR is unset.
property_case() {
  local what=$1 session=$2 property=$3 expected=$4 display_by=${5:-}
  xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$property"
  if [ -n "$session" ]; then
    env -u XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS="$session" \
      "$outlived" "$0" --run "$program" "$close_window" "$expected" "$display_by"
  else
    env -u XDG_RUNTIME_DIR "$outlived" "$0" --run "$program" "$close_window" "$expected" "$display_by"
  fi || fail "$what (see above)"
  passed=$((passed + 1))
}

proof=$runtime/proof
round=0
for session in "" "$session_bus"; do
  beside=${session:+ beside a session bus}
  property_case "the display's accessibility bus$beside" "$session" "$accessibility_bus" "$accessibility_bus"
  property_case "a unixexec: address$beside" "$session" "unixexec:path=/usr/bin/touch,argv1=$proof" ""
  [ ! -e "$proof" ] || fail "the command of a unixexec: address on the display ran$beside"
  property_case "an autolaunch: address$beside" "$session" "autolaunch:" ""
  tried=$(wc -l <"$runtime/silent-connections")
  property_case "a socket that never answers$beside" "$session" "unix:path=$runtime/silent" ""
  [ "$(wc -l <"$runtime/silent-connections")" -gt "$tried" ] ||
    fail "the silent socket was never tried$beside, so its case shows nothing"
  # A fresh one each time: only its first connection is answered, and the
  # next ones are taken and left, or never taken.
  for later in taken never-taken hello-failed; do
    once=$runtime/once-$later-$round
    option=()
    [ $later = never-taken ] && option=(--queue-full)
    [ $later = hello-failed ] && option=(--fail-hello)
    "$answers_once" "${option[@]}" "$once" >"$once.connections" &
    helpers+=($!)
    wait_socket "$once"
    property_case "a bus that answers once, its later connections $later$beside" "$session" "unix:path=$once" ""
  done
  for later in taken hello-failed; do
    [ "$(wc -l <"$runtime/once-$later-$round.connections")" -ge 2 ] ||
      fail "the bus that answers once ($later) was not tried again$beside, so its case shows nothing"
  done
  round=$((round + 1))
done
# With a session bus Qt reads the property of the display it connects to,
# which the command line may name.
property_case "a unixexec: address on the display named by -display" "$session_bus" \
  "unixexec:path=/usr/bin/touch,argv1=$proof" "" option
[ ! -e "$proof" ] || fail "the command of a unixexec: address on the display named by -display ran"

# The user's own AT_SPI_BUS_ADDRESS is used as it is, the display not asked.
tried=$(wc -l <"$runtime/silent-connections")
AT_SPI_BUS_ADDRESS=$accessibility_bus property_case "the user's AT_SPI_BUS_ADDRESS" "" \
  "unix:path=$runtime/silent" "$accessibility_bus"
[ "$(wc -l <"$runtime/silent-connections")" -eq "$tried" ] || fail "the display's bus was tried beside the user's own"

# Switched on and off while the program starts, beside a session bus, the
# property never holds the window, whenever it is read: no reading of it
# but the program's own reaches libdbus.
flip() {
  while :; do
    xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "unix:path=$runtime/silent"
    xprop -root -remove AT_SPI_BUS
  done
}
flip &
flipper=$!
helpers+=($flipper)
for start in $(seq 12); do
  env -u XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS="$session_bus" E2E_PATIENCE=10 \
    "$outlived" "$0" --run "$program" "$close_window" || fail "start $start with the property switching (see above)"
done
kill $flipper
passed=$((passed + 1))

# As on an X11 desktop: the session bus starts the accessibility bus's
# launcher, and the launcher advertises its bus on the display too. The
# registry runs, as a screen reader's desktop has it.
mkdir "$runtime/desktop" "$runtime/empty"
desktop_bus=unix:path=$runtime/desktop/bus
helpers+=("$(XDG_RUNTIME_DIR=$runtime/desktop dbus-daemon --session --address="$desktop_bus" --fork --print-pid)")
desktop_accessibility_bus=$(dbus-send --bus="$desktop_bus" --print-reply --dest=org.a11y.Bus /org/a11y/bus \
                              org.a11y.Bus.GetAddress | awk -F'"' '/string/ { print $2 }')
[ -n "$desktop_accessibility_bus" ] || fail "no accessibility bus launcher on the session bus (at-spi2-core)"
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$desktop_accessibility_bus"
AT_SPI_BUS_ADDRESS=$desktop_accessibility_bus /usr/bin/python3 -c \
  "import pyatspi; pyatspi.Registry.getDesktop(0).childCount" || fail "the registry does not start"
export QUANTIVO_EXPECT_LISTED=1
property_case "a desktop's accessibility bus, named by its session bus and its display" "$desktop_bus" \
  "$desktop_accessibility_bus" "$desktop_accessibility_bus"
for refused in garbage unix:path=/nonexistent; do
  property_case "a desktop's accessibility bus beside the property $refused" "$desktop_bus" \
    "$refused" "$desktop_accessibility_bus"
done
# Run as another user: no session bus, an empty runtime directory, the
# launcher's own property.
xprop -root -f AT_SPI_BUS 8s -set AT_SPI_BUS "$desktop_accessibility_bus"
XDG_RUNTIME_DIR=$runtime/empty "$outlived" "$0" --run "$program" "$close_window" "$desktop_accessibility_bus" ||
  fail "a desktop's accessibility bus named by the display alone (see above)"
passed=$((passed + 1))
xprop -root -remove AT_SPI_BUS
AT_SPI_BUS_ADDRESS=$desktop_accessibility_bus property_case \
  "a desktop's accessibility bus named by the user's AT_SPI_BUS_ADDRESS" "" "garbage" "$desktop_accessibility_bus"
echo "$passed passed, 0 failed"
