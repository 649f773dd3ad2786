#!/usr/bin/env bash
# libcurl for 64-bit Windows, built from Debian's own curl source package with
# Windows' TLS (Schannel) and only the protocols the suggestion mail uses
# (SMTP, SMTPS; HTTP stays, as Debian's security fixes of the SMTP code call
# into it): a DLL, its import library, headers and CMake package files.
# Kept in the cache, keyed by the source's version and checksum and by this
# script, so later runs reuse it.
# usage: curl.sh CACHE_DIR   prints the installed prefix
set -euo pipefail
cache=$1
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$cache"
read -r version dsc_sum < <("$here/debian_source.sh" version curl "$cache/apt-curl")
key="${version//[:+~]/_}-${dsc_sum:0:12}-$(sha256sum "$0" | cut -c1-8)"
prefix=$cache/curl-$key
if [[ -f $prefix/.complete ]]; then
    echo "$prefix"
    exit 0
fi
work=$cache/work-curl
rm -rf "$work" "$prefix"
mkdir -p "$work"
"$here/debian_source.sh" unpack curl "$version" "$cache/apt-curl" "$work/src"
echo "curl.sh: building libcurl $version for Windows" >&2
disabled=()
for protocol in DICT FILE FTP GOPHER IMAP LDAP LDAPS MQTT POP3 RTSP SMB TELNET TFTP; do
    disabled+=("-DCURL_DISABLE_$protocol=ON")
done
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$here/../../../cmake/x86_64-w64-mingw32.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=ON -DBUILD_CURL_EXE=OFF \
    -DBUILD_TESTING=OFF -DENABLE_MANUAL=OFF -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF \
    -DCURL_ZLIB=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DUSE_NGHTTP2=OFF -DUSE_LIBIDN2=OFF \
    -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBSSH=OFF -DCURL_USE_GSSAPI=OFF -DENABLE_UNIX_SOCKETS=OFF \
    -DCURL_DISABLE_ALTSVC=ON -DCURL_DISABLE_HSTS=ON -DCURL_DISABLE_COOKIES=ON \
    "${disabled[@]}" >"$work/configure.log" 2>&1 ||
    { tail -30 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -30 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >/dev/null
x86_64-w64-mingw32-strip --strip-unneeded "$prefix"/bin/*.dll
echo "$version" >"$prefix/.complete"
rm -rf "$work"
echo "$prefix"
