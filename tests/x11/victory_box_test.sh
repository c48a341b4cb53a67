#!/usr/bin/env bash
# The victory box under openbox with its default settings, as a new user has it: the title bar
# shows the whole caption, as it does on a window wide enough for any title; the box's size is
# fixed, and Escape closes it (Return does in the whole game's test).
BIN=$1 ARTIFACTS=$2
mkdir -p "$ARTIFACTS"
. "$(dirname "$0")/xvfb.sh"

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

start_xvfb
start_window_manager

xmessage -title "$CAPTION" -geometry 400x60+40+40 "" >/dev/null 2>&1 &
reference=$!
reference_window=$(window_id "$CAPTION")
sleep 0.3
caption_in_title_bar "$reference_window" "$ARTIFACTS/caption-whole.png"
kill "$reference"
wait "$reference" 2>/dev/null || true

"$BIN/victory_box" >"$ARTIFACTS/game.out" 2>"$ARTIFACTS/game.err" &
GAME_PID=$!
box=$(window_id "$CAPTION")
sleep 0.3
import -window root "$ARTIFACTS/victory-box.png"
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
echo "openbox showed the whole caption on the $minimum box, and Escape closed it"
