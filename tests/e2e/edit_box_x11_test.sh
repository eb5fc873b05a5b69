#!/usr/bin/env bash
# The edit box's suite against the line edit (a Qt Test program) on X11
# rather than offscreen: there the keys are bound as on X11 (Ctrl+K, Ctrl+U,
# Ctrl+Shift+Insert), the primary selection is the X server's, and Qt's
# AT-SPI bridge is on, so that the suite compares the selection and cursor
# events that a screen reader hears from each box. A private X server with
# openbox (which gives the window the focus), and a private D-Bus session
# and runtime folder, so that its accessibility bus is its own; that bus is
# started before the suite asks for it.
# Usage: edit_box_x11_test.sh EDIT_BOX_TESTS
set -euo pipefail

. "$(dirname "$0")/x_helpers.sh"
if [ -z "${QUANTIVO_IN_X_SESSION:-}" ]; then
  export QUANTIVO_IN_X_SESSION=1
  run_in_private_runtime "$x_helpers_dir/x_session.sh" --wm dbus-run-session -- "$0" "$@"
fi

dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
  fail "the accessibility bus did not start"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$1"
