#!/usr/bin/env bash
# Runs a command on a private session bus that starts no service on demand
# except those whose .service files the command puts in $ROTAPASS_TEST_SERVICES
# (it reloads the bus's configuration after doing so).
#   with-session-bus.sh command [args...]
# Exits 77 (skipped) when dbus-run-session is missing.
set -euo pipefail

command -v dbus-run-session >/dev/null || { echo "dbus-run-session missing: skipped"; exit 77; }

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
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
export ROTAPASS_TEST_SERVICES=$dir/services
dbus-run-session --config-file="$dir/session.conf" -- "$@"
