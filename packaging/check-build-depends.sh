#!/bin/sh
# Checks that debian/control's Build-Depends and the package lists name the
# same packages: what the engine's and the desktop program's builds install
# (scripts/packages/engine.txt, desktop.txt) must be in Build-Depends, or a
# clean package build lacks it; and each Build-Depends must be in one of
# those lists or in package.txt, or `make package` does not install it.
# The build-essential packages are implied by Debian. Prints each
# difference; fails if there is any.
# Usage: check-build-depends.sh SOURCE-DIR
set -eu
root=$1
lists=$root/scripts/packages
build_essential="libc6-dev gcc g++ make dpkg-dev"

# The Build-Depends field with its continuation lines, one name a line,
# without versions, architectures or build profiles.
build_depends=$(awk '
    /^Build-Depends:/ { field = 1; sub(/^Build-Depends:/, ""); print; next }
    field && /^[ \t]/ { print; next }
    { field = 0 }' "$root/debian/control" |
  tr ',' '\n' | sed 's/[[(<].*//; s/:.*//; s/[[:space:]]//g' | grep -v '^$' | grep -v '^debhelper-compat$' || true)
names() { sed 's/#.*//; s/[[:space:]]//g' "$@" | grep -v '^$' || true; }
contains() { printf '%s\n' "$1" | grep -qx "$2"; }

faults=0
for package in $(names "$lists/engine.txt" "$lists/desktop.txt"); do
  contains "$build_depends" "$package" || contains "$(printf '%s\n' $build_essential)" "$package" ||
    { echo "$package is built with but not in debian/control's Build-Depends"; faults=$((faults + 1)); }
done
installed=$(names "$lists/engine.txt" "$lists/desktop.txt" "$lists/package.txt")
for package in $build_depends; do
  contains "$installed" "$package" ||
    { echo "Build-Depends names $package, which no list that make package installs has"; faults=$((faults + 1)); }
done
[ -n "$build_depends" ] || { echo "no Build-Depends found in debian/control"; faults=$((faults + 1)); }

[ "$faults" -eq 0 ]
