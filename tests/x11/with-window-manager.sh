#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb) under a chosen window manager and
# screen set-up, then stops exactly the processes it started.
#   with-window-manager.sh [--wm NAME] [--screen SETUP] -- command [args...]
# NAME:  openbox (default), kwin_x11 (Breeze), mutter, fluxbox (with its toolbar),
#        i3 (with its bar), xfwm4 (with a 30 px xfce4-panel at the top),
#        icewm (with its taskbar), metacity.
# SETUP: WxH (default 1024x768); scale2 (1920x1080, QT_SCALE_FACTOR=2); scale2-WxH (the same on WxH);
#        dpi192 (1920x1080, Xft.dpi 192); dual (a 1280x1024 monitor on the left
#        and a 1920x1080 primary one on the right, at +1280+0).
# The command sees ROTAPASS_TEST_WM=NAME, ROTAPASS_TEST_SCREEN=SETUP,
# ROTAPASS_TEST_PRIMARY=x,y,width,height: the primary monitor in X pixels, and
# ROTAPASS_TEST_SERVICES: the one folder of services that its private session bus
# starts on demand (none installed on the machine are).
# Exits 77 (skipped) when Xvfb, the window manager or a tool it needs is missing.
set -uo pipefail
. "$(dirname "$0")/../lib/harness.sh"

args=("$@")
wm=openbox screen=1024x768
while (($#)); do
  case $1 in
    --wm) wm=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --) shift; break ;;
    *) break ;;
  esac
done
(($#)) || { echo "usage: $0 [--wm NAME] [--screen SETUP] -- command [args...]" >&2; exit 2; }

case $screen in
  scale2 | dpi192) size=1920x1080 ;;
  scale2-[0-9]*x[0-9]*) size=${screen#scale2-} ;;
  dual) size=3200x1080 ;;
  [0-9]*x[0-9]*) size=$screen ;;
  *) echo "unknown screen set-up: $screen" >&2; exit 2 ;;
esac

skip() { echo "$*: skipped"; exit 77; }
need() { for tool; do command -v "$tool" >/dev/null || skip "$tool missing"; done; }
need Xvfb xprop dbus-daemon
xfconfd=$(ls /usr/lib/*/xfce4/xfconf/xfconfd 2>/dev/null | head -n1)
case $wm in
  openbox | fluxbox | icewm) need "$wm" ;;
  kwin_x11)
    need kwin_x11
    ls /usr/lib/*/qt5/plugins/org.kde.kdecoration2/breezedecoration.so >/dev/null 2>&1 || skip "Breeze decoration missing" ;;
  mutter | metacity) need "$wm" ;;
  i3) need i3 i3bar xwininfo ;;
  xfwm4)
    need xfwm4 xfce4-panel
    [ -n "$xfconfd" ] || skip "xfconfd missing" ;;
  *) echo "unknown window manager: $wm" >&2; exit 2 ;;
esac
[ "$screen" = dual ] && need xrandr
[ "$screen" = dpi192 ] && need xrdb

# Other copies of the program on this machine must not meet ours: as root, run in a
# network namespace of our own, and a process namespace, so nothing we start outlives us.
# unshare itself ignores TERM and INT: pass them on to the copy of this script inside.
if [ "$(id -u)" -eq 0 ] && [ -z "${ROTAPASS_OWN_NS:-}" ] && unshare -n -p -f --mount-proc true 2>/dev/null; then
  ROTAPASS_OWN_NS=1 unshare -n -p -f --mount-proc --kill-child "$0" "${args[@]}" &
  ns=$!
  trap 'kill -TERM $(cat "/proc/$ns/task/$ns/children" 2>/dev/null) 2>/dev/null' TERM INT HUP
  while :; do
    wait "$ns"
    rc=$?
    kill -0 "$ns" 2>/dev/null || exit "$rc"
  done
fi

home=$(mktemp -d)
# Every process started from here on, also those a D-Bus bus starts for us, carries this.
export ROTAPASS_HARNESS=$home
pids=() # started by us, in the order they go down
cmd_pid=""

