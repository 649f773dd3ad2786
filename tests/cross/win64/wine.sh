#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of its own, made on first use:
# Windows 10 (Qt 6 expects it), no debug output. Tests run several at a time,
# so the first one makes the prefix while the others wait for it. `wine.sh
# PREFIX --dlls= start` starts the prefix's wineserver until `wine.sh PREFIX
# --dlls= stop` ends it.
# usage: wine.sh PREFIX --dlls=FOLDERS PROGRAM [ARGUMENT...]
#   FOLDERS: Linux folders, colon-separated, searched for the DLLs the program
#   loads, after its own folder and those of the compiler's runtime DLLs.
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
dlls=${2#--dlls=}
shift 2
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[[ -x $wine ]] || wine=$(command -v wine64 || command -v wine)
[[ -x $wineserver ]] || wineserver=$(command -v wineserver)
if [[ $1 == stop ]]; then
    [[ -d $WINEPREFIX ]] && "$wineserver" -k 2>/dev/null || true
    exit 0
fi
start=false
if [[ $1 == start ]]; then
    # A server of its own for a run of many programs, kept until `stop`: one
    # that ended between two of them would start anew in the middle.
    start=true
    [[ -d $WINEPREFIX ]] && "$wineserver" -k 2>/dev/null || true
    [[ -d $WINEPREFIX ]] && "$wineserver" -w 2>/dev/null || true
fi
mkdir -p "$WINEPREFIX"
if [[ ! -f $WINEPREFIX/.made ]]; then
    (
        flock 9
        if [[ ! -f $WINEPREFIX/.made ]]; then
            "$wine" wineboot --init >/dev/null 2>&1
            "$wine" reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
            "$wineserver" -w
            touch "$WINEPREFIX/.made"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
path=""
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
IFS=: read -ra folders <<<"$dlls:$runtime:/usr/x86_64-w64-mingw32/lib"
for folder in "${folders[@]}"; do
    [[ -n $folder ]] && path+="${path:+;}Z:${folder//\//\\}"
done
export WINEPATH=$path
# One wineserver for the many short runs of the tests, kept a while after the
# last; starting it anew each time costs more than the run itself. Wine's own
# background programs start with the first run of a new server and keep the
# standard streams they get open while it lives: they get those of a run that
# prints nothing, so that whoever reads a program's output sees it end when
# the program ends.
# The lock's descriptor stays out of the server and those programs, which
# would hold the lock while they live.
(
    flock 9
    persistence=-p30
    $start && persistence=-p
    if "$wineserver" $persistence </dev/null >/dev/null 2>&1 9>&-; then
        "$wine" cmd /c exit </dev/null >/dev/null 2>&1 9>&- || true
    fi
) 9>"$WINEPREFIX.lock"
$start && exit 0
exec "$wine" "$@"
