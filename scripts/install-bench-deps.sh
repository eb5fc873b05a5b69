#!/usr/bin/env bash
# Installs the Debian packages that the benchmarks need: Google Benchmark,
# hyperfine for wall times and GNU units as a peer. Installs only what is
# missing, so a second run does nothing; as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ make  # the build
  libbenchmark-dev            # bench/engine_bench.cpp
  hyperfine units             # bench/batch_bench.sh
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
