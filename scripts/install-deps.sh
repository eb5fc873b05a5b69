#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, and the
# German locale that the separator tests read. Installs only what is
# missing; as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config libgtest-dev locales  # engine and its tests
  libmpfr-dev libgmp-dev                                      # the differential check's model of the number rules
  qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core        # the desktop program
  xvfb xauth xdotool xclip                                    # its end-to-end test
  dbus-x11 x11-utils                                          # dbus-launch, which the no-bus test must see unused; xprop
  dbus-daemon at-spi2-core python3-pyatspi                    # the edit boxes as a screen reader reads them
  valgrind                                                    # make test-memcheck
  clang libclang-rt-14-dev                                    # the fuzz targets (libFuzzer run-time)
  desktop-file-utils appstream man-db mandoc librsvg2-bin     # checks of the desktop files, manual pages, icon
  dpkg-dev file                                               # the Debian package (dpkg-shlibdeps)
)

source "$(dirname "$0")/apt-install-missing.sh"
apt_install_missing "${packages[@]}"

# A comma-separator locale for the tests that read a real one.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  echo "Generating the de_DE.UTF-8 locale"
  as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
