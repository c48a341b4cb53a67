# Google Benchmark's CSV of click_bench, as rows of the benchmark table: the medians, in
# microseconds, against their goals. Set `note` (awk -v) to what the labels add.
BEGIN {
    label["BM_CursorMove"] = "Cursor move: handler"
    label["BM_ShotNoFlag"] = "Shot, no flag: handler (shot cue)"
    label["BM_ShotFlag"] = "Shot, a flag: handler (both cues)"
    label["BM_ShotFlagAfterIdle"] = "Shot, a flag, 0.2 s after the last: handler (both cues)"
    label["BM_CueCommand/Close"] = "One cue: Close alone"
    label["BM_CueCommand/Open"] = "One cue: Open alone"
    label["BM_CueCommand/Play"] = "One cue: Play alone"
    label["BM_MoveRepainted"] = "Move click until its board repainted"
    label["BM_ShotRepainted"] = "Shot click until both boards repainted"
    goal["BM_ShotNoFlag"] = 1000; goal["BM_ShotFlag"] = 1000; goal["BM_ShotFlagAfterIdle"] = 1000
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
}
