#!/usr/bin/env bash
# GoogleTest and GoogleMock for 64-bit Windows from Debian's own source
# (/usr/src/googletest, package googletest), kept in the cache keyed by its
# version and the compiler's, so later runs reuse them.
# usage: gtest.sh CACHE_DIR   prints the installed prefix
set -euo pipefail
cache=$1
here=$(cd "$(dirname "$0")" && pwd)
version=$(dpkg-query -W -f='${Version}' googletest)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion)
prefix=$cache/googletest-${version//[:+~]/_}-gcc$compiler-$(sha256sum "$0" | cut -c1-8)
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi
work=$cache/work-googletest
rm -rf "$work" "$prefix"
cmake -S /usr/src/googletest -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/../../../cmake/x86_64-w64-mingw32.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -Dgtest_disable_pthreads=OFF >"$cache/googletest.log" 2>&1 &&
    cmake --build "$work" -j "$(nproc)" >>"$cache/googletest.log" 2>&1 &&
    cmake --install "$work" >>"$cache/googletest.log" 2>&1 ||
    { tail -30 "$cache/googletest.log" >&2; exit 1; }
echo "$version" >"$prefix/.complete"
rm -rf "$work" "$cache/googletest.log"
echo "$prefix"
