#!/usr/bin/env bash
# Writes app/StartUpOrder.ld: the program's functions that run while it starts, shows its
# splash and closes, which the link puts together at the front of the code. A start then
# touches a few pages of the program instead of nearly all of them. Run it when the start
# changes (a function missing from the list costs memory only, never correctness).
# Needs valgrind, Xvfb, openbox and dbus-daemon.
set -euo pipefail
cd "$(dirname "$0")/.."
# Profiled as linked without the list: valgrind names no function outside .text.
cmake -S . -B build-unordered -G Ninja -DCMAKE_BUILD_TYPE=Release -DROTAPASS_TESTS=OFF -DROTAPASS_BENCH=OFF \
  -DROTAPASS_STARTUP_ORDER=OFF >/dev/null
cmake --build build-unordered --target rotapass >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One start as a first run (the splash waits for Ok), one with user names and a schedule
# (the list is filled, the splash closes by itself).
profile() {
  tests/x11/with-window-manager.sh --wm openbox --screen 1024x768 -- tests/dbus/with-session-bus.sh \
    bash -c 'export XDG_CONFIG_HOME=$1/config XDG_DATA_HOME=$1/data XDG_STATE_HOME=$1/state
             valgrind --tool=callgrind --demangle=no --callgrind-out-file="$2" build-unordered/bin/rotapass >/dev/null 2>&1 &
             sleep 30; kill -TERM $!; wait' profile "$1" "$2" >/dev/null 2>&1
}
mkdir -p "$work/first" "$work/used/data/rotapass"
printf 'Anna\nBen\n' > "$work/used/data/rotapass/ROTAUSER.DAT"
python3 - "$work/used/data/rotapass/ROTASCHD.DAT" <<'PY'
import struct, sys
def short(text, room): return bytes([len(text)]) + text.encode('cp1252').ljust(room, b'\0')
entries = b''.join(short(user, 25) + struct.pack('<H', 30) for user in ('Anna', 'Ben'))
record = short('Evening', 100) + struct.pack('<HH', 2, 2) + entries.ljust(100 * 28, b'\0')
assert len(record) == 2905
open(sys.argv[1], 'wb').write(record)
PY
profile "$work/first" "$work/first.out"
profile "$work/used" "$work/used.out"

# The functions callgrind saw run in the program itself, by their mangled names.
python3 - "$work/first.out" "$work/used.out" > app/StartUpOrder.ld <<'PY'
import re, sys
names = set()
for path in sys.argv[1:]:
    objects, functions, current = {}, {}, None
    for line in open(path, errors='replace'):
        line = line.rstrip('\n')
        m = re.match(r'^(c?ob)=\((\d+)\)(?: (.*))?$', line)
        if m:
            if m.group(3): objects[m.group(2)] = m.group(3)
            if m.group(1) == 'ob': current = objects.get(m.group(2))
            continue
        m = re.match(r'^(c?fn)=\((\d+)\)(?: (.*))?$', line)
        if m:
            kind, key, name = m.groups()
            if name: functions[key] = name
            if kind == 'fn' and current and current.endswith('/build-unordered/bin/rotapass') and re.fullmatch(r'[A-Za-z0-9_.$]+', functions[key]):
                names.add(functions[key])
# A constructor or destructor runs under one name and is kept under another.
for name in list(names):
    for one, other in (('C1E', 'C2E'), ('C2E', 'C1E'), ('D1E', 'D2E'), ('D2E', 'D1E')):
        if one in name: names.add(name.replace(one, other, 1))
print('/* Made by scripts/make-startup-order.sh: the functions a start runs, first and together. */')
print('SECTIONS\n{\n  .text.startup_order :\n  {')
for name in sorted(names): print(f'    *(.text.{name})')
print('  }\n}\nINSERT BEFORE .text;')
PY
echo "app/StartUpOrder.ld: $(grep -c '\*(' app/StartUpOrder.ld) functions"
