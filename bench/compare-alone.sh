#!/bin/sh
# Runs the library benchmarks all together and each alone, with the allocator returning memory
# eagerly, and prints for each benchmark its CPU time in both and the ratio alone / full run,
# marking ratios beyond 30 %. Full and lone runs alternate for ROUNDS rounds (3 unless set), and
# the medians are compared, so that a busy moment of the machine tells less:
#     bench/compare-alone.sh [build/bench/tessen_benchmarks [benchmark options...]]
set -eu

benchmarks=${1:-build/bench/tessen_benchmarks}
[ $# -gt 0 ] && shift
rounds=${ROUNDS:-3}
export MALLOC_TRIM_THRESHOLD_=0 MALLOC_TOP_PAD_=0
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# From the CSV output (name,iterations,real_time,cpu_time,time_unit,...): name and CPU time in µs.
cpu_times() {
    awk -F, 'NR > 1 && $4 != "" {
        name = $1; gsub(/"/, "", name)
        scale = $5 == "ns" ? 0.001 : $5 == "ms" ? 1000 : $5 == "s" ? 1000000 : 1
        printf "%s %.6f\n", name, $4 * scale
    }'
}

"$benchmarks" "$@" --benchmark_list_tests=true 2>/dev/null >"$work/names"
round=1
while [ "$round" -le "$rounds" ]; do
    "$benchmarks" "$@" --benchmark_format=csv 2>/dev/null | cpu_times | sed 's/^/full /' >>"$work/times"
    while read -r name; do
        "$benchmarks" "$@" --benchmark_filter="^${name}\$" --benchmark_format=csv 2>/dev/null | cpu_times
    done <"$work/names" | sed 's/^/alone /' >>"$work/times"
    round=$((round + 1))
done

printf '%-42s %12s %12s %8s\n' benchmark "full (us)" "alone (us)" ratio
awk -v rounds="$rounds" '
    function median(list,    values, count, i, j, swap) {
        count = split(list, values, " ")
        for (i = 2; i <= count; ++i)
            for (j = i; j > 1 && values[j - 1] + 0 > values[j] + 0; --j) {
                swap = values[j]; values[j] = values[j - 1]; values[j - 1] = swap
            }
        return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
    }
    FILENAME == ARGV[1] { order[++names] = $1; next }
    { times[$1, $2] = times[$1, $2] " " $3 }
    END {
        for (n = 1; n <= names; ++n) {
            name = order[n]
            if (!((("full", name) in times) && (("alone", name) in times)))
                continue
            full = median(times["full", name]); alone = median(times["alone", name])
            if (full <= 0)
                continue
            ratio = alone / full
            printf "%-42s %12.1f %12.1f %8.2f%s\n", name, full, alone, ratio, (ratio > 1.3 || ratio < 1 / 1.3) ? "  *" : ""
        }
    }' "$work/names" "$work/times"
