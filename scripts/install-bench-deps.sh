#!/usr/bin/env bash
# Installs the Debian packages that the benchmarks need: Google Benchmark,
# hyperfine for wall times, GNU units as a peer, and Qt, XCB and Xvfb for
# the desktop program's start-up. Installs only what is missing; as root,
# or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ make  # the build
  libbenchmark-dev            # bench/engine_bench.cpp
  hyperfine units             # bench/batch_bench.sh, bench/oneshot_bench.sh
  qt6-base-dev libgl-dev pkg-config libxcb1-dev xvfb fonts-dejavu-core  # bench/startup_bench.sh
)

source "$(dirname "$0")/apt-install-missing.sh"
apt_install_missing "${packages[@]}"
