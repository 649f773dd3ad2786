#!/usr/bin/env bash
# Idle cost under Xvfb, side by side with the minimal Qt Widgets window: share
# of one core over 30 s with the window shown (help hidden, about closed),
# resident memory after start, then the share while the help line scrolls,
# then the CPU time over 30 s once it is minimised with its "--" button.
set -euo pipefail
bin=${1:-build/bin}
seconds=${IDLE_SECONDS:-30}
source "$(dirname "$0")/xvfb.sh"

# Nanoseconds on a CPU per thread ("tid ns" lines), and the time the threads
# alive at the end spent since a first snapshot (a thread that ended before
# then, such as one of the start, is left out instead of counting negative).
cpu_snapshot() { for t in /proc/"$1"/task/*; do echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat")"; done 2>/dev/null; }
cpu_ns_since() { awk 'NR == FNR {before[$1] = $2; next} {s += $2 - before[$1]} END {print s + 0}' <(echo "$2") <(cpu_snapshot "$1"); }
rss_mb() { awk '/^VmRSS/ {printf "%.1f", $2 / 1024}' /proc/"$1"/status; }
share() { awk -v ns="$1" -v s="$seconds" 'BEGIN {printf "%.3f", 100 * ns / (s * 1e9)}'; }

"$bin/Mensor2" >/dev/null 2>&1 &
app=$!
# Beside the converter, not over it: the help line is clicked and read below.
"$bin/minimal_window" -qwindowgeometry 405x648+560+0 >/dev/null 2>&1 &
yardstick=$!
sleep 3 # both windows up and settled
app_rss=$(rss_mb $app) yardstick_rss=$(rss_mb $yardstick)
a0=$(cpu_snapshot $app) y0=$(cpu_snapshot $yardstick)
sleep "$seconds"
a=$(cpu_ns_since $app "$a0") y=$(cpu_ns_since $yardstick "$y0")
ms() { awk -v ns="$1" 'BEGIN {printf "%.1f", ns / 1e6}'; }
echo "idle for ${seconds} s: Mensor2 $(share "$a") % of one core, $(ms "$a") ms (target <= 0.35 %), resident ${app_rss} MB after start (target <= 40 MB); minimal Qt window $(share "$y") %, $(ms "$y") ms, ${yardstick_rss} MB"

kill $yardstick
# The help line: a click on "Show Help" (112, 608, 89 x 27 in the window).
window=$(xdotool search --name '^Mensor v2\.0$' | head -n 1)
# Whether the line moves is read from the screen when ImageMagick is there.
help_line() {
    if command -v import >/dev/null; then
        import -window "$window" -crop 405x16+0+583 +repage png:- 2>/dev/null | md5sum
    fi
}
before=$(help_line)
xdotool mousemove --window "$window" 156 621 click 1
sleep 1
xdotool mousemove --window "$window" 10 400 # off the button: no hover look
if [ -n "$before" ] && [ "$(help_line)" = "$before" ]; then
    echo "help scrolling: skipped, the help line does not move after a click on Show Help"
else
    sleep 1
    a0=$(cpu_snapshot $app)
    sleep "$seconds"
    echo "help scrolling for ${seconds} s: Mensor2 $(share "$(cpu_ns_since $app "$a0")") % of one core (target <= 1 %)"
fi

# Minimised (help still on): "--" is at 372, 0, 17 x 15 on the title bar.
xdotool mousemove --window "$window" 380 7 click 1
sleep 2
a0=$(cpu_snapshot $app)
sleep "$seconds"
a=$(cpu_ns_since $app "$a0")
echo "minimised for ${seconds} s: Mensor2 $(ms "$a") ms of CPU (target <= 5 ms per 30 s), $(share "$a") % of one core"
