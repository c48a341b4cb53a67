#!/usr/bin/env bash
# Sets up, builds and runs every test: once as built for play, then once more under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the sound tests, whose controls each run
# a worker thread, under ThreadSanitizer. Ends with ctest's summary.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(dirname "$here")

"$here/setup.sh"
(cd "$top/build" && ctest --output-on-failure -j "$(nproc)" --timeout 300)

echo "== The same tests under AddressSanitizer and UndefinedBehaviorSanitizer =="
BUILD_DIR="$top/build-sanitize" SANITIZE=address,undefined "$here/setup.sh"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$top/tests/sanitizers/lsan.supp:print_suppressions=0"
(cd "$top/build-sanitize" && ctest --output-on-failure -j "$(nproc)" --timeout 600)

echo "== The sound tests under ThreadSanitizer =="
BUILD_DIR="$top/build-tsan" SANITIZE=thread BUILD_TARGET=sound_tests "$here/setup.sh"
export TSAN_OPTIONS="suppressions=$top/tests/sanitizers/tsan.supp:halt_on_error=1"
cd "$top/build-tsan"
ctest -L sound --output-on-failure -j "$(nproc)" --timeout 600
