#!/bin/sh
# Runs the library benchmarks all together and each alone, with the allocator returning memory
# eagerly, and prints for each benchmark its CPU time in both and the ratio alone / full run,
# marking ratios beyond 30 %:
#     bench/compare-alone.sh [build/bench/tessen_benchmarks [benchmark options...]]
# A round is one full run and then every benchmark alone; ROUNDS rounds (3 unless set) are run.
# On a shared or virtual machine a processor can run markedly slower than another for minutes,
# so each round keeps to one processor, the next round to the next one, and every ratio pairs a
# lone run with the full run of its own round. The ratio shown is the median of the rounds'
# ratios; the times are the medians of the rounds' times.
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

# The processors this script may run on, one a line ("0-3,6" becomes 0 1 2 3 6).
processors() {
    awk '/^Cpus_allowed_list:/ {
        count = split($2, ranges, ",")
        for (i = 1; i <= count; ++i) {
            if (split(ranges[i], ends, "-") == 1)
                ends[2] = ends[1]
            for (cpu = ends[1]; cpu <= ends[2]; ++cpu)
                print cpu
        }
    }' /proc/self/status 2>/dev/null
}

"$benchmarks" "$@" --benchmark_list_tests=true 2>/dev/null >"$work/names"
processors >"$work/processors"
round=1
while [ "$round" -le "$rounds" ]; do
    pin=""
    if command -v taskset >/dev/null 2>&1 && [ -s "$work/processors" ]; then
        cpu=$(awk -v round="$round" '{ list[NR] = $1 } END { print list[(round - 1) % NR + 1] }' "$work/processors")
        pin="taskset -c $cpu"
    fi
    $pin "$benchmarks" "$@" --benchmark_format=csv 2>/dev/null | cpu_times | sed "s/^/$round full /" >>"$work/times"
    while read -r name; do
        $pin "$benchmarks" "$@" --benchmark_filter="^${name}\$" --benchmark_format=csv 2>/dev/null | cpu_times
    done <"$work/names" | sed "s/^/$round alone /" >>"$work/times"
    round=$((round + 1))
done

printf '%-42s %12s %12s %8s\n' benchmark "full (us)" "alone (us)" ratio
awk '
    function median(list,    values, count, i, j, swap) {
        count = split(list, values, " ")
        for (i = 2; i <= count; ++i)
            for (j = i; j > 1 && values[j - 1] + 0 > values[j] + 0; --j) {
                swap = values[j]; values[j] = values[j - 1]; values[j - 1] = swap
            }
        return count % 2 ? values[(count + 1) / 2] : (values[count / 2] + values[count / 2 + 1]) / 2
    }
    FILENAME == ARGV[1] { order[++names] = $1; next }
    { time[$1, $2, $3] = $4; times[$2, $3] = times[$2, $3] " " $4; rounds[$1] = 1 }
    END {
        for (n = 1; n <= names; ++n) {
            name = order[n]
            ratios = ""
            for (round in rounds) {
                if (((round, "full", name) in time) && ((round, "alone", name) in time) && time[round, "full", name] > 0)
                    ratios = ratios " " time[round, "alone", name] / time[round, "full", name]
            }
            if (ratios == "")
                continue
            ratio = median(ratios)
            printf "%-42s %12.1f %12.1f %8.2f%s\n", name, median(times["full", name]), median(times["alone", name]),
                ratio, (ratio > 1.3 || ratio < 1 / 1.3) ? "  *" : ""
        }
    }' "$work/names" "$work/times"
