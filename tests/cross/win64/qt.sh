#!/usr/bin/env bash
# Qt for 64-bit Windows (Core, Gui, Widgets, Test; shared, release), kept in
# the cache for later runs. From the prebuilt archive in ARCHIVE_DIR when its
# SHA-256 is the one accepted below; otherwise built from Debian's own
# qt6-base source package, as the archive was (about 65 CPU-minutes), with
# Debian's Qt of the same version as the host Qt.
# usage: qt.sh CACHE_DIR ARCHIVE_DIR   prints the installed prefix
set -euo pipefail
cache=$1
archive_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
accepted=777ab4da1de8f485db9dcd1f8f3490bc5419c3b3b06c97a8985dc164805cc12d
archive=$archive_dir/qt-6.4.2-win64-mingw.tar.xz
mkdir -p "$cache"

if [[ -f $archive ]]; then
    sum=$(sha256sum "$archive" | cut -d' ' -f1)
    if [[ $sum == "$accepted" ]]; then
        prefix=$cache/qt-6.4.2-prebuilt-${sum:0:12}
        if [[ ! -f $prefix/.complete ]]; then
            rm -rf "$prefix" "$prefix.unpack"
            mkdir -p "$prefix.unpack"
            tar -xJf "$archive" -C "$prefix.unpack"
            mv "$prefix.unpack/qt-6.4.2-win64" "$prefix"
            rm -rf "$prefix.unpack"
            echo "$sum" >"$prefix/.complete"
        fi
        echo "$prefix"
        exit 0
    fi
    echo "qt.sh: $archive is not the archive this project accepts (SHA-256 $sum); building Qt" >&2
fi

# The source build: the same version as the host's Qt, whose tools it uses.
read -r version dsc_sum < <("$here/debian_source.sh" version qt6-base "$cache/apt-qt")
host=$(dpkg-query -W -f='${Version}' qt6-base-dev)
if [[ ${version%%+*} != "${host%%+*}" ]]; then
    echo "qt.sh: qt6-base source $version does not match the host Qt $host" >&2
    exit 1
fi
key="${version//[:+~]/_}-${dsc_sum:0:12}-$(sha256sum "$0" | cut -c1-8)"
prefix=$cache/qt-$key
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi
work=$cache/work-qt
rm -rf "$work" "$prefix"
mkdir -p "$work"
"$here/debian_source.sh" unpack qt6-base "$version" "$cache/apt-qt" "$work/src"
echo "qt.sh: building Qt $version for Windows (about 65 CPU-minutes)" >&2
# No wintab in the +dfsg source: no tablet events. Direct2D stays on: without
# it Qt 6.4.2's windows platform plugin does not link.
(cd "$work/src" && mkdir -p ../build && cd ../build &&
    ../src/configure -prefix "$prefix" -qt-host-path /usr -release -shared \
        -nomake examples -nomake tests -no-dbus -no-opengl -no-feature-vulkan \
        -no-feature-sql -no-feature-printsupport -no-feature-concurrent -no-feature-xml \
        -no-feature-tabletevent -no-feature-androiddeployqt \
        -no-icu -no-openssl -schannel -no-feature-zstd -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre \
        -qt-harfbuzz -qt-freetype -qt-doubleconversion -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/../../../cmake/x86_64-w64-mingw32.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) >"$work/configure.log" 2>&1 ||
    { tail -30 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -30 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 ||
    { tail -30 "$work/install.log" >&2; exit 1; }
find "$prefix" -name '*.dll' -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
echo "$version" >"$prefix/.complete"
rm -rf "$work"
echo "$prefix"
