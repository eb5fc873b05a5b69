#!/usr/bin/env bash
# Builds the binary packages twice and checks that they are the same bytes.
# The first build is make package's, of a copy of this tree, with the
# source package; the second unpacks that source package (dpkg-source -x of
# its .dsc) and builds from it, so it also checks that the source package
# holds everything the build needs. The second build differs in what must
# not matter as well: a longer folder path, file times of now, a later
# clock, another umask, time zone and language. Both take their dates from
# SOURCE_DATE_EPOCH, which dpkg-buildpackage sets from debian/changelog.
# Usage: scripts/reproducible-check.sh OUT-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || { echo "usage: $0 OUT-DIR" >&2; exit 2; }
out=$1
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

(umask 022 && TZ=UTC LC_ALL=C.UTF-8 "$here/build-deb.sh" "$out/first" -us -uc)
sleep 2
second=$out/second/a/longer/build/path
mkdir -p "$second"
dsc=$(ls "$out"/first/*.dsc)
(umask 002 && cd "$second" && TZ=Pacific/Kiritimati LC_ALL=C dpkg-source -x "$dsc" unpacked &&
  cd unpacked && TZ=Pacific/Kiritimati LC_ALL=C \
  DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$(nproc)} dpkg-buildpackage -us -uc -b)

status=0
for deb in "$out"/first/*.deb "$out"/first/*.ddeb; do
  [ -e "$deb" ] || continue
  other=$second/$(basename "$deb")
  sha256sum "$deb" "$other"
  if cmp -s "$deb" "$other"; then
    echo "same bytes: $(basename "$deb")"
  else
    echo "DIFFERENT: $(basename "$deb")" >&2
    status=1
  fi
done
exit $status
