#!/usr/bin/env bash
# Packs the desktop icon's PNG sizes into Mensor2.ico beside this script, the
# icon of Mensor2.exe and of its installer. Run it after render_icons.sh
# (needs icoutils) and commit the .ico with it. The 256-pixel picture stays
# PNG-compressed, as Windows expects of that size.
# usage: resources/windows/make_icon.sh
set -euo pipefail
cd "$(dirname "$0")"

hicolor=../icons/hicolor
id=org.veltrana.Mensor2
sizes=()
for size in 16 24 32 48 64 128; do
    sizes+=("$hicolor/${size}x${size}/apps/$id.png")
done
icotool --create --output=Mensor2.ico "${sizes[@]}" --raw="$hicolor/256x256/apps/$id.png"
