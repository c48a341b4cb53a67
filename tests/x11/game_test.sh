#!/usr/bin/env bash
# One whole game in a real X server, clicked with xdotool at the buttons' screen places: player 1
# sweeps all 25 cells while player 2 fires at its centre cell every turn, until player 1 wins.
BIN=$1 ARTIFACTS=$2
mkdir -p "$ARTIFACTS"
. "$(dirname "$0")/xvfb.sh"

# Screen centres of the buttons: client places (4,149) and (523,149) plus the buttons' places.
P1_RIGHT="92 317" P1_DOWN="60 349" P1_UP="60 285" P1_LEFT="28 317" P1_FIRE="60 417"
P2_FIRE="583 417"

press() {
    xdotool mousemove $1 click 1
    sleep 0.03
}

victory_box() { xdotool search --onlyvisible --name '^TOLMPR~2$' 2>/dev/null | head -n 1 || true; }

start_xvfb
start_game
sleep 0.3

# From the centre to the top-left cell, then row by row in a snake.
press "$P1_UP"; press "$P1_UP"; press "$P1_LEFT"; press "$P1_LEFT"
import -window root "$ARTIFACTS/moved.png"
won=""
for row in 0 1 2 3 4; do
    for column in 0 1 2 3 4; do
        press "$P1_FIRE"
        sleep 0.1
        box=$(victory_box)
        if [ -n "$box" ]; then
            won="after row $row column $column"
            break 2
        fi
        press "$P2_FIRE"
        if [ "$column" -lt 4 ]; then
            if ((row % 2 == 0)); then press "$P1_RIGHT"; else press "$P1_LEFT"; fi
        fi
    done
    [ "$row" -lt 4 ] && press "$P1_DOWN"
done
[ -n "$won" ] || fail "player 1 swept every cell and did not win"
sleep 0.3
import -window root "$ARTIFACTS/victory.png"

xwininfo -id "$box" | grep -q 'Map State: IsViewable' || fail "the victory box is not shown"
# While the box is open neither board takes a click.
kill -0 "$GAME_PID" || fail "the game ended before the box was closed"
press "$P2_FIRE"
kill -0 "$GAME_PID" || fail "the game ended on a click while the box was open"

xdotool windowfocus --sync "$box" key Return
wait_for_game_end
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
if grep -q 'run-time error' "$ARTIFACTS/game.err"; then fail "$(cat "$ARTIFACTS/game.err")"; fi
# No sound server here: the loaded control says so once, and the game goes on in silence.
grep -q 'sound: no sound output' "$ARTIFACTS/game.err" ||
    fail "the multimedia control did not run: $(cat "$ARTIFACTS/game.err")"
echo "player 1 won $won; Return closed the box and the game ended with status 0"