# What the bus or the window manager started on its own: found by the mark in its environment.
leftovers() { harness_leftovers "ROTAPASS_HARNESS=$home" "$xvfb_pid"; }
cleanup() {
  trap - EXIT TERM INT HUP
  harness_stop "$cmd_pid"
  local i pid
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do harness_stop "${pids[i]}"; done
  for pid in $(leftovers); do harness_stop "$pid"; done
  harness_stop "$xvfb_pid"
  rm -rf "$home"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

fail() {
  echo "$*"
  local log
  for log in "$home"/*.log; do [ -s "$log" ] && { echo "--- ${log##*/}"; tail -n 40 "$log"; }; done
  exit 1
}

mkdir -m 700 "$home/run" "$home/config" "$home/data" "$home/state" "$home/cache"
export HOME=$home XDG_RUNTIME_DIR=$home/run XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
       XDG_STATE_HOME=$home/state XDG_CACHE_HOME=$home/cache
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER XDG_SESSION_TYPE XDG_CURRENT_DESKTOP DESKTOP_SESSION

# Xvfb picks a free display and writes its number on the pipe once it accepts connections.
# -noreset: the monitors set below must survive the moments when no client is connected.
fifo=$home/display
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$fifo" 2>"$home/xvfb.log" &
xvfb_pid=$!
read -r -t 20 display <"$fifo" || fail "Xvfb did not start"
export DISPLAY=":$display"

case $screen in
  dual)
    xrandr --setmonitor left 1280/338x1024/270+0+0 none >/dev/null &&
      xrandr --setmonitor '*right' 1920/508x1080/286+1280+0 screen >/dev/null ||
      fail "could not set up two monitors"
    [ "$(xrandr --listmonitors | head -n1)" = "Monitors: 2" ] || fail "$(xrandr --listmonitors)" ;;
  dpi192) echo "Xft.dpi: 192" | xrdb -merge || fail "could not set Xft.dpi" ;;
esac

# Watches the root window from here on: each change of one of its properties is a line
# (named properties would be missed, as their atoms do not exist yet).
# It also stays connected for the whole run.
spy=$home/spy
mkfifo "$spy"
stdbuf -oL xprop -root -spy >"$spy" 2>/dev/null &
pids+=($!)
exec 4<"$spy"
wm_check="" workarea=""
now() { echo $(($(date +%s%N) / 100000000)); } # in tenths of a second
set_deadline() { deadline=$(($(now) + $1 * 10)); }
# Reads the next change within the time left before the deadline, or within $1 tenths.
next_change() {
  local left=$((deadline - $(now)))
  ((left > 0)) || return 1
  [ $# -gt 0 ] && (($1 < left)) && left=$1
  local line
  IFS= read -r -t "$((left / 10)).$((left % 10))" line <&4 || return 1
  case $line in
    _NET_SUPPORTING_WM_CHECK*'window id # '*) wm_check=${line##* } ;;
    _NET_SUPPORTING_WM_CHECK*) wm_check="" ;;
    _NET_WORKAREA*=*) workarea=${line#*= } ;;
    _NET_WORKAREA*) workarea="" ;;
  esac
  return 0
}

# A private session bus: KWin, mutter, metacity and Xfce need one, and the program must not reach the caller's.
# It starts on demand only the services that this script or the test puts in $ROTAPASS_TEST_SERVICES,
# never those installed on the machine: a notification daemon there would take the program's warnings.
# A test that adds a service there reloads the bus's configuration (ReloadConfig).
services=$home/services
mkdir "$services"
[ "$wm" = xfwm4 ] && printf '[D-BUS Service]\nName=org.xfce.Xfconf\nExec=%s\n' "$xfconfd" >"$services/org.xfce.Xfconf.service"
harness_start_bus "$home" "unix:path=$home/run/bus" "$services" || fail "dbus-daemon did not start"
pids+=("$bus_pid")
address=$bus_address
export DBUS_SESSION_BUS_ADDRESS=$address ROTAPASS_TEST_SERVICES=$services

wm_log=$home/wm.log
case $wm in
  openbox) openbox --sm-disable >"$wm_log" 2>&1 & ;;
  kwin_x11)
    mkdir -p "$XDG_CONFIG_HOME"
    cat >"$XDG_CONFIG_HOME/kwinrc" <<'EOF'
[org.kde.kdecoration2]
library=org.kde.breeze
theme=Breeze

