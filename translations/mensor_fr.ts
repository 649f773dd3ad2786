<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <source>Areas</source>
        <translation>Surfaces</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Longueurs</translation>
    </message>
    <message>
        <source>Liquids</source>
        <translation>Liquides</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Monnaies</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <translation>Arides</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Températures</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Changes the background color</source>
        <translation>Change la couleur du fond</translation>
    </message>
    <message>
        <source>Changes the glow color</source>
        <translation>Change la couleur du halo</translation>
    </message>
    <message>
        <source>Restores to the original colors</source>
        <translation>Rétablit les couleurs d’origine</translation>
    </message>
    <message>
        <source>Minimizes this program</source>
        <translation>Réduit ce programme</translation>
    </message>
    <message>
        <source>Closes this program</source>
        <translation>Ferme ce programme</translation>
    </message>
    <message>
        <source>Folds this program</source>
        <translation>Enroule ce programme</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation>De</translation>
    </message>
    <message>
        <source>This is the area, from where the value is being calculated</source>
        <translation>Dans cette zone, vous choisissez la mesure de départ</translation>
    </message>
    <message>
        <source>Enter a Value:</source>
        <extracomment>Room: 72 x 21 pixels.</extracomment>
        <translation>Valeur&#xa0;:</translation>
    </message>
    <message>
        <source>Enter here the value for the conversion</source>
        <translation>Saisissez ici la valeur à convertir</translation>
    </message>
    <message>
        <source>If you have a numeric value in your computer memory, pressing the ^-Button inserts it </source>
        <translation>Si le presse-papiers contient un nombre, le bouton ^ l’insère </translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Room: 50 x 21 pixels.</extracomment>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Deletes any value in the field above and starts over with the value &quot;1&quot;</source>
        <translation>Efface la valeur du champ ci-dessus et recommence avec la valeur «&#xa0;1&#xa0;»</translation>
    </message>
    <message>
        <source>Areas</source>
        <extracomment>Room: 73 x 17 pixels.</extracomment>
        <translation>Surfaces</translation>
    </message>
    <message>
        <source>To get started, please select one of these categories</source>
        <translation>Pour commencer, choisissez l’une de ces catégories</translation>
    </message>
    <message>
        <source>Distances</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Longueurs</translation>
    </message>
    <message>
        <source>Liquids</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Liquides</translation>
    </message>
    <message>
        <source>Financial</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Monnaies</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Arides</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Températures</translation>
    </message>
    <message>
        <source>Measures to convert from</source>
        <translation>Mesures de départ</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation>Vers</translation>
    </message>
    <message>
        <source>This is the area where you can set and see the results</source>
        <translation>Dans cette zone, vous choisissez et lisez le résultat</translation>
    </message>
    <message>
        <source>equals to:</source>
        <extracomment>Room: 35 x 26 pixels.</extracomment>
        <translation>soit&#xa0;:</translation>
    </message>
    <message>
        <source>Here you can see the resulting value</source>
        <translation>Ici s’affiche le résultat</translation>
    </message>
    <message>
        <source>Inserts the result value as new begin into the &quot;Enter Value&quot; field</source>
        <translation>Reprend le résultat comme nouvelle valeur de départ dans le champ «&#xa0;Valeur&#xa0;»</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Room: 46 x 21 pixels.</extracomment>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the resulting value</source>
        <translation>Copie le résultat</translation>
    </message>
    <message>
        <source>Deletes any value in the field above</source>
        <translation>Efface la valeur du champ ci-dessus</translation>
    </message>
    <message>
        <source>&amp;Vice Versa</source>
        <extracomment>Room: 126 x 21 pixels.</extracomment>
        <translation>&amp;Inverser</translation>
    </message>
    <message>
        <source>Exactness:</source>
        <extracomment>Room: 60 x 13 pixels.</extracomment>
        <translation>Précision&#xa0;:</translation>
    </message>
    <message>
        <source>Sets the exactness of the displayed result</source>
        <translation>Règle la précision du résultat affiché</translation>
    </message>
    <message>
        <source>Measures to convert into</source>
        <translation>Mesures d’arrivée</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Keeps the program always on top, above other programs</source>
        <translation>Garde le programme toujours au premier plan, au-dessus des autres</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Afficher l’aide</translation>
    </message>
    <message>
        <source>Shows or hides a brief help text</source>
        <translation>Affiche ou masque une courte aide</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Room: 73 x 27 pixels.</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Shows the About information of this program</source>
        <translation>Affiche les informations sur ce programme</translation>
    </message>
    <message>
        <source>Allows you to send a message to us</source>
        <translation>Vous permet de nous envoyer un message</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Verified PayPal Account: %1 (%2)</source>
        <extracomment>Line under the donation link; %1 is the maker&apos;s mail address, %2 the account holder.</extracomment>
        <translation>Compte PayPal vérifié&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is not written in UTF-8.</source>
        <translation>Le réglage %1 dans %2 n’est pas écrit en UTF-8.</translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a number of seconds from %4 to %5.</source>
        <translation>Le réglage %1=%2 dans %3 n’est pas un nombre de secondes de %4 à %5.</translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a port number from %4 to %5.</source>
        <translation>Le réglage %1=%2 dans %3 n’est pas un numéro de port de %4 à %5.</translation>
    </message>
    <message>
        <source>The setting MailSecurity=%1 in %2 is neither tls (TLS from the first byte, usually port 465) nor starttls (usually port 587).</source>
        <translation>Le réglage MailSecurity=%1 dans %2 n’est ni tls (TLS dès le premier octet, en général port 465) ni starttls (en général port 587).</translation>
    </message>
</context>
<context>
    <name>MailAddress</name>
    <message>
        <source>The e-mail address may not hold spaces, control characters, &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;,&quot;, &quot;;&quot; or more than one &quot;@&quot;.</source>
        <translation>L’adresse e-mail ne peut contenir ni espace, ni caractère de contrôle, ni «&#xa0;&lt;&#xa0;», «&#xa0;&gt;&#xa0;», «&#xa0;,&#xa0;», «&#xa0;;&#xa0;», ni plus d’un «&#xa0;@&#xa0;».</translation>
    </message>
    <message>
        <source>The e-mail address is too long: at most %1 characters.</source>
        <translation>L’adresse e-mail est trop longue&#xa0;: %1 caractères au plus.</translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: the part before the &quot;@&quot; holds &quot;%1&quot;, which is outside plain ASCII. The mail can carry the address to answer to only in plain ASCII (an international domain after the &quot;@&quot; is fine). Please give an address whose part before the &quot;@&quot; is plain ASCII.</source>
        <translation>L’adresse e-mail est inutilisable&#xa0;: la partie avant le «&#xa0;@&#xa0;» contient «&#xa0;%1&#xa0;», qui sort de l’ASCII simple. Le message ne peut porter l’adresse de réponse qu’en ASCII simple (un domaine international après le «&#xa0;@&#xa0;» ne pose pas de problème). Veuillez indiquer une adresse dont la partie avant le «&#xa0;@&#xa0;» est en ASCII simple.</translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: its domain &quot;%1&quot; has no valid ASCII (IDNA) form.</source>
        <translation>L’adresse e-mail est inutilisable&#xa0;: son domaine «&#xa0;%1&#xa0;» n’a pas de forme ASCII (IDNA) valide.</translation>
    </message>
