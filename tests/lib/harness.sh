# Shared by the test launchers (sourced): stopping what they started, finding what a
# bus or a window manager started on its own, and a private session bus.

# TERM, then KILL after two seconds.
harness_stop() {
  local pid=$1
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null
  for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}

# The processes whose environment holds the line $1 (NAME=value), but for this shell and the pids after it.
harness_leftovers() {
  local mark=$1 f pid
  shift
  for f in /proc/[0-9]*/environ; do
    pid=${f#/proc/}; pid=${pid%/environ}
    [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ] || continue
    [[ " $* " == *" $pid "* ]] && continue
    tr '\0' '\n' 2>/dev/null <"$f" | grep -qxF "$mark" && echo "$pid"
  done
}

# Starts a session bus in folder $1 that listens at $2 and starts on demand only the services in
# folder $3, never those installed on the machine. Sets bus_pid and bus_address; false when it
# did not start within 20 s (its log is $1/dbus.log).
harness_start_bus() {
  local dir=$1 listen=$2 services=$3
  cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>$listen</listen>
  <auth>EXTERNAL</auth>
  <servicedir>$services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  # The bus writes its address on the pipe once it accepts connections.
  mkfifo "$dir/bus-address"
  dbus-daemon --config-file="$dir/bus.conf" --nofork --nopidfile --print-address=3 \
    3>"$dir/bus-address" >"$dir/dbus.log" 2>&1 &
  bus_pid=$!
  read -r -t 20 bus_address <"$dir/bus-address"
}