[Compositing]
Enabled=false
EOF
    KWIN_COMPOSE=N kwin_x11 --replace >"$wm_log" 2>&1 & ;;
  mutter) mutter --x11 --replace --sm-disable >"$wm_log" 2>&1 & ;;
  metacity) metacity --replace --sm-disable >"$wm_log" 2>&1 & ;;
  fluxbox) fluxbox >"$wm_log" 2>&1 & ;;
  icewm) icewm >"$wm_log" 2>&1 & ;;
  i3)
    mkdir -p "$XDG_CONFIG_HOME/i3"
    cat >"$XDG_CONFIG_HOME/i3/config" <<'EOF'
# i3 config file (v4)
font pango:DejaVu Sans Mono 8
bar {
}
EOF
    i3 -c "$XDG_CONFIG_HOME/i3/config" >"$wm_log" 2>&1 & ;;
  xfwm4)
    xml=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
    mkdir -p "$xml"
    cat >"$xml/xfce4-panel.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="output-name" type="string" value="Primary"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist"/>
    <property name="plugin-2" type="string" value="clock"/>
  </property>
</channel>
EOF
    xfwm4 --replace --compositor=off --sm-client-disable >"$wm_log" 2>&1 & ;;
esac
wm_pid=$!
pids+=("$wm_pid")

# The window manager has taken over once the root names a window that names itself.
set_deadline 60
while :; do
  if [ -n "$wm_check" ] && [ "$(xprop -id "$wm_check" -notype 32x ' $0' _NET_SUPPORTING_WM_CHECK 2>/dev/null)" = "_NET_SUPPORTING_WM_CHECK $wm_check" ]; then
    break
  fi
  kill -0 "$wm_pid" 2>/dev/null || fail "$wm did not start"
  # The root may name the window a moment before the window names itself: look again soon.
  if [ -n "$wm_check" ]; then next_change 1; else next_change; fi
  (($(now) < deadline)) || fail "$wm did not start"
done

# The full screen as _NET_WORKAREA gives it for the first desktop.
full="0, 0, ${size%x*}, ${size#*x}"
first_area() { local x y w h; IFS=', ' read -r x y w h _ <<<"$workarea"; echo "$x, $y, $w, $h"; }
wait_workarea() { # $1: "set" or "shrunk"
  set_deadline 30
  until [ -n "$workarea" ] && { [ "$1" = set ] || [ "$(first_area)" != "$full" ]; }; do
    next_change || fail "$wm: no work area ($1) in time: '${workarea}'"
  done
}

case $wm in
  openbox | mutter | metacity) wait_workarea set ;;
  kwin_x11) ;; # sets none until a panel asks for room
  fluxbox | icewm) wait_workarea shrunk ;; # their task bars
  xfwm4)
    wait_workarea set
    xfce4-panel --disable-wm-check >"$home/panel.log" 2>&1 &
    pids+=($!)
    wait_workarea shrunk ;;
  i3) # no work area: wait for its bar to be mapped
    set_deadline 30
    until xwininfo -root -tree 2>/dev/null | grep -q '"i3bar for output'; do
      (($(now) < deadline)) || fail "i3bar did not appear"
      sleep 0.1
    done ;;
esac

# From here on nobody waits for the root window's changes: drop them, but stay connected.
cat <&4 >/dev/null &
pids+=($!)
exec 4<&-

# The primary monitor in X pixels, as x,y,width,height.
case $screen in
  dual) primary=1280,0,1920,1080 ;;
  *) primary=0,0,${size%x*},${size#*x} ;;
esac
wm_name=$(xprop -id "$wm_check" -notype _NET_WM_NAME 2>/dev/null | sed -n 's/^_NET_WM_NAME = //p')
echo "desktop: $wm ($wm_name), screen $screen, primary monitor $primary, work area $([ -n "$workarea" ] && first_area || echo none)"

export QT_QPA_PLATFORM=xcb ROTAPASS_TEST_WM=$wm ROTAPASS_TEST_SCREEN=$screen ROTAPASS_TEST_PRIMARY=$primary
[[ $screen == scale2* ]] && export QT_SCALE_FACTOR=2
"$@" &
cmd_pid=$!
wait "$cmd_pid"
rc=$?
cmd_pid=""
exit "$rc"
