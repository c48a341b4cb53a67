#!/usr/bin/env bash
# The program without its multimedia control's module: the first shot says so once, and the game
# plays on in silence.
PROGRAM=$1 ARTIFACTS=$2 CLOSE_WINDOW=$3
mkdir -p "$ARTIFACTS"
BIN=$(mktemp -d)
cp "$PROGRAM" "$BIN/"
. "$(dirname "$0")/xvfb.sh"
trap 'cleanup; rm -rf "$BIN"' EXIT

start_xvfb
start_game
xdotool mousemove 60 417 click 1   # Player 1 fires
xdotool mousemove 583 417 click 1  # Player 2 fires
sleep 0.5
kill -0 "$GAME_PID" || fail "the game ended without its module"
[ "$(grep -c 'multimedia control cannot be loaded' "$ARTIFACTS/game.err")" = 1 ] ||
    fail "expected one warning, got: $(cat "$ARTIFACTS/game.err")"
"$CLOSE_WINDOW" "$(window_id "Player 1")"
wait_for_game_end
[ "$GAME_STATUS" = 0 ] || fail "the game ended with status $GAME_STATUS"
echo "without its module the game played on in silence with one warning"
