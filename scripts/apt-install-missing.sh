# Sourced by the install scripts: as_root, and apt_install_missing PACKAGE...
# which installs only the Debian packages that are not installed yet, so a
# second run does nothing; as root, or through sudo. The package lists are
# read once per run: QUANTIVO_APT_UPDATED=1 in the environment says that a
# caller has read them already.

# Root, or sudo to become it. A bare Debian has no sudo: then each caller
# says what to run as root instead of failing on a missing command.
can_become_root() {
  [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null 2>&1
}

no_root_help() {
  echo "This needs root, and sudo is not installed. As root, run:" >&2
  echo "  $1" >&2
  echo "then run the same make command again (or install sudo as root," >&2
  echo "add yourself to the sudo group and log in again)." >&2
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1; then
    sudo "$@"
  else
    no_root_help "$*"
    return 1
  fi
}

apt_install_missing() {
  local missing=() package status
  for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  # Each package once, in the order first named.
  mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk '!seen[$0]++')
  echo "Installing: ${missing[*]}"
  if ! can_become_root; then
    no_root_help "apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
    return 1
  fi
  if [ -z "${QUANTIVO_APT_UPDATED:-}" ]; then
    as_root apt-get update
    export QUANTIVO_APT_UPDATED=1
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