</context>
<context>
    <name>MailModule</name>
    <message>
        <source>The mail component %1 cannot be used: %2</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Le composant de messagerie %1 est inutilisable&#xa0;: %2</translation>
    </message>
    <message>
        <source>The mail component %1 is missing from this installation, so no mail can be sent.</source>
        <extracomment>%1 is the module&apos;s file name.</extracomment>
        <translation>Le composant de messagerie %1 manque dans cette installation&#xa0;; aucun e-mail ne peut donc être envoyé.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Egypt: Heseb</source>
        <translation>Égypte&#xa0;: Heseb</translation>
    </message>
    <message>
        <source>Egypt: Kha</source>
        <translation>Égypte&#xa0;: Kha</translation>
    </message>
    <message>
        <source>Egypt: Kha-Ta</source>
        <translation>Égypte&#xa0;: Kha-Ta</translation>
    </message>
    <message>
        <source>Egypt: Remen</source>
        <translation>Égypte&#xa0;: Remen</translation>
    </message>
    <message>
        <source>Egypt: Sa</source>
        <translation>Égypte&#xa0;: Sa</translation>
    </message>
    <message>
        <source>Egypt: Setat</source>
        <translation>Égypte&#xa0;: Setat</translation>
    </message>
    <message>
        <source>Egypt: Ta</source>
        <translation>Égypte&#xa0;: Ta</translation>
    </message>
    <message>
        <source>Greece: Plethron (Square: 100x100 pous / 1x1 plethron)</source>
        <translation>Grèce&#xa0;: Plèthre (carré&#xa0;: 100&#xa0;×&#xa0;100 pieds / 1&#xa0;×&#xa0;1 plèthre)</translation>
    </message>
    <message>
        <source>Rome: Actus Minimus</source>
        <translation>Rome&#xa0;: Actus Minimus</translation>
    </message>
    <message>
        <source>Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)</source>
        <translation>Rome&#xa0;: Actus Quadratus (carré&#xa0;: 120&#xa0;×&#xa0;120 pes / 1&#xa0;×&#xa0;1 actus)</translation>
    </message>
    <message>
        <source>Rome: Centurium</source>
        <translation>Rome&#xa0;: Centurium</translation>
    </message>
    <message>
        <source>Rome: Clima</source>
        <translation>Rome&#xa0;: Clima</translation>
    </message>
    <message>
        <source>Rome: Heredium</source>
        <translation>Rome&#xa0;: Heredium</translation>
    </message>
    <message>
        <source>Rome: Iugerum</source>
        <translation>Rome&#xa0;: Iugerum</translation>
    </message>
    <message>
        <source>Rome: Pes Quadratus</source>
        <translation>Rome&#xa0;: Pes Quadratus</translation>
    </message>
    <message>
        <source>Rome: Quinaria</source>
        <translation>Rome&#xa0;: Quinaria</translation>
    </message>
    <message>
        <source>Rome: Saltus</source>
        <translation>Rome&#xa0;: Saltus</translation>
    </message>
    <message>
        <source>Rome: Scripulum</source>
        <translation>Rome&#xa0;: Scripulum</translation>
    </message>
    <message>
        <source>Today: Metric Square Kilometer / Hectar</source>
        <translation>Aujourd’hui&#xa0;: Kilomètre carré / hectare</translation>
    </message>
    <message>
        <source>Today: Metric Square Meter</source>
        <translation>Aujourd’hui&#xa0;: Mètre carré</translation>
    </message>
    <message>
        <source>Egypt: Djeba</source>
        <translation>Égypte&#xa0;: Djeba</translation>
    </message>
    <message>
        <source>Egypt: Djeser</source>
        <translation>Égypte&#xa0;: Djeser</translation>
    </message>
    <message>
        <source>Egypt: Iteru</source>
        <translation>Égypte&#xa0;: Iteru</translation>
    </message>
    <message>
        <source>Egypt: Khet</source>
        <translation>Égypte&#xa0;: Khet</translation>
    </message>
    <message>
        <source>Egypt: Meh Nedjes</source>
        <translation>Égypte&#xa0;: Meh Nedjes</translation>
    </message>
    <message>
        <source>Egypt: Meh Niswt</source>
        <translation>Égypte&#xa0;: Meh Niswt</translation>
    </message>
    <message>
        <source>Egypt: Pedj-Aa</source>
        <translation>Égypte&#xa0;: Pedj-Aa</translation>
    </message>
    <message>
        <source>Egypt: Pedj-Sheser</source>
        <translation>Égypte&#xa0;: Pedj-Sheser</translation>
    </message>
    <message>
        <source>Egypt: Shesep</source>
        <translation>Égypte&#xa0;: Shesep</translation>
    </message>
    <message>
        <source>Greece: Akaina</source>
        <translation>Grèce&#xa0;: Akaina</translation>
    </message>
    <message>
        <source>Greece: Daktylos</source>
        <translation>Grèce&#xa0;: Daktylos</translation>
    </message>
    <message>
        <source>Greece: Diaulos</source>
        <translation>Grèce&#xa0;: Diaulos</translation>
    </message>
    <message>
        <source>Greece: Dichas / Hēmipodion</source>
        <translation>Grèce&#xa0;: Dichas / Hēmipodion</translation>
    </message>
    <message>
        <source>Greece: Diploun Bēma</source>
        <translation>Grèce&#xa0;: Diploun Bēma</translation>
    </message>
    <message>
        <source>Greece: Dolichos</source>
        <translation>Grèce&#xa0;: Dolichos</translation>
    </message>
    <message>
        <source>Greece: Haploun Bēma</source>
        <translation>Grèce&#xa0;: Haploun Bēma</translation>
    </message>
    <message>
        <source>Greece: Hippikon</source>
        <translation>Grèce&#xa0;: Hippikon</translation>
    </message>
    <message>
        <source>Greece: Kondylos</source>
        <translation>Grèce&#xa0;: Kondylos</translation>
    </message>
    <message>
        <source>Greece: Lichas</source>
        <translation>Grèce&#xa0;: Lichas</translation>
    </message>
    <message>
        <source>Greece: Orgyia</source>
        <translation>Grèce&#xa0;: Orgyia</translation>
    </message>
    <message>
        <source>Greece: Orthodōron</source>
        <translation>Grèce&#xa0;: Orthodōron</translation>
    </message>
    <message>
        <source>Greece: Palaistē or Dōron</source>
        <translation>Grèce&#xa0;: Palaistē ou Dōron</translation>
    </message>
    <message>
        <source>Greece: Parasanga</source>
        <translation>Grèce&#xa0;: Parasanga</translation>
    </message>
    <message>
        <source>Greece: Pēchys</source>
        <translation>Grèce&#xa0;: Pēchys</translation>
    </message>
    <message>
        <source>Greece: Pēchys Basilēïos</source>
        <translation>Grèce&#xa0;: Pēchys Basilēïos</translation>
    </message>
    <message>
        <source>Greece: Plethron</source>
        <translation>Grèce&#xa0;: Plèthre</translation>
    </message>
    <message>
        <source>Greece: Pous (Attic Foot)</source>
        <translation>Grèce&#xa0;: Pous (pied attique)</translation>
    </message>
    <message>
        <source>Greece: Pygmē / Pous (Aeginian Foot)</source>
        <translation>Grèce&#xa0;: Pygmē / Pous (pied éginète)</translation>
    </message>
    <message>
        <source>Greece: Pygōn</source>
        <translation>Grèce&#xa0;: Pygōn</translation>
    </message>
    <message>
        <source>Greece: Schoinos</source>
        <translation>Grèce&#xa0;: Schoinos</translation>
    </message>
    <message>
        <source>Greece: Spithamē</source>
        <translation>Grèce&#xa0;: Spithamē</translation>
    </message>
    <message>
        <source>Greece: Stadion</source>
        <translation>Grèce&#xa0;: Stade</translation>
    </message>
    <message>
        <source>Rome: Actus</source>
        <translation>Rome&#xa0;: Actus</translation>
    </message>
    <message>
        <source>Rome: Cubitus (= Yard / Elle)</source>
        <translation>Rome&#xa0;: Cubitus (= yard / coudée)</translation>
    </message>
    <message>
        <source>Rome: Digitus</source>
        <translation>Rome&#xa0;: Digitus</translation>
    </message>
    <message>
        <source>Rome: Duo Milia</source>
        <translation>Rome&#xa0;: Duo Milia</translation>
    </message>
    <message>
        <source>Rome: Dupondius</source>
        <translation>Rome&#xa0;: Dupondius</translation>
    </message>
    <message>
        <source>Rome: Gradus</source>
        <translation>Rome&#xa0;: Gradus</translation>
    </message>
    <message>
        <source>Rome: Leuga / Leuga Gallica</source>
        <translation>Rome&#xa0;: Leuga / Leuga Gallica</translation>
    </message>
    <message>
        <source>Rome: Miliarius / Mille Passuum</source>
        <translation>Rome&#xa0;: Miliarius / Mille Passuum</translation>
    </message>
    <message>
        <source>Rome: Palmus</source>
        <translation>Rome&#xa0;: Palmus</translation>
    </message>
    <message>
        <source>Rome: Passus</source>
        <translation>Rome&#xa0;: Passus</translation>
    </message>
    <message>
        <source>Rome: Pertica</source>
        <translation>Rome&#xa0;: Pertica</translation>
    </message>
    <message>
        <source>Rome: Pes / Pes Monetalis</source>
        <translation>Rome&#xa0;: Pes / Pes Monetalis</translation>
    </message>
    <message>
        <source>Rome: Stadium</source>
        <translation>Rome&#xa0;: Stade</translation>
    </message>
    <message>
        <source>Rome: Uncia</source>
        <translation>Rome&#xa0;: Uncia</translation>
    </message>
    <message>
        <source>Today: British Foot</source>
        <translation>Aujourd’hui&#xa0;: Pied britannique</translation>
    </message>
    <message>
        <source>Today: British Inch</source>
        <translation>Aujourd’hui&#xa0;: Pouce britannique</translation>
    </message>
    <message>
        <source>Today: British Mile</source>
        <translation>Aujourd’hui&#xa0;: Mille britannique</translation>
    </message>
    <message>
        <source>Today: British Nautical Mile</source>
        <translation>Aujourd’hui&#xa0;: Mille marin britannique</translation>
    </message>
    <message>
        <source>Today: British Yard</source>
        <translation>Aujourd’hui&#xa0;: Yard britannique</translation>
    </message>
    <message>
        <source>Today: Metric Centimeter</source>
        <translation>Aujourd’hui&#xa0;: Centimètre</translation>
    </message>
    <message>
        <source>Today: Metric Decimeter</source>
        <translation>Aujourd’hui&#xa0;: Décimètre</translation>
    </message>
    <message>
        <source>Today: Metric Kilometer</source>
        <translation>Aujourd’hui&#xa0;: Kilomètre</translation>
    </message>
    <message>
        <source>Today: Metric Meter</source>
        <translation>Aujourd’hui&#xa0;: Mètre</translation>
    </message>
    <message>
        <source>Today: Metric Millimeter</source>
        <translation>Aujourd’hui&#xa0;: Millimètre</translation>
    </message>
    <message>
        <source>Egypt: Dja</source>
        <translation>Égypte&#xa0;: Dja</translation>
    </message>
    <message>
        <source>Egypt: Hekat</source>
        <translation>Égypte&#xa0;: Hekat</translation>
    </message>
    <message>
        <source>Egypt: Hekat-Fedw</source>
        <translation>Égypte&#xa0;: Hekat-Fedw</translation>
    </message>
    <message>
        <source>Egypt: Hekaty</source>
        <translation>Égypte&#xa0;: Hekaty</translation>
    </message>
    <message>
        <source>Egypt: Hnw</source>
        <translation>Égypte&#xa0;: Hnw</translation>
    </message>
    <message>
        <source>Egypt: Khar (Middle Kingdom)</source>
        <translation>Égypte&#xa0;: Khar (Moyen Empire)</translation>
    </message>
    <message>
        <source>Egypt: Khar (New Kingdom)</source>
        <translation>Égypte&#xa0;: Khar (Nouvel Empire)</translation>
    </message>
    <message>
        <source>Egypt: R</source>
        <translation>Égypte&#xa0;: R</translation>
    </message>
    <message>
        <source>Greece: Chous</source>
        <translation>Grèce&#xa0;: Chous</translation>
    </message>
    <message>
        <source>Greece: Hemichous</source>
        <translation>Grèce&#xa0;: Hemichous</translation>
    </message>
    <message>
        <source>Greece: Kotyla / Cotyla</source>
        <translation>Grèce&#xa0;: Cotyle</translation>
    </message>
    <message>
        <source>Greece: Metretes</source>
        <translation>Grèce&#xa0;: Métrète</translation>
    </message>
    <message>
        <source>Greece: Tetarton</source>
        <translation>Grèce&#xa0;: Tetarton</translation>
    </message>
    <message>
        <source>Rome: Amphora</source>
        <translation>Rome&#xa0;: Amphore</translation>
    </message>
    <message>
        <source>Rome: Choenix</source>
        <translation>Rome&#xa0;: Chénice</translation>
    </message>
    <message>
        <source>Rome: Congius</source>
        <translation>Rome&#xa0;: Congius</translation>
    </message>
    <message>
        <source>Rome: Culleus</source>
        <translation>Rome&#xa0;: Culleus</translation>
    </message>
    <message>
        <source>Rome: Cyathus</source>
        <translation>Rome&#xa0;: Cyathus</translation>
    </message>
    <message>
        <source>Rome: Hemina</source>
        <translation>Rome&#xa0;: Hemina</translation>
    </message>
    <message>
        <source>Rome: Ligula</source>
        <translation>Rome&#xa0;: Ligula</translation>
    </message>
    <message>
        <source>Rome: Sextans</source>
        <translation>Rome&#xa0;: Sextans</translation>
    </message>
    <message>
        <source>Rome: Sextarius</source>
        <translation>Rome&#xa0;: Sextarius</translation>
    </message>
    <message>
        <source>Rome: Triens</source>
        <translation>Rome&#xa0;: Triens</translation>
    </message>
    <message>
        <source>Rome: Urna</source>
        <translation>Rome&#xa0;: Urna</translation>
    </message>
    <message>
        <source>Today: Metric Liters</source>
        <translation>Aujourd’hui&#xa0;: Litre</translation>
    </message>
    <message>
        <source>Today: Metric Milli Liters</source>
        <translation>Aujourd’hui&#xa0;: Millilitre</translation>
    </message>
    <message>
        <source>Arabia: Dinar</source>
        <translation>Arabie&#xa0;: Dinar</translation>
    </message>
    <message>
        <source>Arabia: Dirham</source>
        <translation>Arabie&#xa0;: Dirham</translation>
    </message>
    <message>
        <source>Arabia: Fals</source>
        <translation>Arabie&#xa0;: Fals</translation>
    </message>
    <message>
        <source>Byzantine: 1/1 Stavraton</source>
        <translation>Byzance&#xa0;: 1/1 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/16 Stavraton</source>
        <translation>Byzance&#xa0;: 1/16 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/2 Stavraton</source>
        <translation>Byzance&#xa0;: 1/2 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/8 Stavraton</source>
        <translation>Byzance&#xa0;: 1/8 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: Assarion</source>
        <translation>Byzance&#xa0;: Assarion</translation>
    </message>
    <message>
        <source>Byzantine: Basilika / [Silver] Milliaresion</source>
        <translation>Byzance&#xa0;: Basilika / Milliaresion [d’argent]</translation>
    </message>
    <message>
        <source>Byzantine: Bilion Aspron Trachy [bilion = debased silver] / Stamenon</source>
        <translation>Byzance&#xa0;: Bilion Aspron Trachy [bilion = argent de bas aloi] / Stamenon</translation>
    </message>
    <message>
        <source>Byzantine: Bilion Politika [bilion = debased silver]</source>
        <translation>Byzance&#xa0;: Bilion Politika [bilion = argent de bas aloi]</translation>
    </message>
    <message>
        <source>Byzantine: Decanummium</source>
        <translation>Byzance&#xa0;: Decanummium</translation>
    </message>
    <message>
        <source>Byzantine: Dimidiumnummium / Half Nummium</source>
        <translation>Byzance&#xa0;: Dimidiumnummium / demi-nummus</translation>
    </message>
    <message>
        <source>Byzantine: Elektrum Aspron Trachea [elektron = debased gold]</source>
        <translation>Byzance&#xa0;: Elektrum Aspron Trachea [elektron = or de bas aloi]</translation>
    </message>
    <message>
        <source>Byzantine: Follis</source>
        <translation>Byzance&#xa0;: Follis</translation>
    </message>
    <message>
        <source>Byzantine: Hexagram</source>
        <translation>Byzance&#xa0;: Hexagram</translation>
    </message>
    <message>
        <source>Byzantine: Histamenon</source>
        <translation>Byzance&#xa0;: Histamenon</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Alexios I Komnenos)</source>
        <translation>Byzance&#xa0;: Hyperpyron (Alexis Ier Comnène)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Andronikos II Palaiologos)</source>
        <translation>Byzance&#xa0;: Hyperpyron (Andronic II Paléologue)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Empire of Nicaea)</source>
        <translation>Byzance&#xa0;: Hyperpyron (empire de Nicée)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Michael VIII Palaiologos)</source>
        <translation>Byzance&#xa0;: Hyperpyron (Michel VIII Paléologue)</translation>
    </message>
    <message>
        <source>Byzantine: Keratia</source>
        <translation>Byzance&#xa0;: Keratia</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 10th C)</source>
        <translation>Byzance&#xa0;: Milliaresion (Xᵉ s. apr. J.-C.)</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 720)</source>
        <translation>Byzance&#xa0;: Milliaresion (720 apr. J.-C.)</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion / Basilikon (Andronikos II Palaiologos)</source>
        <translation>Byzance&#xa0;: Milliaresion / Basilikon (Andronic II Paléologue)</translation>
    </message>
    <message>
        <source>Byzantine: Noummion</source>
        <translation>Byzance&#xa0;: Noummion</translation>
    </message>
    <message>
        <source>Byzantine: Nummus</source>
        <translation>Byzance&#xa0;: Nummus</translation>
    </message>
    <message>
        <source>Byzantine: Pentanummium</source>
        <translation>Byzance&#xa0;: Pentanummium</translation>
    </message>
    <message>
        <source>Byzantine: Quadragintanummium / Follis</source>
        <translation>Byzance&#xa0;: Quadragintanummium / Follis</translation>
    </message>
    <message>
        <source>Byzantine: Solidus / Nomisma</source>
        <translation>Byzance&#xa0;: Solidus / Nomisma</translation>
    </message>
    <message>
        <source>Byzantine: Tarteron</source>
        <translation>Byzance&#xa0;: Tarteron</translation>
    </message>
    <message>
        <source>Byzantine: Tetarteron</source>
        <translation>Byzance&#xa0;: Tetarteron</translation>
    </message>
    <message>
        <source>Byzantine: Tornesse</source>
        <translation>Byzance&#xa0;: Tornesse</translation>
    </message>
    <message>
        <source>Byzantine: Tournesia</source>
        <translation>Byzance&#xa0;: Tournesia</translation>
    </message>
    <message>
        <source>Byzantine: Trachea (AD 14th C)</source>
        <translation>Byzance&#xa0;: Trachea (XIVᵉ s. apr. J.-C.)</translation>
    </message>
    <message>
        <source>England: Groat</source>
        <translation>Angleterre&#xa0;: Groat</translation>
    </message>
    <message>
        <source>Greece: Chalkos</source>
        <translation>Grèce&#xa0;: Chalkos</translation>
    </message>
    <message>
        <source>Greece: Diobolos</source>
        <translation>Grèce&#xa0;: Diobolos</translation>
    </message>
    <message>
        <source>Greece: Drachma</source>
        <translation>Grèce&#xa0;: Drachme</translation>
    </message>
    <message>
        <source>Greece: Mina</source>
        <translation>Grèce&#xa0;: Mine</translation>
    </message>
    <message>
        <source>Greece: Obol / Obolos</source>
        <translation>Grèce&#xa0;: Obole / Obolos</translation>
    </message>
    <message>
        <source>Greece: Talent</source>
        <translation>Grèce&#xa0;: Talent</translation>
    </message>
    <message>
        <source>Greece: Triobolos</source>
        <translation>Grèce&#xa0;: Triobolos</translation>
    </message>
    <message>
        <source>Rome: Antoninian / Bicharactus</source>
        <translation>Rome&#xa0;: Antoninien / Bicharactus</translation>
    </message>
    <message>
        <source>Rome: Argenteus</source>
        <translation>Rome&#xa0;: Argenteus</translation>
    </message>
    <message>
        <source>Rome: As</source>
        <translation>Rome&#xa0;: As</translation>
    </message>
    <message>
        <source>Rome: Aureus (Caesar)</source>
        <translation>Rome&#xa0;: Aureus (César)</translation>
    </message>
    <message>
        <source>Rome: Aureus (Caracalla)</source>
        <translation>Rome&#xa0;: Aureus (Caracalla)</translation>
    </message>
    <message>
        <source>Rome: Aureus (Nero)</source>
        <translation>Rome&#xa0;: Aureus (Néron)</translation>
    </message>
    <message>
        <source>Rome: Denarius (BC 27)</source>
        <translation>Rome&#xa0;: Denier (27 av. J.-C.)</translation>
    </message>
    <message>
        <source>Rome: Double Denarius / Antoninianus / Radiate</source>
        <translation>Rome&#xa0;: Double denier / Antoninien / Radié</translation>
    </message>
    <message>
        <source>Rome: Follis</source>
        <translation>Rome&#xa0;: Follis</translation>
    </message>
    <message>
        <source>Rome: Laureatis</source>
        <translation>Rome&#xa0;: Laureatis</translation>
    </message>
    <message>
        <source>Rome: Miliarensis</source>
        <translation>Rome&#xa0;: Miliarensis</translation>
    </message>
    <message>
        <source>Rome: Nummus</source>
        <translation>Rome&#xa0;: Nummus</translation>
    </message>
    <message>
        <source>Rome: Quadrans</source>
        <translation>Rome&#xa0;: Quadrans</translation>
    </message>
    <message>
        <source>Rome: Quinar</source>
        <translation>Rome&#xa0;: Quinaire</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caesar)</source>
        <translation>Rome&#xa0;: Quinaire d’or (César)</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caracalla)</source>
        <translation>Rome&#xa0;: Quinaire d’or (Caracalla)</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Nero)</source>
        <translation>Rome&#xa0;: Quinaire d’or (Néron)</translation>
    </message>
    <message>
        <source>Rome: Semis</source>
        <translation>Rome&#xa0;: Semis</translation>
    </message>
    <message>
        <source>Rome: Sestertius</source>
        <translation>Rome&#xa0;: Sesterce</translation>
    </message>
    <message>
        <source>Rome: Siliqua</source>
        <translation>Rome&#xa0;: Siliqua</translation>
    </message>
    <message>
        <source>Rome: Solidus</source>
        <translation>Rome&#xa0;: Solidus</translation>
    </message>
    <message>
        <source>Today: British Pound (Ø AD 2010)</source>
        <translation>Aujourd’hui&#xa0;: Livre sterling (moy. 2010)</translation>
    </message>
    <message>
        <source>Today: European Euro (Ø AD 2010)</source>
        <translation>Aujourd’hui&#xa0;: Euro (moy. 2010)</translation>
    </message>
    <message>
        <source>Today: Jamaican Dollar (Ø AD 2010)</source>
        <translation>Aujourd’hui&#xa0;: Dollar jamaïcain (moy. 2010)</translation>
    </message>
    <message>
        <source>Today: US Dollar (Ø AD 2010)</source>
        <translation>Aujourd’hui&#xa0;: Dollar américain (moy. 2010)</translation>
    </message>
    <message>
        <source>Byzantine: Grammata</source>
        <translation>Byzance&#xa0;: Grammata</translation>
    </message>
    <message>
        <source>Egypt: Deben (New Kingdom)</source>
        <translation>Égypte&#xa0;: Deben (Nouvel Empire)</translation>
    </message>
    <message>
        <source>Egypt: Deben (Old &amp; Middle Kingdom)</source>
        <translation>Égypte&#xa0;: Deben (Ancien et Moyen Empire)</translation>
    </message>
    <message>
        <source>Egypt: Kite (New Kingdom)</source>
        <translation>Égypte&#xa0;: Kite (Nouvel Empire)</translation>
    </message>
    <message>
        <source>Egypt: Kite (Old &amp; Middle Kingdom)</source>
        <translation>Égypte&#xa0;: Kite (Ancien et Moyen Empire)</translation>
    </message>
    <message>
        <source>Egypt: Shȝts (New Kingdom)</source>
        <translation>Égypte&#xa0;: Shȝts (Nouvel Empire)</translation>
    </message>
    <message>
        <source>Egypt: Shȝts (Old &amp; Middle Kingdom)</source>
        <translation>Égypte&#xa0;: Shȝts (Ancien et Moyen Empire)</translation>
    </message>
    <message>
        <source>Greece: Medimnos</source>
        <translation>Grèce&#xa0;: Médimne</translation>
    </message>
    <message>
        <source>Greece: Talenton</source>
        <translation>Grèce&#xa0;: Talenton</translation>
    </message>
    <message>
        <source>Rome: Bes</source>
        <translation>Rome&#xa0;: Bes</translation>
    </message>
    <message>
        <source>Rome: Chalcus</source>
        <translation>Rome&#xa0;: Chalcus</translation>
    </message>
    <message>
        <source>Rome: Deunx</source>
        <translation>Rome&#xa0;: Deunx</translation>
    </message>
    <message>
        <source>Rome: Dextans</source>
        <translation>Rome&#xa0;: Dextans</translation>
    </message>
    <message>
        <source>Rome: Dodrans</source>
        <translation>Rome&#xa0;: Dodrans</translation>
    </message>
    <message>
        <source>Rome: Drachma</source>
        <translation>Rome&#xa0;: Drachme</translation>
    </message>
    <message>
        <source>Rome: Libra</source>
        <translation>Rome&#xa0;: Libra</translation>
    </message>
    <message>
        <source>Rome: Mina</source>
        <translation>Rome&#xa0;: Mine</translation>
    </message>
    <message>
        <source>Rome: Obolus</source>
        <translation>Rome&#xa0;: Obolus</translation>
    </message>
    <message>
        <source>Rome: Quincunx</source>
        <translation>Rome&#xa0;: Quincunx</translation>
    </message>
    <message>
        <source>Rome: Scrupulum</source>
        <translation>Rome&#xa0;: Scrupulum</translation>
    </message>
    <message>
        <source>Rome: Septunx</source>
        <translation>Rome&#xa0;: Septunx</translation>
    </message>
    <message>
        <source>Rome: Sescuncia</source>
        <translation>Rome&#xa0;: Sescuncia</translation>
    </message>
    <message>
        <source>Rome: Sicilius</source>
        <translation>Rome&#xa0;: Sicilius</translation>
    </message>
    <message>
        <source>Rome: Trians</source>
        <translation>Rome&#xa0;: Triens</translation>
    </message>
    <message>
        <source>Today: British Dram</source>
        <translation>Aujourd’hui&#xa0;: Dram britannique</translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Long Avoirdupois)</source>
        <translation>Aujourd’hui&#xa0;: Hundredweight / cental britannique (avoirdupois long)</translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Short Avoirdupois)</source>
        <translation>Aujourd’hui&#xa0;: Hundredweight / cental britannique (avoirdupois court)</translation>
    </message>
    <message>
        <source>Today: British Ounce</source>
        <translation>Aujourd’hui&#xa0;: Once britannique</translation>
    </message>
    <message>
        <source>Today: British Pound</source>
        <translation>Aujourd’hui&#xa0;: Livre britannique</translation>
    </message>
    <message>
        <source>Today: British Quarter (Long Avoirdupois)</source>
        <translation>Aujourd’hui&#xa0;: Quarter britannique (avoirdupois long)</translation>
    </message>
    <message>
        <source>Today: British Quarter (Short Avoirdupois)</source>
        <translation>Aujourd’hui&#xa0;: Quarter britannique (avoirdupois court)</translation>
    </message>
    <message>
        <source>Today: British Stone (Long Avoirdupois)</source>
        <translation>Aujourd’hui&#xa0;: Stone britannique (avoirdupois long)</translation>
    </message>
    <message>
        <source>Today: British Ton (Long Avoirdupois)</source>
        <translation>Aujourd’hui&#xa0;: Tonne britannique (avoirdupois long)</translation>
    </message>
    <message>
        <source>Today: British Ton (Short Avoirdupois)</source>
        <translation>Aujourd’hui&#xa0;: Tonne britannique (avoirdupois court)</translation>
    </message>
    <message>
        <source>Today: Metric Gram</source>
        <translation>Aujourd’hui&#xa0;: Gramme</translation>
    </message>
    <message>
        <source>Today: Metric Kilogram</source>
        <translation>Aujourd’hui&#xa0;: Kilogramme</translation>
    </message>
    <message>
        <source>Today: Metric Pound</source>
        <translation>Aujourd’hui&#xa0;: Livre métrique</translation>
    </message>
    <message>
        <source>Today: Metric Ton</source>
        <translation>Aujourd’hui&#xa0;: Tonne</translation>
    </message>
    <message>
        <source>Greece: Choenix</source>
        <translation>Grèce&#xa0;: Chénice</translation>
    </message>
    <message>
        <source>Greece: Cotyla</source>
        <translation>Grèce&#xa0;: Cotyle</translation>
    </message>
    <message>
        <source>Greece: Hecteus</source>
        <translation>Grèce&#xa0;: Hecteus</translation>
    </message>
    <message>
        <source>Rome: Acetabulum</source>
        <translation>Rome&#xa0;: Acetabulum</translation>
    </message>
    <message>
        <source>Rome: Modius</source>
        <translation>Rome&#xa0;: Modius</translation>
    </message>
    <message>
        <source>Rome: Quadrantal</source>
        <translation>Rome&#xa0;: Quadrantal</translation>
    </message>
    <message>
        <source>Rome: Quartarius</source>
        <translation>Rome&#xa0;: Quartarius</translation>
    </message>
    <message>
        <source>Rome: Semodius</source>
        <translation>Rome&#xa0;: Semodius</translation>
    </message>
    <message>
        <source>Greece: Anthesterion</source>
        <translation>Grèce&#xa0;: Anthesterion</translation>
    </message>
    <message>
        <source>Greece: Boedromion</source>
        <translation>Grèce&#xa0;: Boedromion</translation>
    </message>
    <message>
        <source>Greece: Elaphebolion</source>
        <translation>Grèce&#xa0;: Elaphebolion</translation>
    </message>
    <message>
        <source>Greece: Gamelion</source>
        <translation>Grèce&#xa0;: Gamelion</translation>
    </message>
    <message>
        <source>Greece: Hekatombaeon</source>
        <translation>Grèce&#xa0;: Hekatombaion</translation>
    </message>
    <message>
        <source>Greece: Maimakteron</source>
        <translation>Grèce&#xa0;: Maimakterion</translation>
    </message>
    <message>
        <source>Greece: Metageitnion</source>
        <translation>Grèce&#xa0;: Metageitnion</translation>
    </message>
    <message>
        <source>Greece: Mounychion</source>
        <translation>Grèce&#xa0;: Mounychion</translation>
    </message>
    <message>
        <source>Greece: Poseideon</source>
        <translation>Grèce&#xa0;: Poseideon</translation>
    </message>
    <message>
        <source>Greece: Puanepsion</source>
        <translation>Grèce&#xa0;: Pyanepsion</translation>
    </message>
    <message>
        <source>Greece: Skirophorion</source>
        <translation>Grèce&#xa0;: Skirophorion</translation>
    </message>
    <message>
        <source>Greece: Thargelion</source>
        <translation>Grèce&#xa0;: Thargelion</translation>
    </message>
    <message>
        <source>Rome: Ad Mediam Noctem (Vor-Mitternacht)</source>
        <translation>Rome&#xa0;: Ad Mediam Noctem (avant minuit)</translation>
    </message>
    <message>
        <source>Rome: ad meridiem (später Vormittag)</source>
        <translation>Rome&#xa0;: ad meridiem (fin de matinée)</translation>
    </message>
    <message>
        <source>Rome: ante lucem (Morgendämmerung)</source>
        <translation>Rome&#xa0;: ante lucem (aube)</translation>
    </message>
    <message>
        <source>Rome: Concubium (Schlafenszeit, Mitte zwischen Sonnenuntergang und Mitternacht)</source>
        <translation>Rome&#xa0;: Concubium (heure du sommeil, entre le coucher du soleil et minuit)</translation>
    </message>
    <message>
        <source>Rome: Conticinium (erstes Morgenlicht)</source>
        <translation>Rome&#xa0;: Conticinium (premières lueurs)</translation>
    </message>
    <message>
        <source>Rome: Crepusculum (Abenddämmerung)</source>
        <translation>Rome&#xa0;: Crepusculum (crépuscule)</translation>
    </message>
    <message>
        <source>Rome: De Media Nocte (Nach-Mitternacht)</source>
        <translation>Rome&#xa0;: De Media Nocte (après minuit)</translation>
    </message>
    <message>
        <source>Rome: De Meridie (früher Nachmittag)</source>
        <translation>Rome&#xa0;: De Meridie (début d’après-midi)</translation>
    </message>
    <message>
        <source>Rome: dilucium (Tagesanbruch)</source>
        <translation>Rome&#xa0;: diluculum (point du jour)</translation>
    </message>
    <message>
        <source>Rome: Gallicinum (Hahnenschrei, Mitte zwischen Mitternacht und Sonnanaufgang)</source>
        <translation>Rome&#xa0;: Gallicinium (chant du coq, entre minuit et le lever du soleil)</translation>
    </message>
    <message>
        <source>Rome: Luminibus Accensis / Prima Face (erste Abendzeit)</source>
        <translation>Rome&#xa0;: Luminibus Accensis / Prima Fax (début de soirée)</translation>
    </message>
    <message>
        <source>Rome: mane (früher Vormittag)</source>
        <translation>Rome&#xa0;: mane (début de matinée)</translation>
    </message>
    <message>
        <source>Rome: Media Nox (Mitternacht)</source>
        <translation>Rome&#xa0;: Media Nox (minuit)</translation>
    </message>
    <message>
        <source>Rome: Meridies (Mittag)</source>
        <translation>Rome&#xa0;: Meridies (midi)</translation>
    </message>
    <message>
        <source>Rome: Nox Intempesta</source>
        <translation>Rome&#xa0;: Nox Intempesta</translation>
    </message>
    <message>
        <source>Rome: Suprema (später Nachmittag)</source>
        <translation>Rome&#xa0;: Suprema (fin d’après-midi)</translation>
    </message>
    <message>
        <source>Rome: Vespera (erste Dämmerung)</source>
        <translation>Rome&#xa0;: Vespera (tombée du jour)</translation>
    </message>
    <message>
        <source>Today: Celsius (°C)</source>
        <translation>Aujourd’hui&#xa0;: Celsius (°C)</translation>
    </message>
    <message>
        <source>Today: Delisle (°De)</source>
        <translation>Aujourd’hui&#xa0;: Delisle (°De)</translation>
    </message>
    <message>
        <source>Today: Fahrenheit (°F)</source>
        <translation>Aujourd’hui&#xa0;: Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Today: Kelvin (°K)</source>
        <translation>Aujourd’hui&#xa0;: Kelvin (K)</translation>
    </message>
    <message>
        <source>Today: Newton (°N)</source>
        <translation>Aujourd’hui&#xa0;: Newton (°N)</translation>
    </message>
    <message>
        <source>Today: Rankine (°R)</source>
        <translation>Aujourd’hui&#xa0;: Rankine (°R)</translation>
    </message>
    <message>
        <source>Today: Réaumur (°Ré)</source>
        <translation>Aujourd’hui&#xa0;: Réaumur (°Ré)</translation>
    </message>
    <message>
        <source>Today: Rømer (°Rø)</source>
        <translation>Aujourd’hui&#xa0;: Rømer (°Rø)</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>You&apos;re smart - you just found the hidden listbox. that one which isn&apos;t ready yet for this version. But are you able to find the other hidden features which haven&apos;t been implemented yet into this version..?   :-)</source>
        <extracomment>Room: 201 x 65 pixels.</extracomment>
        <translation>Bien vu – vous avez trouvé la liste cachée, qui n’est pas encore prête dans cette version. Saurez-vous trouver les autres fonctions cachées, pas encore intégrées à cette version…&#xa0;?   :-)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY n’est pas défini</translation>
    </message>
    <message>
        <source>no X display answers at %1</source>
        <translation>aucun affichage X ne répond à %1</translation>
    </message>
    <message>
        <source>the X display %1 refuses this program: it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation>l’affichage X %1 refuse ce programme&#xa0;: il n’y a pas d’autorisation (XAUTHORITY, par exemple après su ou sudo)</translation>
    </message>
    <message>
        <source>the X display %1 refuses this program (&quot;%2&quot;): it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation>l’affichage X %1 refuse ce programme («&#xa0;%2&#xa0;»)&#xa0;: il n’y a pas d’autorisation (XAUTHORITY, par exemple après su ou sudo)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers</source>
        <translation>aucun compositeur Wayland ne répond</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>Qt n’a pas de greffon de plateforme «&#xa0;%1&#xa0;» (il a&#xa0;: %2)</translation>
    </message>
    <message>
        <source>this Wayland session has no Qt Wayland plugin</source>
        <translation>cette session Wayland n’a pas le greffon Qt Wayland</translation>
    </message>
    <message>
        <source>Mensor needs an X11 display or a Wayland session with the Qt Wayland plugin (Debian package qt6-wayland): %1; %2.</source>
        <translation>Mensor a besoin d’un affichage X11 ou d’une session Wayland avec le greffon Qt Wayland (paquet Debian qt6-wayland)&#xa0;: %1&#xa0;; %2.</translation>
    </message>
    <message>
        <source>it names no platform plugin</source>
        <translation>elle ne nomme aucun greffon de plateforme</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. %3</source>
        <translation>QT_QPA_PLATFORM=%1 ne peut pas démarrer ici&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. Starting on %3 instead.</source>
        <translation>QT_QPA_PLATFORM=%1 ne peut pas démarrer ici&#xa0;: %2. Démarrage sur %3 à la place.</translation>
    </message>
</context>
<context>
    <name>SmtpTransport</name>
    <message>
        <source>The connection to the mail server was lost; the message was not sent.</source>
        <translation>La connexion au serveur de messagerie a été perdue&#xa0;; le message n’a pas été envoyé.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be found; please check the network connection.</source>
        <translation>Le serveur de messagerie «&#xa0;%1&#xa0;» est introuvable&#xa0;; veuillez vérifier la connexion réseau.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be reached on port %2: the connection was refused or the network is unreachable.</source>
        <translation>Le serveur de messagerie «&#xa0;%1&#xa0;» est injoignable sur le port %2&#xa0;: la connexion a été refusée ou le réseau est inaccessible.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; did not answer in time; the message was not sent.</source>
        <translation>Le serveur de messagerie «&#xa0;%1&#xa0;» n’a pas répondu à temps&#xa0;; le message n’a pas été envoyé.</translation>
    </message>
    <message>
        <source>The mail server does not offer an encrypted connection (STARTTLS); nothing was sent.</source>
        <translation>Le serveur de messagerie ne propose pas de connexion chiffrée (STARTTLS)&#xa0;; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be set up; nothing was sent.</source>
        <translation>La connexion chiffrée au serveur de messagerie n’a pas pu être établie&#xa0;; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The certificate file &quot;%1&quot; could not be read; nothing was sent.</source>
        <translation>Le fichier de certificats «&#xa0;%1&#xa0;» n’a pas pu être lu&#xa0;; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The mail server does not offer the login method the program uses (AUTH LOGIN); the message was not sent.</source>
        <translation>Le serveur de messagerie ne propose pas la méthode de connexion qu’utilise le programme (AUTH LOGIN)&#xa0;; le message n’a pas été envoyé.</translation>
    </message>
    <message>
        <source>The mail server gave an answer the program does not understand; the message was not sent.</source>
        <translation>Le serveur de messagerie a donné une réponse que le programme ne comprend pas&#xa0;; le message n’a pas été envoyé.</translation>
    </message>
    <message>
        <source>The mail server stopped answering after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>Le serveur de messagerie a cessé de répondre après la remise du message&#xa0;; on ne sait donc pas s’il l’a reçu.</translation>
    </message>
    <message>
        <source>The connection to the mail server ended after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>La connexion au serveur de messagerie s’est interrompue après la remise du message&#xa0;; on ne sait donc pas s’il l’a reçu.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not made out for &quot;%1&quot;; nothing was sent.</source>
        <translation>Le certificat du serveur de messagerie n’est pas établi pour «&#xa0;%1&#xa0;»&#xa0;; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted; nothing was sent.</source>
        <translation>Le certificat du serveur de messagerie n’est pas reconnu comme fiable&#xa0;; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>Le message n’a pas pu être envoyé.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; on port %2 is not a valid address; nothing was sent.</source>
        <translation>Le serveur de messagerie «&#xa0;%1&#xa0;» sur le port %2 n’est pas une adresse valide&#xa0;; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The message has no recipient; nothing was sent.</source>
        <translation>Le message n’a pas de destinataire&#xa0;; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; cannot be used; nothing was sent.</source>
        <translation>L’adresse «&#xa0;%1&#xa0;» est inutilisable&#xa0;; rien n’a été envoyé.</translation>
    </message>
    <message>
        <source>The mail library could not be started.</source>
        <translation>La bibliothèque de messagerie n’a pas pu démarrer.</translation>
    </message>
    <message>
        <source>The mail library ran out of memory.</source>
        <translation>La bibliothèque de messagerie manque de mémoire.</translation>
    </message>
    <message>
        <source>The mail library lacks what sending needs (%1)</source>
        <translation>Il manque à la bibliothèque de messagerie ce qu’exige l’envoi (%1)</translation>
    </message>
    <message>
        <source>Sending was stopped after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>L’envoi a été interrompu après la remise du message&#xa0;; on ne sait donc pas si le serveur l’a reçu.</translation>
    </message>
    <message>
        <source>Sending was stopped; the message was not sent.</source>
        <translation>L’envoi a été interrompu&#xa0;; le message n’a pas été envoyé.</translation>
    </message>
    <message>
        <source>The mail server refused the connection before encryption: %1</source>
        <translation>Le serveur de messagerie a refusé la connexion avant le chiffrement&#xa0;: %1</translation>
    </message>
    <message>
        <source>TLS from the first byte (MailSecurity=tls) was tried on port %1.</source>
        <translation>TLS dès le premier octet (MailSecurity=tls) a été essayé sur le port %1.</translation>
    </message>
    <message>
        <source>A server that expects STARTTLS on that port needs MailSecurity=starttls.</source>
        <translation>Un serveur qui attend STARTTLS sur ce port demande MailSecurity=starttls.</translation>
    </message>
    <message>
        <source>It never greeted the program on port %1, where STARTTLS was to follow its greeting (MailSecurity=starttls).</source>
        <translation>Il n’a jamais salué le programme sur le port %1, où STARTTLS devait suivre son salut (MailSecurity=starttls).</translation>
    </message>
    <message>
        <source>STARTTLS (MailSecurity=starttls) was tried on port %1.</source>
        <translation>STARTTLS (MailSecurity=starttls) a été essayé sur le port %1.</translation>
    </message>
    <message>
        <source>A server that expects TLS from the first byte on that port needs MailSecurity=tls.</source>
        <translation>Un serveur qui attend TLS dès le premier octet sur ce port demande MailSecurity=tls.</translation>
    </message>
</context>
<context>
    <name>SuggestionWindow</name>
    <message>
        <source>Suggestion</source>
        <translation>Suggestion</translation>
    </message>
    <message>
        <source>You can use this form to send us suggestions or proposals of new measures to be added. A functioning Internet connection is required. We appreciate your assitance. Thank you very much for your support.</source>
        <extracomment>Room: 529 x 33 pixels.</extracomment>
        <translation>Ce formulaire vous permet de nous envoyer des suggestions ou des propositions de nouvelles mesures. Une connexion Internet est nécessaire. Merci beaucoup de votre aide et de votre soutien.</translation>
    </message>
    <message>
        <source>Era</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Époque</translation>
    </message>
    <message>
        <source>Optional field: if you decide to suggest a measure to us, you need to fill out all four measure fields</source>
        <translation>Champ facultatif&#xa0;: si vous nous proposez une mesure, remplissez les quatre champs de la mesure</translation>
    </message>
    <message>
        <source>One unit of </source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Une unité de </translation>
    </message>
    <message>
        <source>equals to</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>vaut</translation>
    </message>
    <message>
        <source>units of the today measure of</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>unités de la mesure actuelle</translation>
    </message>
    <message>
        <source>(Name of Empire)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Nom de l’empire)</translation>
    </message>
    <message>
        <source>(Name of Old Measure)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Nom de la mesure ancienne)</translation>
    </message>
    <message>
        <source>(Float Number)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Nombre décimal)</translation>
    </message>
    <message>
        <source>(Modern Measure Name)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Nom moderne)</translation>
    </message>
    <message>
        <source>Or send us a personal note here:</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Ou écrivez-nous un mot ici&#xa0;:</translation>
    </message>
    <message>
        <source>Optional field: you can insert a message here</source>
        <translation>Champ facultatif&#xa0;: vous pouvez écrire un message ici</translation>
    </message>
    <message>
        <source>Allows you to send a message to us - mandatory: all measure fields OR the message field AND the e-mail field</source>
        <translation>Nous envoie votre message – obligatoires&#xa0;: tous les champs de la mesure OU le champ du message, ET le champ de l’adresse e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Room: 53 x 37 pixels.</extracomment>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>The button above this white field, when enabled, allows you to send us your message</source>
        <translation>Le bouton au-dessus de ce champ blanc, une fois actif, vous permet de nous envoyer votre message</translation>
    </message>
    <message>
        <source>Your E-Mail Address:</source>
        <extracomment>Room: 125 x 13 pixels.</extracomment>
        <translation>Votre e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Mandatory field: please enter here your e-mail address</source>
        <translation>Champ obligatoire&#xa0;: saisissez ici votre adresse e-mail</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>A Call for Support</source>
        <translation>Appel à votre soutien</translation>
    </message>
    <message>
        <source>Your donation helps to develop the next, improved version of this little widget</source>
        <translation>Votre don aide à développer la prochaine version, améliorée, de ce petit programme</translation>
    </message>
    <message>
        <source>Donate here. Thank you.</source>
        <extracomment>Room: 153 x 13 pixels.</extracomment>
        <translation>Faites un don ici. Merci.</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Ferme cette fenêtre</translation>
    </message>
