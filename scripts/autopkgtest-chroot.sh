#!/usr/bin/env bash
# Runs the installed packages' tests (debian/tests) with autopkgtest's
# chroot testbed in a fresh copy of a Debian root, unpacked from its
# tarball each time: that testbed reverts nothing, so every run starts from
# the same bare root, and the copy is removed afterwards. The copy gets the
# /proc and the pseudo terminals that a chroot does not have by itself and
# that the shells need (bash's process substitution reads /dev/fd, zsh's
# zpty opens a terminal). As root.
# Make the root once with
#   debootstrap --variant=minbase bookworm ROOT && tar -C ROOT -czf ROOT.tar.gz .
# Usage: scripts/autopkgtest-chroot.sh ROOT.tar.gz [PACKAGE.deb...] [-- AUTOPKGTEST-OPTION...]
# (default: the packages in build-deb/)
set -euo pipefail
root_dir=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 ROOT.tar.gz [PACKAGE.deb...] [-- AUTOPKGTEST-OPTION...]" >&2; exit 2; }
tarball=$(realpath "$1")
shift
[ -f "$tarball" ] || { echo "$0: no root tarball $tarball" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0: the chroot testbed needs root" >&2; exit 2; }

packages=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  packages+=("$(realpath "$1")")
  shift
done
[ $# -eq 0 ] || shift
[ ${#packages[@]} -gt 0 ] || packages=("$root_dir"/build-deb/*.deb)
[ -f "${packages[0]}" ] || { echo "$0: no packages (make package builds them)" >&2; exit 2; }

testbed=$(mktemp -d /var/tmp/quantivo-testbed.XXXXXX)
unmount_all() {
  local point
  for point in "$testbed/dev/pts" "$testbed/proc"; do
    mountpoint -q "$point" || continue
    umount "$point" 2>/dev/null || umount --lazy "$point"
  done
}
cleanup() {
  unmount_all
  # Never into a file system still mounted from the host.
  if ! mountpoint -q "$testbed/dev/pts" && ! mountpoint -q "$testbed/proc"; then
    rm -rf --one-file-system "$testbed"
  else
    echo "$0: $testbed is still mounted, left in place" >&2
  fi
}
trap cleanup EXIT
tar -C "$testbed" -xzf "$tarball"
mount -t proc proc "$testbed/proc"
mount --bind /dev/pts "$testbed/dev/pts"

cd "$root_dir"
autopkgtest "$@" "${packages[@]}" . -- chroot "$testbed"
