#!/usr/bin/env bash
# Start-up to the first shown window under Xvfb: Mensor2 against a minimal Qt
# Widgets window, alternating runs in the same session; prints both medians.
set -euo pipefail
bin=${1:-build/bin}
runs=${RUNS:-15}
source "$(dirname "$0")/xvfb.sh"
export MENSOR_QUIT_WHEN_SHOWN=1

elapsed_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

mensor=() minimal=()
for ((i = 0; i < runs; i++)); do
    minimal+=("$(elapsed_ms "$bin/minimal_window")")
    mensor+=("$(elapsed_ms "$bin/Mensor2")")
done
m=$(printf '%s\n' "${mensor[@]}" | median)
b=$(printf '%s\n' "${minimal[@]}" | median)
echo "start-up to first shown window (median of $runs): Mensor2 ${m} ms, minimal Qt window ${b} ms, ratio $(awk -v m="$m" -v b="$b" 'BEGIN {printf "%.2f", m / b}') (target <= 1.5)"
