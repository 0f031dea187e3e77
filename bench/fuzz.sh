#!/usr/bin/env bash
# Runs each reader's fuzz target under libFuzzer (clang, with ASan and UBSan)
# for a while, starting from its checked-in corpus, and prints the figures.
# New inputs go to build-fuzz/corpus/; copy those that find faults into
# tests/fuzz/corpus/ so that every test run replays them.
#   bash bench/fuzz.sh [seconds per target, default 60] [target ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_schedfile fuzz_userfile fuzz_settings fuzz_profile_edit fuzz_number fuzz_wave fuzz_cyclestate fuzz_ownerlock fuzz_turnlog fuzz_limits fuzz_shared)

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DROTAPASS_SANITIZE=ON -DROTAPASS_FUZZ=ON -DROTAPASS_BENCH=OFF >/dev/null
cmake --build build-fuzz -j2 --target "${targets[@]}"
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  echo "== $t: ${seconds}s"
  QT_QPA_PLATFORM=offscreen build-fuzz/bin/"$t" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="build-fuzz/findings/$t/" "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t" 2>&1 \
    | grep -E "^#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::average_exec_per_sec|stat::peak_rss_mb|ERROR|check failed|SUMMARY|artifact" || true
done
