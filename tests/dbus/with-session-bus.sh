#!/usr/bin/env bash
# Runs a command on a private session bus that starts no service on demand
# except those whose .service files the command puts in $ROTAPASS_TEST_SERVICES
# (it reloads the bus's configuration after doing so). None of the services
# installed on the machine (a desktop's notification daemon, for one) is started.
#   with-session-bus.sh command [args...]
# Exits 77 (skipped) when dbus-daemon is missing.
set -uo pipefail
. "$(dirname "$0")/../lib/harness.sh"

command -v dbus-daemon >/dev/null || { echo "dbus-daemon missing: skipped"; exit 77; }

dir=$(mktemp -d)
# Every process started from here on, also those the bus starts for the command, carries this.
export ROTAPASS_BUS_HARNESS=$dir
bus_pid="" cmd_pid=""

# The services the bus started, found by the mark in their environment.
leftovers() { harness_leftovers "ROTAPASS_BUS_HARNESS=$dir"; }
cleanup() {
  trap - EXIT TERM INT HUP
  harness_stop "$cmd_pid"
  harness_stop "$bus_pid"
  local pid
  for pid in $(leftovers); do harness_stop "$pid"; done
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

mkdir "$dir/services"
if ! harness_start_bus "$dir" "unix:dir=$dir" "$dir/services"; then
  echo "dbus-daemon did not start"
  cat "$dir/dbus.log"
  exit 1
fi
address=$bus_address
export DBUS_SESSION_BUS_ADDRESS=$address ROTAPASS_TEST_SERVICES=$dir/services

"$@" &
cmd_pid=$!
wait "$cmd_pid"
rc=$?
cmd_pid=""
exit "$rc"
