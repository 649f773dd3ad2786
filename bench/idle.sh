#!/usr/bin/env bash
# Idle cost under Xvfb, side by side with a plain Qt Widgets window that only
# repaints two 137 x 6 strips ten times a second (minimal_window --strips),
# the least that showing the converter's 100 ms cycle takes: share of one core
# and wake-ups per second over 30 s with the window shown and holding the
# keyboard focus (help hidden, about closed, the caret in the value field at
# rest), resident memory after start, then the share while the help line
# scrolls, then the CPU time over 30 s once it is minimised with its "--"
# button.
set -euo pipefail
bin=${1:-build/bin}
seconds=${IDLE_SECONDS:-30}
here=$(dirname "$0")
source "$here/xvfb.sh"
source "$here/idle_common.sh"
copy=$(fresh_copy "$bin")
trap 'kill $xvfb ${app:-} ${yardstick:-} 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$copy"' EXIT

"$copy/Mensor2" >/dev/null 2>&1 &
app=$!
# Beside the converter (centred, 309 to 714 on the 1024 x 768 screen), not
# over it: the help line is clicked and read below.
"$bin/minimal_window" --strips -qwindowgeometry 405x648+715+0 >/dev/null 2>&1 &
yardstick=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Mensor v2\.0$' | head -n 1)
# Focused as a desktop focuses a window it opens: the caret blinks in the
# value field until nobody has worked with the window for ten seconds.
xdotool windowfocus --sync "$window"
sleep 13
app_rss=$(rss_mb $app) yardstick_rss=$(rss_mb $yardstick)
a0=$(process_snapshot $app) y0=$(process_snapshot $yardstick)
sleep "$seconds"
a=$(process_since $app "$a0") y=$(process_since $yardstick "$y0")
echo "idle on X11 for ${seconds} s: Mensor2 $(describe "$a" "$seconds"), resident ${app_rss} MB after start (target <= 40 MB); plain Qt window repainting two 137x6 strips $(describe "$y" "$seconds"), ${yardstick_rss} MB (target: Mensor2 at most as much CPU)"

kill $yardstick
# The help line: a click on "Show Help" (112, 608, 89 x 27 in the window).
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
    a0=$(process_snapshot $app)
    sleep "$seconds"
    echo "help scrolling for ${seconds} s: Mensor2 $(describe "$(process_since $app "$a0")" "$seconds") (target <= 1 %)"
fi

# Minimised (help still on): "--" is at 372, 0, 17 x 15 on the title bar.
xdotool mousemove --window "$window" 380 7 click 1
sleep 2
a0=$(process_snapshot $app)
sleep "$seconds"
a=$(process_since $app "$a0")
echo "minimised for ${seconds} s: Mensor2 $(echo "$a" | awk '{printf "%.1f ms of CPU", $1 / 1e6}') (target <= 5 ms per 30 s), $(describe "$a" "$seconds")"

# With a modal window open: a restored conversion gives the run's first result,
# which opens the support window over the converter. Nothing can change until
# it is closed, so nothing but the two strips' cycle should wake.
kill $app
wait $app 2>/dev/null || true
printf '%s\r\n' 310 60 2 2 5 10 0 5 0 0 0 0 0 0 '$00004F4F' '$0082FFD7' '(my e-mail address)' 2 \
    >"$copy/Mensor2.ini"
"$copy/Mensor2" >/dev/null 2>&1 &
app=$!
if timeout 20 xdotool search --sync --onlyvisible --name '^A Call for Support$' >/dev/null; then
    sleep 13
    a0=$(process_snapshot $app)
    sleep "$seconds"
    echo "support window open for ${seconds} s: Mensor2 $(describe "$(process_since $app "$a0")" "$seconds") (target: as shown without it)"
else
    echo "support window open: skipped, the support window did not appear"
fi
