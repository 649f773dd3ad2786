#!/usr/bin/env bash
# Draws the program's own artwork with ImageMagick and the Debian fonts
# (fonts-dejavu, fonts-liberation): the about picture and the envelope icon.
# usage: resources/images/draw_artwork.sh   (writes beside this script)
set -euo pipefail
cd "$(dirname "$0")"

navy_top='#1f3a5f' navy_bottom='#0a1526' gold='#e3b34a' cream='#f4e6bd'
text='#d9e0ea' dim='#9fadc2'

# --- The about picture, 409 x 580. Links ride over it at these lines:
# web link 368-381 (x 50-351), mail 515-528 (x 38-171), donation lines
# 550-563 and 564-577; they stay free of drawing.
dial() { # the emblem: a graduated dial with a pair of dividers
    local cx=204 cy=118 r=86 cmd=""
    for ((a = 0; a < 360; a += 6)); do
        local len=6 w=1
        ((a % 30 == 0)) && len=12 && w=2
        cmd+=$(awk -v cx=$cx -v cy=$cy -v r=$r -v a=$a -v l=$len -v w=$w 'BEGIN {
            t = a * 3.14159265 / 180
            printf "stroke-width %d line %.1f,%.1f %.1f,%.1f ", w,
                cx + (r - 3) * cos(t), cy + (r - 3) * sin(t),
                cx + (r - 3 - l) * cos(t), cy + (r - 3 - l) * sin(t) }')
    done
    echo "fill #132844 stroke $gold stroke-width 3 circle $cx,$cy $((cx + r)),$cy"
    echo "fill none stroke $gold $cmd"
    echo "stroke-width 1 circle $cx,$cy $((cx + r - 24)),$cy"
    # dividers: hinge at the top, legs spread over the inner circle
    echo "stroke $cream stroke-width 5 line $cx,70 178,166 line $cx,70 230,166"
    echo "stroke $gold stroke-width 2 fill none path 'M 182,150 Q $cx,164 226,150'"
    echo "fill $gold stroke $cream stroke-width 2 circle $cx,70 $((cx + 7)),70"
    echo "fill $cream stroke none polygon 176,166 180,166 177,176 polygon 228,166 232,166 231,176"
}

convert -size 409x580 gradient:"$navy_top-$navy_bottom" \
    -fill '#ffffff10' -stroke none -draw 'circle 390,40 520,40' -draw 'circle 10,470 -110,470' \
    -draw "$(dial)" \
    -fill none -stroke "$gold" -strokewidth 1 -draw 'line 60,226 349,226' \
    -stroke none -fill "$cream" -font DejaVu-Serif-Bold -pointsize 50 \
        -gravity north -annotate +0+228 'Mensor' \
    -fill "$gold" -font DejaVu-Serif-Italic -pointsize 20 -annotate +0+290 'v2.0' \
    -fill "$dim" -font Liberation-Sans-Italic -pointsize 12 \
        -annotate +0+320 'Historical measures in the units of today' \
    -fill "$text" -font Liberation-Sans -pointsize 11 -annotate +0+350 'a program by' \
    -gravity northwest \
    -fill none -stroke "$gold" -strokewidth 1 -draw 'line 40,392 369,392' -stroke none \
    \( -size 361x -background none -fill "$text" -font Liberation-Sans -pointsize 11 \
        caption:'Mensor converts a value between the measures of ancient Egypt, Greece and Rome, of Byzantium, Arabia and old England and the units in use today: areas, distances, liquids, money, weights, dry measures and temperatures.' \) \
        -geometry +24+397 -composite \
    \( -size 361x -background none -fill "$dim" -font Liberation-Sans -pointsize 10 \
        caption:'Terms of use: free of charge for private, scholarly and teaching use. Provided as it is, without any warranty; check results that matter against your sources.' \) \
        -geometry +24+455 -composite \
    -fill "$cream" -font Liberation-Sans-Italic -pointsize 11 \
        -annotate +38+487 'New measures, corrections, ideas?' \
        -annotate +38+501 'Please leave me your feedback:' \
    -fill "$gold" -stroke '#8a6a1c' -strokewidth 2 -draw 'roundrectangle 252,490 386,540 12,12' \
    -fill '#f1cd6a' -stroke none -draw 'roundrectangle 256,493 382,512 9,9' \
    -fill '#fff5d0' -stroke '#8a6a1c' -strokewidth 2 -draw 'circle 276,515 290,515' \
    -fill '#8a6a1c' -stroke none -font DejaVu-Serif-Bold -pointsize 13 -annotate +271+506 'M' \
    -fill '#3a2a08' -font DejaVu-Sans-Bold -pointsize 14 -annotate +298+500 'DONATE' \
    -font Liberation-Sans -pointsize 10 -annotate +300+520 'keep it growing' \
    -fill '#00000055' -draw 'rectangle 0,546 409,580' \
    -depth 8 -strip -define png:compression-level=9 about.png

# --- The envelope icons of the mail buttons, 23 x 15 and 46 x 30, each also
# at twice the size for high-density screens, drawn large and reduced.
for size in 23x15:envelope.png 46x30:envelope@2x.png 46x30:envelope_large.png \
    92x60:envelope_large@2x.png; do
    convert -size 92x60 xc:none \
        -fill '#fffaf0' -stroke '#5a2a12' -strokewidth 5 -draw 'roundrectangle 3,3 88,56 6,6' \
        -fill none -draw 'polyline 5,6 46,36 86,6' -draw 'line 5,54 34,28 line 86,54 58,28' \
        -fill '#c0392b' -stroke none -draw 'circle 46,36 54,36' \
        -resize "${size%%:*}" -depth 8 -strip "${size#*:}"
done
