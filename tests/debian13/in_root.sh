#!/usr/bin/env bash
# Runs a command on a copy of the project inside a minimal Debian 13 (trixie)
# root, e.g. `in_root.sh build/debian13-root make test BUILD_DIR=/build/test`.
#
# The root is made once with debootstrap (minbase) from the Debian archive that
# apt on this machine uses, and kept in ROOT for later runs; what `make deps`
# installs there stays too. Each run copies the project's files (what git
# tracks or would track; anything when it is no git checkout) to /src inside,
# so the host's build folders never mix with the root's, which live in /build.
#
# Everything runs in a mount and PID namespace of its own: the mounts the tests
# need (/proc, /sys, /dev with pts and shm, /tmp) are never seen by the host
# and vanish with the namespace, whatever ends the run, and no process started
# inside outlives it. A trap unmounts them in order anyway.
#
# Needs root (debootstrap, chroot, mounts). The archive: the first one apt
# uses for this machine's release, or DEBIAN13_MIRROR (and for the security
# updates DEBIAN13_SECURITY_MIRROR, "none" to leave them out).
# usage: tests/debian13/in_root.sh ROOT COMMAND [ARGS...]
set -euo pipefail

SUITE=trixie
KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg
# What `make deps` needs before it can run; the rest it installs itself.
INCLUDE=ca-certificates,debian-archive-keyring,make

say() { printf 'debian13: %s\n' "$*" >&2; }
fail() {
    say "FAILED: $*"
    exit 1
}

# Mount points at or below $1, deepest last, as this namespace sees them.
mounts_below() {
    awk -v top="$1" '$2 == top || index($2, top "/") == 1 { print $2 }' /proc/self/mounts
}

# ---------------------------------------------------------------- the archive

