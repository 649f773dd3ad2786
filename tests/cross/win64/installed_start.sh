#!/usr/bin/env bash
# The Windows package as a user meets it, under Wine on the X display of the
# caller (xvfb-run): the installer run silently into a fresh Wine prefix; the
# installed Mensor2.exe started from Program Files, its window measured and
# its screenshot held against the Linux program's; a first run that writes
# the settings into the roaming application data folder; a second run that
# converts a typed value, read back through the Copy button and the
# clipboard, opens the suggestion form and saves on Exit; the zip's copy,
# started in the hidden category (the note window), whose settings stay
# beside it; and the uninstaller, which removes every installed file and keeps the
# settings. Nothing is taken from the build's Qt or compiler folders: the
# programs load what the package brings.
# usage: installed_start.sh PACKAGE_DIR LINUX_MENSOR2 WORK_DIR
set -euo pipefail
package=$(cd "$1" && pwd)
linux=$(realpath "$2")
work=$3
me=installed_start.sh
fail() {
    echo "$me: $*" >&2
    exit 1
}
note() { echo "$me: $*" >&2; }
[[ -n ${DISPLAY:-} ]] || fail "needs an X display (run it under xvfb-run)"

setup=$(echo "$package"/Mensor2-*-win64-setup.exe)
zip=$(echo "$package"/Mensor2-*-win64.zip)
stage=${zip%.zip}
[[ -f $setup && -f $zip && -d $stage ]] || fail "no package in $package (make package ARCH=win64)"
rm -rf "$work"
mkdir -p "$work/linux-home" "$work/portable"
work=$(cd "$work" && pwd)

# English everywhere, so that both programs show the same texts.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset WINEPATH
# No fonts of this machine's for Wine, which would otherwise offer them to
# its programs: like Windows, it has no Liberation fonts, and the program must
# draw with those it brings. The Linux program keeps the machine's.
cat >"$work/no-fonts.conf" <<'END'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig></fontconfig>
END
export FONTCONFIG_FILE=$work/no-fonts.conf
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
[[ -x $wine ]] || wine=$(command -v wine64 || command -v wine)
[[ -x $wineserver ]] || wineserver=$(command -v wineserver)
linux_pid=""
cleanup() {
    [[ -n $linux_pid ]] && kill "$linux_pid" 2>/dev/null
    "$wineserver" -k 2>/dev/null || true
}
trap cleanup EXIT

started=$SECONDS
timeout 120 "$wine" wineboot --init >/dev/null 2>&1 || fail "Wine did not make its prefix"
"$wine" reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
# Smoothed text, as Windows draws it out of the box; Wine's default is none.
# Grey smoothing rather than ClearType's colour fringes, as on the virtual
# display of the Linux program.
"$wine" reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /d 2 /f >/dev/null 2>&1
"$wine" reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 1 /f >/dev/null 2>&1
"$wineserver" -w

# --- The installer, silently.
timeout 120 "$wine" "$setup" /S >/dev/null 2>&1 || fail "the installer failed ($?)"
"$wineserver" -w
# Over the installed copy, as over an older version: files replaced in place.
timeout 120 "$wine" "$setup" /S >/dev/null 2>&1 || fail "installing over the installed copy failed"
"$wineserver" -w
installed="$WINEPREFIX/drive_c/Program Files/Mensor2"
# The package's files and the uninstaller, nothing else.
files_of() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }
expected=$( (files_of "$stage" && echo Uninstall.exe) | LC_ALL=C sort)
actual=$(files_of "$installed")
[[ $actual == "$expected" ]] ||
    fail "installed files other than the package's: $(diff <(echo "$expected") <(echo "$actual"))"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Veltrana Mensor.lnk"
[[ -f $menu ]] || fail "no Start-menu entry"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Mensor2'
registered=$("$wine" reg query "$key" 2>/dev/null | tr -d '\r')
for value in DisplayName DisplayVersion Publisher DisplayIcon EstimatedSize UninstallString \
    QuietUninstallString; do
    grep -q "^ *$value " <<<"$registered" || fail "$value is not registered under $key"
done
note "installed twice in $((SECONDS - started)) s"

