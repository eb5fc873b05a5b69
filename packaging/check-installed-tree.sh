#!/bin/sh
# Checks an installed tree (ROOT/usr/...) for what the desktop entry and
# the metainfo files promise: the program of Exec, the icon of Icon at every
# size and as SVG, each binary that the window's and the converter's
# metainfo provide with its manual page, and a screenshot named by address;
# the screenshot itself is published at that address, and not installed,
# since nothing on the system would read it there.
# Prints each fault; fails if there is any.
set -eu
root=$1
app_id=$2
usr=$root/usr
desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
faults=0
fault() { echo "$*"; faults=$((faults + 1)); }

for file in "$desktop" "$metainfo"; do
  [ -f "$file" ] || fault "missing: $file"
done
[ "$faults" -eq 0 ] || exit 1

key() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
exec_program=$(key Exec | cut -d ' ' -f 1)
icon=$(key Icon)
[ -n "$exec_program" ] && [ -x "$usr/bin/$exec_program" ] || fault "Exec=$exec_program is not in $usr/bin"
[ -n "$icon" ] || fault "the desktop entry names no Icon"
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
  [ -f "$usr/share/icons/hicolor/$size/apps/$icon.png" ] || fault "no $size icon named $icon"
done
[ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fault "no scalable icon named $icon"

grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fault "the metainfo does not launch $app_id.desktop"
for file in "$usr"/share/metainfo/*.metainfo.xml; do
  binaries=$(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$file")
  [ -n "$binaries" ] || fault "$(basename "$file") provides no binary"
  for binary in $binaries; do
    [ -x "$usr/bin/$binary" ] || fault "provided binary $binary is not in $usr/bin"
    [ -f "$usr/share/man/man1/$binary.1.gz" ] || fault "no manual page for $binary"
  done
done
[ -f "$usr/share/metainfo/$app_id.Convert.metainfo.xml" ] || fault "no metainfo for the converter"

screenshots=$(sed -n 's:.*<image[^>]*>\(.*\)</image>.*:\1:p' "$metainfo")
[ -n "$screenshots" ] || fault "the metainfo names no screenshot"
for url in $screenshots; do
  case $url in https://*) ;; *) fault "screenshot $url is not a web address" ;; esac
done
[ ! -e "$usr/share/quantivo" ] || fault "$usr/share/quantivo is installed, which nothing reads"

[ "$faults" -eq 0 ]