</context>
<context>
    <name>mensor::AboutPanel</name>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Hint of the link to the maker&apos;s web site; %1 is the maker&apos;s name.</extracomment>
        <translation>Cliquez ici pour visiter %1</translation>
    </message>
    <message>
        <source>Click here to send me an e-mail with suggestions and/or corrections</source>
        <extracomment>Hint of the link to the maker&apos;s mail address; &quot;me&quot; is the maker.</extracomment>
        <translation>Cliquez ici pour m’envoyer un e-mail avec des suggestions ou des corrections</translation>
    </message>
    <message>
        <source>If you like this software, please support the development with a donation to me.</source>
        <extracomment>Link on the about panel, one line of about 390 pixels in a small font.</extracomment>
        <translation>Si ce logiciel vous plaît, soutenez son développement par un don.</translation>
    </message>
    <message>
        <source>Hide About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click hides the about panel.</extracomment>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click shows the about panel.</extracomment>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>mensor::Accessibility</name>
    <message>
        <source>Required. %1</source>
        <extracomment>Spoken description of a field that must be filled in; %1 says what goes in it.</extracomment>
        <translation>Obligatoire. %1</translation>
    </message>
</context>
<context>
    <name>mensor::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1 is the typed value as it stands.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un nombre décimal valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no factor in %2 and cannot be converted</source>
        <extracomment>%1 is a measure as the list shows it, %2 its category.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’a pas de facteur de conversion dans la catégorie «&#xa0;%2&#xa0;»</translation>
    </message>