# Waits until the trace says the window of that object name is shown and it
# is mapped, and prints its X id.
shown_window() { # trace, object name, title, seconds
    local deadline=$((SECONDS + $4)) id
    until grep -q "^shown $2" "$1" 2>/dev/null; do
        ((SECONDS < deadline)) || fail "no window $2 within $4 s ($1)"
        sleep 0.2
    done
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "^$3" | head -1) ||
        fail "the window $2 is not on the display"
    # The first frames after mapping may still be drawn.
    sleep 1.5
    echo "$id"
}
# The program's converter window.
converter_window() { shown_window "$1" TAlpha 'Mensor v2' 60; }
size_of() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
# Clicks the window at a point of its own.
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# Exit, then the program's end awaited.
press_exit() {
    local id=$1 pid=$2
    click "$id" 340 620
    timeout 30 tail --pid="$pid" -f /dev/null || fail "the program did not end after Exit"
    wait "$pid" || fail "the program ended with status $?"
}
# 100 °C in Fahrenheit: typed into the value field (clicked at its place),
# the result put on the clipboard by Copy (Alt+C) and read from there.
convert_and_read() {
    local id=$1
    click "$id" 144 98
    # Selected and typed over: emptied, the field would be refilled with "1".
    xdotool key End shift+Home
    xdotool type --delay 50 100
    sleep 0.6
    # xclip stays to serve what it was given: not on this function's output.
    printf '' | xclip -selection clipboard >/dev/null 2>&1
    xdotool key alt+c
    sleep 0.6
    timeout 5 xclip -o -selection clipboard 2>/dev/null || true
}
# A side window of the program: awaited, its screenshot taken, closed by
# clicking its close button at a point of its own.
side_window() { # trace, object name, title, screenshot, x, y
    local deadline=$((SECONDS + 20)) id
    id=$(shown_window "$1" "$2" "$3" 20)
    import -window "$id" "$4"
    click "$id" "$5" "$6"
    while xdotool search --onlyvisible --name "^$3" >/dev/null 2>&1; do
        ((SECONDS < deadline + 20)) || fail "the window $2 did not close"
        sleep 0.2
    done
}
# The first result of a run opens the support window, modally.
close_support() { side_window "$1" TBeta 'A Call for Support' "$2" 442 7; }
# The envelope opens the suggestion form.
suggestion_form() { # window, trace, screenshot
    click "$1" 371 40
    side_window "$2" TEpsilon Suggestion "$3" 511 199
}
# Time, the hidden category, restored at start shows the note; its first
# result, the support window over it.
note_at_start() { # trace, screenshot
    side_window "$1" TBeta 'A Call for Support' "${2%.png}-support.png" 442 7
    side_window "$1" TDelta Note "$2" 178 97
}
# Temperatures, Celsius to Fahrenheit, in a settings file otherwise as found.
choose_temperatures() {
    sed -i -E '3s/^-?[0-9]+/8/; 4s/^-?[0-9]+/8/; 5s/^-?[0-9]+/0/; 6s/^-?[0-9]+/2/' "$1"
}

# --- The Linux window for comparison, with the same settings. A copy under
# another name keeps them in its working folder, not beside the build's program.
export XDG_CONFIG_HOME=$work/linux-home/config HOME=$work/linux-home
cp "$linux" "$work/linux-home/mensor2-reference"
linux_ini=$work/linux-home/Mensor2.ini
run_linux() {
    (cd "$work/linux-home" && unset FONTCONFIG_FILE &&
        MENSOR_TRACE_WINDOWS=1 QT_QPA_PLATFORM=xcb exec ./mensor2-reference) \
        >"$work/linux-$1.trace" 2>"$work/linux-$1.log" &
    linux_pid=$!
}
run_linux first
id=$(converter_window "$work/linux-first.trace")
press_exit "$id" "$linux_pid"
linux_pid=""
[[ -f $linux_ini ]] || fail "the Linux program wrote no settings"
choose_temperatures "$linux_ini"
run_linux second
id=$(converter_window "$work/linux-second.trace")
close_support "$work/linux-second.trace" "$work/support-linux.png"
sleep 0.5
import -window "$id" "$work/converter-linux.png"
linux_result=$(convert_and_read "$id")
suggestion_form "$id" "$work/linux-second.trace" "$work/suggestion-linux.png"
press_exit "$id" "$linux_pid"
linux_pid=""
# A third start in Time for the note window.
sed -i -E '3s/^-?[0-9]+/7/; 4s/^-?[0-9]+/7/' "$linux_ini"
run_linux third
note_at_start "$work/linux-third.trace" "$work/note-linux.png"
id=$(converter_window "$work/linux-third.trace")
press_exit "$id" "$linux_pid"
linux_pid=""

