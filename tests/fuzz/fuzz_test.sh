#!/usr/bin/env bash
# Builds the fuzzer with clang and runs it for a short while on seeds of real wave files.
# Usage: fuzz_test.sh BUILD_DIR SEED_DIR SECONDS
set -euo pipefail
build=$1 seeds=$2 seconds=$3
here=$(cd "$(dirname "$0")" && pwd)
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/corpus"
cp "$seeds"/*.WAV "$work/corpus/"
cd "$work"
# No sound server here: Play meets no output, and the decoder and the control's error paths run.
unset PULSE_SERVER
export ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$here/../sanitizers/lsan.supp:print_suppressions=0"
QT_QPA_PLATFORM=offscreen "$build/fuzz_wave_control" -max_total_time="$seconds" -max_len=4096 \
    -print_final_stats=1 corpus 2>&1 | tail -n 12
