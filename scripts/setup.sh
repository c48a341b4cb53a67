#!/usr/bin/env bash
# Installs the Debian packages listed in debian-packages.txt that are missing, then configures
# and builds the project into ./build. Safe to run again: it installs nothing that is present.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")

mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$here/debian-packages.txt")
missing=()
for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing missing packages: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# BUILD_DIR and SANITIZE choose another build, such as the sanitized ones of the test command;
# BUILD_TARGET builds only part of it.
build=${BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
    -DSANITIZE="${SANITIZE:-}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${BUILD_TARGET:-all}"
