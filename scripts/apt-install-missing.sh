# Sourced by the install scripts: as_root, and apt_install_missing PACKAGE...
# which installs only the Debian packages that are not installed yet, so a
# second run does nothing; as root, or through sudo. The package lists are
# read once per run: QUANTIVO_APT_UPDATED=1 in the environment says that a
# caller has read them already.

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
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
  if [ -z "${QUANTIVO_APT_UPDATED:-}" ]; then
    as_root apt-get update
    export QUANTIVO_APT_UPDATED=1
  fi
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