</context>
<context>
    <name>mensor::ConversionTicker</name>
    <message>
        <source>Paste %1 from the clipboard</source>
        <translation>Coller %1 depuis le presse-papiers</translation>
    </message>
</context>
<context>
    <name>mensor::ConverterWindow</name>
    <message>
        <source>Mensor v2.0. Historical measures in the units of today. Mensor converts a value between the measures of ancient Egypt, Greece and Rome, of Byzantium, Arabia and old England and the units in use today: areas, distances, liquids, money, weights, dry measures and temperatures. Terms of use: free of charge for private, scholarly and teaching use. Provided as it is, without any warranty; check results that matter against your sources.</source>
        <extracomment>What the about picture says, read out by screen readers.</extracomment>
        <translation>Mensor v2.0. Les mesures historiques dans les unités d’aujourd’hui. Mensor convertit une valeur entre les mesures de l’Égypte ancienne, de la Grèce et de Rome, de Byzance, de l’Arabie et de l’Angleterre d’autrefois et les unités en usage aujourd’hui&#xa0;: surfaces, longueurs, liquides, monnaies, poids, mesures pour les arides et températures. Conditions d’utilisation&#xa0;: gratuit pour l’usage privé, universitaire et pédagogique. Fourni tel quel, sans aucune garantie&#xa0;; vérifiez les résultats importants sur vos sources.</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Barre de titre</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Spoken name of the toggle that keeps the window above the others.</extracomment>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Spoken name of the toggle that shows the help line.</extracomment>
        <translation>Afficher l’aide</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Spoken name of the toggle that shows the about panel.</extracomment>
        <translation>Afficher «&#xa0;À propos&#xa0;»</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Enrouler</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Paste the number from the clipboard</source>
        <translation>Coller le nombre du presse-papiers</translation>
    </message>
    <message>
        <source>Number on the clipboard</source>
        <translation>Nombre dans le presse-papiers</translation>
    </message>
    <message>
        <source>Use the result as input</source>
        <translation>Reprendre le résultat comme valeur</translation>
    </message>
    <message>
        <source>Reset the value</source>
        <translation>Effacer la valeur</translation>
    </message>
    <message>
        <source>Reset the result</source>
        <translation>Effacer le résultat</translation>
    </message>
    <message>
        <source>About Mensor</source>
        <translation>À propos de Mensor</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur du fond</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>Couleur du halo</translation>
    </message>
    <message>
        <source>Original colours</source>
        <translation>Couleurs d’origine</translation>
    </message>
    <message>
        <source>Write us a suggestion</source>
        <translation>Envoyez-nous une suggestion</translation>
    </message>
    <message>
        <source>Swaps the two measures: the one converted into becomes the one converted from</source>
        <translation>Échange les deux mesures&#xa0;: la mesure d’arrivée devient la mesure de départ</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where a category button stands among the shown ones: &quot;3 of 7&quot;.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Puts the number found on the clipboard into the value field</source>
        <translation>Place le nombre du presse-papiers dans le champ de la valeur</translation>
    </message>
    <message>
        <source>The original colours are back</source>
        <translation>Les couleurs d’origine sont rétablies</translation>
    </message>
