#!/usr/bin/env bash
# Renders the desktop icon's PNG sizes from its SVG into the hicolor layout
# beside this script, which the install copies as it is. Run it after editing
# the SVG (needs librsvg2-bin) and commit the PNGs with it.
# usage: resources/icons/render_icons.sh
set -euo pipefail
cd "$(dirname "$0")"

id=org.veltrana.Mensor2
for size in 16 24 32 48 64 128 256; do
    mkdir -p "hicolor/${size}x${size}/apps"
    rsvg-convert --width "$size" --height "$size" "hicolor/scalable/apps/$id.svg" \
        --output "hicolor/${size}x${size}/apps/$id.png"
done
