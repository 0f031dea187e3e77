#!/usr/bin/env bash
# Builds and runs the server benchmarks: a lab of 10, 100 and 500 computers against a
# PostgreSQL 15 server of their own, then the main thread's longest stall while the server stops.
# Arguments go to lab_bench (--computers 10,100 --limits 0).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DROTAPASS_BENCH=ON >/dev/null
cmake --build build --target lab_bench stall_bench
# One connection and one thread for each computer of the lab.
ulimit -n 8192 2>/dev/null || true
build/bin/lab_bench "$@"
echo
build/bin/stall_bench
