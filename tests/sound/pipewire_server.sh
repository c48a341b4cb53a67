#!/usr/bin/env bash
# As sound_server.sh, with PipeWire in place of PulseAudio, as Debian's desktop runs it:
# pipewire, wireplumber and pipewire-pulse beside a session bus of their own, in private runtime,
# state and configuration folders, with one null sink. The process that pauses is pipewire-pulse,
# which answers the PulseAudio protocol.
# Usage: pipewire_server.sh COMMAND [ARGS...]
set -euo pipefail

wait_for_server() {
    for _ in $(seq 100); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    echo "pipewire-pulse did not answer" >&2
    return 1
}

start_pulse_service() {
    pipewire-pulse >>"$SOUND_TEST_WORK/pipewire-pulse.log" 2>&1 &
    echo $! >"$SOUND_TEST_SERVER_PIDFILE"
    wait_for_server
    # The sink needs PipeWire's session manager, which may still be starting.
    for _ in $(seq 100); do
        pactl load-module module-null-sink sink_name="$SOUND_TEST_SINK" rate=48000 channels=2 \
            >/dev/null 2>&1 && break
        sleep 0.05
    done
    pactl set-default-sink "$SOUND_TEST_SINK"
}

if [[ ${1:-} == --restart ]]; then
    start_pulse_service
    exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/pipewire-server.XXXXXX")
export SOUND_TEST_WORK=$work
export XDG_RUNTIME_DIR="$work/run" XDG_STATE_HOME="$work/state" XDG_CONFIG_HOME="$work/config"
export HOME="$work/home" PULSE_SERVER="unix:$work/run/pulse/native"
export SOUND_TEST_SINK=sound_test SOUND_TEST_SERVER_PIDFILE="$work/pipewire-pulse.pid"
export SOUND_TEST_RESTART="bash ${BASH_SOURCE[0]} --restart"
unset PULSE_RUNTIME_PATH
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_STATE_HOME" "$XDG_CONFIG_HOME" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"

pids=()
cleanup() {
    if [[ -f "$SOUND_TEST_SERVER_PIDFILE" ]]; then
        kill -CONT "$(cat "$SOUND_TEST_SERVER_PIDFILE")" 2>/dev/null || true
        kill "$(cat "$SOUND_TEST_SERVER_PIDFILE")" 2>/dev/null || true
    fi
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

dbus-daemon --session --fork --nopidfile --address="unix:path=$work/run/bus" \
    --print-pid=3 3>"$work/dbus.pid"
pids+=("$(cat "$work/dbus.pid")")
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/run/bus"
pipewire >"$work/pipewire.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [[ -S $XDG_RUNTIME_DIR/pipewire-0 ]] && break
    sleep 0.05
done
wireplumber >"$work/wireplumber.log" 2>&1 &
pids+=($!)
start_pulse_service
"$@"
