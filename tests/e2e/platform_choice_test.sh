#!/usr/bin/env bash
# End to end: under a Wayland desktop that also offers an X display, the
# real program runs on X11. The Wayland socket here takes connections and
# never answers, so a program that tried Wayland first would hang there;
# QT_QPA_PLATFORM is unset, as on a user's desktop.
# Usage: platform_choice_test.sh PROGRAM SILENT-SOCKET-HELPER
# E2E_PATIENCE gives the seconds to wait for the window.
set -euo pipefail

. "$(dirname "$0")/x_helpers.sh"
run_in_x_session "$0" "$@"
program=$1
silent_socket=$2
patience=${E2E_PATIENCE:-20}

runtime=$(mktemp -d)
chmod 700 "$runtime"
"$silent_socket" "$runtime/wayland-0" >"$runtime/connections" &
socket_pid=$!
pid=
trap 'kill $socket_pid $pid 2>/dev/null || true; rm -rf "$runtime"' EXIT
for _ in $(seq $((patience * 20))); do
  [ -S "$runtime/wayland-0" ] && break
  sleep 0.05
done
[ -S "$runtime/wayland-0" ] || fail "the Wayland socket was not set up"

unset QT_QPA_PLATFORM
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland "$program" &
pid=$!
wait_window Quantivo >/dev/null ||
  fail "no window on the X display (connections to Wayland: $(wc -l <"$runtime/connections"))"
[ ! -s "$runtime/connections" ] || fail "the program connected to the Wayland socket"
kill -0 $pid 2>/dev/null || fail "the program ended"
echo "1 passed, 0 failed"
