#!/usr/bin/env bash
# Builds the Debian package from debian/ in a copy of the tracked files
# (as they are in the work tree, with the copy's time as their file times,
# as a fresh checkout has), OUT-DIR/quantivo-VERSION/, so that
# dpkg-buildpackage leaves its build and its results in OUT-DIR rather than
# in and beside this tree. The source format is 3.0 (quilt): the upstream
# tarball, OUT-DIR/quantivo_VERSION.orig.tar.xz, is the same files without
# debian/, so that the copy differs from it in debian/ alone. It is packed
# from the copy rather than with git archive, which would leave out what is
# not yet committed, and packed the same way every time: names in order,
# owner root, no write bits but the owner's, every time that of the
# newest changelog entry. Extra arguments go to dpkg-buildpackage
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

changelog=$root/debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
upstream=${version%-*}
rm -rf "$out"
mkdir -p "$out/quantivo-$upstream"
out=$(cd "$out" && pwd)
source_dir=$out/quantivo-$upstream
git -C "$root" ls-files -z | (cd "$root" && tar --null -T - -cf -) | tar -xmf - -C "$source_dir"

(cd "$out" && find "quantivo-$upstream" -path "quantivo-$upstream/debian" -prune -o -type f -print0 |
  LC_ALL=C sort -z |
  tar --format=gnu --owner=0 --group=0 --numeric-owner --mode=go-w \
    --mtime="@$(dpkg-parsechangelog -l "$changelog" -S Timestamp)" --no-recursion --null -T - -cf - |
  xz -6 --threads=1 >"quantivo_$upstream.orig.tar.xz")

cd "$source_dir"
export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)}
dpkg-buildpackage "${options[@]}"
ls -l "$out"/*.deb
