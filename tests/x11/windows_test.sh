#!/usr/bin/env bash
# The two board windows in a real X server: their client areas at the stored places and sizes,
# and closing one ends the program.
BIN=$1 ARTIFACTS=$2 CLOSE_WINDOW=$3
mkdir -p "$ARTIFACTS"
. "$(dirname "$0")/xvfb.sh"

start_xvfb
start_game
sleep 0.5
import -window root "$ARTIFACTS/start.png"

geometry() {
    xwininfo -id "$(window_id "$1")" |
        awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
             /Width:/{w=$NF} /Height:/{h=$NF} END{print w "x" h "+" x "+" y}'
}
[ "$(geometry "Player 1")" = "504x379+4+149" ] || fail "Player 1 at $(geometry "Player 1")"
[ "$(geometry "Player 2")" = "504x377+523+149" ] || fail "Player 2 at $(geometry "Player 2")"

# Once the windows are up, the multimedia control's module has loaded on a thread of its own, so
# that the first shot does not wait for it; with no sound server to reach, nothing is said yet.
for _ in $(seq 50); do
    grep -q 'tolm-mci.so' "/proc/$GAME_PID/maps" && break
    sleep 0.1
done
grep -q 'libpulse' "/proc/$GAME_PID/maps" || fail "the sound control is not loaded once the windows are up"

"$CLOSE_WINDOW" "$(window_id "Player 2")"
wait_for_game_end
[ "$GAME_STATUS" = 0 ] || fail "closing a window ended the game with status $GAME_STATUS"
[ ! -s "$ARTIFACTS/game.err" ] || fail "the game wrote errors: $(cat "$ARTIFACTS/game.err")"
echo "windows at their places, the sound control loaded after them; closing one ended the game with status 0"