</context>
<context>
    <name>mensor::Exactness</name>
    <message numerus="yes">
        <source>up to %n decimal(s)</source>
        <extracomment>Beside the exactness bar, about 90 pixels wide; %n is 0 to 10.</extracomment>
        <translation>
            <numerusform>jusqu’à %n décimale</numerusform>
            <numerusform>jusqu’à %n décimales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mensor::HelpMarquee</name>
    <message>
        <source>Show Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click shows the help line.</extracomment>
        <translation>Afficher l’aide</translation>
    </message>
    <message>
        <source>Hide Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click hides the help line.</extracomment>
        <translation>Masquer l’aide</translation>
    </message>
    <message>
        <source>1. Enter a value. - 2. Select a measure of any category. - 3. Select an output measure.</source>
        <extracomment>The help line that scrolls through the title bar, one character at a time.</extracomment>
        <translation>1. Saisissez une valeur. – 2. Choisissez une mesure dans une catégorie. – 3. Choisissez la mesure d’arrivée.</translation>
    </message>
</context>
<context>
    <name>mensor::MeasureListBox</name>
    <message>
        <source>Nothing selected. Type letters to find a measure.</source>
        <translation>Aucune sélection. Tapez des lettres pour trouver une mesure.</translation>
    </message>
    <message>
        <source>Type letters to find a measure.</source>
        <translation>Tapez des lettres pour trouver une mesure.</translation>
    </message>
