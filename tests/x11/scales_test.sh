#!/usr/bin/env bash
# The boards at display scales below and above 1: each window at its scaled size with its whole
# grid inside it, the cannon on its cell, and the buttons drawn and clicked at their scaled places.
# At 0.3 a one-pixel line is less than a device pixel wide.
BIN=$1 ARTIFACTS=$2
mkdir -p "$ARTIFACTS"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/board_screen.sh"

UP="56 136" FIRE="56 268"
# In the white field of the gun sight on the fire button, clear of its lines.
SIGHT_FIELD="36 250"
# Through the middle of the top row of cells, and of the left column.
ACROSS="row 56" DOWN="column 168"

near() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a - b <= 1 && b - a <= 1) }'; }

# Checks that a run of black pixels crosses each of the six grid lines, the last one ending at
# the logical pixel `end`, inside the window's `size`.
expect_grid_lines() {
    local runs count last
    runs=$(black_runs "$player1" $1)
    count=$(wc -l <<<"$runs")
    last=$(tail -n 1 <<<"$runs" | cut -d' ' -f2)
    [ "$count" = 6 ] && near "$last" $(($(scaled "$2") - 1)) && [ "$last" -lt "$3" ] ||
        fail "x$SCALE: along the $1, black at $(tr '\n' ' ' <<<"$runs")in a window $3 long"
}

# Both boards whole on the screen at a scale of 2.
XVFB_SCREEN=2100x1100x24 start_xvfb
for SCALE in 0.3 0.5 0.75 1.25 1.5 2; do
    export QT_SCALE_FACTOR=$SCALE
    start_game
    player1=$(window_id "Player 1")
    player2=$(window_id "Player 2")
    expect_cursor "$player1" 13 "x$SCALE, Player 1 at the start"

    read -r _ _ width height < <(client_area "$player1")
    near "$width" "$(scaled 504)" && near "$height" "$(scaled 379)" ||
        fail "x$SCALE: Player 1 is ${width}x$height"
    # The grid's outer lines end at 458 and 346, being 2 pixels wide.
    expect_grid_lines "$ACROSS" 458 "$width"
    expect_grid_lines "$DOWN" 346 "$height"
    [ "$(colour_at "$player1" $SIGHT_FIELD)" = FFFFFF ] ||
        fail "x$SCALE: the fire button's picture is not at its scaled place"

    click_at "$player1" $UP
    expect_cursor "$player1" 8 "x$SCALE, Player 1 after the up button"
    click_at "$player1" $FIRE
    expect_cursor "$player1" 0 "x$SCALE, Player 1 after its shot"
    expect_cursor "$player2" 13 "x$SCALE, Player 2 on its turn"
    import -window root "$ARTIFACTS/shot-x$SCALE.png"
    stop_game
done
echo "at 0.3, 0.5, 0.75, 1.25, 1.5 and 2 the boards scaled with their windows and took their clicks"
