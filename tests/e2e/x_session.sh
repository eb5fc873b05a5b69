#!/usr/bin/env bash
# Runs a command in a private X server: Xvfb on a free display, one screen
# of 1280x1024 at 24 bits. With --wm, openbox manages that screen first:
# the command starts once openbox has started up. Ends the window manager
# and the server afterwards and exits with the command's status.
# Usage: x_session.sh [--wm] COMMAND [ARGUMENT...]
# X_SESSION_PATIENCE gives the seconds to wait for the window manager.
set -euo pipefail

wm=
if [ "${1:-}" = --wm ]; then
  wm=--wm
  shift
fi

fail() { echo "FAIL: $*" >&2; exit 1; }
patience=${X_SESSION_PATIENCE:-30}

# Xvfb picks the free display itself and writes its number when it is
# ready: sessions started side by side (the tests run in parallel) cannot
# take the same one, as a display chosen beforehand by its lock file can.
session=$(mktemp -d)
exec {displayfd}>"$session/display"
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$session/xvfb.log" 2>&1 &
xvfb_pid=$!
exec {displayfd}>&-
trap 'kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -rf "$session"' EXIT
for _ in $(seq $((patience * 20))); do
  [ -s "$session/display" ] && break
  kill -0 $xvfb_pid 2>/dev/null || { cat "$session/xvfb.log" >&2; fail "Xvfb ended"; }
  sleep 0.05
done
[ -s "$session/display" ] || fail "Xvfb did not start within ${patience}s"
export DISPLAY=":$(head -n 1 "$session/display")"
unset XAUTHORITY

if [ -n "$wm" ]; then
  # A private configuration directory: no user's openbox settings. Openbox
  # runs its --startup command once it has started up, just before it
  # handles its first event; a window mapped earlier can be left unmanaged.
  config=$session/openbox
  mkdir "$config"
  XDG_CONFIG_HOME=$config openbox --sm-disable --startup "touch $config/started" >/dev/null 2>&1 &
  wm_pid=$!
  trap 'kill $wm_pid $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -rf "$session"' EXIT
  for _ in $(seq $((patience * 20))); do
    [ -e "$config/started" ] && break
    kill -0 $wm_pid 2>/dev/null || fail "openbox ended"
    sleep 0.05
  done
  [ -e "$config/started" ] || fail "openbox did not start within ${patience}s"
fi

status=0
"$@" || status=$?
exit $status
