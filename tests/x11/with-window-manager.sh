#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) managed by openbox, then stops
# exactly the processes it started.
#   with-window-manager.sh [--screen WxH] -- command [args...]
# Exits 77 (skipped) when Xvfb or openbox is missing.
set -uo pipefail

screen=1024x768
if [ "${1:-}" = "--screen" ]; then screen=$2; shift 2; fi
[ "${1:-}" = "--" ] && shift

command -v Xvfb >/dev/null && command -v openbox >/dev/null || { echo "Xvfb or openbox missing: skipped"; exit 77; }

# Other copies of the program on this machine must not meet ours: as root, run in a network namespace of our own.
if [ "$(id -u)" -eq 0 ] && [ -z "${ROTAPASS_OWN_NETNS:-}" ] && unshare -n true 2>/dev/null; then
  ROTAPASS_OWN_NETNS=1 exec unshare -n "$0" --screen "$screen" -- "$@"
fi

home=$(mktemp -d)
xvfb_pid="" wm_pid=""
stop() { # TERM, then KILL after two seconds
  local pid=$1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
cleanup() { stop "$wm_pid"; stop "$xvfb_pid"; rm -rf "$home"; }
trap cleanup EXIT

mkdir -m 700 "$home/run" "$home/config"
export XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/config HOME=$home
unset WAYLAND_DISPLAY

# Xvfb picks a free display and writes its number on the pipe once it accepts connections.
fifo=$home/display
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$fifo" 2>"$home/xvfb.log" &
xvfb_pid=$!
if ! read -r -t 20 display <"$fifo"; then
  echo "Xvfb did not start:"; cat "$home/xvfb.log"; exit 1
fi
export DISPLAY=":$display"

# openbox runs its --startup command once it manages the screen; that command tells us.
wm_ready=$home/wm-ready
mkfifo "$wm_ready"
openbox --sm-disable --startup "sh -c 'echo up >$wm_ready'" >"$home/openbox.log" 2>&1 &
wm_pid=$!
if ! read -r -t 20 _ <>"$wm_ready" || ! kill -0 "$wm_pid" 2>/dev/null; then
  echo "openbox did not start:"; cat "$home/openbox.log"; exit 1
fi

export QT_QPA_PLATFORM=xcb
"$@"