# --- The installed program: a first run writes the settings file.
roaming="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Veltrana/Mensor2"
run_windows() { # name, program (Windows path)
    (cd "$work" && MENSOR_TRACE_WINDOWS=1 exec "$wine" "$2") >"$work/$1.trace" 2>"$work/$1.log" &
    windows_pid=$!
}
run_windows installed-first 'C:\Program Files\Mensor2\Mensor2.exe'
id=$(converter_window "$work/installed-first.trace")
size=$(size_of "$id")
[[ $size == 405x648 ]] || fail "the window is $size, not 405x648"
press_exit "$id" "$windows_pid"
[[ -f $roaming/Mensor2.ini ]] || fail "no Mensor2.ini in the roaming folder after the first run"
[[ ! -e $installed/Mensor2.ini ]] || fail "the installed program wrote its settings beside it"
choose_temperatures "$roaming/Mensor2.ini"

# The second run: the window as on Linux, the conversion, the save on Exit.
run_windows installed-second 'C:\Program Files\Mensor2\Mensor2.exe'
id=$(converter_window "$work/installed-second.trace")
close_support "$work/installed-second.trace" "$work/support-wine.png"
sleep 0.5
import -window "$id" "$work/converter-wine.png"
result=$(convert_and_read "$id")
suggestion_form "$id" "$work/installed-second.trace" "$work/suggestion-wine.png"
before=$(stat -c %Y "$roaming/Mensor2.ini")
sleep 1
press_exit "$id" "$windows_pid"
[[ $(stat -c %Y "$roaming/Mensor2.ini") != "$before" ]] || fail "Exit did not save the settings"
[[ $(sed -n 3p "$roaming/Mensor2.ini" | tr -d '\r') == 8 ]] ||
    fail "the saved category is not Temperatures: $(head -3 "$roaming/Mensor2.ini")"
[[ $result == 212 && $result == "$linux_result" ]] ||
    fail "100 °C gave '$result' under Wine, '$linux_result' on Linux"
note "100 °C = $result °F under Wine as on Linux"

# The screenshots: the same size, and all but a few pixels alike. Text is
# drawn by another rasteriser (Windows' font engine hints the 9-pixel list
# text hard, FreeType on Linux lightly) and the activity bars move, so a
# pixel may differ by up to 25 % of the range, and 3.6 to 3.8 % of them
# differ by more; with the fonts missing, every letter a box, 5.7 % do.
[[ $(identify -format %wx%h "$work/converter-wine.png") == $(identify -format %wx%h "$work/converter-linux.png") ]] ||
    fail "the screenshots differ in size"
differing=$(compare -metric AE -fuzz 25% "$work/converter-wine.png" "$work/converter-linux.png" "$work/difference.png" 2>&1 >/dev/null || true)
differing=${differing%%.*}
share=$((differing * 1000 / (405 * 648)))
note "screenshots: $differing pixels differ ($((share / 10)).$((share % 10)) %) -> $work/difference.png"
((share <= 48)) || fail "the window under Wine differs from the Linux one in $differing pixels"

# --- The zip's copy keeps its settings beside it.
(cd "$work/portable" && cmake -E tar xf "$zip")
portable="$work/portable/$(basename "$stage")"
# Started in Time, it shows the note window first.
sed -E '3s/^-?[0-9]+/7/; 4s/^-?[0-9]+/7/' "$roaming/Mensor2.ini" >"$portable/Mensor2.ini"
touch -d '1 hour ago' "$portable/Mensor2.ini"
run_windows portable "Z:${portable//\//\\}\\Mensor2.exe"
note_at_start "$work/portable.trace" "$work/note-wine.png"
id=$(converter_window "$work/portable.trace")
press_exit "$id" "$windows_pid"
[[ $(find "$portable/Mensor2.ini" -mmin -1) ]] || fail "the portable copy saved no Mensor2.ini beside it"

# --- The uninstaller, silently: every installed file gone, settings kept.
timeout 120 "$wine" "$installed/Uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller failed"
"$wineserver" -w
# NSIS's uninstaller runs from a copy in the temporary folder; wait for it.
deadline=$((SECONDS + 60))
while [[ -e $installed/Uninstall.exe ]] && ((SECONDS < deadline)); do sleep 0.5; done
left=$(cd "$stage" && find . -type f -printf '%P\n' | while read -r f; do
    if [[ -e $installed/$f ]]; then echo "$f"; fi
done)
[[ -z $left && ! -e $installed ]] || fail "left after uninstalling: ${left:-the folder}"
[[ ! -e $menu ]] || fail "the Start-menu entry is left"
"$wine" reg query "$key" >/dev/null 2>&1 && fail "the uninstaller is still registered"
[[ -f $roaming/Mensor2.ini ]] || fail "uninstalling removed the user's settings"
note "passed in $((SECONDS - started)) s; screenshots in $work"
