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
    # The sound latency comes from the sound tests' own measurement, when the tests are built.
    cmake --build "$build" -j "$(nproc)" --target tst_sound_output >/dev/null 2>&1 || true
    if [[ -f $sound_server ]]; then exec bash "$sound_server" bash "$0" "$@"; fi
    export PULSE_SERVER=unix:/nonexistent
fi
bin=$build/bin
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game finds its sound files by bare name, in the folder of its program.
cd "$bin"

# The game against the floor; and, to tell the cost of the sound libraries apart, the floor with
# them linked.
startup_rows() {
    "$bin/startup_compare" "$runs" "$1" "$bin/bare_windows" "the game=$bin/game_start_up" \
        "floor with the sound libraries linked=$bin/bare_windows_sound_linked"
}

# The click benchmarks' medians (Google Benchmark, five repetitions), as table rows. Arguments:
# a note for the labels, then the click_bench options that choose the benchmarks.
click_rows() {
    local note=$1
    shift
    QT_QPA_PLATFORM=offscreen "$bin/click_bench" --benchmark_repetitions=5 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv "$@" 2>"$work/click.err" |
        awk -F, -v note="$note" -f "$here/click_rows.awk" || { cat "$work/click.err" >&2; return 1; }
}

# The first shot of a process, alone in it each time: the median over eleven processes.
# Arguments: the benchmark, what its row says the shot opens, and a note for the label.
first_shot_row() {
    local name=$1 opens=$2
    shift 2
    for _ in $(seq 11); do
        QT_QPA_PLATFORM=offscreen "$bin/click_bench" --benchmark_filter="^$name/" \
            --benchmark_format=csv 2>"$work/click.err" |
            awk -F, -v name="\"$name/" 'index($1, name) == 1 && $5 == "ns" { print $3 / 1000 }' ||
            { cat "$work/click.err" >&2; return 1; }
    done | sort -n | awk -v note="$1" -v opens="$opens" '
        { us[NR] = $1 }
        END {
            if (!NR) { printf "| First shot of a process, a flag: handler, %s | not measured | | | |\n", note; exit }
            m = NR % 2 ? us[(NR + 1) / 2] : (us[NR / 2] + us[NR / 2 + 1]) / 2
            printf "| First shot of a process, a flag: handler (%s), %s | %.1f µs | goal < 1000 µs | %.3fx | %s |\n",
                opens, note, m, m / 1000, m < 1000 ? "met" : "MISSED"
        }'
}

# Shots at a flag while the sound server does not answer: the median and the longest handler time
# of 200 shots, against the bound a command may hold the board. Arguments: the benchmark, a note.
stalled_rows() {
    QT_QPA_PLATFORM=offscreen "$bin/click_bench" --benchmark_filter="^$1/" --benchmark_format=csv \
        2>"$work/click.err" | awk -F, -v note="$2" '
        NR == 1 { for (i = 1; i <= NF; ++i) { gsub(/"/, "", $i); column[$i] = i }; next }
        {
            split("median longest", which, " ")
            value["median"] = $column["median_us"]; value["longest"] = $column["max_us"]
            for (k = 1; k <= 2; ++k) {
                us = value[which[k]]
                printf "| Shot, a flag: handler, %s of 200, %s | %.1f µs | bound < 25000 µs | %.3fx | %s |\n",
                    which[k], note, us, us / 25000, us < 25000 ? "met" : "MISSED"
            }
        }' || { cat "$work/click.err" >&2; return 1; }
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

# From Play to the first sound at the null sink, by the sound tests' recording of the server's
# output (tests/sound): the median over five fresh processes of the first cue a process plays,
# which also connects to the server, and of the cue after it.
sound_latency_rows() {
    local test=$bin/tst_sound_output
    if [[ -z ${SOUND_TEST_SINK:-} || ! -x $test ]]; then
        echo "| Play until the first sound at a null sink | not measured | goal < 40 ms | | no sound server or no tst_sound_output |"
        return
    fi
    for _ in 1 2 3 4 5; do
        QT_QPA_PLATFORM=offscreen bash "$top/tests/sound/record_sound.sh" "$test" \
            'soundsComeOutWhole:the shot sound' 'soundsComeOutWhole:the hit sound'
    done | awk -f "$here/sound_latency_rows.awk"
}

echo "| Measurement | Game | Floor or goal | Ratio | Verdict |"
echo "|---|---|---|---|---|"
QT_QPA_PLATFORM=offscreen startup_rows offscreen
in_xvfb startup_rows Xvfb
click_rows "offscreen${SOUND_TEST_SINK:+, null sink}" --benchmark_filter='-BM_FirstShot|Paused|Mute'
first_shot_row BM_FirstShot "0.2 s after start-up" "offscreen${SOUND_TEST_SINK:+, null sink}"
first_shot_row BM_FirstShotLoadingModule "0.2 s after start-up, the program's controls from their module" \
    "offscreen${SOUND_TEST_SINK:+, null sink}"
if [[ -n ${SOUND_TEST_SINK:-} ]]; then
    stalled_rows BM_ShotFlagServerPaused "offscreen, the sound server paused"
fi
stalled_rows BM_ShotFlagMuteServer "offscreen, a sound server that never answers"
PULSE_SERVER=unix:/nonexistent click_rows "offscreen, no sound server" \
    --benchmark_filter='BM_Shot(NoFlag|Flag|Repainted)/'
sound_latency_rows

echo
echo "Held once both windows have painted, under Xvfb${SOUND_TEST_SINK:+, beside a null-sink sound server}:"
in_xvfb inventory bare_windows >"$work/floor.txt"
in_xvfb inventory game_start_up >"$work/game.txt"
for program in floor game; do
    printf '  %-5s %s threads (%s), %s sockets, %s shared objects\n' "$program" \
        "$(awk '$1 == "threads" { print $2 }' "$work/$program.txt")" \
        "$(awk '$1 == "thread" { sub(/^thread /, ""); printf "%s%s", sep, $0; sep = ", " }' \
            "$work/$program.txt")" \
        "$(awk '$1 == "sockets" { print $2 }' "$work/$program.txt")" \
        "$(grep -c '^library ' "$work/$program.txt")"
done
echo "  shared objects the game has loaded beyond the floor's:"
comm -13 <(awk '$1 == "library" { print $2 }' "$work/floor.txt" | sort) \
    <(awk '$1 == "library" { print $2 }' "$work/game.txt" | sort) | sed 's/^/    /'
