#!/usr/bin/env bash
# The Debian package from end to end: builds it (`make package`), installs it
# with apt-get, checks the installed files, runs the installed converter from
# PATH and its bash completion, starts the installed window program under
# Xvfb, first as the unprivileged user nobody and then as root, ends it with
# SIGTERM, checks that it saved its settings in that user's configuration
# folder and nowhere beside /usr/bin, and purges the package again, also when
# a step fails. Refuses to run when mensor2 is installed already, so it never
# replaces or removes an installation it did not make.
# usage: tests/package/install_test.sh [BUILD_DIR]   (as root, or with sudo)
set -euo pipefail
cd "$(dirname "$0")/../.."
build_dir=${1:-build-package}
SUDO=""
[[ $(id -u) == 0 ]] || SUDO=sudo
export LC_ALL=C.UTF-8

step() { printf 'package-test: %s\n' "$*"; }
fail() {
    printf 'package-test: FAILED: %s\n' "$*" >&2
    exit 1
}

if dpkg-query -W -f='${Status}' mensor2 2>/dev/null | grep -q 'installed'; then
    fail "mensor2 is installed on this machine already; remove it first (apt-get purge mensor2)"
fi

for file in /usr/bin/Mensor2 /usr/bin/mensor2-convert /etc/xdg/Mensor2-installation.ini; do
    [[ ! -e $file ]] || fail "$file exists already; this test installs only on a machine without Mensor"
done

