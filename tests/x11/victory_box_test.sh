#!/usr/bin/env bash
# The victory box under openbox with its default settings, as a new user has it: the title bar
# shows the whole caption, as it does on a window wide enough for any title; the box's size is
# fixed, and Escape closes it (Return does in the whole game's test). At display scales below and
# above 1 the box shows its prompt and its button scaled, and a click on the button closes it.
BIN=$1 ARTIFACTS=$2
mkdir -p "$ARTIFACTS"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/board_screen.sh"

CAPTION="TOLMPR~2"

# Writes the caption that openbox draws in a window's title bar, its near-white text trimmed, to
# a PNG file. The title bar is the child of the window's frame that is as wide as the window and
# starts a pixel in from the frame's corner; its label is the second from the left of the
# children it shows below its top edge (the resize grips lie along it), after the window's icon.
caption_in_title_bar() {
    local window=$1 file=$2 frame width label
    frame=$(xwininfo -id "$window" -tree | awk '/Parent window id/{print $4}')
    width=$(xwininfo -id "$window" | awk '/^  Width:/{print $2}')
    label=$(xwininfo -id "$frame" -tree | awk -v width="$width" '
        NF < 2 { next }
        n > 0 { n--; split($(NF-1), g, /[x+]/)
                if (g[4] > 0) print g[3], g[1] "x" g[2] $NF; next }
        title && /child/ { n = $1; title = 0; next }
        { title = $(NF-1) ~ ("^" width "x[0-9]+\\+1\\+1$") }' | sort -n | sed -n 2p | cut -d' ' -f2)
    [ -n "$label" ] || fail "no title bar label in the frame of window $window"
    import -window root png:- | convert - -crop "$label" +repage -fuzz 8% -fill black +opaque white \
        -trim +repage "$file"
}

# The margins "LEFT TOP RIGHT BOTTOM", in device pixels, between the edges of a window's client
# area and the box around all it paints there. In the box that is the prompt at the top left and
# the button at the bottom right.
painted_margins() {
    local width height
    read -r _ _ width height < <(client_area "$1")
    import -window "$1" png:- | convert - -fuzz 5% -format '%@' info: 2>/dev/null |
        awk -F'[x+]' -v w="$width" -v h="$height" \
            '$1 > 0 { print $3, $4, w - $3 - $1, h - $4 - $2 }'
}

# Whether a margin is the one at 1 scaled to SCALE, to within two device pixels of rounding and
# the fonts' hinting.
near_scaled() {
    awk -v a="$1" -v b="$2" -v s="$SCALE" 'BEGIN { d = a - b * s; exit !(d <= 2 && d >= -2) }'
}

start_xvfb
start_window_manager

xmessage -title "$CAPTION" -geometry 400x60+40+40 "" >/dev/null 2>&1 &
reference=$!
reference_window=$(window_id "$CAPTION")
sleep 0.3
caption_in_title_bar "$reference_window" "$ARTIFACTS/caption-whole.png"
kill "$reference"
wait "$reference" 2>/dev/null || true

QT_SCALE_FACTOR=1 "$BIN/victory_box" >"$ARTIFACTS/game.out" 2>"$ARTIFACTS/game.err" &
GAME_PID=$!
box=$(window_id "$CAPTION")
sleep 0.3
import -window root "$ARTIFACTS/victory-box.png"
read -r -a at_one < <(painted_margins "$box") || true
[ "${#at_one[@]}" = 4 ] || fail "the box paints nothing"
caption_in_title_bar "$box" "$ARTIFACTS/caption-shown.png"
differing=$(compare -metric AE "$ARTIFACTS/caption-whole.png" "$ARTIFACTS/caption-shown.png" \
    null: 2>&1) || true
[ "$differing" = 0 ] ||
    fail "the title bar does not show the whole caption ($differing pixels differ): see $ARTIFACTS"

hints=$(xprop -id "$box" WM_NORMAL_HINTS)
minimum=$(sed -n 's/.*minimum size: //p' <<<"$hints")
maximum=$(sed -n 's/.*maximum size: //p' <<<"$hints")
[ -n "$minimum" ] && [ "$minimum" = "$maximum" ] ||
    fail "the box's size is not fixed: $hints"

xdotool windowfocus --sync "$box" key Escape
wait_for_game_end
[ "$GAME_STATUS" = 0 ] || fail "the box ended with status $GAME_STATUS: $(cat "$ARTIFACTS/game.err")"

for SCALE in 0.3 0.5 0.75 1.25 1.5 2; do
    QT_SCALE_FACTOR=$SCALE "$BIN/victory_box" >"$ARTIFACTS/game.out" 2>"$ARTIFACTS/game.err" &
    GAME_PID=$!
    box=$(window_id "$CAPTION")
    sleep 0.3
    import -window root "$ARTIFACTS/victory-box-x$SCALE.png"
    read -r -a margins < <(painted_margins "$box") || true
    [ "${#margins[@]}" = 4 ] || fail "x$SCALE: the box paints nothing"
    for side in 0 1 2 3; do
        near_scaled "${margins[side]}" "${at_one[side]}" ||
            fail "x$SCALE: the box paints within margins ${margins[*]}, at 1 within ${at_one[*]}"
    done
    # A few logical pixels in from the painted box's corner at the bottom right: the button.
    read -r x y width height < <(client_area "$box")
    xdotool mousemove $((x + width - margins[2] - $(scaled 4))) \
        $((y + height - margins[3] - $(scaled 4))) click 1
    wait_for_game_end
    [ "$GAME_STATUS" = 0 ] || fail "x$SCALE: the box ended with status $GAME_STATUS"
done
echo "openbox showed the whole caption on the $minimum box, and Escape closed it; at 0.3, 0.5," \
    "0.75, 1.25, 1.5 and 2 the box showed its prompt and button scaled and closed on a click"
