#!/usr/bin/env bash
# What a running turn costs while nobody looks: CPU time and wake-ups per minute
# of the real program between notices, with the real 30-second tick, in
# minimising mode with a tray host and in hidden mode. Takes about six minutes.
#   bash bench/idle_cost.sh [minutes to measure, default 2]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target cycle_probe >/dev/null
minutes=${1:-2}
exec tests/x11/with-window-manager.sh --screen 1024x768 -- bash -c '
minutes=$1
# Summed over all threads of the process: nanoseconds on a CPU, and voluntary context switches.
cpu_ns() { cat /proc/$1/task/*/schedstat | awk "{ s += \$1 } END { print s }"; }
wakeups() { cat /proc/$1/task/*/status | awk "/^voluntary_ctxt_switches/ { s += \$2 } END { print s }"; }
trayer --edge top --align right --widthtype pixel --width 64 --height 32 >/dev/null 2>&1 &
tray=$!
for hidden in No Yes; do
  run=$(mktemp -d)
  mkdir "$run/config"
  printf "[Misc]\nUse Sound=No\nHide It=%s\n" "$hidden" >"$run/config/ROTAPASS.INI"
  # One schedule, Anna for 60 minutes: 2905-byte record, name at 0, repeat count 1 at 101,
  # one entry at 103, the entry (name "Anna", 60 minutes) at 105.
  python3 - "$run/ROTASCHD.DAT" <<PY
import struct, sys
rec = bytearray(2905)
rec[0] = 7; rec[1:8] = b"Evening"
struct.pack_into("<HH", rec, 101, 1, 1)
rec[105] = 4; rec[106:110] = b"Anna"
struct.pack_into("<H", rec, 105 + 26, 60)
open(sys.argv[1], "wb").write(rec)
PY
  XDG_CONFIG_HOME=$run/config XDG_STATE_HOME=$run/state PROBE_DATA=$run PROBE_TICK_MS=30000 PROBE_QUIET=1 build/bin/cycle_probe &
  pid=$!
  sleep 15 # start, splash, activation notice answered
  c1=$(cpu_ns $pid); w1=$(wakeups $pid)
  sleep $((minutes * 60))
  c2=$(cpu_ns $pid); w2=$(wakeups $pid)
  kill $pid; wait $pid 2>/dev/null || true
  mode=$([ "$hidden" = Yes ] && echo "hidden mode" || echo "minimising mode, tray")
  awk -v m="$mode" -v c=$((c2 - c1)) -v w=$((w2 - w1)) -v n=$minutes \
    "BEGIN { printf \"%-22s %6.2f ms CPU per minute, %5.1f wake-ups per minute\n\", m, c / 1e6 / n, w / n }"
  rm -rf "$run"
done
kill $tray
' _ "$minutes"