</context>
<context>
    <name>mensor::MeasureNote</name>
    <message>
        <source>Converts as one hectare, 10,000 m² (a square kilometre is 100 hectares).</source>
        <extracomment>Note on the list entry &quot;Today: Metric Square Kilometer / Hectar&quot;.</extracomment>
        <translation>Converti comme un hectare, 10&#xa0;000 m² (un kilomètre carré vaut 100 hectares).</translation>
    </message>
</context>
<context>
    <name>mensor::Mensor</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <extracomment>On the terminal, after &quot;Mensor2: &quot;; %1 is the reason.</extracomment>
        <translation>les réglages n’ont pas pu être enregistrés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>mensor::Settings</name>
    <message>
        <source>Invalid numeric input</source>
        <extracomment>A line of the settings file that should hold a number holds something else.</extracomment>
        <translation>Saisie numérique invalide</translation>
    </message>
    <message>
        <source>No copy of the file could be kept; Mensor replaces it when it ends.</source>
        <translation>Aucune copie du fichier n’a pu être conservée&#xa0;; Mensor le remplace en se fermant.</translation>
    </message>
    <message>
        <source>The file as it was is kept in: %1</source>
        <translation>Le fichier tel qu’il était est conservé dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Settings file: %1, line %2</source>
        <translation>Fichier de réglages&#xa0;: %1, ligne %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>mensor::SideWindows</name>
    <message>
        <source>A Call for Support. Mensor is made in spare hours by one person, for everyone who reads old measures. If it saved you a trip to the library, a small donation helps the next version: more measures, eras and care. Thank you for keeping the old measures alive.</source>
        <extracomment>What the support picture says, read out by screen readers.</extracomment>
        <translation>Appel à votre soutien. Mensor est réalisé par une seule personne, sur son temps libre, pour tous ceux qui lisent les mesures anciennes. S’il vous a épargné un détour par la bibliothèque, un petit don aide la prochaine version&#xa0;: plus de mesures, d’époques et de soin. Merci de garder vivantes les mesures anciennes.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Spoken name of the support window&apos;s close button, which shows an X.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Era (Name of Empire)</source>
        <extracomment>Spoken name of the first field of &quot;One unit of ... equals to ... units of ...&quot;.</extracomment>
        <translation>Époque (nom de l’empire)</translation>
    </message>
    <message>
        <source>One unit of (Name of Old Measure)</source>
        <extracomment>Spoken name of the field for the old measure&apos;s name.</extracomment>
        <translation>Une unité de (nom de la mesure ancienne)</translation>
    </message>
    <message>
        <source>equals to (Float Number)</source>
        <extracomment>Spoken name of the field for how many of today&apos;s units the old one makes.</extracomment>
        <translation>vaut (nombre décimal)</translation>
    </message>
    <message>
        <source>units of the today measure of (Modern Measure Name)</source>
        <extracomment>Spoken name of the field for the name of today&apos;s measure.</extracomment>
        <translation>unités de la mesure actuelle (nom moderne)</translation>
    </message>
    <message>
        <source>Your e-mail address, for the answer. The field starts with the words &quot;%1&quot;: replace them.</source>
        <extracomment>Spoken description of the address field; %1 is what the field shows until the user types.</extracomment>
        <translation>Votre adresse e-mail, pour la réponse. Le champ commence par les mots «&#xa0;%1&#xa0;»&#xa0;: remplacez-les.</translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionForm</name>
    <message>
        <source>Ready.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Prêt.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Sending...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Déconnexion…</translation>
    </message>
    <message>
        <source>Success. Your message has been sent.</source>
        <extracomment>Message box after the mail went out.</extracomment>
        <translation>Votre message a été envoyé.</translation>
    </message>
    <message>
        <source>No mail account.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Aucun compte e-mail.</translation>
    </message>
    <message>
        <source>Mail settings cannot be used.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Réglages e-mail inutilisables.</translation>
    </message>
    <message>
        <source>%1 To inform us, please send an e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the mail server&apos;s reply as it came, %2 the maker&apos;s mail address.</extracomment>
        <translation>%1 Pour nous en informer, veuillez écrire à&#xa0;: %2. Merci.</translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here. Please send it by e-mail to: %1. Thanks.</source>
        <extracomment>%1 is the maker&apos;s mail address.</extracomment>
        <translation>Cette installation de Mensor n’a pas de compte e-mail&#xa0;; votre message ne peut donc pas être envoyé d’ici. Veuillez l’envoyer par e-mail à&#xa0;: %1. Merci.</translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here.</source>
        <translation>Cette installation de Mensor n’a pas de compte e-mail&#xa0;; votre message ne peut donc pas être envoyé d’ici.</translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the installation file, %2 the maker&apos;s mail address.</extracomment>
        <translation>Le fichier d’installation %1 est illisible&#xa0;; votre message ne peut donc pas être envoyé d’ici. Veuillez l’envoyer par e-mail à&#xa0;: %2. Merci.</translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here.</source>
        <extracomment>%1 is the installation file.</extracomment>
        <translation>Le fichier d’installation %1 est illisible&#xa0;; votre message ne peut donc pas être envoyé d’ici.</translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here.</source>
        <extracomment>%1 lists the unusable settings, one a line.</extracomment>
        <translation>%1

