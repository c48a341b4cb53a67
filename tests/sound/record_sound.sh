#!/usr/bin/env bash
# Runs a test program beside a private sound server while recording everything the server
# plays; the program finds the recording, raw 48 kHz 16-bit stereo and growing as it plays, in
# SOUND_TEST_RECORDING. Usage: record_sound.sh PROGRAM [ARGS...]
set -euo pipefail
if [[ -z "${SOUND_TEST_SINK:-}" ]]; then
    exec "$(dirname "${BASH_SOURCE[0]}")/sound_server.sh" bash "${BASH_SOURCE[0]}" "$@"
fi

recording=$(mktemp "${TMPDIR:-/tmp}/sound-recording.XXXXXX")
parec -d "$SOUND_TEST_SINK.monitor" --raw --format=s16le --rate=48000 --channels=2 \
    --latency-msec=5 >"$recording" &
recorder=$!
trap 'kill "$recorder" 2>/dev/null; rm -f "$recording"' EXIT
for _ in $(seq 100); do
    [[ -s "$recording" ]] && break
    sleep 0.02
done
[[ -s "$recording" ]] || { echo "the recorder delivers nothing" >&2; exit 1; }
SOUND_TEST_RECORDING="$recording" "$@"
