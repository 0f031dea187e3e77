#!/usr/bin/env bash
# Builds and runs the benchmark under a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target rotapass_bench
xvfb-run -a -s "-screen 0 1024x768x24" build/bin/rotapass_bench