Votre message ne peut donc pas être envoyé d’ici.</translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 lists the unusable settings, one a line; %2 is the maker&apos;s mail address.</extracomment>
        <translation>%1

Votre message ne peut donc pas être envoyé d’ici. Veuillez l’envoyer par e-mail à&#xa0;: %2. Merci.</translation>
    </message>
    <message>
        <source>(my e-mail address)</source>
        <extracomment>Shown in the address field until the user types an address; a hint, not an address.</extracomment>
        <translation>(mon adresse e-mail)</translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionWindow</name>
    <message>
        <source>Send is available now</source>
        <translation>L’envoi est maintenant possible</translation>
    </message>
</context>
<context>
    <name>mensor::TitleBarChrome</name>
    <message>
        <source>Your desktop does not let programs keep their windows above the others</source>
        <translation>Votre bureau ne permet pas aux programmes de garder leurs fenêtres au-dessus des autres</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click keeps the window above the others.</extracomment>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>Normal Window</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click lets other windows cover this one again.</extracomment>
        <translation>Fenêtre normale</translation>
    </message>
</context>
<context>
    <name>mensor::ValueActions</name>
    <message>
        <source>Copied</source>
        <extracomment>Said by the screen reader after the result went to the clipboard.</extracomment>
        <translation>Copié</translation>
    </message>
</context>
</TS>