step "building the package in $build_dir"
rm -f "$build_dir"/mensor2_*.deb
make --no-print-directory package PACKAGE_DIR="$build_dir"
debs=("$build_dir"/mensor2_*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "expected one mensor2_*.deb in $build_dir, found: ${debs[*]}"
deb=$(realpath "${debs[0]}")
step "package $(basename "$deb"): $(dpkg-deb -f "$deb" Version), depends on: $(dpkg-deb -f "$deb" Depends)"
[[ $(dpkg-deb -f "$deb" Depends) == *libqt6widgets6* ]] || fail "no library dependencies: shlibdeps did not run"

work=$(mktemp -d /tmp/mensor2-package-test.XXXXXX)
chmod 755 "$work"
installed=""
settings_beside_before=""
[[ -e /usr/bin/Mensor2.ini ]] && settings_beside_before=1
cleanup() {
    local status=$?
    set +e
    if [[ -n $installed ]]; then
        step "purging the package"
        DEBIAN_FRONTEND=noninteractive timeout 300 $SUDO apt-get purge -y -qq mensor2 >"$work/purge.log" 2>&1 ||
            { cat "$work/purge.log"; status=1; }
        if [[ -e /usr/bin/Mensor2 || -e /etc/xdg/Mensor2-installation.ini ]]; then
            echo "package-test: FAILED: files of the package are left after the purge" >&2
            status=1
        fi
    fi
    # A settings file the program should never have written beside itself.
    [[ -z $settings_beside_before && -e /usr/bin/Mensor2.ini ]] && $SUDO rm -f /usr/bin/Mensor2.ini
    $SUDO rm -rf "$work"
    if ((status == 0)); then step "passed"; else echo "package-test: FAILED" >&2; fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

step "installing with apt-get"
installed=1
if ! DEBIAN_FRONTEND=noninteractive timeout 300 $SUDO apt-get install -y -qq --no-install-recommends \
    "$deb" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "apt-get install"
fi

step "checking the installed files"
lib=$(dpkg -L mensor2 | grep '/mensor2/libmensor2-smtp\.so$' || true)
expected=(
    /usr/bin/Mensor2 /usr/bin/mensor2-convert "$lib"
    /usr/share/applications/org.veltrana.Mensor2.desktop
    /usr/share/metainfo/org.veltrana.Mensor2.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/org.veltrana.Mensor2.svg
    /usr/share/man/man1/mensor2-convert.1
    /usr/share/bash-completion/completions/mensor2-convert
    /etc/xdg/Mensor2-installation.ini
)
for size in 16 24 32 48 64 128 256; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/org.veltrana.Mensor2.png")
done
for file in "${expected[@]}"; do
    [[ -n $file && -f $file ]] || fail "missing installed file: ${file:-the mail module}"
done
for size in 16 24 32 48 64 128 256; do
    file "/usr/share/icons/hicolor/${size}x${size}/apps/org.veltrana.Mensor2.png" |
        grep -q "PNG image data, $size x $size" || fail "icon of size $size is no $size x $size PNG"
done
[[ $lib == /usr/lib/* ]] || fail "the mail module is not under /usr/lib: $lib"
# Hints count too: menus would list an entry with two main categories twice.
validation=$(desktop-file-validate /usr/share/applications/org.veltrana.Mensor2.desktop 2>&1) &&
    [ -z "$validation" ] || fail "desktop-file-validate: $validation"
appstreamcli validate --no-net /usr/share/metainfo/org.veltrana.Mensor2.metainfo.xml ||
    fail "appstreamcli validate"
grep -q '^\.TH MENSOR2-CONVERT 1 ' /usr/share/man/man1/mensor2-convert.1 || fail "manual page header"
grep -q '^MakerName=' /etc/xdg/Mensor2-installation.ini || fail "installation file content"
dpkg-query -W -f='${Conffiles}\n' mensor2 | grep -q '/etc/xdg/Mensor2-installation.ini' ||
    fail "the installation file is no conffile"

step "running mensor2-convert from PATH"
result=$(env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 \
    mensor2-convert Distances "Rome: Actus" "Today: Metric Meter" 1) || fail "mensor2-convert exited with $?"
[[ $result == 35.52 ]] || fail "mensor2-convert printed '$result' instead of 35.52"

step "completing with the installed bash completion"
completed=$(env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 bash -c '
    source /usr/share/bash-completion/completions/mensor2-convert
    COMP_LINE="mensor2-convert Temperatures \"Today: Cel"
    COMP_POINT=${#COMP_LINE}
    COMP_WORDS=(mensor2-convert Temperatures "\"Today: Cel")
    COMP_CWORD=2
    _mensor2_convert mensor2-convert "\"Today: Cel" Temperatures
    printf "%s\n" "${COMPREPLY[@]}"')
[[ $completed == "Today: Celsius (°C)" ]] || fail "completion offered '$completed'"

# run_window USER LABEL: starts /usr/bin/Mensor2 as USER under Xvfb with a HOME
# of its own, waits for the converter window, ends it with SIGTERM and checks
# its exit status and where it saved its settings.
run_window() {
    local user=$1 label=$2 home="$work/$1" as=()
    mkdir -p "$home/config" "$home/runtime"
    chmod 700 "$home/runtime"
    if [[ $user != root ]]; then
        $SUDO chown -R "$user:$(id -gn "$user")" "$home"
        as=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups --)
    fi
    step "starting the installed Mensor2 as $label under Xvfb"
    # Xvfb runs as root and admits any local client, so the program needs no
    # share of root's X authority. Inside: wait for the window (at most 60 s),
    # then SIGTERM and wait for the end (at most 20 s); the exit status goes
    # to $OUT/status.
    local inner='
        "$@" DISPLAY="$DISPLAY" /usr/bin/Mensor2 >"$OUT/stdout" 2>"$OUT/stderr" &
        pid=$!
        for ((i = 0; i < 600; i++)); do
            grep -q "^shown TAlpha$" "$OUT/stdout" && break
            kill -0 $pid 2>/dev/null || break
            sleep 0.1
        done
        grep -q "^shown TAlpha$" "$OUT/stdout" && echo shown >"$OUT/shown"
        kill -TERM $pid 2>/dev/null
        for ((i = 0; i < 200; i++)); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
        kill -KILL $pid 2>/dev/null
        wait $pid
        echo $? >"$OUT/status"'
    local rc=0
    timeout 150 $SUDO env -i PATH=/usr/bin:/bin OUT="$home" \
        xvfb-run -a -s "-ac -nolisten tcp -screen 0 1280x1024x24" -e "$home/xvfb.log" \
        bash -c "$inner" inner "${as[@]}" env -i HOME="$home" XDG_CONFIG_HOME="$home/config" \
        XDG_RUNTIME_DIR="$home/runtime" PATH=/usr/bin:/bin LANG=C.UTF-8 MENSOR_TRACE_WINDOWS=1 ||
        rc=$?
    local diagnostics="
--- stdout:
$(cat "$home/stdout" 2>/dev/null)
--- stderr:
$(cat "$home/stderr" 2>/dev/null)
--- xvfb:
$(cat "$home/xvfb.log" 2>/dev/null)"
    ((rc == 0)) || fail "xvfb-run ended with $rc as $label$diagnostics"
    [[ -f $home/shown ]] || fail "the converter window was not shown as $label$diagnostics"
    [[ $(cat "$home/status" 2>/dev/null) == 0 ]] ||
        fail "Mensor2 ended with status $(cat "$home/status" 2>/dev/null) after SIGTERM as $label$diagnostics"
    local saved="$home/config/Veltrana/Mensor2/Mensor2.ini"
    [[ -f $saved ]] || fail "no settings in $saved as $label$diagnostics"
    [[ $(grep -c $'\r$' "$saved") == 18 ]] || fail "$saved does not hold 18 lines"
    [[ -n $settings_beside_before || ! -e /usr/bin/Mensor2.ini ]] ||
        fail "Mensor2 saved its settings in /usr/bin as $label"
    step "settings of $label saved in \$XDG_CONFIG_HOME/Veltrana/Mensor2/Mensor2.ini"
}

id nobody >/dev/null 2>&1 || fail "no user nobody to run the program as"
run_window nobody "the unprivileged user nobody"
# Root may write into /usr/bin; the installed program must not.
run_window root "root"
