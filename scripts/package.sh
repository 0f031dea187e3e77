#!/usr/bin/env bash
# Builds the Debian package build-deb/rotapass_VERSION_ARCH.deb, installing into
# /usr, with Debian's hardening flags. Needs the build dependencies, dpkg-dev
# and file (bash scripts/setup.sh package installs what is missing first).
set -euo pipefail
cd "$(dirname "$0")/.."
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DROTAPASS_TESTS=OFF -DROTAPASS_BENCH=OFF -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
cmake --build build-deb -j2
(cd build-deb && cpack -G DEB)
ls -l build-deb/rotapass_*.deb
