#!/usr/bin/env bash
# Builds and runs the benchmark as a desktop starts the program: on a private X server
# under a window manager (openbox) with a fresh private session bus.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target rotapass_bench
tests/x11/with-window-manager.sh --wm openbox --screen 1024x768 -- tests/dbus/with-session-bus.sh build/bin/rotapass_bench "$@"
