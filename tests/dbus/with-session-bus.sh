#!/usr/bin/env bash
# Runs a command on a private session bus that starts no service on demand
# except those whose .service files the command puts in $ROTAPASS_TEST_SERVICES
# (it reloads the bus's configuration after doing so). None of the services
# installed on the machine (a desktop's notification daemon, for one) is started.
# With --system-bus a second private bus, made the same way, stands in for the
# system bus (DBUS_SYSTEM_BUS_ADDRESS), so that no test reaches the machine's logind.
#   with-session-bus.sh [--system-bus] command [args...]
# Exits 77 (skipped) when dbus-daemon is missing.
set -uo pipefail
. "$(dirname "$0")/../lib/harness.sh"

system_bus=""
[ "${1:-}" = --system-bus ] && { system_bus=1; shift; }
command -v dbus-daemon >/dev/null || { echo "dbus-daemon missing: skipped"; exit 77; }

dir=$(mktemp -d)
# Every process started from here on, also those the bus starts for the command, carries this.
export ROTAPASS_BUS_HARNESS=$dir
session_pid="" system_pid="" cmd_pid=""

# The services the bus started, found by the mark in their environment.
leftovers() { harness_leftovers "ROTAPASS_BUS_HARNESS=$dir"; }
cleanup() {
  trap - EXIT TERM INT HUP
  harness_stop "$cmd_pid"
  harness_stop "$session_pid"
  harness_stop "$system_pid"
  local pid
  for pid in $(leftovers); do harness_stop "$pid"; done
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# A bus in folder $1, with its services in $1/services; sets bus_pid and bus_address.
start_bus() {
  mkdir -p "$1/services"
  harness_start_bus "$1" "unix:dir=$1" "$1/services" && return 0
  echo "dbus-daemon did not start"
  cat "$1/dbus.log"
  return 1
}

start_bus "$dir"
started=$?
session_pid=$bus_pid
[ "$started" -eq 0 ] || exit 1
export DBUS_SESSION_BUS_ADDRESS=$bus_address ROTAPASS_TEST_SERVICES=$dir/services
if [ -n "$system_bus" ]; then
  start_bus "$dir/system"
  started=$?
  system_pid=$bus_pid
  [ "$started" -eq 0 ] || exit 1
  export DBUS_SYSTEM_BUS_ADDRESS=$bus_address
fi

"$@" &
cmd_pid=$!
wait "$cmd_pid"
rc=$?
cmd_pid=""
exit "$rc"
