# Sourced by the idle benchmarks: what a process costs while it runs, counted
# per thread from /proc, and a copy of the program that starts fresh.

# "tid cpu_ns wake_ups" lines: nanoseconds on a CPU and the times each
# thread went to sleep on its own (voluntary context switches), each of which
# is a wake-up later.
process_snapshot() {
    for t in /proc/"$1"/task/*; do
        echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat") $(awk '/^voluntary_ctxt_switches/ {print $2}' "$t/status")"
    done 2>/dev/null
}

# "cpu_ns wake_ups" of the threads alive now since a snapshot (a thread that
# ended before, such as one of the start, is left out instead of counting
# negative).
process_since() {
    awk 'NR == FNR {cpu[$1] = $2; woke[$1] = $3; next}
         {c += $2 - cpu[$1]; w += $3 - woke[$1]} END {print c + 0, w + 0}' \
        <(echo "$2") <(process_snapshot "$1")
}

rss_mb() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' /proc/"$1"/status; }

# "0.123 % of one core (37.0 ms), 10.4 wake-ups/s" from "cpu_ns wake_ups" and
# the seconds they took.
describe() {
    echo "$1" | awk -v s="$2" '{printf "%.3f %% of one core (%.1f ms), %.1f wake-ups/s",
                                100 * $1 / (s * 1e9), $1 / 1e6, $2 / s}'
}

# A copy of the program in a folder of its own, so each run starts from no
# settings file (one left by an earlier run could restore a result and open
# the support window) and the build's own settings stay as they were.
fresh_copy() {
    local folder
    folder=$(mktemp -d)
    cp "$1/Mensor2" "$folder/"
    cp "$1/Mensor2-installation.ini" "$folder/" 2>/dev/null || true
    echo "$folder"
}
