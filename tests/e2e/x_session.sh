#!/usr/bin/env bash
# Runs a command in a private X server: Xvfb on a free display, one screen
# of 1280x1024 at 24 bits. With --wm, openbox manages that screen first:
# the command starts once openbox has started up. Ends the window manager
# afterwards and exits with the command's status.
# Usage: x_session.sh [--wm] COMMAND [ARGUMENT...]
# X_SESSION_PATIENCE gives the seconds to wait for the window manager.
set -euo pipefail

wm=
if [ "${1:-}" = --wm ]; then
  wm=--wm
  shift
fi
if [ -z "${X_SESSION_INSIDE:-}" ]; then
  export X_SESSION_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" $wm "$@"
fi
unset X_SESSION_INSIDE

fail() { echo "FAIL: $*" >&2; exit 1; }
patience=${X_SESSION_PATIENCE:-30}

if [ -n "$wm" ]; then
  # A private configuration directory: no user's openbox settings. Openbox
  # runs its --startup command once it has started up, just before it
  # handles its first event; a window mapped earlier can be left unmanaged.
  config=$(mktemp -d)
  XDG_CONFIG_HOME=$config openbox --sm-disable --startup "touch $config/started" >/dev/null 2>&1 &
  wm_pid=$!
  trap 'kill $wm_pid 2>/dev/null || true; rm -rf "$config"' EXIT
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
