#!/usr/bin/env bash
# Makes the Windows installer and the portable archive from a Windows build:
# gathers the programs, every DLL they load (found by following the imports
# from Qt's, libcurl's and the compiler's folders), Qt's windows platform
# plugin, Qt's own catalogues, the Liberation fonts the layout was fitted to,
# the installation file, a read-me and the licences into one folder, packs it
# as NAME.zip and builds NAME-setup.exe from it with NSIS.
# Both land in OUT_DIR (BUILD_DIR if not given), named with the project's version.
# usage: package.sh BUILD_DIR QT_PREFIX CURL_PREFIX [OUT_DIR]
set -euo pipefail
build=$1 qt=$2 curl=$3
mkdir -p "${4:-$build}"
out=$(cd "${4:-$build}" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
here=$(cd "$(dirname "$0")" && pwd)
name=Mensor2-$version-win64
stage=$out/$name
objdump=x86_64-w64-mingw32-objdump
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
dll_folders=("$qt/bin" "$curl/bin" "$runtime" /usr/x86_64-w64-mingw32/lib)

rm -rf "$stage" "$out/$name.zip" "$out/$name-setup.exe"
mkdir -p "$stage/plugins/platforms" "$stage/translations" "$stage/fonts" "$stage/licences"
cp "$build/bin/Mensor2.exe" "$build/bin/mensor2-convert.exe" "$build/bin/mensor2-smtp.dll" \
   "$here/../Mensor2-installation.ini" "$here/qt.conf" "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/plugins/platforms/"

# The DLLs the programs, the mail module (loaded on demand, so not imported)
# and the plugin import, and the DLLs those import, beside Mensor2.exe. A name
# found in none of the folders is Windows' own, unless it looks like one of
# ours or Qt's: then something is missing and the package would not start.
imports() { "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
declare -A seen=()
queue=("$stage/Mensor2.exe" "$stage/mensor2-convert.exe" "$stage/mensor2-smtp.dll"
       "$stage/plugins/platforms/qwindows.dll")
system=()
while ((${#queue[@]})); do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [[ -n ${seen[$key]:-} ]] && continue
        seen[$key]=1
        found=""
        for folder in "${dll_folders[@]}"; do
            if [[ -f $folder/$dll ]]; then
                found=$folder/$dll
                break
            fi
        done
        if [[ -z $found ]]; then
            if [[ $key == qt6* || $key == lib* ]]; then
                echo "package.sh: $dll, imported by $(basename "$file"), was not found" >&2
                exit 1
            fi
            system+=("$dll")
            continue
        fi
        cp "$found" "$stage/"
        queue+=("$stage/$dll")
    done < <(imports "$file")
done
echo "package.sh: Windows' own DLLs imported: ${system[*]}" >&2
# Debian's runtime DLLs keep their debugging sections (libstdc++ 23 MB).
find "$stage" \( -name '*.dll' -o -name '*.exe' \) -exec x86_64-w64-mingw32-strip --strip-debug {} +

# Qt's catalogues for its dialogs; Greek has none (Qt 6.4 ships no
# qtbase_el), the program brings its few Greek Qt texts itself.
for language in de es fr it; do
    cp "/usr/share/qt6/translations/qtbase_$language.qm" "$stage/translations/"
done
cp "$build/bin/fonts"/*.ttf "$stage/fonts/"

# Texts for Windows' editors: CRLF line ends.
crlf() { sed 's/$/\r/' "$1" >"$2"; }
crlf "$here/README.txt" "$stage/README.txt"
crlf /usr/share/doc/fonts-liberation/copyright "$stage/licences/Liberation fonts.txt"
crlf /usr/share/doc/libqt6core6/copyright "$stage/licences/Qt.txt"
crlf /usr/share/doc/libcurl4/copyright "$stage/licences/curl.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/GCC runtime.txt"
crlf /usr/share/doc/mingw-w64-common/copyright "$stage/licences/MinGW-w64 runtime.txt"

# What the installer writes and its uninstaller removes: the folder's files,
# one by one, and then its folders, deepest first, if left empty.
mapfile -t files < <(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort)
mapfile -t folders < <(cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r)
win() { local path=$1; echo "\$INSTDIR${path:+\\${path//\//\\}}"; }
{
    dir=none
    for file in "${files[@]}"; do
        folder=$(dirname "$file")
        [[ $folder == . ]] && folder=""
        if [[ $folder != "$dir" ]]; then
            dir=$folder
            echo "SetOutPath \"$(win "$folder")\""
        fi
        echo "File \"$stage/$file\""
    done
} >"$stage.files.nsh"
{
    for file in "${files[@]}"; do echo "Delete \"$(win "$file")\""; done
    for folder in "${folders[@]}"; do echo "RMDir \"$(win "$folder")\""; done
} >"$stage.unfiles.nsh"

# The archive holds the folder itself: unpacked anywhere, it runs from there.
(cd "$out" && cmake -E tar cf "$name.zip" --format=zip "$name")
# 64-bit stubs: Debian's 64-bit Wine runs them, the default 32-bit ones not.
makensis -V2 -INPUTCHARSET UTF8 "-DVERSION=$version" "-DSTAGE=$stage" \
    "-DOUTFILE=$out/$name-setup.exe" "-DICON=$here/Mensor2.ico" "$here/Mensor2.nsi"
ls -l "$out/$name.zip" "$out/$name-setup.exe"
