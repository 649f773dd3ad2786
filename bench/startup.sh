#!/usr/bin/env bash
# Start-up to the first frame on screen under Xvfb, seen from outside by
# first_frame: Mensor2 against the minimal Qt Widgets window, in alternating
# runs in the same session, in English, Greek and German. Prints the medians
# and the median of the ratios for each language.
set -euo pipefail
bin=${1:-build/bin}
runs=${RUNS:-15}
source "$(dirname "$0")/xvfb.sh"

# Milliseconds from the start to the first frame.
frame_ms() { "$bin/first_frame" "$@" | awk '{print $2}'; }
median() { sort -g | awk '{a[NR]=$1} END {printf "%.2f", (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }

# In English and in the two languages whose lists and captions cost the most
# to set up (Greek script, German's long words); the yardstick speaks each too.
for language in ${LANGUAGES:-en el de}; do
    export LANGUAGE=$language
    frame_ms "Minimal window" "$bin/minimal_window" >/dev/null # warm the caches once
    frame_ms "Mensor v2.0" "$bin/Mensor2" >/dev/null
    mensor=() minimal=() ratios=()
    for ((i = 0; i < runs; i++)); do
        b=$(frame_ms "Minimal window" "$bin/minimal_window")
        m=$(frame_ms "Mensor v2.0" "$bin/Mensor2")
        minimal+=("$b") mensor+=("$m")
        ratios+=("$(awk -v m="$m" -v b="$b" 'BEGIN {printf "%.3f", m / b}')")
    done
    m=$(printf '%s\n' "${mensor[@]}" | median)
    b=$(printf '%s\n' "${minimal[@]}" | median)
    r=$(printf '%s\n' "${ratios[@]}" | median)
    echo "start-up to the first frame on screen in '$language' (median of $runs alternating runs): Mensor2 ${m} ms, minimal Qt window ${b} ms, median ratio ${r} (target <= 1.3)"
done
