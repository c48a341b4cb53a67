#!/usr/bin/env bash
# Runs a test program beside a private sound server while recording everything the server
# plays; the program finds the recording, raw 48 kHz 16-bit stereo and growing as it plays, in
# SOUND_TEST_RECORDING. SOUND_SERVER names the script that runs the server (sound_server.sh by
# default, or pipewire_server.sh); SOUND_TEST_RESTART starts server and recorder again after the
# server was killed. Usage: record_sound.sh PROGRAM [ARGS...]
set -euo pipefail

start_recorder() {
    local size
    size=$(stat -c %s "$SOUND_TEST_RECORDING")
    parec -d "$SOUND_TEST_SINK.monitor" --raw --format=s16le --rate=48000 --channels=2 \
        --latency-msec=5 >>"$SOUND_TEST_RECORDING" &
    recorder=$!
    for _ in $(seq 100); do
        (($(stat -c %s "$SOUND_TEST_RECORDING") > size)) && return 0
        sleep 0.02
    done
    echo "the recorder delivers nothing" >&2
    return 1
}

if [[ ${1:-} == --restart ]]; then
    $SOUND_TEST_SERVER_RESTART
    start_recorder
    exit 0
fi
if [[ -z "${SOUND_TEST_SINK:-}" ]]; then
    server=${SOUND_SERVER:-$(dirname "${BASH_SOURCE[0]}")/sound_server.sh}
    exec bash "$server" bash "${BASH_SOURCE[0]}" "$@"
fi

SOUND_TEST_RECORDING=$(mktemp "${TMPDIR:-/tmp}/sound-recording.XXXXXX")
export SOUND_TEST_RECORDING SOUND_TEST_SERVER_RESTART=$SOUND_TEST_RESTART
export SOUND_TEST_RESTART="bash ${BASH_SOURCE[0]} --restart"
trap 'kill "$recorder" 2>/dev/null || true; rm -f "$SOUND_TEST_RECORDING"' EXIT
start_recorder
"$@"
