#!/usr/bin/env bash
# Runs a command on a private session bus that starts no service on demand
# except those whose .service files the command puts in $ROTAPASS_TEST_SERVICES
# (it reloads the bus's configuration after doing so). None of the services
# installed on the machine (a desktop's notification daemon, for one) is started.
#   with-session-bus.sh command [args...]
# Exits 77 (skipped) when dbus-daemon is missing.
set -uo pipefail

command -v dbus-daemon >/dev/null || { echo "dbus-daemon missing: skipped"; exit 77; }

dir=$(mktemp -d)
# Every process started from here on, also those the bus starts for the command, carries this.
export ROTAPASS_BUS_HARNESS=$dir
bus_pid="" cmd_pid=""

stop() { # TERM, then KILL after two seconds
  local pid=$1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
# The services the bus started, found by the mark in their environment.
leftovers() {
  local f pid
  for f in /proc/[0-9]*/environ; do
    pid=${f#/proc/}; pid=${pid%/environ}
    [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ] || continue
    tr '\0' '\n' 2>/dev/null <"$f" | grep -qxF "ROTAPASS_BUS_HARNESS=$dir" && echo "$pid"
  done
}
cleanup() {
  trap - EXIT TERM INT HUP
  stop "$cmd_pid"
  stop "$bus_pid"
  local pid
  for pid in $(leftovers); do stop "$pid"; done
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

mkdir "$dir/services"
cat >"$dir/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$dir</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$dir/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF

# The bus writes its address on the pipe once it accepts connections.
mkfifo "$dir/address"
dbus-daemon --config-file="$dir/session.conf" --nofork --nopidfile --print-address=3 \
  3>"$dir/address" >"$dir/dbus.log" 2>&1 &
bus_pid=$!
if ! read -r -t 20 address <"$dir/address"; then
  echo "dbus-daemon did not start"
  cat "$dir/dbus.log"
  exit 1
fi
export DBUS_SESSION_BUS_ADDRESS=$address ROTAPASS_TEST_SERVICES=$dir/services

"$@" &
cmd_pid=$!
wait "$cmd_pid"
rc=$?
cmd_pid=""
exit "$rc"
