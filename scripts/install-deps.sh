#!/usr/bin/env bash
# Installs the Debian packages of the named lists, scripts/packages/LIST.txt
# (one package a line, # starts a comment), and the German locale that the
# separator tests read when the test list is among them. Installs only what
# is missing; as root, or through sudo.
# Usage: scripts/install-deps.sh [LIST...]   (e.g. engine desktop run);
# with no list, all that the tests need.
set -euo pipefail
here=$(dirname "$0")
[ $# -gt 0 ] || set -- engine desktop run headless test verify

packages=()
for list in "$@"; do
  file=$here/packages/$list.txt
  [ -f "$file" ] || { echo "$0: no package list $file" >&2; exit 2; }
  while read -r package; do
    [ -n "$package" ] && packages+=("$package")
  done < <(sed 's/#.*//; s/[[:space:]]//g' "$file")
done

source "$here/apt-install-missing.sh"
apt_install_missing "${packages[@]}"

# A comma-separator locale for the tests that read a real one. The tests
# compile their odd ones into the build tree themselves (tests/locales/,
# from the locales package's sources and character maps).
if [[ " $* " == *" test "* ]] && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
