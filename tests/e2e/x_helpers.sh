# Sourced by the scripts that drive the real program in a private X server:
# what they share. The sourcing script sets `patience`, the seconds to wait.

x_helpers_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Runs the sourcing script again in a private X server (x_session.sh) and
# ends with its status; returns at once when already there. Arguments: any
# options of x_session.sh, then the command that re-runs the script, as in
#   run_in_x_session "$0" "$@"
run_in_x_session() {
  [ -n "${QUANTIVO_IN_X_SESSION:-}" ] && return 0
  export QUANTIVO_IN_X_SESSION=1
  exec "$x_helpers_dir/x_session.sh" "$@"
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts the program (the command given) in the background as $pid, ended
# with the script unless the script has waited for it and cleared the trap.
start_program() {
  "$@" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
}

# Prints the id of the first visible window titled exactly $1 once there is
# one; fails after $patience seconds.
wait_window() {
  local found
  found=$(timeout "$patience" xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || return 1
  [ -n "$found" ] && echo "$found"
}
