#!/bin/sh
# Renders the icon's PNGs from data/icons/quantivo.svg with rsvg-convert
# (librsvg2-bin), as DIR/NxN/apps/quantivo.png. DIR is data/icons/hicolor,
# where they are kept, unless given; run this after changing the SVG.
set -eu
here=$(dirname "$0")
svg=$here/../data/icons/quantivo.svg
out=${1:-$here/../data/icons/hicolor}
for size in 16 32 48 64 128 256; do
  mkdir -p "$out/${size}x$size/apps"
  "${RSVG_CONVERT:-rsvg-convert}" --width "$size" --height "$size" "$svg" --output "$out/${size}x$size/apps/quantivo.png"
done
