#!/usr/bin/env bash
# Mensor2.exe asked to end from outside under Wine: by taskkill without /F,
# which posts WM_CLOSE to each of the program's windows, and by the end of the
# session (wineboot --end-session: WM_QUERYENDSESSION, then WM_ENDSESSION),
# each with and without a modal window open. Every one ends the run as Exit
# does: the settings saved beside the program, status 0; status 1 and the
# reason on standard error when they cannot be saved.
# usage: end_requests.sh PROGRAM_DIR RUNNER [RUNNER_ARGUMENT...]
#   PROGRAM_DIR: the folder of Mensor2.exe; RUNNER: tests/cross/win64/wine.sh
#   PREFIX --dlls=FOLDERS, in a prefix of this test's own, on an X display
#   (Xvfb) that xdotool can type on.
set -euo pipefail
program_dir=$1
runner=("${@:2}")
work=$(mktemp -d /tmp/mensor2-end.XXXXXX)
pid=""
trap '[[ -n $pid ]] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

# Settings whose last category is Time: the note comes up modal at start.
# The thirteenth line counts the runs that chose Time; the start adds one.
note_settings=$'30\r\n40\r\n7\r\n7\r\n-1\r\n-1\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n3\r\n0\r\n'

# usage: run_case NAME SETTINGS AWAITED_WINDOW END_COMMAND STATUS CHECK
#   SETTINGS: "none", "note", "folder" (a folder where the file should be) or
#   "folder-later" (the folder made once the window shows);
#   CHECK: what the settings file must hold afterwards ("any", "time 4", "-").
run_case() {
    local name=$1 settings=$2 awaited=$3 end=$4 expected=$5 check=$6
    local dir=$work/$name
    mkdir -p "$dir"
    cp "$program_dir/Mensor2.exe" "$program_dir/Mensor2-installation.ini" "$dir/"
    case $settings in
    note) printf '%s' "$note_settings" >"$dir/Mensor2.ini" ;;
    folder) mkdir "$dir/Mensor2.ini" ;;
    esac
    MENSOR_TRACE_WINDOWS=1 "${runner[@]}" "$dir/Mensor2.exe" \
        >"$dir/out" 2>"$dir/err" &
    pid=$!
    local i
    for ((i = 0; i < 600; i++)); do
        grep -q "^shown $awaited" "$dir/out" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q "^shown $awaited" "$dir/out"; then
        echo "end: $name: FAILED: $awaited never shown; output: $(tr '\n' ' ' <"$dir/out")"
        kill -KILL "$pid" 2>/dev/null || true
        pid=""
        failures=$((failures + 1))
        return
    fi
    sleep 1 # the window mapped and the event loop (or the modal one) running
    if [[ $settings == folder-later ]]; then rm -f "$dir/Mensor2.ini" && mkdir "$dir/Mensor2.ini"; fi
    case $end in
    user-then-taskkill)
        # Alt+F4 on the note is the user's own close: the note goes, the run
        # goes on into the converter window, which taskkill then ends.
        local note
        note=$(xdotool search --name '^Note$' | head -1)
        timeout 10 xdotool windowfocus --sync "$note" && sleep 0.5 && xdotool key alt+F4
        for ((i = 0; i < 200; i++)); do
            grep -q '^shown TAlpha' "$dir/out" && break
            sleep 0.1
        done
        if ! grep -q '^shown TAlpha' "$dir/out" || ! kill -0 "$pid" 2>/dev/null; then
            echo "end: $name: FAILED: the user's close of the note did not lead on to the converter"
            kill -KILL "$pid" 2>/dev/null || true
            pid=""
            failures=$((failures + 1))
            return
        fi
        sleep 1
        timeout 60 "${runner[@]}" taskkill /IM Mensor2.exe >/dev/null 2>&1 || true
        ;;
    taskkill) timeout 60 "${runner[@]}" taskkill /IM Mensor2.exe >/dev/null 2>&1 || true ;;
    session) timeout 60 "${runner[@]}" wineboot --end-session >/dev/null 2>&1 || true ;;
    esac
    for ((i = 0; i < 300; i++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        echo "end: $name: FAILED: still running 30 s after the request"
        kill -KILL "$pid" 2>/dev/null || true
        pid=""
        failures=$((failures + 1))
        return
    fi
    local status=0
    wait "$pid" || status=$?
    pid=""
    local problem=""
    [[ $status == "$expected" ]] || problem+=" status $status, not $expected;"
    case $check in
    any) [[ -s $dir/Mensor2.ini ]] || problem+=" no settings saved;" ;;
    "time 4")
        [[ $(sed -n 13p "$dir/Mensor2.ini" 2>/dev/null) == $'4\r' ]] ||
            problem+=" the settings not saved (line 13: $(sed -n 13p "$dir/Mensor2.ini" | tr -d '\r'));"
        ;;
    -)
        grep -q "Mensor2: the settings could not be saved: " "$dir/err" ||
            problem+=" no reason on standard error: $(cat "$dir/err");"
        ;;
    esac
    if [[ -n $problem ]]; then
        echo "end: $name: FAILED:$problem"
        failures=$((failures + 1))
    else
        echo "end: $name: ended with status $status, settings as expected"
    fi
}

run_case taskkill-converter none TAlpha taskkill 0 any
run_case taskkill-note note TDelta taskkill 0 "time 4"
run_case taskkill-unsavable folder QMessageBox taskkill 1 -
run_case user-closes-note note TDelta user-then-taskkill 0 "time 4"
run_case session-converter none TAlpha session 0 any
run_case session-note note TDelta session 0 "time 4"
# Windows, and Wine too, ends the process once it has answered WM_ENDSESSION:
# a save left for later would never happen, and the status would be Wine's.
run_case session-unsavable folder-later TAlpha session 1 -
exit $((failures > 0))
