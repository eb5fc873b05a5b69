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

# Runs the command given with a runtime folder of its own, made before the
# command starts (so that the accessibility bus a session bus starts has its
# socket there, not in a folder that tests running side by side share),
# removes the folder, and ends with the command's status.
run_in_private_runtime() {
  local status=0
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  "$@" || status=$?
  rm -rf "$XDG_RUNTIME_DIR"
  exit $status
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

# Closes window $2 through the helper program $1 (as its close button
# would) and fails unless the program $pid then ends within $patience
# seconds, generous since a loaded machine may take a while to tear it
# down. With --status, it must also have ended with status 0.
close_and_wait_end() {
  local check_status=
  if [ "$1" = --status ]; then
    check_status=1
    shift
  fi
  "$1" "$2"
  for _ in $(seq $((patience * 10))); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  kill -0 $pid 2>/dev/null && fail "the program still runs after its main window was closed"
  if [ -n "$check_status" ]; then
    local status=0
    wait $pid || status=$?
    [ $status -eq 0 ] || fail "the program ended with status $status"
  fi
  return 0
}
