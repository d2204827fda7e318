#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
#   ./test.sh                 release build in build/
#   ./test.sh --sanitize      AddressSanitizer and UndefinedBehaviorSanitizer build in build-sanitize/
# Further arguments go to ctest (for instance -R filelookup).
set -euo pipefail
cd "$(dirname "$0")"

build_dir=build
cmake_options=(-DCMAKE_BUILD_TYPE=Release)
if [[ "${1:-}" == "--sanitize" ]]; then
    shift
    build_dir=build-sanitize
    cmake_options=(-DCMAKE_BUILD_TYPE=Debug -DTESSEN_SANITIZE=ON)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

scripts/install-dependencies.sh

cmake -S . -B "$build_dir" -G Ninja "${cmake_options[@]}"
cmake --build "$build_dir" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" "$@"