# "URI SUITE" for every deb entry apt uses, one-line and deb822 alike.
apt_entries() {
    local files=()
    [[ -f /etc/apt/sources.list ]] && files+=(/etc/apt/sources.list)
    for file in /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] && files+=("$file")
    done
    ((${#files[@]})) || return 0
    awk '
        function flush(   n, u, s, us, ss, i, j) {
            if (types ~ /(^| )deb( |$)/ && enabled !~ /^no$/) {
                n = split(uris, us, " "); s = split(suites, ss, " ")
                for (i = 1; i <= n; i++) for (j = 1; j <= s; j++) print us[i], ss[j]
            }
            types = uris = suites = enabled = ""
        }
        FNR == 1 { flush() }
        FILENAME ~ /\.sources$/ {
            if ($0 ~ /^[ \t]*$/) { flush(); next }
            if ($0 ~ /^#/) next
            field = tolower($1); sub(/:$/, "", field); value = $0; sub(/^[^:]*:[ \t]*/, "", value)
            if (field == "types") types = value
            else if (field == "uris") uris = value
            else if (field == "suites") suites = value
            else if (field == "enabled") enabled = tolower(value)
            next
        }
        $1 == "deb" {
            line = $0; sub(/^deb[ \t]+/, "", line); sub(/^\[[^]]*\][ \t]*/, "", line)
            split(line, f, /[ \t]+/); print f[1], f[2]
        }
        END { flush() }' "${files[@]}"
}

# The archive for the release ($1 "main") or its security updates ($1 "security").
host_archive() {
    local codename suffix
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    [[ $1 == security ]] && suffix=-security || suffix=""
    apt_entries | awk -v want="$codename$suffix" -v tail="/debian$suffix" '
        $2 == want && !exact { exact = $1 }
        { u = $1; sub(/\/$/, "", u) } substr(u, length(u) - length(tail) + 1) == tail && !named { named = $1 }
        END { if (exact) print exact; else if (named) print named }'
}

# ---------------------------------------------------------------- inside

make_root() {
    local root=$1 partial="$1.partial" main security
    main=${DEBIAN13_MIRROR:-$(host_archive main)}
    security=${DEBIAN13_SECURITY_MIRROR:-$(host_archive security)}
    [[ -n $main ]] || fail "no Debian archive in /etc/apt/sources.list{,.d}; set DEBIAN13_MIRROR"
    [[ -z $(mounts_below "$partial") ]] || fail "something is mounted below $partial"
    rm -rf "$partial"
    say "making the Debian 13 root in $root from $main (once; later runs reuse it)"
    if ! debootstrap --variant=minbase --include="$INCLUDE" --keyring="$KEYRING" \
        "$SUITE" "$partial" "$main" >"$partial.log" 2>&1; then
        tail -n 30 "$partial.log" >&2
        [[ -f $partial/debootstrap/debootstrap.log ]] && tail -n 30 "$partial/debootstrap/debootstrap.log" >&2
        fail "debootstrap (the whole log: $partial.log)"
    fi
    rm -f "$partial.log"
    {
        printf 'Types: deb\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n' \
            "$main" "$SUITE" "$SUITE" "$KEYRING"
        if [[ -n $security && $security != none ]]; then
            printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: main\nSigned-By: %s\n' \
                "$security" "$SUITE" "$KEYRING"
        fi
    } >"$partial/etc/apt/sources.list.d/debian.sources"
    rm -f "$partial/etc/apt/sources.list"
    # Packages installed here start no services: nothing runs them.
    printf '#!/bin/sh\nexit 101\n' >"$partial/usr/sbin/policy-rc.d"
    chmod 755 "$partial/usr/sbin/policy-rc.d"
    # The session buses of the tests want a machine id, which systemd would make.
    [[ -s $partial/etc/machine-id ]] || cat /proc/sys/kernel/random/uuid | tr -d - >"$partial/etc/machine-id"
    [[ -s $partial/etc/hosts ]] || printf '127.0.0.1\tlocalhost\n::1\t\tlocalhost ip6-localhost ip6-loopback\n' \
        >"$partial/etc/hosts"
    mv "$partial" "$root"
}

mount_all() {
    local root=$1 node
    mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
    mount -t sysfs -o ro,nosuid,nodev,noexec sysfs "$root/sys"
    # A /dev of its own holding only what programs expect, the host's nodes
    # bound in one by one.
    mount -t tmpfs -o mode=755,nosuid,size=1m dev "$root/dev"
    for node in null zero full random urandom tty; do
        touch "$root/dev/$node"
        mount --bind "/dev/$node" "$root/dev/$node"
    done
    mkdir "$root/dev/pts" "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5,nosuid,noexec devpts "$root/dev/pts"
    ln -s pts/ptmx "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    ln -s /proc/self/fd "$root/dev/fd"
    ln -s /proc/self/fd/0 "$root/dev/stdin"
    ln -s /proc/self/fd/1 "$root/dev/stdout"
    ln -s /proc/self/fd/2 "$root/dev/stderr"
    mount -t tmpfs -o mode=1777,nosuid,nodev tmp "$root/tmp"
}

unmount_all() {
    local root=$1 point
    # Deepest first: the reverse of the order they were mounted in.
    for point in $(mounts_below "$root" | tac); do
        umount "$point" 2>/dev/null || umount -l "$point" || say "cannot unmount $point"
    done
}

copy_project() {
    local project=$1 into=$2
    rm -rf "$into"
    mkdir -p "$into"
    if git -C "$project" rev-parse --show-toplevel >/dev/null 2>&1; then
        # What git tracks or would track, as it is now, changes included.
        (cd "$project" && git ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do
                [[ -e $file ]] && printf '%s\0' "$file"
            done | tar --null -T - -cf -) | tar -C "$into" -xf -
    else
        tar -C "$project" --exclude=./.git --exclude=./build --exclude='./build-*' -cf - . |
            tar -C "$into" -xf -
    fi
}

inside() {
    # Global: the exit trap needs it wherever the shell leaves.
    ROOT=$2
    local project=$1 root=$2
    shift 2
    # Only as the first process of a PID namespace of its own may this end
    # every process left (kill -1) and rely on the mounts going with it.
    [[ $$ == 1 ]] || fail "not in a PID namespace of its own"
    cleanup() {
        local status=$?
        set +e
        trap - INT TERM HUP
        kill -TERM -1 2>/dev/null && sleep 1
        kill -KILL -1 2>/dev/null
        unmount_all "$ROOT"
        [[ -n $(mounts_below "$ROOT") ]] && { say "mounts left below $ROOT"; status=1; }
        exit "$status"
    }
    trap cleanup EXIT
    # The outer part hands every signal on as TERM: INT is ignored here, as
    # in any command started in the background.
    trap 'exit 143' TERM
    trap 'exit 129' HUP

    [[ -d $root ]] || make_root "$root"
    [[ -z $(mounts_below "$root") ]] || fail "something is mounted below $root already"
    copy_project "$project" "$root/src"
    mkdir -p "$root/build"
    cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    mount_all "$root"
    say "running in the Debian 13 root: $*"
    local environment=(HOME=/root USER=root LOGNAME=root LANG=C.UTF-8 TERM="${TERM:-dumb}"
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin)
    [[ -n ${CI+set} ]] && environment+=(CI="$CI")
    # In the background, so that a signal runs the trap at once instead of
    # after the command; the terminal stays its input.
    chroot "$root" /usr/bin/env -i "${environment[@]}" /bin/sh -c 'cd /src && exec "$@"' sh "$@" <&0 &
    wait $!
}

# ---------------------------------------------------------------- outside

if [[ ${1:-} == --inside ]]; then
    shift
    inside "$@"
    exit
fi

(($# >= 2)) || {
    echo "usage: $0 ROOT COMMAND [ARGS...]" >&2
    exit 2
}
if [[ $(id -u) != 0 ]]; then
    say "needs root (debootstrap, chroot and mounts): run it as root, e.g. sudo make test-debian13"
    exit 1
fi
for tool in debootstrap unshare chroot flock; do
    command -v "$tool" >/dev/null || fail "$tool is missing (make test-debian13 installs it)"
done
project=$(cd "$(dirname "$0")/../.." && pwd)
root=$(realpath -m "$1")
shift
[[ $root != *[[:space:]]* ]] || fail "the root's path must hold no blanks: $root"
mkdir -p "$(dirname "$root")"
# One run at a time per root: a second would copy over the first one's /src.
exec 9>"$root.lock"
flock -n 9 || fail "another run is using $root"
[[ -z $(mounts_below "$root") ]] || fail "something is mounted below $root; unmount it first"

# unshare blocks INT and TERM while it waits: a signal for this run is handed
# on to the namespace's first process, which ends every process and unmounts.
unshare --mount --pid --fork --kill-child --propagation private -- \
    "$0" --inside "$project" "$root" "$@" <&0 &
run=$!
end_run() {
    local first
    first=$(pgrep -P "$run" | head -n 1)
    [[ -z $first ]] || kill -TERM "$first" 2>/dev/null
}
trap end_run INT TERM HUP
status=0
while :; do
    wait "$run" && status=0 || status=$?
    kill -0 "$run" 2>/dev/null || break
done
trap - INT TERM HUP
# The namespace is gone with its mounts; that the host never saw them is
# checked all the same.
if [[ -n $(mounts_below "$root") ]]; then
    say "mounts left below $root:"
    mounts_below "$root" >&2
    status=1
fi
exit "$status"
