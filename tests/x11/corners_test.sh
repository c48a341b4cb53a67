#!/usr/bin/env bash
# Clicks on the corner pixels that two arrow buttons share, on both boards: the button stored
# first lies on top there and takes the click (Command4 above Command3 above Command2 above
# Command1), as it is drawn on top.
BIN=$1 ARTIFACTS=$2
mkdir -p "$ARTIFACTS"
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/board_screen.sh"

# A shared client pixel, the two buttons there, and the cell the one on top moves the cursor to,
# each from the cell the click before left it on, starting from the centre cell 13.
CLICKS=(
    "72 152 up-over-right 8"
    "40 152 left-over-up 7"
    "72 184 down-over-right 12"
    "40 184 left-over-down 11"
)
FIRE="60 268"

start_xvfb
start_game
for board in "Player 1" "Player 2"; do
    window=$(window_id "$board")
    expect_cursor "$window" 13 "$board at the start of its turn"
    for click in "${CLICKS[@]}"; do
        read -r x y buttons cell <<<"$click"
        click_at "$window" "$x" "$y"
        expect_cursor "$window" "$cell" "$board, a click at ($x,$y), $buttons"
    done
    import -window "$window" "$ARTIFACTS/${board// /-}.png"
    click_at "$window" $FIRE
    expect_cursor "$window" 0 "$board after its shot"
done
echo "on both boards each shared corner pixel moved the cursor as the button stored first"
