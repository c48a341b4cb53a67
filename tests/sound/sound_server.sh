#!/usr/bin/env bash
# Runs a command beside a private PulseAudio server with one null sink, so that tests hear what
# the program plays without touching any server the machine may already run. The server lives in
# its own runtime folder, is reached only through its own socket and ends with this script.
# Usage: sound_server.sh COMMAND [ARGS...]. Inside, SOUND_TEST_SINK names the null sink,
# SOUND_TEST_SERVER_PIDFILE holds the server's PID (to pause it), and SOUND_TEST_RESTART is a
# command that starts the server again after it was killed.
set -euo pipefail

start_server() {
    pulseaudio -D -n --exit-idle-time=-1 --disallow-exit --use-pid-file=yes \
        --log-target=file:"$SOUND_TEST_WORK/pulse.log" \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$SOUND_TEST_WORK/run/native" \
        --load="module-null-sink sink_name=$SOUND_TEST_SINK rate=48000 channels=2 norewinds=1" \
        --load="module-always-sink"
    for _ in $(seq 50); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl set-default-sink "$SOUND_TEST_SINK"
    # A null sink with no stream renders its first block two seconds ahead, and everything played
    # in that time waits behind it. A silent stream from the start, and waiting until the sink has
    # caught up, make it play at once and in small blocks, as a sound card does. It ends with the
    # server.
    pacat --playback -d "$SOUND_TEST_SINK" --raw --format=s16le --rate=48000 --channels=2 \
        --latency-msec=10 </dev/zero >/dev/null 2>&1 &
    for _ in $(seq 100); do
        latency=$(pactl list sinks | sed -n 's/^\s*Latency: \([0-9]*\) usec.*/\1/p' | head -1)
        ((${latency:-999999} < 50000)) && break
        sleep 0.05
    done
}

if [[ ${1:-} == --restart ]]; then
    # The killed server may linger as a zombie, which the daemon would take for itself running.
    rm -f "$SOUND_TEST_SERVER_PIDFILE"
    start_server
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/sound-server.XXXXXX")
export SOUND_TEST_WORK=$work
export XDG_RUNTIME_DIR="$work/run" HOME="$work/home" PULSE_RUNTIME_PATH="$work/run/pulse"
export PULSE_STATE_PATH="$work/state" PULSE_SERVER="unix:$work/run/native"
export SOUND_TEST_SINK=sound_test SOUND_TEST_SERVER_PIDFILE="$work/run/pulse/pid"
export SOUND_TEST_RESTART="bash ${BASH_SOURCE[0]} --restart"
mkdir -p "$XDG_RUNTIME_DIR" "$HOME" "$PULSE_STATE_PATH"
chmod 700 "$XDG_RUNTIME_DIR"

cleanup() {
    if [[ -f "$SOUND_TEST_SERVER_PIDFILE" ]]; then
        kill -CONT "$(cat "$SOUND_TEST_SERVER_PIDFILE")" 2>/dev/null || true
        kill "$(cat "$SOUND_TEST_SERVER_PIDFILE")" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

start_server
"$@"
