#!/bin/sh
# Checks that the Debian packages' install lists (debian/*.install) share
# out an installed tree (ROOT/usr/...): each installed file goes into
# exactly one package, and each entry of a list names something installed,
# as dh_install and dh_missing will require of the package build. The zsh
# completion counts where debian/rules puts it, in zsh's vendor-completions.
# Prints each fault; fails if there is any.
# Usage: check-package-split.sh ROOT SOURCE-DIR
set -eu
root=$1
debian=$2/debian
faults=0
fault() { echo "$*"; faults=$((faults + 1)); }

entries() { sed 's/#.*//; s/[[:space:]]*$//' "$1" | grep -v '^$' || true; }
files=$(cd "$root" && find . -type f | sed 's:^\./::' |
  sed 's:^.*/_quantivo-convert$:usr/share/zsh/vendor-completions/_quantivo-convert:' | sort)

for list in "$debian"/*.install; do
  for entry in $(entries "$list"); do
    printf '%s\n' "$files" | grep -q -e "^$entry\$" -e "^$entry/" ||
      fault "$(basename "$list") names $entry, which is not installed"
  done
done
for file in $files; do
  owners=
  for list in "$debian"/*.install; do
    for entry in $(entries "$list"); do
      case $file in "$entry" | "$entry"/*) owners="$owners $(basename "$list" .install)" ;; esac
    done
  done
  case $owners in
    "") fault "$file is installed but in no package" ;;
    *" "*" "*) fault "$file is in more than one package:$owners" ;;
  esac
done

[ "$faults" -eq 0 ]
