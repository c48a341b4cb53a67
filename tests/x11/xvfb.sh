# Shared by the X server tests: starts a private Xvfb and the built program, and cleans up.
# Source it; it expects BIN (the folder of the built program) and ARTIFACTS (where screenshots go).

set -euo pipefail
XVFB_PID=""
GAME_PID=""
WM_PID=""

cleanup() {
    [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
    [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    wait 2>/dev/null || true
    [ -n "${XDG_RUNTIME_DIR:-}" ] && [[ "$XDG_RUNTIME_DIR" == /tmp/* ]] && rm -rf "$XDG_RUNTIME_DIR"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$ARTIFACTS/failure-$(basename "$0" .sh).png" 2>/dev/null || true
    exit 1
}

# A display number nobody uses; -displayfd lets Xvfb pick and report it. XVFB_SCREEN sets the
# screen's size and depth.
start_xvfb() {
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # -noreset: a server resets when its last client leaves, and a client that connects meanwhile
    # (the game, while xdotool polls for its windows) is turned away.
    Xvfb -noreset -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local display
    read -r -t 20 display <"$fifo" || fail "Xvfb did not start"
    rm -f "$fifo"
    export DISPLAY=":$display"
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
}

# Starts openbox with its default settings, as a new user has it, and waits until it manages the
# screen. Call after start_xvfb.
start_window_manager() {
    XDG_CONFIG_HOME=$XDG_RUNTIME_DIR/config XDG_CACHE_HOME=$XDG_RUNTIME_DIR/cache \
        openbox --sm-disable >"$ARTIFACTS/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$ARTIFACTS/openbox.log")"
}

# Starts the game from its own folder, or from GAME_DIR, so that its sound files resolve by bare
# name.
start_game() {
    (cd "${GAME_DIR:-$BIN}" && exec "$BIN/tolm-two-players") >"$ARTIFACTS/game.out" \
        2>"$ARTIFACTS/game.err" &
    GAME_PID=$!
    window_id "Player 1" >/dev/null
    window_id "Player 2" >/dev/null
}

# Ends a game started by start_game.
stop_game() {
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=""
}

# The id of the window with the given title, waiting for it to be mapped.
window_id() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window \"$1\""
}

# Waits for the game to end and sets GAME_STATUS to its exit status.
wait_for_game_end() {
    for _ in $(seq 100); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end"
    GAME_STATUS=0
    wait "$GAME_PID" || GAME_STATUS=$?
    GAME_PID=""
}
