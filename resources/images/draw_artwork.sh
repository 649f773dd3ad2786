#!/usr/bin/env bash
# Draws the program's own artwork with ImageMagick and the Debian fonts
# (fonts-dejavu, fonts-liberation): the about and support pictures and the
# envelope icons. Each picture is drawn twice, as name.png and at twice the
# scale as name@2x.png for high-density screens; the drawing commands take
# the coordinates of the 1x picture.
# usage: resources/images/draw_artwork.sh   (writes beside this script)
set -euo pipefail
cd "$(dirname "$0")"

navy_top='#1f3a5f' navy_bottom='#0a1526' gold='#e3b34a' cream='#f4e6bd'
text='#d9e0ea' dim='#9fadc2'

# Set by each picture's function: the scale, and the affine prefix that maps
# the 1x coordinates, strokes and radii of a -draw onto the picture. Pixel
# centres sit at n + 0.5 in ImageMagick, hence the shift.
s=1 fit=''
scale_to() {
    s=$1
    fit=$(awk -v s="$s" 'BEGIN { printf "affine %g,0,0,%g,%g,%g", s, s, (s - 1) / 2, (s - 1) / 2 }')
}
n() { echo $(($1 * s)); } # a length of the 1x picture at this scale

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

about() { # scale, file
    scale_to "$1"
    convert -size "$(n 409)x$(n 580)" gradient:"$navy_top-$navy_bottom" \
        -fill '#ffffff10' -stroke none -draw "$fit circle 390,40 520,40" \
        -draw "$fit circle 10,470 -110,470" \
        -draw "$fit $(dial)" \
        -fill none -stroke "$gold" -strokewidth 1 -draw "$fit line 60,226 349,226" \
        -stroke none -fill "$cream" -font DejaVu-Serif-Bold -pointsize "$(n 50)" \
            -gravity north -annotate "+0+$(n 228)" 'Mensor' \
        -fill "$gold" -font DejaVu-Serif-Italic -pointsize "$(n 20)" -annotate "+0+$(n 290)" 'v2.0' \
        -fill "$dim" -font Liberation-Sans-Italic -pointsize "$(n 12)" \
            -annotate "+0+$(n 320)" 'Historical measures in the units of today' \
        -fill "$text" -font Liberation-Sans -pointsize "$(n 11)" -annotate "+0+$(n 350)" 'a program by' \
        -gravity northwest \
        -fill none -stroke "$gold" -strokewidth 1 -draw "$fit line 40,392 369,392" -stroke none \
        `# the lines break where given, so that both scales wrap alike` \
        \( -size "$(n 361)x" -background none -fill "$text" -font Liberation-Sans -pointsize "$(n 11)" \
            caption:'Mensor converts a value between the measures of ancient Egypt, Greece\nand Rome, of Byzantium, Arabia and old England and the units in use\ntoday: areas, distances, liquids, money, weights, dry measures and\ntemperatures.' \) \
            -geometry "+$(n 24)+$(n 397)" -composite \
        \( -size "$(n 361)x" -background none -fill "$dim" -font Liberation-Sans -pointsize "$(n 10)" \
            caption:'Terms of use: free of charge for private, scholarly and teaching use. Provided\nas it is, without any warranty; check results that matter against your sources.' \) \
            -geometry "+$(n 24)+$(n 455)" -composite \
        -fill "$cream" -font Liberation-Sans-Italic -pointsize "$(n 11)" \
            -annotate "+$(n 38)+$(n 487)" 'New measures, corrections, ideas?' \
            -annotate "+$(n 38)+$(n 501)" 'Please leave me your feedback:' \
        -fill "$gold" -stroke '#8a6a1c' -strokewidth 2 -draw "$fit roundrectangle 252,490 386,540 12,12" \
        -fill '#f1cd6a' -stroke none -draw "$fit roundrectangle 256,493 382,512 9,9" \
        -fill '#fff5d0' -stroke '#8a6a1c' -strokewidth 2 -draw "$fit circle 276,515 290,515" \
        -fill '#8a6a1c' -stroke none -font DejaVu-Serif-Bold -pointsize "$(n 13)" \
            -annotate "+$(n 271)+$(n 506)" 'M' \
        -fill '#3a2a08' -font DejaVu-Sans-Bold -pointsize "$(n 14)" -annotate "+$(n 298)+$(n 500)" 'DONATE' \
        -font Liberation-Sans -pointsize "$(n 10)" -annotate "+$(n 300)+$(n 520)" 'keep it growing' \
        -fill '#00000055' -draw "rectangle -1,$(n 546) $(n 410),$(n 581)" \
        -depth 8 -strip -define png:compression-level=9 "$2"
}
about 1 about.png
about 2 about@2x.png

# --- The support picture, 450 x 350: a portrait on a gold coin, the call and
# a donation badge. The donation link lies over the blue foot (322-350), which
# stays free of drawing.
portrait() { # the coin with a capped head in profile, facing right
    echo "fill #c9a227 stroke #8a6d12 stroke-width 3 circle 95,120 165,120 stroke none"
    echo "fill #b08d1f circle 95,120 155,120"
    echo "fill none stroke #e9c85a stroke-width 1 circle 95,120 151,120 stroke none"
    echo "fill #6e5410 ellipse 94,152 32,18 180,360 ellipse 98,110 21,27 0,360"
    echo "polygon 116,104 128,116 115,121"
    echo "fill #8a6d12 polygon 80,86 112,84 118,92 78,96"
}

support() { # scale, file
    scale_to "$1"
    local lines=('Mensor is made in spare hours by one' 'person, for everyone who reads old'
        'measures. If it saved you a trip to the' 'library, a small donation helps the next'
        'version: more measures, eras and care.')
    local call=() i
    for i in "${!lines[@]}"; do
        call+=(-annotate "+$(n 184)+$(n $((118 + 18 * i)))" "${lines[i]}")
    done
    convert -size "$(n 450)x$(n 322)" gradient:'#1d3557-#0c1c31' \
        -fill '#ffffff0d' -stroke none -draw "$fit circle 400,40 520,40" \
        -draw "$fit circle 40,300 130,300" \
        -background '#415b83' -gravity north -extent "$(n 450)x$(n 350)" \
        -draw "$fit $(portrait)" \
        -gravity northwest -fill '#f1e3b0' -font DejaVu-Serif-Bold -pointsize "$(n 25)" \
            -annotate "+$(n 182)+$(n 66)" 'A Call for Support' \
        -fill '#c9a227' -draw "$fit rectangle 184,102 428,104" \
        -fill '#dde6f0' -font DejaVu-Sans -pointsize "$(n 12)" "${call[@]}" \
        -gravity north -fill '#9fb3c8' -font DejaVu-Sans-Oblique -pointsize "$(n 11)" \
            -annotate "+$(n 4)+$(n 233)" 'Thank you for keeping the old measures alive.' \
        -gravity northwest \
        -fill '#f3c64b' -stroke '#a17d14' -strokewidth 2 -draw "$fit roundrectangle 110,262 340,306 14,14" \
        -fill '#1d3557' -stroke none -draw "$fit circle 152,285 159,285 circle 298,285 305,285" \
        -font DejaVu-Sans-Bold -pointsize "$(n 17)" -annotate "+$(n 172)+$(n 275)" 'DONATE' \
        -depth 8 -strip -define png:compression-level=9 "$2"
}
support 1 support.png
support 2 support@2x.png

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
