#!/usr/bin/env bash
# Idle cost of the shown converter window under Xvfb: CPU share over 30 s and
# resident memory at the end.
set -euo pipefail
bin=${1:-build/bin}
seconds=${IDLE_SECONDS:-30}
source "$(dirname "$0")/xvfb.sh"
"$bin/Mensor2" >/dev/null 2>&1 &
app=$!
sleep 3

cpu_ticks() { awk '{print $14 + $15}' "/proc/$app/stat"; }
before=$(cpu_ticks)
sleep "$seconds"
after=$(cpu_ticks)
hz=$(getconf CLK_TCK)
rss=$(awk '/VmRSS/ {print $2}' "/proc/$app/status")
echo "idle for ${seconds} s: $(awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * t / hz / s}') % of one core (target < 1 %), resident $(awk -v k="$rss" 'BEGIN {printf "%.1f", k / 1024}') MB (target < 60 MB)"
