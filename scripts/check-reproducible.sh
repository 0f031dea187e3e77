#!/usr/bin/env bash
# Builds the Debian package twice, from two fresh clones of the committed HEAD
# in folders of different paths, at different times, with a different time zone,
# locale and umask, and checks that the .deb files come out bit-identical.
# Takes several minutes; needs what "bash scripts/setup.sh package" installs.
#   bash scripts/check-reproducible.sh [work folder, default a new temporary one]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d)}
rev=$(git -C "$repo" rev-parse HEAD) # both builds take this commit, whatever comes later
mkdir -p "$work"
echo "building $rev in $work"

build() { # folder, then environment settings for the build
  local dir=$1
  shift
  git clone -q --no-hardlinks "$repo" "$dir/rotapass"
  git -C "$dir/rotapass" checkout -q "$rev"
  (cd "$dir/rotapass" && env "$@" DEB_BUILD_OPTIONS="nocheck parallel=2" \
     dpkg-buildpackage -us -uc -b >"$dir/build.log" 2>&1) \
    || { tail -n 30 "$dir/build.log"; echo "build in $dir failed" >&2; exit 1; }
}

build "$work/first" TZ=UTC LC_ALL=C.UTF-8
sleep 2 # the second checkout's files get other times
(umask 002 && build "$work/second-build/of/rotapass" TZ=Asia/Tokyo LC_ALL=C)

status=0
for first in "$work"/first/*.deb; do
  name=$(basename "$first")
  second="$work/second-build/of/rotapass/$name"
  if cmp -s "$first" "$second"; then
    echo "identical: $name $(sha256sum <"$first" | cut -d' ' -f1)"
  else
    status=1
    echo "DIFFERENT: $name"
    if command -v diffoscope >/dev/null; then
      diffoscope "$first" "$second" | head -n 80 || true
    else
      for d in first second; do mkdir -p "$work/x/$d" && dpkg-deb -R "${!d}" "$work/x/$d"; done
      diff -rq "$work/x/first" "$work/x/second" || true
    fi
  fi
done
exit $status
