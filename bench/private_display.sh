# Sourced by the benches that start the window: a private Xvfb without a
# window manager, and an environment with none of the user's desktop.

# start_private_display NAME WORK [PREFIX...]: starts Xvfb (through PREFIX,
# such as taskset, if given), its pid in $xvfb, and exports its DISPLAY.
# -noreset: otherwise the server resets whenever its last client leaves,
# and the next start would wait for that.
start_private_display() {
  local name=$1 work=$2
  shift 2
  exec {displayfd}>"$work/display"
  "$@" Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  exec {displayfd}>&-
  [ -s "$work/display" ] || { echo "$name: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n 1 "$work/display")"
}

# stop_private_display: ends the Xvfb that start_private_display started.
stop_private_display() {
  if [ -n "${xvfb:-}" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  xvfb=""
}

# use_plain_x_environment WORK: the X platform, a runtime folder in WORK,
# no settings of the user's desktop and no session bus of theirs.
use_plain_x_environment() {
  export QT_QPA_PLATFORM=xcb
  export XDG_RUNTIME_DIR="$1/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI WAYLAND_DISPLAY
  unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
}
