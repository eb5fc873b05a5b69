#!/usr/bin/env bash
# Builds the binary packages twice from the same files and checks that they
# are the same bytes. The second build differs in what must not matter: a
# longer folder path, file times of now instead of the commit's, a later
# clock, another umask, time zone and language. Both take their dates from
# SOURCE_DATE_EPOCH, which dpkg-buildpackage sets from debian/changelog.
# Usage: scripts/reproducible-check.sh OUT-DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 1 ] || { echo "usage: $0 OUT-DIR" >&2; exit 2; }
out=$1
rm -rf "$out"
mkdir -p "$out"

(umask 022 && TZ=UTC LC_ALL=C.UTF-8 "$here/build-deb.sh" "$out/first" -us -uc -b)
sleep 2
(umask 002 && TZ=Pacific/Kiritimati LC_ALL=C \
  "$here/build-deb.sh" "$out/second/a/longer/build/path" -us -uc -b)

second=$out/second/a/longer/build/path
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
