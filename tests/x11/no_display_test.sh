#!/usr/bin/env bash
# Without an X server, with DISPLAY unset or naming a display that no server serves, the program
# says so in one line and ends with status 1, as X programs do, where Qt would abort. A platform
# chosen other than X11 needs no server.
PROGRAM=$1 ARTIFACTS=$2
set -euo pipefail
mkdir -p "$ARTIFACTS"
cd "$ARTIFACTS"
export XDG_RUNTIME_DIR=$ARTIFACTS
unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A display number far above those the tests' Xvfb servers take, with no server's socket or lock.
free=4242
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

for display in unset ":$free"; do
    status=0
    if [ "$display" = unset ]; then
        env -u DISPLAY "$PROGRAM" >out.txt 2>err.txt || status=$?
        name=""
    else
        DISPLAY=$display "$PROGRAM" >out.txt 2>err.txt || status=$?
        name=$display
    fi
    [ "$status" = 1 ] || fail "DISPLAY $display: status $status; $(cat err.txt)"
    [ "$(cat err.txt)" = "tolm-two-players: cannot open display \"$name\"" ] ||
        fail "DISPLAY $display: the program said: $(cat err.txt)"
    [ ! -s out.txt ] || fail "DISPLAY $display: the program wrote: $(cat out.txt)"
done

# On Qt's offscreen platform the game starts and plays on until it is ended.
QT_QPA_PLATFORM=offscreen env -u DISPLAY "$PROGRAM" >out.txt 2>err.txt &
game=$!
sleep 1
kill -0 "$game" 2>/dev/null || fail "offscreen without a display the game ended: $(cat err.txt)"
kill "$game"
wait "$game" || true
echo "without a display the program said so in one line and ended with status 1"
