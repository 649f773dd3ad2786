#!/usr/bin/env bash
# Draws the program's own artwork with ImageMagick and the Debian fonts
# (fonts-dejavu, fonts-liberation): the about and support pictures and the
# envelope icons. Each picture is drawn twice, as name.png and at twice the
# scale as name@2x.png for high-density screens; the drawing commands take
# the coordinates of the 1x picture. The about and support pictures carry
# text, so they are drawn once for each language the program speaks as well,
# as name_LANG.png and name_LANG@2x.png, with the texts of the table below;
# the program shows the one of its language, the English one otherwise.
# usage: resources/images/draw_artwork.sh   (writes beside this script)
set -euo pipefail
cd "$(dirname "$0")"

# --- The texts drawn in the pictures, by language. \n breaks a line where
# both scales break it; a translation too long for its place is drawn in a
# smaller type (see fitted), the English one always as designed.
languages=(en de el es fr it)
declare -A T
nb=$'\u00a0' # French sets a no-break space before : ; ? and !
T[en.tagline]='Historical measures in the units of today'
T[de.tagline]='Historische Maße in den Einheiten von heute'
T[el.tagline]='Ιστορικά μέτρα στις μονάδες του σήμερα'
T[es.tagline]='Medidas históricas en las unidades de hoy'
T[fr.tagline]='Les mesures historiques dans les unités d’aujourd’hui'
T[it.tagline]='Le misure storiche nelle unità di oggi'
T[en.by]='a program by'
T[de.by]='ein Programm von'
T[el.by]='ένα πρόγραμμα από'
T[es.by]='un programa de'
T[fr.by]='un programme de'
T[it.by]='un programma di'
T[en.about]='Mensor converts a value between the measures of ancient Egypt, Greece\nand Rome, of Byzantium, Arabia and old England and the units in use\ntoday: areas, distances, liquids, money, weights, dry measures and\ntemperatures.'
T[de.about]='Mensor rechnet einen Wert zwischen den Maßen des alten Ägypten,\nGriechenlands und Roms, von Byzanz, Arabien und dem alten England\nund den heute gebräuchlichen Einheiten um: Flächen, Längen,\nFlüssigkeiten, Münzen, Gewichte, Trockenmaße und Temperaturen.'
T[el.about]='Το Mensor μετατρέπει μια τιμή ανάμεσα στα μέτρα της αρχαίας Αιγύπτου,\nΕλλάδας και Ρώμης, του Βυζαντίου, της Αραβίας και της παλιάς Αγγλίας\nκαι στις μονάδες που χρησιμοποιούνται σήμερα: εμβαδά, μήκη, υγρά,\nνομίσματα, σταθμά, μέτρα ξηρών και θερμοκρασίες.'
T[es.about]='Mensor convierte un valor entre las medidas del antiguo Egipto, Grecia\ny Roma, de Bizancio, Arabia y la vieja Inglaterra y las unidades que se\nusan hoy: superficies, longitudes, líquidos, monedas, pesos, medidas de\náridos y temperaturas.'
T[fr.about]="Mensor convertit une valeur entre les mesures de l’Égypte, de la Grèce\net de la Rome antiques, de Byzance, de l’Arabie et de la vieille Angleterre\net les unités en usage aujourd’hui${nb}: surfaces, longueurs, liquides,\nmonnaies, poids, mesures pour les arides et températures."
T[it.about]='Mensor converte un valore tra le misure dell’antico Egitto, della Grecia\ne di Roma, di Bisanzio, dell’Arabia e della vecchia Inghilterra e le unità\nin uso oggi: superfici, lunghezze, liquidi, monete, pesi, misure per aridi\ne temperature.'
T[en.terms]='Terms of use: free of charge for private, scholarly and teaching use. Provided\nas it is, without any warranty; check results that matter against your sources.'
T[de.terms]='Nutzungsbedingungen: kostenlos für private, wissenschaftliche und Lehrzwecke.\nOhne jede Gewähr; prüfen Sie wichtige Ergebnisse an Ihren Quellen.'
T[el.terms]='Όροι χρήσης: δωρεάν για ιδιωτική, επιστημονική και εκπαιδευτική χρήση.\nΠαρέχεται ως έχει, χωρίς καμία εγγύηση· ελέγξτε τα σημαντικά αποτελέσματα.'
T[es.terms]='Condiciones de uso: gratuito para uso privado, académico y docente. Se ofrece\ntal cual, sin garantía; compruebe los resultados importantes en sus fuentes.'
T[fr.terms]="Conditions d’utilisation${nb}: gratuit pour un usage privé, universitaire et pédagogique.\nFourni tel quel, sans garantie${nb}; vérifiez les résultats importants sur vos sources."
T[it.terms]='Condizioni d’uso: gratuito per uso privato, scientifico e didattico. Fornito\ncosì com’è, senza garanzia; verificate i risultati importanti sulle vostre fonti.'
T[en.ideas]='New measures, corrections, ideas?'
T[de.ideas]='Neue Maße, Korrekturen, Ideen?'
T[el.ideas]='Νέα μέτρα, διορθώσεις, ιδέες;'
T[es.ideas]='¿Nuevas medidas, correcciones, ideas?'
T[fr.ideas]="Nouvelles mesures, corrections, idées${nb}?"
T[it.ideas]='Nuove misure, correzioni, idee?'
T[en.feedback]='Please leave me your feedback:'
T[de.feedback]='Schreiben Sie mir Ihre Meinung:'
T[el.feedback]='Γράψτε μου τη γνώμη σας:'
T[es.feedback]='Déjeme su opinión:'
T[fr.feedback]="Laissez-moi votre avis${nb}:"
T[it.feedback]='Lasciatemi il vostro parere:'
T[en.donate]='DONATE'
T[de.donate]='SPENDEN'
T[el.donate]='ΔΩΡΕΑ'
T[es.donate]='DONAR'
T[fr.donate]='FAIRE UN DON'
T[it.donate]='DONA'
T[en.growing]='keep it growing'
T[de.growing]='damit es wächst'
T[el.growing]='για να μεγαλώνει'
T[es.growing]='para que crezca'
T[fr.growing]='pour qu’il grandisse'
T[it.growing]='per farlo crescere'
T[en.call]='A Call for Support'
T[de.call]='Bitte um Unterstützung'
T[el.call]='Έκκληση για στήριξη'
T[es.call]='Petición de apoyo'
T[fr.call]='Appel à votre soutien'
T[it.call]='Appello al sostegno'
# The support call, one line per element: at most six.
T[en.lines]='Mensor is made in spare hours by one|person, for everyone who reads old|measures. If it saved you a trip to the|library, a small donation helps the next|version: more measures, eras and care.'
T[de.lines]='Mensor entsteht in freien Stunden, von|einem Menschen für alle, die alte Maße|lesen. Hat es Ihnen einen Gang in die|Bibliothek erspart, hilft eine kleine|Spende der nächsten Version: mehr Maße,|Epochen und Sorgfalt.'
T[el.lines]='Το Mensor φτιάχνεται στις ελεύθερες|ώρες ενός ανθρώπου, για όποιον διαβάζει|παλιά μέτρα. Αν σας γλίτωσε μια επίσκεψη|στη βιβλιοθήκη, μια μικρή δωρεά βοηθά|την επόμενη έκδοση: περισσότερα μέτρα,|εποχές και φροντίδα.'
T[es.lines]='Mensor lo hace una sola persona en sus|horas libres, para todos los que leen|medidas antiguas. Si le ahorró una visita|a la biblioteca, un pequeño donativo|ayuda a la próxima versión: más medidas,|épocas y esmero.'
T[fr.lines]="Mensor est réalisé par une seule personne,|sur son temps libre, pour tous ceux qui|lisent les mesures anciennes. S’il vous a|épargné un détour par la bibliothèque, un|petit don aide la prochaine version${nb}: plus|de mesures, d’époques et de soin."
T[it.lines]='Mensor nasce nelle ore libere di una sola|persona, per chiunque legga misure|antiche. Se vi ha risparmiato una visita|in biblioteca, una piccola donazione|aiuta la prossima versione: più misure,|epoche e cura.'
T[en.thanks]='Thank you for keeping the old measures alive.'
T[de.thanks]='Danke, dass Sie die alten Maße lebendig halten.'
T[el.thanks]='Ευχαριστώ που κρατάτε ζωντανά τα παλιά μέτρα.'
T[es.thanks]='Gracias por mantener vivas las medidas antiguas.'
T[fr.thanks]='Merci de garder vivantes les mesures anciennes.'
T[it.thanks]='Grazie per mantenere vive le misure antiche.'

