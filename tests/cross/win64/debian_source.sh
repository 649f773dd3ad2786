#!/usr/bin/env bash
# A Debian source package through a private deb-src list, leaving the system's
# apt configuration alone: the list repeats the system's own entries (the same
# archives, suites and keys) as deb-src, and apt checks what it fetches
# against their signed indexes.
# usage: debian_source.sh version PACKAGE APT_DIR
#                            prints the newest version and its .dsc's SHA-256
#        debian_source.sh unpack PACKAGE VERSION APT_DIR DEST
#                                               unpacks it, Debian's patches applied
set -euo pipefail
mode=$1
package=$2
if [[ $mode == version ]]; then
    apt_dir=$3
else
    version=$3
    apt_dir=$4
    dest=$5
fi
apt_options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources"
    -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)

if [[ $mode == version ]]; then
    rm -rf "$apt_dir"
    mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -f $list ]] || continue
        sed -E 's/^Types:.*/Types: deb-src/' "$list" >"$apt_dir/sources/$(basename "$list")"
    done
    for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $list ]] || continue
        sed -nE 's/^deb[[:space:]]/deb-src /p' "$list" >"$apt_dir/sources/$(basename "$list" .list).list"
    done
    apt-get "${apt_options[@]}" -qq update >&2
    newest=$(apt-cache "${apt_options[@]}" showsrc "$package" | sed -n 's/^Version: //p' |
        sort -V | tail -1)
    [[ -n $newest ]] || { echo "debian_source.sh: no source package $package" >&2; exit 1; }
    dsc_sum=$(apt-cache "${apt_options[@]}" showsrc "$package" |
        awk -v dsc="${package}_${newest#*:}.dsc" '$3 == dsc && length($1) == 64 { print $1; exit }')
    echo "$newest $dsc_sum"
    exit 0
fi

download=$apt_dir/download-$package
rm -rf "$download" "$dest"
mkdir -p "$download"
(cd "$download" && apt-get "${apt_options[@]}" -qq --download-only source "$package=$version" >&2)
dpkg-source -x "$download"/*.dsc "$dest" >"$download.log" 2>&1 || { cat "$download.log" >&2; exit 1; }
rm -rf "$download" "$download.log"
