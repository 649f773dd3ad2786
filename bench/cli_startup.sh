#!/usr/bin/env bash
# The command-line converter as a whole process: one conversion against the
# minimal C++ program doing the same with a two-entry table (alternating runs,
# medians), and the lines per second of --batch.
set -euo pipefail
bin=${1:-build/bin}
runs=${RUNS:-200}
lines=${LINES_COUNT:-2000000}

args=(Distances "Rome: Actus" "Today: Metric Meter" 1)
medians=($("$bin/process_clock" "$runs" "$bin/mensor2-convert" "${args[@]}" \
    :: "$bin/minimal_convert" "${args[@]}"))
mensor=${medians[0]} minimal=${medians[1]}
ratio=$(awk -v m="$mensor" -v b="$minimal" 'BEGIN {printf "%.2f", m / b}')
echo "one conversion as a whole process (median of $runs alternating runs):" \
    "mensor2-convert ${mensor} us, minimal C++ program ${minimal} us, ratio ${ratio} (target <= 1.5)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Scripted use: exact names across the categories, a failing line now and then.
awk -v n="$lines" 'BEGIN {
    row[0] = "Distances\tRome: Actus\tToday: Metric Meter\t%d\t2"
    row[1] = "Areas\tRome: Iugerum\tRome: Heredium\t%d.5\t3"
    row[2] = "Temperatures\tToday: Celsius (°C)\tToday: Fahrenheit (°F)\t-%d\t1"
    row[3] = "Financial\tRome: Denarius (BC 27)\tToday: US Dollar (Ø AD 2010)\t%d\t2"
    row[4] = "Weights\tRome: Libra\tToday: Metric Gram\t%de3\t0"
    row[5] = "Liquids\tRome: Amphora\tToday: Metric Liters\t%d,5\t2"
    for (i = 0; i < n; ++i) printf row[i % 6] "\n", i % 1000
}' >"$work/exact"
# Typed by hand: the same with loose names.
awk -v n="$lines" 'BEGIN {
    row[0] = "dist\tactus\tmetric meter\t%d\t2"
    row[1] = "areas\tiugerum\theredium\t%d.5\t3"
    row[2] = "temp\tcelsius\tfahrenheit\t-%d\t1"
    for (i = 0; i < n; ++i) printf row[i % 3] "\n", i % 1000
}' >"$work/loose"

for kind in exact loose; do
    start=$(date +%s%N)
    "$bin/mensor2-convert" --batch <"$work/$kind" >"$work/out" || true
    end=$(date +%s%N)
    answers=$(wc -l <"$work/out")
    awk -v n="$lines" -v a="$answers" -v ns=$((end - start)) -v kind="$kind" 'BEGIN {
        printf "--batch, %d lines with %s names: %.2f s, %.0f lines/s%s%s\n", n, kind, ns / 1e9,
            n / (ns / 1e9), kind == "exact" ? " (target >= 1000000)" : "",
            a == n ? "" : " - ANSWER COUNT WRONG"
    }'
done
