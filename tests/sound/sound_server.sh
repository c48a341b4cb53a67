#!/usr/bin/env bash
# Runs a command beside a private PulseAudio server with one null sink, so that tests hear what
# the program plays without touching any server the machine may already run. The server lives in
# its own runtime folder, is reached only through its own socket and ends with this script.
# Usage: sound_server.sh COMMAND [ARGS...]; inside, SOUND_TEST_SINK names the null sink.
set -euo pipefail

work=$(mktemp -d "${TMPDIR:-/tmp}/sound-server.XXXXXX")
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" PULSE_RUNTIME_PATH="$work/run/pulse"
export PULSE_STATE_PATH="$work/state" PULSE_SERVER="unix:$work/run/native"
export SOUND_TEST_SINK=sound_test
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$PULSE_STATE_PATH"
chmod 700 "$XDG_RUNTIME_DIR"

cleanup() {
    [[ -n "${keeper:-}" ]] && kill "$keeper" 2>/dev/null || true
    if [[ -f "$PULSE_RUNTIME_PATH/pid" ]]; then
        kill "$(cat "$PULSE_RUNTIME_PATH/pid")" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

pulseaudio -D -n --exit-idle-time=-1 --disallow-exit --use-pid-file=yes \
    --log-target=file:"$work/pulse.log" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$work/run/native" \
    --load="module-null-sink sink_name=$SOUND_TEST_SINK rate=48000 channels=2 norewinds=1" \
    --load="module-always-sink"
for _ in $(seq 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl set-default-sink "$SOUND_TEST_SINK"
# A null sink with no stream renders its first block two seconds ahead, and everything played
# in that time waits behind it. A silent stream from the start, and waiting until the sink has
# caught up, make it play at once and in small blocks, as a sound card does.
pacat --playback -d "$SOUND_TEST_SINK" --raw --format=s16le --rate=48000 --channels=2 \
    --latency-msec=10 </dev/zero 2>/dev/null &
keeper=$!
for _ in $(seq 100); do
    latency=$(pactl list sinks | sed -n 's/^\s*Latency: \([0-9]*\) usec.*/\1/p' | head -1)
    ((${latency:-999999} < 50000)) && break
    sleep 0.05
done
"$@"