lang=en
say() { printf '%s' "${T[$lang.$1]}"; } # the text KEY in the current language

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
pt() { awk -v p="$1" -v s="$s" 'BEGIN { print p * s }'; } # a point size at this scale

# fitted FONT SIZE WIDTH HEIGHT TEXT: the point size, SIZE or smaller by half
# points, at which TEXT fits WIDTH x HEIGHT in the 1x picture, with a pixel
# to spare for the 2x one. English keeps its designed sizes.
fitted() {
    local font=$1 size=$2 width=$3 height=$4 text=$5 w h
    if [[ $lang != en ]]; then
        while :; do
            read -r w h < <(convert -font "$font" -pointsize "$size" label:"$text" -format '%w %h\n' info:)
            ((w < width && h <= height)) && break
            awk -v p="$size" 'BEGIN { exit !(p <= 7) }' && break
            size=$(awk -v p="$size" 'BEGIN { print p - 0.5 }')
        done
    fi
    echo "$size"
}

# centred FONT ENGLISH_SIZE SIZE X KEY: where the text KEY, drawn at SIZE,
# starts in the 1x picture so that its middle falls where the middle of the
# English one falls, which is drawn at ENGLISH_SIZE from X.
centred() {
    local font=$1 x=$4 w we
    [[ $lang == en ]] && { echo "$x"; return; }
    w=$(convert -font "$font" -pointsize "$3" label:"$(say "$5")" -format '%w' info:)
    we=$(convert -font "$font" -pointsize "$2" label:"${T[en.$5]}" -format '%w' info:)
    echo $((x + (we - w) / 2))
}

