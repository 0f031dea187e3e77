#!/usr/bin/env bash
# Builds the Debian package build-deb/rotapass_VERSION_ARCH.deb, installing into
# /usr, with Debian's hardening flags. Needs the build dependencies, dpkg-dev
# and file (bash scripts/setup.sh package installs what is missing first).
set -euo pipefail
cd "$(dirname "$0")/.."
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DROTAPASS_TESTS=OFF -DROTAPASS_BENCH=OFF
cmake --build build-deb -j2
(cd build-deb && cpack -G DEB)
ls -l build-deb/rotapass_*.deb
