#!/usr/bin/env bash
# Plays test waves through the sound module on a private PulseAudio null sink, records what is
# "heard" and prints, per call: how much was cut, and how long after the sound's end the call returned.
# Then stops the daemon and times the call with no output device.
# Needs: pulseaudio, sox, libpulse-dev, Qt 6 (Core), cmake.
# Usage: sound_bench.sh [path/to/librotapass_sound.so] [soundbench options, e.g. --repeat 5 --stall 150]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
module=${1:-$here/../build/bin/librotapass_sound.so}
shift || true
module=$(readlink -f "$module")
work=$(mktemp -d /tmp/soundbench.XXXXXX)
daemon=
cleanup() { [ -n "$daemon" ] && kill "$daemon" 2>/dev/null && wait "$daemon" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

cmake -S "$here/sound" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/build" >/dev/null

# Test waves: a 2 ms full-scale click, a 1 kHz tone at half scale, the click again.
cd "$work"
sox -n -r 44100 -c 1 -b 16 click.wav synth 0.002 square 100 vol 0.95 2>/dev/null
for length in 0.1 0.5 3; do
    sox -n -r 44100 -c 1 -b 16 t.wav synth "$length" sine 1000 vol 0.5
    sox click.wav t.wav click.wav "tone_$length.wav" 2>/dev/null
done
waves=("$work"/tone_0.1.wav "$work"/tone_0.5.wav "$work"/tone_3.wav)

# A private daemon; norewinds keeps the monitor from losing the first milliseconds of a new stream.
export HOME=$work XDG_RUNTIME_DIR=$work PULSE_SERVER=unix:$work/pulse.sock
pulseaudio --daemonize=no --exit-idle-time=-1 --system=false -n --disallow-exit \
    --load="module-null-sink sink_name=bench rate=48000 norewinds=1" \
    --load="module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" \
    >"$work/pulse.log" 2>&1 &
daemon=$!
for _ in $(seq 50); do [ -S "$work/pulse.sock" ] && break; sleep 0.1; done
sleep 0.5

echo "== with an output device (PulseAudio null sink)"
"$work/build/soundbench" --module "$module" "$@" "${waves[@]}"

kill "$daemon"; wait "$daemon" 2>/dev/null || true; daemon=
echo "== with no output device"
"$work/build/soundbench" --module "$module" --no-record --repeat 3 "${waves[@]}" 2>/dev/null
