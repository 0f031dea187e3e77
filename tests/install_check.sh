#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks that every file lands where
# it belongs, that the desktop entry and the AppStream data validate, and that
# the installed program finds its help, chime and modules and keeps its data in
# $XDG_DATA_HOME/rotapass. Exits 77 (skipped) when a validator is missing.
# Usage: install_check.sh CMAKE BUILD_DIR LIBDIR LAYOUT_PROBE
set -euo pipefail
cmake=$1 build=$2 libdir=$3 probe=$4
tmp=$(mktemp -d)
pid=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$tmp"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$tmp/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
id=com.example.Rotapass97
expected=(
  bin/rotapass
  "$libdir/rotapass/librotapass_sound.so"
  "$libdir/rotapass/librotapass_hash.so"
  share/rotapass/ROTAPASS.html
  share/rotapass/chime.wav
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man1/rotapass.1
  share/dbus-1/interfaces/$id.Cycle.xml
)
for size in 16 22 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for language in de es fr nl; do
  expected+=("share/rotapass/translations/rotapass_$language.qm" "share/rotapass/ROTAPASS.$language.html")
done
for f in "${expected[@]}"; do [ -f "$prefix/$f" ] || fail "not installed: $f"; done
[ -x "$prefix/bin/rotapass" ] || fail "bin/rotapass is not executable"
# Nothing else, and above all no marker that would keep the data beside the program.
extra=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$extra" ] || fail "installed but not expected: $extra"

# The installed program's view of its files (the probe resolves paths as it does).
cp "$probe" "$prefix/bin/"
out=$(XDG_DATA_HOME="$tmp/xdg" "$prefix/bin/$(basename "$probe")")
rm "$prefix/bin/$(basename "$probe")"
expect_line() { grep -qxF "$1" <<<"$out" || fail "probe said: $out; expected the line: $1"; }
expect_line "data=$tmp/xdg/rotapass"
expect_line "help=$prefix/share/rotapass/ROTAPASS.html"
expect_line "help_de=$prefix/share/rotapass/ROTAPASS.de.html"
expect_line "sound=$prefix/share/rotapass/chime.wav"
expect_line "module=$prefix/$libdir/rotapass/librotapass_sound.so"
expect_line "hash_module=$prefix/$libdir/rotapass/librotapass_hash.so"
ms=$(sed -n 's/^sound_ms=//p' <<<"$out")
((ms >= 200 && ms <= 1000)) || fail "the chime lasts $ms ms"

# The installed program itself makes its data folder, owner only, and writes
# nothing beside itself, also when run by root.
run=()
[ "$(id -u)" -eq 0 ] && run=(unshare -n)
XDG_DATA_HOME="$tmp/xdg2" XDG_CONFIG_HOME="$tmp/config" XDG_STATE_HOME="$tmp/state" QT_QPA_PLATFORM=offscreen \
  "${run[@]}" "$prefix/bin/rotapass" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 100); do [ -d "$tmp/xdg2/rotapass" ] && break; sleep 0.1; done
[ -d "$tmp/xdg2/rotapass" ] || fail "the installed program made no data folder"
[ "$(stat -c %a "$tmp/xdg2/rotapass")" = 700 ] || fail "data folder mode $(stat -c %a "$tmp/xdg2/rotapass")"
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=
[ "$(ls "$prefix/bin")" = rotapass ] || fail "files written beside the installed program: $(ls "$prefix/bin")"

missing=0
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry does not validate"
else missing=1; echo "desktop-file-validate not installed"; fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "AppStream data does not validate"
else missing=1; echo "appstreamcli not installed"; fi
((missing == 0)) || exit 77
echo "installed layout checked"
