#!/usr/bin/env bash
# Sets up, builds and starts the game from the build folder, where its sound files lie.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
"$here/setup.sh"
cd "$here/../build/bin"
exec ./tolm-two-players
