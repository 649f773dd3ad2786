#!/usr/bin/env bash
# Ctrl+C ends mensor2-convert.exe's batch while it waits for the next line:
# status 3, "interrupted" on standard error, the answers printed so far whole.
# Wine turns a SIGINT into the Ctrl+C event of a Windows console program.
# usage: ctrl_c.sh PROGRAM RUNNER [RUNNER_ARGUMENT...]
set -euo pipefail
program=$1
runner=("${@:2}")
work=$(mktemp -d /tmp/mensor2-ctrl-c.XXXXXX)
trap 'exec 7>&- 2>/dev/null; rm -rf "$work"' EXIT
mkfifo "$work/in"
"${runner[@]}" "$program" --batch <"$work/in" >"$work/out" 2>"$work/err" &
pid=$!
exec 7>"$work/in" # the input stays open: the program waits for more
printf 'dist\tactus\tmeter\t1\t2\nAreas\tRome: Iugerum\tRome: Heredium\t2\t2\n' >&7
for ((i = 0; i < 600; i++)); do
    [[ $(wc -l <"$work/out") == 2 ]] && break
    sleep 0.1
done
kill -INT "$pid"
status=0
# Within 30 s, and without the input ending first.
for ((i = 0; i < 300; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "ctrl-c: FAILED: the program still runs 30 s after Ctrl+C"
    kill -KILL "$pid"
    exit 1
fi
wait "$pid" || status=$?
out=$(cat "$work/out")
err=$(cat "$work/err")
if [[ $status == 3 && $out == $'35.52\n1.00' && $err == "mensor2-convert: interrupted" ]]; then
    echo "ctrl-c: a waiting batch ends with status 3 and whole answers"
else
    echo "ctrl-c: FAILED: status $status, output '$out', errors '$err'"
    exit 1
fi
