#!/usr/bin/env bash
# The window tests and the real program end to end under valgrind
# memcheck: each must pass with no definite leak, invalid access or use of
# uninitialised memory, bar the third-party reports in valgrind.supp.
# Logs go to BUILD_DIR/memcheck/.
# Usage: tests/memcheck/run_memcheck.sh [BUILD_DIR]   (default build)
set -euo pipefail

build=$(cd "${1:-build}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
logs="$build/memcheck"
rm -rf "$logs"
mkdir -p "$logs"

# --child-silent-after-fork: libdbus forks to autolaunch a session bus where
# none is set; that child is not our program.
memcheck=(valgrind --error-exitcode=99 --leak-check=full --show-leak-kinds=definite
          --errors-for-leak-kinds=definite --child-silent-after-fork=yes
          --suppressions="$here/valgrind.supp" --num-callers=40)

# The locales that the window tests switch to, as ctest compiles them first.
bash "$here/../locales/compile_test_locales.sh" "$build/tests/locales" > "$logs/test_locales.out"

failed=0
report() {
  local name=$1 status=$2
  local summary
  summary=$(grep -h 'ERROR SUMMARY' "$logs/$name".*.log 2>/dev/null | sed 's/^==[0-9]*== //' | head -n 1)
  if [ "$status" -eq 0 ]; then
    echo "PASS  $name: ${summary:-no valgrind summary}"
  else
    echo "FAIL  $name (status $status): ${summary:-no valgrind summary}; see $logs/$name.*"
    failed=1
  fi
}

for test in main_window secondary_windows main_window_random; do
  status=0
  QT_QPA_PLATFORM=offscreen "${memcheck[@]}" --log-file="$logs/$test.%p.log" \
    "$build/tests/${test}_tests" > "$logs/$test.out" 2>&1 || status=$?
  report "$test" "$status"
done

status=0
E2E_PATIENCE=120 bash "$here/../e2e/run_window_test.sh" "$build/app/quantivo" "$build/tests/close_window" \
  "${memcheck[@]}" --log-file="$logs/window_end_to_end.%p.log" > "$logs/window_end_to_end.out" 2>&1 || status=$?
report window_end_to_end "$status"

exit "$failed"
