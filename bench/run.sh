#!/usr/bin/env bash
# Builds the benchmarks and prints their figures as one markdown table, with the ratios against
# the goals; then lists what the game has loaded and opened once its first screen is up.
# Usage: bash bench/run.sh   (RUNS=21 start-up runs of each program; BUILD_DIR=build-bench)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")
build=${BUILD_DIR:-$top/build-bench}
runs=${RUNS:-21}
sound_server=$top/tests/sound/sound_server.sh

# The whole run sits beside a private null-sink sound server when this tree has its script, so
# that what start-up and the cues open is what they would open on a desktop; without it, no sound
# server is reachable, and the machine's own is never touched.
if [[ -z ${SOUND_TEST_SINK:-} ]]; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON >/dev/null
    cmake --build "$build" -j "$(nproc)" --target benchmarks >/dev/null
    if [[ -f $sound_server ]]; then exec bash "$sound_server" bash "$0" "$@"; fi
    export PULSE_SERVER=unix:/nonexistent
fi
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game finds its sound files by bare name, in the folder of its program.
cd "$bin"

startup_rows() {
    "$bin/startup_compare" "$runs" "$1" "$bin/bare_windows" "$bin/game_start_up"
}

# The click benchmarks' medians (Google Benchmark, five repetitions), as table rows. Arguments:
# a note for the labels, then the click_bench options that choose the benchmarks.
click_rows() {
    local note=$1
    shift
    QT_QPA_PLATFORM=offscreen "$bin/click_bench" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv "$@" 2>/dev/null |
        awk -F, -v note="$note" '
        BEGIN {
            label["BM_CursorMove"] = "Cursor move: handler"
            label["BM_ShotNoFlag"] = "Shot, no flag: handler (shot cue)"
            label["BM_ShotFlag"] = "Shot, a flag: handler (both cues)"
            label["BM_CueCommand/Close"] = "One cue: Close alone"
            label["BM_CueCommand/Open"] = "One cue: Open alone"
            label["BM_CueCommand/Play"] = "One cue: Play alone"
            label["BM_MoveRepainted"] = "Move click until its board repainted"
            label["BM_ShotRepainted"] = "Shot click until both boards repainted"
            goal["BM_ShotNoFlag"] = 1000; goal["BM_ShotFlag"] = 1000
            goal["BM_MoveRepainted"] = 16000; goal["BM_ShotRepainted"] = 16000
            scale["ns"] = 0.001; scale["us"] = 1; scale["ms"] = 1000
        }
        {
            gsub(/"/, "", $1)
            if ($1 !~ /_median$/) next
            name = $1
            sub(/(\/iterations:[0-9]+)?_median$/, "", name)
            us = $3 * scale[$5]
            if (name in goal)
                printf "| %s, %s | %.1f µs | goal < %d µs | %.3fx | %s |\n", label[name], note,
                    us, goal[name], us / goal[name], us < goal[name] ? "met" : "MISSED"
            else
                printf "| %s, %s | %.1f µs | no goal | | |\n", label[name], note, us
        }'
}

# Runs inside a private Xvfb (started and stopped by tests/x11/xvfb.sh's functions).
in_xvfb() {
    (
        ARTIFACTS=$work
        # shellcheck source=../tests/x11/xvfb.sh
        source "$top/tests/x11/xvfb.sh"
        start_xvfb
        "$@"
    )
}

inventory() {
    BENCH_INVENTORY=1 "$bin/$1" 2>/dev/null
}

sound_latency_row() {
    echo "| Play until the first sound at a null sink | not measured | goal < 40 ms | | no measurement in this tree |"
}

echo "| Measurement | Game | Floor or goal | Ratio | Verdict |"
echo "|---|---|---|---|---|"
QT_QPA_PLATFORM=offscreen startup_rows offscreen
in_xvfb startup_rows Xvfb
click_rows "offscreen${SOUND_TEST_SINK:+, null sink}"
PULSE_SERVER=unix:/nonexistent click_rows "offscreen, no sound server" --benchmark_filter=Shot
sound_latency_row

echo
echo "Held once both windows have painted, under Xvfb${SOUND_TEST_SINK:+, beside a null-sink sound server}:"
in_xvfb inventory bare_windows >"$work/floor.txt"
in_xvfb inventory game_start_up >"$work/game.txt"
for program in floor game; do
    printf '  %-5s %s threads, %s sockets, %s shared objects\n' "$program" \
        "$(awk '$1 == "threads" { print $2 }' "$work/$program.txt")" \
        "$(awk '$1 == "sockets" { print $2 }' "$work/$program.txt")" \
        "$(grep -c '^library ' "$work/$program.txt")"
done
echo "  shared objects the game has loaded beyond the floor's:"
comm -13 <(awk '$1 == "library" { print $2 }' "$work/floor.txt" | sort) \
    <(awk '$1 == "library" { print $2 }' "$work/game.txt" | sort) | sed 's/^/    /'
