# Sourced by the benchmark scripts: a private Xvfb display with a black root
# window (first_frame tells a drawn window from it), ended on exit.
disp=:$((200 + RANDOM % 300))
Xvfb "$disp" -screen 0 1024x768x24 -br -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb ${app:-} ${yardstick:-} 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$disp QT_QPA_PLATFORM=xcb
