#!/bin/sh
# Installs the shell completions alone (their install component) into a
# scratch DESTDIR under the prefix the build was configured with, and checks
# that zsh finds its function there: the folder it lands in must be one of
# the folders in zsh's own fpath. zsh knows only its compiled-in folders,
# so a prefix other than /usr or /usr/local is skipped.
# Usage: zsh_completion_install_test.sh CMAKE BUILD_DIR PREFIX ZSH
set -eu
cmake=$1 build=$2 prefix=$3 zsh=$4
case $prefix in
  /usr | /usr/local) ;;
  *) echo "prefix $prefix: zsh looks there only if told; skipping"; exit 77 ;;
esac
root=$(mktemp -d)
trap 'rm -rf -- "$root"' EXIT
DESTDIR=$root "$cmake" --install "$build" --component completion >/dev/null
function_file=$(cd "$root" && find . -name _quantivo-convert)
[ -n "$function_file" ] || { echo "no zsh completion function was installed"; exit 1; }
folder=$(dirname "${function_file#.}")
if "$zsh" -f -c 'print -rl -- $fpath' | grep -qxF -- "$folder"; then
  echo "installed in $folder, where zsh looks"
else
  echo "installed in $folder, which is not in zsh's fpath:"
  "$zsh" -f -c 'print -rl -- $fpath' | grep -v /functions/
  exit 1
fi
