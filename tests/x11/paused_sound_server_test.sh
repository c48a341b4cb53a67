#!/usr/bin/env bash
# The game beside a sound server that is paused (SIGSTOP) from before the game starts: the windows
# come up, every click is handled and painted at once, the first shot says once that the server
# does not answer, and closing a window ends the game within half a second.
# Run through tests/sound/sound_server.sh.
BIN=$1 ARTIFACTS=$2 CLOSE_WINDOW=$3
mkdir -p "$ARTIFACTS"
. "$(dirname "$0")/xvfb.sh"

P1_FIRE="60 417" P2_RIGHT="615 317"
now_ms() { echo $(($(date +%s%N) / 1000000)); }
shot_of() { import -window "$(window_id "$1")" "$ARTIFACTS/$2.png"; }
same() { compare -metric AE "$ARTIFACTS/$1.png" "$ARTIFACTS/$2.png" null: 2>/dev/null; }

start_xvfb
server=$(cat "$SOUND_TEST_SERVER_PIDFILE")
kill -STOP "$server"
trap 'kill -CONT "$server" 2>/dev/null || true; cleanup' EXIT

start=$(now_ms)
start_game
up=$(($(now_ms) - start))
((up < 3000)) || fail "the windows took $up ms to come up"
sleep 0.3
shot_of "Player 2" before

# Each click is followed at once by the next; each must have been handled by the time it lands.
xdotool mousemove $P1_FIRE click 1
sleep 0.1
shot_of "Player 2" handed-over
xdotool mousemove $P2_RIGHT click 1
sleep 0.1
shot_of "Player 2" moved
same before handed-over && fail "the shot did not hand the turn to Player 2"
same handed-over moved && fail "Player 2's cursor did not move after the shot"

start=$(now_ms)
"$CLOSE_WINDOW" "$(window_id "Player 1")"
while kill -0 "$GAME_PID" 2>/dev/null && (($(now_ms) - start < 3000)); do sleep 0.01; done
took=$(($(now_ms) - start))
wait_for_game_end
((took < 500)) || fail "closing a window took $took ms to end the game"
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
[ "$(grep -c 'does not answer' "$ARTIFACTS/game.err")" = 1 ] ||
    fail "not one warning of the paused server: $(cat "$ARTIFACTS/game.err")"
echo "windows up in $up ms beside a paused sound server; clicks handled; the game ended $took ms after a close"
