#!/usr/bin/env bash
# Installs what is missing on Debian 12 for one use, then:
#   run      builds the program alone and starts it
#   test     builds everything and runs every test headless, then again under the sanitizers
#   package  builds the Debian package ../rotapass_VERSION_ARCH.deb with dpkg-buildpackage
set -euo pipefail
cd "$(dirname "$0")/.."

# What building needs comes from Build-Depends in debian/control, in every use, so
# that there is one list: the compiler, CMake, Qt and the libraries, and what the
# package's own test run needs. Each use adds its own tools to it.
run_packages=(ninja-build qt6-translations-l10n)
# The desktop tests run on a table of window managers; dbus-daemon gives each a private
# session bus; at-spi2-core its accessibility bus, as a screen reader has it; pulseaudio
# is the sound tests' private server; dbus-x11's dbus-launch would launch a bus for a
# program that reaches for one where there is none, which tst_nobus shows it does not.
test_packages=(ninja-build qt6-translations-l10n
               xvfb xauth x11-utils x11-xserver-utils xdotool trayer dbus-daemon dbus-x11 at-spi2-core orca pulseaudio
               openbox kwin-x11 kwin-style-breeze mutter fluxbox i3-wm xfwm4 xfce4-panel icewm metacity
               desktop-file-utils appstream clang libclang-rt-14-dev)

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
updated=""
apt_update() {
  [ -n "$updated" ] && return 0
  $sudo apt-get update -q
  updated=1
}

# The build dependencies of debian/control, by apt itself (apt 2 reads them from the source folder).
install_build_deps() {
  command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps 2>/dev/null && return 0
  apt_update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get build-dep -y -q --no-install-recommends ./
}

install_missing() {
  install_build_deps
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  apt_update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
}

case "${1:-}" in
  run)
    install_missing "${run_packages[@]}"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DROTAPASS_TESTS=OFF -DROTAPASS_BENCH=OFF
    cmake --build build
    exec build/bin/rotapass ;;
  test)
    install_missing "${test_packages[@]}"
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DROTAPASS_TESTS=ON -DROTAPASS_BENCH=ON
    cmake --build build
    (cd build && ctest --output-on-failure -j2)
    # Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
          -DROTAPASS_SANITIZE=ON -DROTAPASS_BENCH=OFF
    cmake --build build-asan
    cd build-asan && exec ctest --output-on-failure ;;
  package)
    install_build_deps
    dpkg-buildpackage -us -uc -b
    version=$(dpkg-parsechangelog -S Version)
    ls -l "../rotapass_${version}_$(dpkg --print-architecture).deb" ;;
  *) echo "usage: $0 run|test|package" >&2; exit 2 ;;
esac
