#!/usr/bin/env bash
# Idle cost on Wayland: a private weston on its headless backend, drawing with
# its pixman renderer as a desktop compositor draws (weston's headless default
# draws nothing and hands every buffer back at once), Mensor2 running natively
# side by side with the plain Qt window that only repaints two 137 x 6 strips
# ten times a second. Share of one core and wake-ups per second over 30 s,
# the window shown (help hidden, about closed; the headless backend has no
# keyboard, so no caret blinks), then the same for weston itself.
set -euo pipefail
bin=${1:-build/bin}
seconds=${IDLE_SECONDS:-30}
here=$(dirname "$0")
source "$here/idle_common.sh"
if ! command -v weston >/dev/null; then
    echo "idle on Wayland: skipped, weston is missing"
    exit 0
fi
copy=$(fresh_copy "$bin")
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'kill ${app:-} ${yardstick:-} 2>/dev/null || true; kill ${weston:-} 2>/dev/null || true; rm -rf "$copy" "$runtime"' EXIT

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --use-pixman --socket=mensor-bench \
    --idle-time=0 --width=1024 --height=768 >/dev/null 2>&1 &
weston=$!
for _ in $(seq 100); do
    [ -S "$runtime/mensor-bench" ] && break
    sleep 0.1
done
if [ ! -S "$runtime/mensor-bench" ]; then
    echo "idle on Wayland: skipped, weston did not start"
    exit 0
fi
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=mensor-bench
unset DISPLAY
QT_QPA_PLATFORM=wayland "$copy/Mensor2" >/dev/null 2>&1 &
app=$!
QT_QPA_PLATFORM=wayland "$bin/minimal_window" --strips >/dev/null 2>&1 &
yardstick=$!
sleep 5 # both windows up and settled
if ! kill -0 $app 2>/dev/null || ! kill -0 $yardstick 2>/dev/null; then
    echo "idle on Wayland: skipped, the programs did not start there (is qt6-wayland installed?)"
    exit 0
fi
a0=$(process_snapshot $app) y0=$(process_snapshot $yardstick) w0=$(process_snapshot $weston)
sleep "$seconds"
a=$(process_since $app "$a0") y=$(process_since $yardstick "$y0") w=$(process_since $weston "$w0")
echo "idle on Wayland (weston) for ${seconds} s: Mensor2 $(describe "$a" "$seconds"); plain Qt window repainting two 137x6 strips $(describe "$y" "$seconds"); weston $(describe "$w" "$seconds") (target: Mensor2 at most as much CPU as the plain window)"
