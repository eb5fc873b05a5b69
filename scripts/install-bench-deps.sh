#!/usr/bin/env bash
# Installs the Debian packages that the benchmarks need: Google Benchmark,
# hyperfine for wall times and GNU units as a peer. Installs only what is
# missing; as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ make  # the build
  libbenchmark-dev            # bench/engine_bench.cpp
  hyperfine units             # bench/batch_bench.sh
)

source "$(dirname "$0")/apt-install-missing.sh"
apt_install_missing "${packages[@]}"
