# The lines tst_sound_output prints for the shot sound (a process's first cue) and the hit sound
# (the cue after it), as rows of the benchmark table: the medians over the runs. The time to the
# recording file is an upper bound (the recorder's lag included); the recording's clock is not.
/ first sound .* after Play by the recording/ {
    cue = $0 ~ /^the shot sound/ ? "first" : "next"
    match($0, /first sound [0-9.]+ ms/); split(substr($0, RSTART, RLENGTH), clock, " ")
    match($0, /file [0-9.]+ ms/); split(substr($0, RSTART, RLENGTH), file, " ")
    n[cue]++
    byClock[cue, n[cue]] = clock[3]
    inFile[cue, n[cue]] = file[2]
}

function median(values, cue, count,    i, j, t, sorted) {
    for (i = 1; i <= count; i++) sorted[i] = values[cue, i] + 0
    for (i = 1; i <= count; i++)
        for (j = i + 1; j <= count; j++)
            if (sorted[j] < sorted[i]) { t = sorted[i]; sorted[i] = sorted[j]; sorted[j] = t }
    return count % 2 ? sorted[(count + 1) / 2] : (sorted[count / 2] + sorted[count / 2 + 1]) / 2
}

END {
    label["first"] = "Play until the first sound at a null sink, a process's first cue"
    label["next"] = "Play until the first sound at a null sink, the next cue"
    for (k = 1; k <= 2; k++) {
        cue = k == 1 ? "first" : "next"
        if (!n[cue]) {
            printf "| %s | not measured | goal < 40 ms | | the test printed nothing |\n", label[cue]
            continue
        }
        at = median(inFile, cue, n[cue])
        printf "| %s | %.1f ms to the recording file (%.1f ms by its clock) | goal < 40 ms | %.3fx | %s |\n",
            label[cue], at, median(byClock, cue, n[cue]), at / 40, at < 40 ? "met" : "MISSED"
    }
}
