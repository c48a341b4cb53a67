# Shared by the X server tests that read the boards off the screen and click them. Source it after
# xvfb.sh. Places are the boards' logical client pixels; SCALE is the display scale the game runs
# at (QT_SCALE_FACTOR), 1 unless set.
SCALE=${SCALE:-1}

# A logical length in device pixels at SCALE, rounded.
scaled() { awk -v v="$1" -v s="$SCALE" 'BEGIN { printf "%d", v * s + 0.5 }'; }

# The device pixel, on a screen axis, in the middle of a logical client pixel whose window starts
# at a device pixel.
device_pixel() { awk -v v="$2" -v o="$1" -v s="$SCALE" 'BEGIN { printf "%d", o + (v + 0.5) * s }'; }

# "X Y WIDTH HEIGHT" of a window's client area on the screen.
client_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
                             /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# The box "X Y RIGHT BOTTOM" (device pixels of the client area, both ends included) around the
# pixels of one colour in a window, or nothing if it shows none.
colour_box() {
    local window=$1 colour=$2
    import -window "$window" png:- 2>/dev/null |
        convert - -fill "$([ "$colour" = black ] && echo white || echo black)" +opaque "$colour" \
            -format '%@' info: 2>/dev/null |
        awk -F'[x+]' '$1 > 0 { print $3, $4, $3 + $1 - 1, $4 + $2 - 1 }'
}

# The runs of black device pixels that a window shows along one line through a logical client
# pixel: "row Y" runs across at Y, "column X" runs down at X. Prints "FIRST LAST" for each run.
black_runs() {
    local window=$1 axis=$2 at crop
    at=$(device_pixel 0 "$3")
    if [ "$axis" = row ]; then crop="10000x1+0+$at"; else crop="1x10000+$at+0"; fi
    import -window "$window" png:- 2>/dev/null |
        convert - -crop "$crop" +repage -fill white +opaque black txt:- |
        awk -v axis="$axis" -F'[,: ]+' '
            NR > 1 { place = axis == "row" ? $1 : $2; black = $0 ~ /#000000/
                     if (black && !inside) first = place
                     if (!black && inside) print first, last
                     inside = black; last = place }
            END { if (inside) print first, last }'
}

# The colour "RRGGBB" that a window shows at a logical client pixel (at the middle of its device
# pixels).
colour_at() {
    import -window "$1" png:- 2>/dev/null |
        convert - -format "%[hex:p{$(device_pixel 0 "$2"),$(device_pixel 0 "$3")}]" info:
}

# The cell (1 to 25) whose picture rectangle holds all of the cannon's cyan, 0 if the window shows
# no cannon, -1 if its cyan lies outside any one cell (as a trail left on the cells it came from
# would).
cursor_cell() {
    local box
    box=$(colour_box "$1" '#00FFFF')
    [ -n "$box" ] || { echo 0; return; }
    # Cells start at (136, 24), 64 pixels apart; a picture reaches one pixel over into the next.
    awk -v s="$SCALE" -v box="$box" 'BEGIN {
        split(box, b, " ")
        column = int((b[1] / s - 136) / 64); row = int((b[2] / s - 24) / 64)
        left = (136 + 64 * column) * s; top = (24 + 64 * row) * s
        inside = column >= 0 && column < 5 && row >= 0 && row < 5 &&
                 b[1] >= left - 1 && b[2] >= top - 1 &&
                 b[3] <= left + 65 * s + 1 && b[4] <= top + 65 * s + 1
        print inside ? row * 5 + column + 1 : -1 }'
}

# Waits for the window's cursor to stand on a cell; fails with the cell it stands on instead.
expect_cursor() {
    local window=$1 cell=$2 what=$3 seen
    for _ in $(seq 40); do
        seen=$(cursor_cell "$window")
        [ "$seen" = "$cell" ] && return 0
        sleep 0.05
    done
    fail "$what: the cursor shows on cell $seen (0: none, -1: across cells), not on cell $cell"
}

# Clicks a window at a logical client pixel.
click_at() {
    local x y
    read -r x y _ < <(client_area "$1")
    xdotool mousemove "$(device_pixel "$x" "$2")" "$(device_pixel "$y" "$3")" click 1
}
