#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang, ASan and UBSan, and runs them.
#   scripts/fuzz.sh <target|all> <seconds>
# Targets: project globalvariable legacyxml package textfile communicationport fontfile importjournal.
# Each run works on a copy of fuzz/corpus/<target> in its own folder below /tmp, which also takes
# the crash, leak and timeout artifacts; the committed corpus never grows. The build folder is
# /tmp/build-fuzz unless TESSEN_FUZZ_BUILD_DIR names another.
set -euo pipefail
cd "$(dirname "$0")/.."

all_targets=(project globalvariable legacyxml package textfile communicationport fontfile importjournal)

if [[ $# -ne 2 || ! "$2" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 <${all_targets[*]// /|}|all> <seconds>" >&2
    exit 2
fi
if [[ "$1" == all ]]; then
    targets=("${all_targets[@]}")
elif [[ " ${all_targets[*]} " == *" $1 "* ]]; then
    targets=("$1")
else
    echo "unknown target: $1 (one of: ${all_targets[*]} all)" >&2
    exit 2
fi
seconds=$2

source_dir=$PWD
build_dir=${TESSEN_FUZZ_BUILD_DIR:-/tmp/build-fuzz}
mkdir -p "$build_dir"

# Runs started side by side share the build folder: one configures and builds at a time.
(
    flock 9
    if ! grep -q '^TESSEN_FUZZ:BOOL=ON' "$build_dir/CMakeCache.txt" 2>/dev/null; then
        CC=clang CXX=clang++ cmake -S "$source_dir" -B "$build_dir" -G Ninja \
            -DCMAKE_BUILD_TYPE=Debug -DTESSEN_SANITIZE=ON -DTESSEN_FUZZ=ON
    fi
    cmake --build "$build_dir" --parallel "$(nproc)" --target "${targets[@]/#/fuzz_}"
) 9>"$build_dir/.fuzz-build.lock"

# As test.sh --sanitize has them; the leak suppressions cover Qt, fontconfig and glib.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$source_dir/tests/sanitizer-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8
export TZ=UTC

status=0
summary=()
for target in "${targets[@]}"; do
    work=$(mktemp -d "/tmp/tessen-fuzz-$target.XXXXXX")
    mkdir -p "$work/corpus" "$work/artifacts" "$work/home"
    # The targets' files live in memory where possible: every saved file is synced to disk otherwise.
    scratch_root=/dev/shm
    [[ -d $scratch_root && -w $scratch_root ]] || scratch_root=$work
    scratch=$(mktemp -d "$scratch_root/tessen-fuzz-$target.XXXXXX")
    cp -r "$source_dir/fuzz/corpus/$target/." "$work/corpus/"

    # The texts the readers look for, so that mutations reach past the keys and names.
    dictionary=()
    case $target in
        project | globalvariable) dictionary=(-dict="$source_dir/fuzz/dictionaries/json.dict") ;;
        legacyxml) dictionary=(-dict="$source_dir/fuzz/dictionaries/xml.dict") ;;
        importjournal) dictionary=(-dict="$source_dir/fuzz/dictionaries/importjournal.dict") ;;
    esac

    echo "== $target: ${seconds}s, log and artifacts in $work"
    set +e
    # A private temporary folder and home: the targets write libraries and settings there.
    TMPDIR="$scratch" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
        nice "$build_dir/fuzz/fuzz_$target" \
        -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
        "${dictionary[@]}" -artifact_prefix="$work/artifacts/" "$work/corpus" >"$work/log" 2>&1
    result=$?
    set -e

    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -n 1)
    artifacts=$(find "$work/artifacts" -type f | wc -l)
    rm -rf "$scratch"
    if [[ $result -eq 0 && $artifacts -eq 0 ]]; then
        line="$target: ${executions:-?} executions, clean"
    else
        status=1
        line="$target: ${executions:-?} executions, FOUND (exit $result, $artifacts artifact(s) in $work/artifacts)"
        grep -m 3 -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$work/log" || true
    fi
    echo "$line"
    summary+=("$line")
done

echo "== summary"
printf '%s\n' "${summary[@]}"
exit $status
