#!/usr/bin/env bash
# The edit box's suite against the line edit with fonts of unlike heights:
# Latin letters and digits from Noto Sans, Arabic from the taller Noto Kufi
# Arabic, Hebrew from Noto Sans Hebrew, and no other font, in a fontconfig
# of the test's own, so that the suite shows the box drawing text as a line
# edit does where its letters come from fallback fonts, whatever fonts the
# machine has set up. Skipped (77) without those fonts (fonts-noto-core).
# Usage: edit_box_fonts_test.sh EDIT_BOX_TESTS
set -euo pipefail

fonts=/usr/share/fonts/truetype/noto
files=(NotoSans-Regular.ttf NotoKufiArabic-Regular.ttf NotoSansHebrew-Regular.ttf)
for file in "${files[@]}"; do
  if [ ! -r "$fonts/$file" ]; then
    echo "SKIP: $fonts/$file is not installed (fonts-noto-core)"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts"
for file in "${files[@]}"; do ln -s "$fonts/$file" "$work/fonts/$file"; done
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$work/fonts</dir>
  <cachedir>$work/cache</cachedir>
</fontconfig>
CONF
FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=offscreen "$1"
