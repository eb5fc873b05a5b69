#!/bin/sh
# Checks that every version of ours is VERSION: the upstream part of the
# newest entry of debian/changelog (before its Debian revision), the newest release of each metainfo, the footer of each
# manual page and what the converter's --version prints. Prints each that
# differs; fails if any does.
# Usage: check-versions.sh VERSION SOURCE-DIR APP-ID QUANTIVO-CONVERT
set -eu
version=$1
root=$2
app_id=$3
convert=$4
faults=0
expect() {
  [ "$2" = "$version" ] || { echo "$1 says '$2', not $version"; faults=$((faults + 1)); }
}

expect debian/changelog "$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version | sed 's/-[^-]*$//')"
# The newest release comes first.
for metainfo in "$root/data/$app_id.metainfo.xml" "$root/data/$app_id.Convert.metainfo.xml"; do
  expect "the newest release of $(basename "$metainfo")" \
    "$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)"
done
for page in "$root"/data/*.1; do
  expect "$(basename "$page")" "$(sed -n 's/^\.TH .*"Quantivo \([^"]*\)".*/\1/p' "$page")"
done
expect "quantivo-convert --version" "$("$convert" --version | sed -n '1s/^quantivo-convert (Quantivo) //p')"

[ "$faults" -eq 0 ]
