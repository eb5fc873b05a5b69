#!/usr/bin/env bash
# Compiles the locales that the tests switch to into the folder given, where
# they find them through LOCPATH: German, whose decimal point is the comma,
# Turkish, whose I and i are not each other's capital and small letter,
# two whose decimal point no number text can use (a line feed, the letter
# e), and Pashto in the 8-bit character set ISIRI-3342, whose decimal point
# is the byte 0xAE. Needs localedef and the sources and character maps of
# Debian's locales package, not a locale generated on the system.
set -euo pipefail

out=$1
source_dir=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

localedef -i de_DE -f UTF-8 "$out/de_DE.UTF-8"
localedef -i tr_TR -f UTF-8 "$out/tr_TR.UTF-8"

for locale in newline_point:U000A letter_e_point:U0065; do
  name=${locale%%:*}
  sed "s/@DECIMAL_POINT@/<${locale#*:}>/" "$source_dir/odd_decimal_point.in" >"$work/$name"
  localedef -i "$work/$name" -f UTF-8 "$out/$name.UTF-8"
done

# ps_AF's output digits are missing from ISIRI-3342, which localedef calls an
# error; -c writes the locale all the same, and its number part is checked.
localedef -c -i ps_AF -f ISIRI-3342 "$out/ps_AF.ISIRI-3342" 2>"$work/ps_AF.log" || { cat "$work/ps_AF.log" >&2; exit 1; }
test -s "$out/ps_AF.ISIRI-3342/LC_NUMERIC" || { cat "$work/ps_AF.log" >&2; exit 1; }
echo "Compiled the test locales into $out"
