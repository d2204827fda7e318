#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
#   ./test.sh                 release build in build/
#   ./test.sh --sanitize      AddressSanitizer and UndefinedBehaviorSanitizer build in build-sanitize/
#   ./test.sh --tsan          ThreadSanitizer build in build-tsan/; builds and runs the library's tests only
#   ./test.sh --valgrind      valgrind memcheck of the library's tests on a release build with debug
#                             information in build-valgrind/
# Further arguments go to ctest (for instance -R filelookup).
set -euo pipefail
cd "$(dirname "$0")"

build_dir=build
cmake_options=(-DCMAKE_BUILD_TYPE=Release)
build_options=()
ctest_options=()
if [[ "${1:-}" == "--sanitize" ]]; then
    shift
    build_dir=build-sanitize
    cmake_options=(-DCMAKE_BUILD_TYPE=Debug -DTESSEN_SANITIZE=ON)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
elif [[ "${1:-}" == "--tsan" ]]; then
    shift
    build_dir=build-tsan
    # Qt itself is not instrumented: what Qt does inside its own threads (the QtTest watchdog,
    # its image-conversion pool) is not reported, every access of the library still is. Scripts
    # run as child processes, which Qt starts by forking a process that has threads.
    cmake_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEN_TSAN=ON -DTESSEN_BUILD_BENCHMARKS=OFF)
    build_options=(--target tessen_library_tests)
    ctest_options=(-L library)
    export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:ignore_noninstrumented_modules=1"
elif [[ "${1:-}" == "--valgrind" ]]; then
    shift
    build_dir=build-valgrind
    cmake_options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEN_VALGRIND=ON -DTESSEN_BUILD_BENCHMARKS=OFF)
    build_options=(--target tessen_library_tests)
    ctest_options=(-L library)
fi

scripts/install-dependencies.sh

cmake -S . -B "$build_dir" -G Ninja "${cmake_options[@]}"
cmake --build "$build_dir" --parallel "$(nproc)" "${build_options[@]}"

export QT_QPA_PLATFORM=offscreen
cd "$build_dir"
ctest --output-on-failure --parallel "$(nproc)" "${ctest_options[@]}" "$@"
