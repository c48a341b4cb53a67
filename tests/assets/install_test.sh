#!/usr/bin/env bash
# Installs the build into a staging root and checks what the desktop gets: the program, a valid
# menu entry and metainfo, the icon in the hicolor theme, and the sounds where Path= points.
# Usage: install_test.sh <build dir> <staging dir>
set -euo pipefail
build=$1
stage=$2
app_id=net.lusmar.TolmTwoPlayers

rm -rf "$stage"
DESTDIR="$stage" cmake --install "$build" >/dev/null
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
root="$stage$prefix"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

[ -x "$root/bin/tolm-two-players" ] || fail "program not installed in $root/bin"

desktop="$root/share/applications/$app_id.desktop"
metainfo="$root/share/metainfo/$app_id.metainfo.xml"
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects $metainfo"

key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Name)" = "Tolm Project (Two players)" ] || fail "Name is '$(key Name)'"
[ "$(key Exec)" = "tolm-two-players" ] || fail "Exec is '$(key Exec)'"
[ "$(key Icon)" = "$app_id" ] || fail "Icon is '$(key Icon)'"
[ "$(key Categories)" = "Game;BoardGame;" ] || fail "Categories is '$(key Categories)'"

# The game opens its sounds by bare name: the entry must start it where they are installed.
path=$(key Path)
[ "$path" = "$prefix/share/tolm-two-players" ] || fail "Path is '$path'"
for sound in Good.WAV Bad.WAV; do
    [ -f "$stage$path/$sound" ] || fail "$sound is not installed in the Path= directory $path"
done

for size in 16 32; do
    icon="$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no ${size}px icon at $icon"
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "$icon is not ${size}x${size}"
    # Transparent around the drawing, as the theme's other icons are.
    opaque=$(identify -format "%[opaque]" "$icon")
    [ "${opaque,,}" = false ] || fail "$icon has no transparency"
done
[ -n "$(find "$root/lib" -name tolm-mci.so -path '*/tolm-two-players/*')" ] ||
    fail "the multimedia control's module is not installed under $root/lib"

# The installed program, started where the entry starts it, loads its control once its windows
# are up and opens its sounds by bare name at the first shot (there is no sound server here,
# which it says once).
BIN="$root/bin" ARTIFACTS="$stage/run" GAME_DIR="$stage$path"
mkdir -p "$ARTIFACTS"
. "$(dirname "$0")/../x11/xvfb.sh"
start_xvfb
start_game
xdotool mousemove 60 417 click 1   # Player 1's fire button
sleep 0.5
kill -0 "$GAME_PID" || fail "the installed program ended on a shot"
grep -q 'sound: no sound output' "$ARTIFACTS/game.err" ||
    fail "the installed program played no cue: $(cat "$ARTIFACTS/game.err")"
if grep -E 'cannot be loaded|cannot play' "$ARTIFACTS/game.err"; then
    fail "the installed program did not find its control or its sounds"
fi
echo "installed and validated under $root; the installed program found its control and sounds"