# The point sizes and places of the texts in the current language, in the 1x
# picture: the designed ones where the text fits.
declare -A points at
layout() {
    points[tagline]=$(fitted Liberation-Sans-Italic 12 390 20 "$(say tagline)")
    points[by]=$(fitted Liberation-Sans 11 300 20 "$(say by)")
    points[about]=$(fitted Liberation-Sans 11 361 58 "$(say about)")
    points[terms]=$(fitted Liberation-Sans 10 361 31 "$(say terms)")
    points[notes]=$(fitted Liberation-Sans-Italic 11 210 34 "$(say ideas)\n$(say feedback)")
    points[badge]=$(fitted DejaVu-Sans-Bold 14 70 20 "$(say donate)")
    at[badge]=$(centred DejaVu-Sans-Bold 14 "${points[badge]}" 298 donate)
    points[growing]=$(fitted Liberation-Sans 10 86 16 "$(say growing)")
    at[growing]=$(centred Liberation-Sans 10 "${points[growing]}" 300 growing)
    points[call]=$(fitted DejaVu-Serif-Bold 25 260 40 "$(say call)")
    points[lines]=$(fitted DejaVu-Sans 12 256 999 "$(say lines | sed 's/|/\\n/g')")
    points[thanks]=$(fitted DejaVu-Sans-Oblique 11 440 20 "$(say thanks)")
    points[donate]=$(fitted DejaVu-Sans-Bold 17 98 26 "$(say donate)")
    at[donate]=$(centred DejaVu-Sans-Bold 17 "${points[donate]}" 172 donate)
}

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
        -fill "$dim" -font Liberation-Sans-Italic -pointsize "$(pt "${points[tagline]}")" \
            -annotate "+0+$(n 320)" "$(say tagline)" \
        -fill "$text" -font Liberation-Sans -pointsize "$(pt "${points[by]}")" -annotate "+0+$(n 350)" "$(say by)" \
        -gravity northwest \
        -fill none -stroke "$gold" -strokewidth 1 -draw "$fit line 40,392 369,392" -stroke none \
        `# the lines break where given, so that both scales wrap alike` \
        \( -size "$(n 361)x" -background none -fill "$text" -font Liberation-Sans -pointsize "$(pt "${points[about]}")" \
            caption:"$(say about)" \) \
            -geometry "+$(n 24)+$(n 397)" -composite \
        \( -size "$(n 361)x" -background none -fill "$dim" -font Liberation-Sans -pointsize "$(pt "${points[terms]}")" \
            caption:"$(say terms)" \) \
            -geometry "+$(n 24)+$(n 455)" -composite \
        -fill "$cream" -font Liberation-Sans-Italic -pointsize "$(pt "${points[notes]}")" \
            -annotate "+$(n 38)+$(n 487)" "$(say ideas)" \
            -annotate "+$(n 38)+$(n 501)" "$(say feedback)" \
        -fill "$gold" -stroke '#8a6a1c' -strokewidth 2 -draw "$fit roundrectangle 252,490 386,540 12,12" \
        -fill '#f1cd6a' -stroke none -draw "$fit roundrectangle 256,493 382,512 9,9" \
        -fill '#fff5d0' -stroke '#8a6a1c' -strokewidth 2 -draw "$fit circle 276,515 290,515" \
        -fill '#8a6a1c' -stroke none -font DejaVu-Serif-Bold -pointsize "$(n 13)" \
            -annotate "+$(n 271)+$(n 506)" 'M' \
        -fill '#3a2a08' -font DejaVu-Sans-Bold -pointsize "$(pt "${points[badge]}")" \
            -annotate "+$(n "${at[badge]}")+$(n 500)" "$(say donate)" \
        -font Liberation-Sans -pointsize "$(pt "${points[growing]}")" \
            -annotate "+$(n "${at[growing]}")+$(n 520)" "$(say growing)" \
        -fill '#00000055' -draw "rectangle -1,$(n 546) $(n 410),$(n 581)" \
        -depth 8 -strip -define png:compression-level=9 "$2"
}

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
    local lines call=() i
    IFS='|' read -ra lines <<<"$(say lines)"
    for i in "${!lines[@]}"; do
        call+=(-annotate "+$(n 184)+$(n $((118 + 18 * i)))" "${lines[i]}")
    done
    convert -size "$(n 450)x$(n 322)" gradient:'#1d3557-#0c1c31' \
        -fill '#ffffff0d' -stroke none -draw "$fit circle 400,40 520,40" \
        -draw "$fit circle 40,300 130,300" \
        -background '#415b83' -gravity north -extent "$(n 450)x$(n 350)" \
        -draw "$fit $(portrait)" \
        -gravity northwest -fill '#f1e3b0' -font DejaVu-Serif-Bold -pointsize "$(pt "${points[call]}")" \
            -annotate "+$(n 182)+$(n 66)" "$(say call)" \
        -fill '#c9a227' -draw "$fit rectangle 184,102 428,104" \
        -fill '#dde6f0' -font DejaVu-Sans -pointsize "$(pt "${points[lines]}")" "${call[@]}" \
        -gravity north -fill '#9fb3c8' -font DejaVu-Sans-Oblique -pointsize "$(pt "${points[thanks]}")" \
            -annotate "+$(n 4)+$(n 233)" "$(say thanks)" \
        -gravity northwest \
        -fill '#f3c64b' -stroke '#a17d14' -strokewidth 2 -draw "$fit roundrectangle 110,262 340,306 14,14" \
        -fill '#1d3557' -stroke none -draw "$fit circle 152,285 159,285 circle 298,285 305,285" \
        -font DejaVu-Sans-Bold -pointsize "$(pt "${points[donate]}")" \
            -annotate "+$(n "${at[donate]}")+$(n 275)" "$(say donate)" \
        -depth 8 -strip -define png:compression-level=9 "$2"
}
for lang in "${languages[@]}"; do
    layout
    suffix=${lang/#en/}
    suffix=${suffix:+_$suffix}
    about 1 "about$suffix.png"
    about 2 "about$suffix@2x.png"
    support 1 "support$suffix.png"
    support 2 "support$suffix@2x.png"
done
lang=en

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
