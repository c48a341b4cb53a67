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
echo "installed and validated under $root"
