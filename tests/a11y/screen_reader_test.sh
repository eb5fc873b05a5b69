#!/usr/bin/env bash
# The real program as a screen reader meets it: in a private X server and a
# private D-Bus session whose accessibility bus starts on demand, with Qt's
# AT-SPI bridge on, driven by real X input. screen_reader_listener.py
# listens on the bus as an assistive technology does.
# Usage: screen_reader_test.sh PROGRAM
set -euo pipefail

. "$(dirname "$0")/../e2e/x_helpers.sh"
if [ -z "${QUANTIVO_IN_X_SESSION:-}" ]; then
  export QUANTIVO_IN_X_SESSION=1
  run_in_private_runtime "$x_helpers_dir/x_session.sh" dbus-run-session -- "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# Debian's own interpreter, which has the AT-SPI bindings.
exec /usr/bin/python3 "$(dirname "$0")/screen_reader_listener.py" "$1"
