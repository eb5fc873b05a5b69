#!/usr/bin/env bash
# Builds the Debian package from debian/ in a copy of the tracked files
# (as they are in the work tree, with the copy's time as their file times,
# as a fresh checkout has), OUT-DIR/quantivo-VERSION/, so that
# dpkg-buildpackage leaves its build and its results in OUT-DIR rather than
# in and beside this tree. Extra arguments go to dpkg-buildpackage
# (default: -us -uc, the source and the binary packages, unsigned); the
# build uses every core unless DEB_BUILD_OPTIONS says otherwise.
# Usage: scripts/build-deb.sh OUT-DIR [DPKG-BUILDPACKAGE-OPTION...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 OUT-DIR [DPKG-BUILDPACKAGE-OPTION...]" >&2; exit 2; }
out=$1
shift
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-us -uc)

version=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
rm -rf "$out"
mkdir -p "$out/quantivo-$version"
out=$(cd "$out" && pwd)
source_dir=$out/quantivo-$version
git -C "$root" ls-files -z | (cd "$root" && tar --null -T - -cf -) | tar -xmf - -C "$source_dir"

cd "$source_dir"
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
dpkg-buildpackage "${options[@]}"
ls -l "$out"/*.deb
