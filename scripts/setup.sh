#!/usr/bin/env bash
# Installs what is missing on Debian 12, builds, then starts the program ("run")
# or runs every test headless ("test"); "package" builds the Debian package.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-multimedia-dev libsimpleini-dev libicu-dev
          libxcb1-dev libsodium-dev fonts-liberation xvfb xauth openbox x11-utils xdotool trayer
          desktop-file-utils appstream dpkg-dev file clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

[ "${1:-}" = package ] && exec bash scripts/package.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build

case "${1:-}" in
  run) exec build/bin/rotapass ;;
  test)
    (cd build && ctest --output-on-failure)
    # Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
          -DROTAPASS_SANITIZE=ON -DROTAPASS_BENCH=OFF
    cmake --build build-asan
    cd build-asan && exec ctest --output-on-failure ;;
  *) echo "usage: $0 run|test|package" >&2; exit 2 ;;
esac
