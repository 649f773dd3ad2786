<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <source>Areas</source>
        <translation>Flächen</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Liquids</source>
        <translation>Nassmaße</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <translation>Trockenmaße</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Changes the background color</source>
        <translation>Ändert die Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Changes the glow color</source>
        <translation>Ändert die Leuchtfarbe</translation>
    </message>
    <message>
        <source>Restores to the original colors</source>
        <translation>Stellt die ursprünglichen Farben wieder her</translation>
    </message>
    <message>
        <source>Minimizes this program</source>
        <translation>Minimiert dieses Programm</translation>
    </message>
    <message>
        <source>Closes this program</source>
        <translation>Beendet dieses Programm</translation>
    </message>
    <message>
        <source>Folds this program</source>
        <translation>Rollt dieses Programm ein</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation>Von</translation>
    </message>
    <message>
        <source>This is the area, from where the value is being calculated</source>
        <translation>Hier wählen Sie das Maß, von dem aus umgerechnet wird</translation>
    </message>
    <message>
        <source>Enter a Value:</source>
        <extracomment>Room: 72 x 21 pixels.</extracomment>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Enter here the value for the conversion</source>
        <translation>Geben Sie hier den umzurechnenden Wert ein</translation>
    </message>
    <message>
        <source>If you have a numeric value in your computer memory, pressing the ^-Button inserts it </source>
        <translation>Liegt eine Zahl in der Zwischenablage, fügt die ^-Schaltfläche sie ein </translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Room: 50 x 21 pixels.</extracomment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Deletes any value in the field above and starts over with the value &quot;1&quot;</source>
        <translation>Löscht den Wert im Feld darüber und beginnt neu mit dem Wert „1“</translation>
    </message>
    <message>
        <source>Areas</source>
        <extracomment>Room: 73 x 17 pixels.</extracomment>
        <translation>Flächen</translation>
    </message>
    <message>
        <source>To get started, please select one of these categories</source>
        <translation>Wählen Sie zum Beginnen eine dieser Kategorien</translation>
    </message>
    <message>
        <source>Distances</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Längen</translation>
    </message>
    <message>
        <source>Liquids</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Nassmaße</translation>
    </message>
    <message>
        <source>Financial</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Münzen</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Gewichte</translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Trockenmaße</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Temperaturen</translation>
    </message>
    <message>
        <source>Measures to convert from</source>
        <translation>Ausgangsmaße</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation>Nach</translation>
    </message>
    <message>
        <source>This is the area where you can set and see the results</source>
        <translation>In diesem Bereich stellen Sie das Ergebnis ein und lesen es ab</translation>
    </message>
    <message>
        <source>equals to:</source>
        <extracomment>Room: 35 x 26 pixels.</extracomment>
        <translation>ergibt:</translation>
    </message>
    <message>
        <source>Here you can see the resulting value</source>
        <translation>Hier sehen Sie das Ergebnis</translation>
    </message>
    <message>
        <source>Inserts the result value as new begin into the &quot;Enter Value&quot; field</source>
        <translation>Setzt das Ergebnis als neuen Ausgangswert in das Feld „Wert“</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Room: 46 x 21 pixels.</extracomment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the resulting value</source>
        <translation>Kopiert das Ergebnis</translation>
    </message>
    <message>
        <source>Deletes any value in the field above</source>
        <translation>Löscht den Wert im Feld darüber</translation>
    </message>
    <message>
        <source>&amp;Vice Versa</source>
        <extracomment>Room: 126 x 21 pixels.</extracomment>
        <translation>&amp;Tauschen</translation>
    </message>
    <message>
        <source>Exactness:</source>
        <extracomment>Room: 60 x 13 pixels.</extracomment>
        <translation>Genauigkeit:</translation>
    </message>
    <message>
        <source>Sets the exactness of the displayed result</source>
        <translation>Stellt die Genauigkeit des angezeigten Ergebnisses ein</translation>
    </message>
    <message>
        <source>Measures to convert into</source>
        <translation>Zielmaße</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Keeps the program always on top, above other programs</source>
        <translation>Hält das Programm stets im Vordergrund, über anderen Programmen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Shows or hides a brief help text</source>
        <translation>Zeigt oder verbirgt eine kurze Hilfe</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Room: 73 x 27 pixels.</extracomment>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Shows the About information of this program</source>
        <translation>Zeigt die Informationen über dieses Programm</translation>
    </message>
    <message>
        <source>Allows you to send a message to us</source>
        <translation>Hier können Sie uns eine Nachricht senden</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Verified PayPal Account: %1 (%2)</source>
        <extracomment>Line under the donation link; %1 is the maker&apos;s mail address, %2 the account holder.</extracomment>
        <translation>Verifiziertes PayPal-Konto: %1 (%2)</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is not written in UTF-8.</source>
        <translation>Die Einstellung %1 in %2 ist nicht in UTF-8 geschrieben.</translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a number of seconds from %4 to %5.</source>
        <translation>Die Einstellung %1=%2 in %3 ist keine Sekundenzahl von %4 bis %5.</translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a port number from %4 to %5.</source>
        <translation>Die Einstellung %1=%2 in %3 ist keine Portnummer von %4 bis %5.</translation>
    </message>
    <message>
        <source>The setting MailSecurity=%1 in %2 is neither tls (TLS from the first byte, usually port 465) nor starttls (usually port 587).</source>
        <translation>Die Einstellung MailSecurity=%1 in %2 ist weder tls (TLS ab dem ersten Byte, meist Port 465) noch starttls (meist Port 587).</translation>
    </message>
</context>
<context>
    <name>MailAddress</name>
    <message>
        <source>The e-mail address may not hold spaces, control characters, &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;,&quot;, &quot;;&quot; or more than one &quot;@&quot;.</source>
        <translation>Die E-Mail-Adresse darf keine Leerzeichen, Steuerzeichen, „&lt;“, „&gt;“, „,“, „;“ und nicht mehr als ein „@“ enthalten.</translation>
    </message>
    <message>
        <source>The e-mail address is too long: at most %1 characters.</source>
        <translation>Die E-Mail-Adresse ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: the part before the &quot;@&quot; holds &quot;%1&quot;, which is outside plain ASCII. The mail can carry the address to answer to only in plain ASCII (an international domain after the &quot;@&quot; is fine). Please give an address whose part before the &quot;@&quot; is plain ASCII.</source>
        <translation>Die E-Mail-Adresse kann nicht verwendet werden: Der Teil vor dem „@“ enthält „%1“, was außerhalb von reinem ASCII liegt. Die Mail kann die Antwortadresse nur in reinem ASCII tragen (eine internationale Domain nach dem „@“ ist kein Problem). Bitte geben Sie eine Adresse an, deren Teil vor dem „@“ reines ASCII ist.</translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: its domain &quot;%1&quot; has no valid ASCII (IDNA) form.</source>
        <translation>Die E-Mail-Adresse kann nicht verwendet werden: Die Domain „%1“ hat keine gültige ASCII-Form (IDNA).</translation>
    </message>
</context>
<context>
    <name>MailModule</name>
    <message>
        <source>The mail component %1 cannot be used: %2</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Die Mail-Komponente %1 kann nicht verwendet werden: %2</translation>
    </message>
    <message>
        <source>The mail component %1 is missing from this installation, so no mail can be sent.</source>
        <extracomment>%1 is the module&apos;s file name.</extracomment>
        <translation>Die Mail-Komponente %1 fehlt in dieser Installation, daher kann keine Mail gesendet werden.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Egypt: Heseb</source>
        <translation>Ägypten: Heseb</translation>
    </message>
    <message>
        <source>Egypt: Kha</source>
        <translation>Ägypten: Kha</translation>
    </message>
    <message>
        <source>Egypt: Kha-Ta</source>
        <translation>Ägypten: Kha-Ta</translation>
    </message>
    <message>
        <source>Egypt: Remen</source>
        <translation>Ägypten: Remen</translation>
    </message>
    <message>
        <source>Egypt: Sa</source>
        <translation>Ägypten: Sa</translation>
    </message>
    <message>
        <source>Egypt: Setat</source>
        <translation>Ägypten: Setat</translation>
    </message>
    <message>
        <source>Egypt: Ta</source>
        <translation>Ägypten: Ta</translation>
    </message>
    <message>
        <source>Greece: Plethron (Square: 100x100 pous / 1x1 plethron)</source>
        <translation>Griechenland: Plethron (Quadrat: 100&#xa0;×&#xa0;100 pous / 1&#xa0;×&#xa0;1 plethron)</translation>
    </message>
    <message>
        <source>Rome: Actus Minimus</source>
        <translation>Rom: Actus Minimus</translation>
    </message>
    <message>
        <source>Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)</source>
        <translation>Rom: Actus Quadratus (Quadrat: 120&#xa0;×&#xa0;120 pes / 1&#xa0;×&#xa0;1 actus)</translation>
    </message>
    <message>
        <source>Rome: Centurium</source>
        <translation>Rom: Centurium</translation>
    </message>
    <message>
        <source>Rome: Clima</source>
        <translation>Rom: Clima</translation>
    </message>
    <message>
        <source>Rome: Heredium</source>
        <translation>Rom: Heredium</translation>
    </message>
    <message>
        <source>Rome: Iugerum</source>
        <translation>Rom: Iugerum</translation>
    </message>
    <message>
        <source>Rome: Pes Quadratus</source>
        <translation>Rom: Pes Quadratus</translation>
    </message>
    <message>
        <source>Rome: Quinaria</source>
        <translation>Rom: Quinaria</translation>
    </message>
    <message>
        <source>Rome: Saltus</source>
        <translation>Rom: Saltus</translation>
    </message>
    <message>
        <source>Rome: Scripulum</source>
        <translation>Rom: Scripulum</translation>
    </message>
    <message>
        <source>Today: Metric Square Kilometer / Hectar</source>
        <translation>Heute: Quadratkilometer / Hektar</translation>
    </message>
    <message>
        <source>Today: Metric Square Meter</source>
        <translation>Heute: Quadratmeter</translation>
    </message>
    <message>
        <source>Egypt: Djeba</source>
        <translation>Ägypten: Djeba</translation>
    </message>
    <message>
        <source>Egypt: Djeser</source>
        <translation>Ägypten: Djeser</translation>
    </message>
    <message>
        <source>Egypt: Iteru</source>
        <translation>Ägypten: Iteru</translation>
    </message>
    <message>
        <source>Egypt: Khet</source>
        <translation>Ägypten: Khet</translation>
    </message>
    <message>
        <source>Egypt: Meh Nedjes</source>
        <translation>Ägypten: Meh Nedjes</translation>
    </message>
    <message>
        <source>Egypt: Meh Niswt</source>
        <translation>Ägypten: Meh Niswt</translation>
    </message>
    <message>
        <source>Egypt: Pedj-Aa</source>
        <translation>Ägypten: Pedj-Aa</translation>
    </message>
    <message>
        <source>Egypt: Pedj-Sheser</source>
        <translation>Ägypten: Pedj-Sheser</translation>
    </message>
    <message>
        <source>Egypt: Shesep</source>
        <translation>Ägypten: Shesep</translation>
    </message>
    <message>
        <source>Greece: Akaina</source>
        <translation>Griechenland: Akaina</translation>
    </message>
    <message>
        <source>Greece: Daktylos</source>
        <translation>Griechenland: Daktylos</translation>
    </message>
    <message>
        <source>Greece: Diaulos</source>
        <translation>Griechenland: Diaulos</translation>
    </message>
    <message>
        <source>Greece: Dichas / Hēmipodion</source>
        <translation>Griechenland: Dichas / Hēmipodion</translation>
    </message>
    <message>
        <source>Greece: Diploun Bēma</source>
        <translation>Griechenland: Diploun Bēma</translation>
    </message>
    <message>
        <source>Greece: Dolichos</source>
        <translation>Griechenland: Dolichos</translation>
    </message>
    <message>
        <source>Greece: Haploun Bēma</source>
        <translation>Griechenland: Haploun Bēma</translation>
    </message>
    <message>
        <source>Greece: Hippikon</source>
        <translation>Griechenland: Hippikon</translation>
    </message>
    <message>
        <source>Greece: Kondylos</source>
        <translation>Griechenland: Kondylos</translation>
    </message>
    <message>
        <source>Greece: Lichas</source>
        <translation>Griechenland: Lichas</translation>
    </message>
    <message>
        <source>Greece: Orgyia</source>
        <translation>Griechenland: Orgyia</translation>
    </message>
    <message>
        <source>Greece: Orthodōron</source>
        <translation>Griechenland: Orthodōron</translation>
    </message>
    <message>
        <source>Greece: Palaistē or Dōron</source>
        <translation>Griechenland: Palaistē oder Dōron</translation>
    </message>
    <message>
        <source>Greece: Parasanga</source>
        <translation>Griechenland: Parasanga</translation>
    </message>
    <message>
        <source>Greece: Pēchys</source>
        <translation>Griechenland: Pēchys</translation>
    </message>
    <message>
        <source>Greece: Pēchys Basilēïos</source>
        <translation>Griechenland: Pēchys Basilēïos</translation>
    </message>
    <message>
        <source>Greece: Plethron</source>
        <translation>Griechenland: Plethron</translation>
    </message>
    <message>
        <source>Greece: Pous (Attic Foot)</source>
        <translation>Griechenland: Pous (attischer Fuß)</translation>
    </message>
    <message>
        <source>Greece: Pygmē / Pous (Aeginian Foot)</source>
        <translation>Griechenland: Pygmē / Pous (äginetischer Fuß)</translation>
    </message>
    <message>
        <source>Greece: Pygōn</source>
        <translation>Griechenland: Pygōn</translation>
    </message>
    <message>
        <source>Greece: Schoinos</source>
        <translation>Griechenland: Schoinos</translation>
    </message>
    <message>
        <source>Greece: Spithamē</source>
        <translation>Griechenland: Spithamē</translation>
    </message>
    <message>
        <source>Greece: Stadion</source>
        <translation>Griechenland: Stadion</translation>
    </message>
    <message>
        <source>Rome: Actus</source>
        <translation>Rom: Actus</translation>
    </message>
    <message>
        <source>Rome: Cubitus (= Yard / Elle)</source>
        <translation>Rom: Cubitus (= Yard / Elle)</translation>
    </message>
    <message>
        <source>Rome: Digitus</source>
        <translation>Rom: Digitus</translation>
    </message>
    <message>
        <source>Rome: Duo Milia</source>
        <translation>Rom: Duo Milia</translation>
    </message>
    <message>
        <source>Rome: Dupondius</source>
        <translation>Rom: Dupondius</translation>
    </message>
    <message>
        <source>Rome: Gradus</source>
        <translation>Rom: Gradus</translation>
    </message>
    <message>
        <source>Rome: Leuga / Leuga Gallica</source>
        <translation>Rom: Leuga / Leuga Gallica</translation>
    </message>
    <message>
        <source>Rome: Miliarius / Mille Passuum</source>
        <translation>Rom: Miliarius / Mille Passuum</translation>
    </message>
    <message>
        <source>Rome: Palmus</source>
        <translation>Rom: Palmus</translation>
    </message>
    <message>
        <source>Rome: Passus</source>
        <translation>Rom: Passus</translation>
    </message>
    <message>
        <source>Rome: Pertica</source>
        <translation>Rom: Pertica</translation>
    </message>
    <message>
        <source>Rome: Pes / Pes Monetalis</source>
        <translation>Rom: Pes / Pes Monetalis</translation>
    </message>
    <message>
        <source>Rome: Stadium</source>
        <translation>Rom: Stadium</translation>
    </message>
    <message>
        <source>Rome: Uncia</source>
        <translation>Rom: Uncia</translation>
    </message>
    <message>
        <source>Today: British Foot</source>
        <translation>Heute: Britischer Fuß</translation>
    </message>
    <message>
        <source>Today: British Inch</source>
        <translation>Heute: Britischer Zoll</translation>
    </message>
    <message>
        <source>Today: British Mile</source>
        <translation>Heute: Britische Meile</translation>
    </message>
    <message>
        <source>Today: British Nautical Mile</source>
        <translation>Heute: Britische Seemeile</translation>
    </message>
    <message>
        <source>Today: British Yard</source>
        <translation>Heute: Britisches Yard</translation>
    </message>
    <message>
        <source>Today: Metric Centimeter</source>
        <translation>Heute: Zentimeter</translation>
    </message>
    <message>
        <source>Today: Metric Decimeter</source>
        <translation>Heute: Dezimeter</translation>
    </message>
    <message>
        <source>Today: Metric Kilometer</source>
        <translation>Heute: Kilometer</translation>
    </message>
    <message>
        <source>Today: Metric Meter</source>
        <translation>Heute: Meter</translation>
    </message>
    <message>
        <source>Today: Metric Millimeter</source>
        <translation>Heute: Millimeter</translation>
    </message>
    <message>
        <source>Egypt: Dja</source>
        <translation>Ägypten: Dja</translation>
    </message>
    <message>
        <source>Egypt: Hekat</source>
        <translation>Ägypten: Hekat</translation>
    </message>
    <message>
        <source>Egypt: Hekat-Fedw</source>
        <translation>Ägypten: Hekat-Fedw</translation>
    </message>
    <message>
        <source>Egypt: Hekaty</source>
        <translation>Ägypten: Hekaty</translation>
    </message>
    <message>
        <source>Egypt: Hnw</source>
        <translation>Ägypten: Hnw</translation>
    </message>
    <message>
        <source>Egypt: Khar (Middle Kingdom)</source>
        <translation>Ägypten: Khar (Mittleres Reich)</translation>
    </message>
    <message>
        <source>Egypt: Khar (New Kingdom)</source>
        <translation>Ägypten: Khar (Neues Reich)</translation>
    </message>
    <message>
        <source>Egypt: R</source>
        <translation>Ägypten: R</translation>
    </message>
    <message>
        <source>Greece: Chous</source>
        <translation>Griechenland: Chous</translation>
    </message>
    <message>
        <source>Greece: Hemichous</source>
        <translation>Griechenland: Hemichous</translation>
    </message>
    <message>
        <source>Greece: Kotyla / Cotyla</source>
        <translation>Griechenland: Kotyla / Cotyla</translation>
    </message>
    <message>
        <source>Greece: Metretes</source>
        <translation>Griechenland: Metretes</translation>
    </message>
    <message>
        <source>Greece: Tetarton</source>
        <translation>Griechenland: Tetarton</translation>
    </message>
    <message>
        <source>Rome: Amphora</source>
        <translation>Rom: Amphora</translation>
    </message>
    <message>
        <source>Rome: Choenix</source>
        <translation>Rom: Choenix</translation>
    </message>
    <message>
        <source>Rome: Congius</source>
        <translation>Rom: Congius</translation>
    </message>
    <message>
        <source>Rome: Culleus</source>
        <translation>Rom: Culleus</translation>
    </message>
    <message>
        <source>Rome: Cyathus</source>
        <translation>Rom: Cyathus</translation>
    </message>
    <message>
        <source>Rome: Hemina</source>
        <translation>Rom: Hemina</translation>
    </message>
    <message>
        <source>Rome: Ligula</source>
        <translation>Rom: Ligula</translation>
    </message>
    <message>
        <source>Rome: Sextans</source>
        <translation>Rom: Sextans</translation>
    </message>
    <message>
        <source>Rome: Sextarius</source>
        <translation>Rom: Sextarius</translation>
    </message>
    <message>
        <source>Rome: Triens</source>
        <translation>Rom: Triens</translation>
    </message>
    <message>
        <source>Rome: Urna</source>
        <translation>Rom: Urna</translation>
    </message>
    <message>
        <source>Today: Metric Liters</source>
        <translation>Heute: Liter</translation>
    </message>
    <message>
        <source>Today: Metric Milli Liters</source>
        <translation>Heute: Milliliter</translation>
    </message>
    <message>
        <source>Arabia: Dinar</source>
        <translation>Arabien: Dinar</translation>
    </message>
    <message>
        <source>Arabia: Dirham</source>
        <translation>Arabien: Dirham</translation>
    </message>
    <message>
        <source>Arabia: Fals</source>
        <translation>Arabien: Fals</translation>
    </message>
    <message>
        <source>Byzantine: 1/1 Stavraton</source>
        <translation>Byzanz: 1/1 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/16 Stavraton</source>
        <translation>Byzanz: 1/16 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/2 Stavraton</source>
        <translation>Byzanz: 1/2 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/8 Stavraton</source>
        <translation>Byzanz: 1/8 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: Assarion</source>
        <translation>Byzanz: Assarion</translation>
    </message>
    <message>
        <source>Byzantine: Basilika / [Silver] Milliaresion</source>
        <translation>Byzanz: Basilika / [Silber-]Milliaresion</translation>
    </message>
    <message>
        <source>Byzantine: Bilion Aspron Trachy [bilion = debased silver] / Stamenon</source>
        <translation>Byzanz: Bilion Aspron Trachy [bilion = minderhaltiges Silber] / Stamenon</translation>
    </message>
    <message>
        <source>Byzantine: Bilion Politika [bilion = debased silver]</source>
        <translation>Byzanz: Bilion Politika [bilion = minderhaltiges Silber]</translation>
    </message>
    <message>
        <source>Byzantine: Decanummium</source>
        <translation>Byzanz: Decanummium</translation>
    </message>
    <message>
        <source>Byzantine: Dimidiumnummium / Half Nummium</source>
        <translation>Byzanz: Dimidiumnummium / Halber Nummus</translation>
    </message>
    <message>
        <source>Byzantine: Elektrum Aspron Trachea [elektron = debased gold]</source>
        <translation>Byzanz: Elektrum Aspron Trachea [elektron = minderhaltiges Gold]</translation>
    </message>
    <message>
        <source>Byzantine: Follis</source>
        <translation>Byzanz: Follis</translation>
    </message>
    <message>
        <source>Byzantine: Hexagram</source>
        <translation>Byzanz: Hexagramm</translation>
    </message>
    <message>
        <source>Byzantine: Histamenon</source>
        <translation>Byzanz: Histamenon</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Alexios I Komnenos)</source>
        <translation>Byzanz: Hyperpyron (Alexios I. Komnenos)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Andronikos II Palaiologos)</source>
        <translation>Byzanz: Hyperpyron (Andronikos II. Palaiologos)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Empire of Nicaea)</source>
        <translation>Byzanz: Hyperpyron (Kaiserreich Nikaia)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Michael VIII Palaiologos)</source>
        <translation>Byzanz: Hyperpyron (Michael VIII. Palaiologos)</translation>
    </message>
    <message>
        <source>Byzantine: Keratia</source>
        <translation>Byzanz: Keratia</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 10th C)</source>
        <translation>Byzanz: Milliaresion (10. Jh. n. Chr.)</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 720)</source>
        <translation>Byzanz: Milliaresion (720 n. Chr.)</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion / Basilikon (Andronikos II Palaiologos)</source>
        <translation>Byzanz: Milliaresion / Basilikon (Andronikos II. Palaiologos)</translation>
    </message>
    <message>
        <source>Byzantine: Noummion</source>
        <translation>Byzanz: Noummion</translation>
    </message>
    <message>
        <source>Byzantine: Nummus</source>
        <translation>Byzanz: Nummus</translation>
    </message>
    <message>
        <source>Byzantine: Pentanummium</source>
        <translation>Byzanz: Pentanummium</translation>
    </message>
    <message>
        <source>Byzantine: Quadragintanummium / Follis</source>
        <translation>Byzanz: Quadragintanummium / Follis</translation>
    </message>
    <message>
        <source>Byzantine: Solidus / Nomisma</source>
        <translation>Byzanz: Solidus / Nomisma</translation>
    </message>
    <message>
        <source>Byzantine: Tarteron</source>
        <translation>Byzanz: Tarteron</translation>
    </message>
    <message>
        <source>Byzantine: Tetarteron</source>
        <translation>Byzanz: Tetarteron</translation>
    </message>
    <message>
        <source>Byzantine: Tornesse</source>
        <translation>Byzanz: Tornesse</translation>
    </message>
    <message>
        <source>Byzantine: Tournesia</source>
        <translation>Byzanz: Tournesia</translation>
    </message>
    <message>
        <source>Byzantine: Trachea (AD 14th C)</source>
        <translation>Byzanz: Trachea (14. Jh. n. Chr.)</translation>
    </message>
    <message>
        <source>England: Groat</source>
        <translation>England: Groat</translation>
    </message>
    <message>
        <source>Greece: Chalkos</source>
        <translation>Griechenland: Chalkos</translation>
    </message>
    <message>
        <source>Greece: Diobolos</source>
        <translation>Griechenland: Diobolos</translation>
    </message>
    <message>
        <source>Greece: Drachma</source>
        <translation>Griechenland: Drachme</translation>
    </message>
    <message>
        <source>Greece: Mina</source>
        <translation>Griechenland: Mine</translation>
    </message>
    <message>
        <source>Greece: Obol / Obolos</source>
        <translation>Griechenland: Obol / Obolos</translation>
    </message>
    <message>
        <source>Greece: Talent</source>
        <translation>Griechenland: Talent</translation>
    </message>
    <message>
        <source>Greece: Triobolos</source>
        <translation>Griechenland: Triobolos</translation>
    </message>
    <message>
        <source>Rome: Antoninian / Bicharactus</source>
        <translation>Rom: Antoninian / Bicharactus</translation>
    </message>
    <message>
        <source>Rome: Argenteus</source>
        <translation>Rom: Argenteus</translation>
    </message>
    <message>
        <source>Rome: As</source>
        <translation>Rom: As</translation>
    </message>
    <message>
        <source>Rome: Aureus (Caesar)</source>
        <translation>Rom: Aureus (Caesar)</translation>
    </message>
    <message>
        <source>Rome: Aureus (Caracalla)</source>
        <translation>Rom: Aureus (Caracalla)</translation>
    </message>
    <message>
        <source>Rome: Aureus (Nero)</source>
        <translation>Rom: Aureus (Nero)</translation>
    </message>
    <message>
        <source>Rome: Denarius (BC 27)</source>
        <translation>Rom: Denar (27 v. Chr.)</translation>
    </message>
    <message>
        <source>Rome: Double Denarius / Antoninianus / Radiate</source>
        <translation>Rom: Doppeldenar / Antoninian / Radiatus</translation>
    </message>
    <message>
        <source>Rome: Follis</source>
        <translation>Rom: Follis</translation>
    </message>
    <message>
        <source>Rome: Laureatis</source>
        <translation>Rom: Laureatis</translation>
    </message>
    <message>
        <source>Rome: Miliarensis</source>
        <translation>Rom: Miliarensis</translation>
    </message>
    <message>
        <source>Rome: Nummus</source>
        <translation>Rom: Nummus</translation>
    </message>
    <message>
        <source>Rome: Quadrans</source>
        <translation>Rom: Quadrans</translation>
    </message>
    <message>
        <source>Rome: Quinar</source>
        <translation>Rom: Quinar</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caesar)</source>
        <translation>Rom: Goldquinar (Caesar)</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caracalla)</source>
        <translation>Rom: Goldquinar (Caracalla)</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Nero)</source>
        <translation>Rom: Goldquinar (Nero)</translation>
    </message>
    <message>
        <source>Rome: Semis</source>
        <translation>Rom: Semis</translation>
    </message>
    <message>
        <source>Rome: Sestertius</source>
        <translation>Rom: Sesterz</translation>
    </message>
    <message>
        <source>Rome: Siliqua</source>
        <translation>Rom: Siliqua</translation>
    </message>
    <message>
        <source>Rome: Solidus</source>
        <translation>Rom: Solidus</translation>
    </message>
    <message>
        <source>Today: British Pound (Ø AD 2010)</source>
        <translation>Heute: Pfund Sterling (Ø 2010)</translation>
    </message>
    <message>
        <source>Today: European Euro (Ø AD 2010)</source>
        <translation>Heute: Euro (Ø 2010)</translation>
    </message>
    <message>
        <source>Today: Jamaican Dollar (Ø AD 2010)</source>
        <translation>Heute: Jamaika-Dollar (Ø 2010)</translation>
    </message>
    <message>
        <source>Today: US Dollar (Ø AD 2010)</source>
        <translation>Heute: US-Dollar (Ø 2010)</translation>
    </message>
    <message>
        <source>Byzantine: Grammata</source>
        <translation>Byzanz: Grammata</translation>
    </message>
    <message>
        <source>Egypt: Deben (New Kingdom)</source>
        <translation>Ägypten: Deben (Neues Reich)</translation>
    </message>
    <message>
        <source>Egypt: Deben (Old &amp; Middle Kingdom)</source>
        <translation>Ägypten: Deben (Altes und Mittleres Reich)</translation>
    </message>
    <message>
        <source>Egypt: Kite (New Kingdom)</source>
        <translation>Ägypten: Kite (Neues Reich)</translation>
    </message>
    <message>
        <source>Egypt: Kite (Old &amp; Middle Kingdom)</source>
        <translation>Ägypten: Kite (Altes und Mittleres Reich)</translation>
    </message>
    <message>
        <source>Egypt: Shȝts (New Kingdom)</source>
        <translation>Ägypten: Shȝts (Neues Reich)</translation>
    </message>
    <message>
        <source>Egypt: Shȝts (Old &amp; Middle Kingdom)</source>
        <translation>Ägypten: Shȝts (Altes und Mittleres Reich)</translation>
    </message>
    <message>
        <source>Greece: Medimnos</source>
        <translation>Griechenland: Medimnos</translation>
    </message>
    <message>
        <source>Greece: Talenton</source>
        <translation>Griechenland: Talenton</translation>
    </message>
    <message>
        <source>Rome: Bes</source>
        <translation>Rom: Bes</translation>
    </message>
    <message>
        <source>Rome: Chalcus</source>
        <translation>Rom: Chalcus</translation>
    </message>
    <message>
        <source>Rome: Deunx</source>
        <translation>Rom: Deunx</translation>
    </message>
    <message>
        <source>Rome: Dextans</source>
        <translation>Rom: Dextans</translation>
    </message>
    <message>
        <source>Rome: Dodrans</source>
        <translation>Rom: Dodrans</translation>
    </message>
    <message>
        <source>Rome: Drachma</source>
        <translation>Rom: Drachme</translation>
    </message>
    <message>
        <source>Rome: Libra</source>
        <translation>Rom: Libra</translation>
    </message>
    <message>
        <source>Rome: Mina</source>
        <translation>Rom: Mine</translation>
    </message>
    <message>
        <source>Rome: Obolus</source>
        <translation>Rom: Obolus</translation>
    </message>
    <message>
        <source>Rome: Quincunx</source>
        <translation>Rom: Quincunx</translation>
    </message>
    <message>
        <source>Rome: Scrupulum</source>
        <translation>Rom: Scrupulum</translation>
    </message>
    <message>
        <source>Rome: Septunx</source>
        <translation>Rom: Septunx</translation>
    </message>
    <message>
        <source>Rome: Sescuncia</source>
        <translation>Rom: Sescuncia</translation>
    </message>
    <message>
        <source>Rome: Sicilius</source>
        <translation>Rom: Sicilius</translation>
    </message>
    <message>
        <source>Rome: Trians</source>
        <translation>Rom: Triens</translation>
    </message>
    <message>
        <source>Today: British Dram</source>
        <translation>Heute: Britisches Dram</translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Long Avoirdupois)</source>
        <translation>Heute: Britisches Hundredweight / Cental (langes Avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Short Avoirdupois)</source>
        <translation>Heute: Britisches Hundredweight / Cental (kurzes Avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Ounce</source>
        <translation>Heute: Britische Unze</translation>
    </message>
    <message>
        <source>Today: British Pound</source>
        <translation>Heute: Britisches Pfund</translation>
    </message>
    <message>
        <source>Today: British Quarter (Long Avoirdupois)</source>
        <translation>Heute: Britisches Quarter (langes Avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Quarter (Short Avoirdupois)</source>
        <translation>Heute: Britisches Quarter (kurzes Avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Stone (Long Avoirdupois)</source>
        <translation>Heute: Britischer Stone (langes Avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Ton (Long Avoirdupois)</source>
        <translation>Heute: Britische Tonne (langes Avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Ton (Short Avoirdupois)</source>
        <translation>Heute: Britische Tonne (kurzes Avoirdupois)</translation>
    </message>
    <message>
        <source>Today: Metric Gram</source>
        <translation>Heute: Gramm</translation>
    </message>
    <message>
        <source>Today: Metric Kilogram</source>
        <translation>Heute: Kilogramm</translation>
    </message>
    <message>
        <source>Today: Metric Pound</source>
        <translation>Heute: Metrisches Pfund</translation>
    </message>
    <message>
        <source>Today: Metric Ton</source>
        <translation>Heute: Tonne</translation>
    </message>
    <message>
        <source>Greece: Choenix</source>
        <translation>Griechenland: Choenix</translation>
    </message>
    <message>
        <source>Greece: Cotyla</source>
        <translation>Griechenland: Cotyla</translation>
    </message>
    <message>
        <source>Greece: Hecteus</source>
        <translation>Griechenland: Hecteus</translation>
    </message>
    <message>
        <source>Rome: Acetabulum</source>
        <translation>Rom: Acetabulum</translation>
    </message>
    <message>
        <source>Rome: Modius</source>
        <translation>Rom: Modius</translation>
    </message>
    <message>
        <source>Rome: Quadrantal</source>
        <translation>Rom: Quadrantal</translation>
    </message>
    <message>
        <source>Rome: Quartarius</source>
        <translation>Rom: Quartarius</translation>
    </message>
    <message>
        <source>Rome: Semodius</source>
        <translation>Rom: Semodius</translation>
    </message>
    <message>
        <source>Greece: Anthesterion</source>
        <translation>Griechenland: Anthesterion</translation>
    </message>
    <message>
        <source>Greece: Boedromion</source>
        <translation>Griechenland: Boedromion</translation>
    </message>
    <message>
        <source>Greece: Elaphebolion</source>
        <translation>Griechenland: Elaphebolion</translation>
    </message>
    <message>
        <source>Greece: Gamelion</source>
        <translation>Griechenland: Gamelion</translation>
    </message>
    <message>
        <source>Greece: Hekatombaeon</source>
        <translation>Griechenland: Hekatombaion</translation>
    </message>
    <message>
        <source>Greece: Maimakteron</source>
        <translation>Griechenland: Maimakterion</translation>
    </message>
    <message>
        <source>Greece: Metageitnion</source>
        <translation>Griechenland: Metageitnion</translation>
    </message>
    <message>
        <source>Greece: Mounychion</source>
        <translation>Griechenland: Mounychion</translation>
    </message>
    <message>
        <source>Greece: Poseideon</source>
        <translation>Griechenland: Poseideon</translation>
    </message>
    <message>
        <source>Greece: Puanepsion</source>
        <translation>Griechenland: Pyanepsion</translation>
    </message>
    <message>
        <source>Greece: Skirophorion</source>
        <translation>Griechenland: Skirophorion</translation>
    </message>
    <message>
        <source>Greece: Thargelion</source>
        <translation>Griechenland: Thargelion</translation>
    </message>
    <message>
        <source>Rome: Ad Mediam Noctem (Vor-Mitternacht)</source>
        <translation>Rom: Ad Mediam Noctem (vor Mitternacht)</translation>
    </message>
    <message>
        <source>Rome: ad meridiem (später Vormittag)</source>
        <translation>Rom: ad meridiem (später Vormittag)</translation>
    </message>
    <message>
        <source>Rome: ante lucem (Morgendämmerung)</source>
        <translation>Rom: ante lucem (Morgendämmerung)</translation>
    </message>
    <message>
        <source>Rome: Concubium (Schlafenszeit, Mitte zwischen Sonnenuntergang und Mitternacht)</source>
        <translation>Rom: Concubium (Schlafenszeit, Mitte zwischen Sonnenuntergang und Mitternacht)</translation>
    </message>
    <message>
        <source>Rome: Conticinium (erstes Morgenlicht)</source>
        <translation>Rom: Conticinium (erstes Morgenlicht)</translation>
    </message>
    <message>
        <source>Rome: Crepusculum (Abenddämmerung)</source>
        <translation>Rom: Crepusculum (Abenddämmerung)</translation>
    </message>
    <message>
        <source>Rome: De Media Nocte (Nach-Mitternacht)</source>
        <translation>Rom: De Media Nocte (nach Mitternacht)</translation>
    </message>
    <message>
        <source>Rome: De Meridie (früher Nachmittag)</source>
        <translation>Rom: De Meridie (früher Nachmittag)</translation>
    </message>
    <message>
        <source>Rome: dilucium (Tagesanbruch)</source>
        <translation>Rom: diluculum (Tagesanbruch)</translation>
    </message>
    <message>
        <source>Rome: Gallicinum (Hahnenschrei, Mitte zwischen Mitternacht und Sonnanaufgang)</source>
        <translation>Rom: Gallicinium (Hahnenschrei, Mitte zwischen Mitternacht und Sonnenaufgang)</translation>
    </message>
    <message>
        <source>Rome: Luminibus Accensis / Prima Face (erste Abendzeit)</source>
        <translation>Rom: Luminibus Accensis / Prima Fax (erste Abendzeit)</translation>
    </message>
    <message>
        <source>Rome: mane (früher Vormittag)</source>
        <translation>Rom: mane (früher Vormittag)</translation>
    </message>
    <message>
        <source>Rome: Media Nox (Mitternacht)</source>
        <translation>Rom: Media Nox (Mitternacht)</translation>
    </message>
    <message>
        <source>Rome: Meridies (Mittag)</source>
        <translation>Rom: Meridies (Mittag)</translation>
    </message>
    <message>
        <source>Rome: Nox Intempesta</source>
        <translation>Rom: Nox Intempesta</translation>
    </message>
    <message>
        <source>Rome: Suprema (später Nachmittag)</source>
        <translation>Rom: Suprema (später Nachmittag)</translation>
    </message>
    <message>
        <source>Rome: Vespera (erste Dämmerung)</source>
        <translation>Rom: Vespera (erste Dämmerung)</translation>
    </message>
    <message>
        <source>Today: Celsius (°C)</source>
        <translation>Heute: Celsius (°C)</translation>
    </message>
    <message>
        <source>Today: Delisle (°De)</source>
        <translation>Heute: Delisle (°De)</translation>
    </message>
    <message>
        <source>Today: Fahrenheit (°F)</source>
        <translation>Heute: Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Today: Kelvin (°K)</source>
        <translation>Heute: Kelvin (K)</translation>
    </message>
    <message>
        <source>Today: Newton (°N)</source>
        <translation>Heute: Newton (°N)</translation>
    </message>
    <message>
        <source>Today: Rankine (°R)</source>
        <translation>Heute: Rankine (°R)</translation>
    </message>
    <message>
        <source>Today: Réaumur (°Ré)</source>
        <translation>Heute: Réaumur (°Ré)</translation>
    </message>
    <message>
        <source>Today: Rømer (°Rø)</source>
        <translation>Heute: Rømer (°Rø)</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>You&apos;re smart - you just found the hidden listbox. that one which isn&apos;t ready yet for this version. But are you able to find the other hidden features which haven&apos;t been implemented yet into this version..?   :-)</source>
        <extracomment>Room: 201 x 65 pixels.</extracomment>
        <translation>Gut gemacht – Sie haben die verborgene Liste gefunden, die für diese Version noch nicht fertig ist. Finden Sie auch die anderen verborgenen Funktionen, die in diese Version noch nicht eingebaut sind …?   :-)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>no X display answers at %1</source>
        <translation>unter %1 antwortet kein X-Display</translation>
    </message>
    <message>
        <source>the X display %1 refuses this program: it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation>das X-Display %1 weist dieses Programm ab: Es hat dort keine Berechtigung (XAUTHORITY, etwa nach su oder sudo)</translation>
    </message>
    <message>
        <source>the X display %1 refuses this program (&quot;%2&quot;): it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation>das X-Display %1 weist dieses Programm ab („%2“): Es hat dort keine Berechtigung (XAUTHORITY, etwa nach su oder sudo)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers</source>
        <translation>kein Wayland-Compositor antwortet</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>Qt hat kein Plattform-Plugin „%1“ (vorhanden: %2)</translation>
    </message>
    <message>
        <source>this Wayland session has no Qt Wayland plugin</source>
        <translation>dieser Wayland-Sitzung fehlt das Qt-Wayland-Plugin</translation>
    </message>
    <message>
        <source>Mensor needs an X11 display or a Wayland session with the Qt Wayland plugin (Debian package qt6-wayland): %1; %2.</source>
        <translation>Mensor braucht ein X11-Display oder eine Wayland-Sitzung mit dem Qt-Wayland-Plugin (Debian-Paket qt6-wayland): %1; %2.</translation>
    </message>
    <message>
        <source>it names no platform plugin</source>
        <translation>sie nennt kein Plattform-Plugin</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. %3</source>
        <translation>QT_QPA_PLATFORM=%1 kann hier nicht starten: %2. %3</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. Starting on %3 instead.</source>
        <translation>QT_QPA_PLATFORM=%1 kann hier nicht starten: %2. Start stattdessen auf %3.</translation>
    </message>
</context>
<context>
    <name>SmtpTransport</name>
    <message>
        <source>The connection to the mail server was lost; the message was not sent.</source>
        <translation>Die Verbindung zum Mailserver ist abgebrochen; die Nachricht wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be found; please check the network connection.</source>
        <translation>Der Mailserver „%1“ wurde nicht gefunden; bitte prüfen Sie die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be reached on port %2: the connection was refused or the network is unreachable.</source>
        <translation>Der Mailserver „%1“ war auf Port %2 nicht erreichbar: Die Verbindung wurde abgelehnt oder das Netzwerk ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; did not answer in time; the message was not sent.</source>
        <translation>Der Mailserver „%1“ hat nicht rechtzeitig geantwortet; die Nachricht wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>The mail server does not offer an encrypted connection (STARTTLS); nothing was sent.</source>
        <translation>Der Mailserver bietet keine verschlüsselte Verbindung (STARTTLS) an; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be set up; nothing was sent.</source>
        <translation>Die verschlüsselte Verbindung zum Mailserver konnte nicht aufgebaut werden; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The certificate file &quot;%1&quot; could not be read; nothing was sent.</source>
        <translation>Die Zertifikatsdatei „%1“ konnte nicht gelesen werden; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The mail server does not offer the login method the program uses (AUTH LOGIN); the message was not sent.</source>
        <translation>Der Mailserver bietet das Anmeldeverfahren des Programms (AUTH LOGIN) nicht an; die Nachricht wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>The mail server gave an answer the program does not understand; the message was not sent.</source>
        <translation>Der Mailserver gab eine Antwort, die das Programm nicht versteht; die Nachricht wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>The mail server stopped answering after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>Der Mailserver antwortete nicht mehr, nachdem die Nachricht übergeben war; ob er sie erhalten hat, ist daher unbekannt.</translation>
    </message>
    <message>
        <source>The connection to the mail server ended after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>Die Verbindung zum Mailserver endete, nachdem die Nachricht übergeben war; ob er sie erhalten hat, ist daher unbekannt.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not made out for &quot;%1&quot;; nothing was sent.</source>
        <translation>Das Zertifikat des Mailservers ist nicht auf „%1“ ausgestellt; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted; nothing was sent.</source>
        <translation>Dem Zertifikat des Mailservers wird nicht vertraut; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>Die Nachricht konnte nicht gesendet werden.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; on port %2 is not a valid address; nothing was sent.</source>
        <translation>Der Mailserver „%1“ auf Port %2 ist keine gültige Adresse; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The message has no recipient; nothing was sent.</source>
        <translation>Die Nachricht hat keinen Empfänger; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; cannot be used; nothing was sent.</source>
        <translation>Die Adresse „%1“ kann nicht verwendet werden; es wurde nichts gesendet.</translation>
    </message>
    <message>
        <source>The mail library could not be started.</source>
        <translation>Die Mail-Bibliothek konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The mail library ran out of memory.</source>
        <translation>Der Mail-Bibliothek ging der Speicher aus.</translation>
    </message>
    <message>
        <source>The mail library lacks what sending needs (%1)</source>
        <translation>Der Mail-Bibliothek fehlt, was zum Senden nötig ist (%1)</translation>
    </message>
    <message>
        <source>Sending was stopped after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>Das Senden wurde abgebrochen, nachdem die Nachricht übergeben war; ob der Server sie erhalten hat, ist daher unbekannt.</translation>
    </message>
    <message>
        <source>Sending was stopped; the message was not sent.</source>
        <translation>Das Senden wurde abgebrochen; die Nachricht wurde nicht gesendet.</translation>
    </message>
    <message>
        <source>The mail server refused the connection before encryption: %1</source>
        <translation>Der Mailserver hat die Verbindung vor der Verschlüsselung abgelehnt: %1</translation>
    </message>
    <message>
        <source>TLS from the first byte (MailSecurity=tls) was tried on port %1.</source>
        <translation>Versucht wurde TLS ab dem ersten Byte (MailSecurity=tls) auf Port %1.</translation>
    </message>
    <message>
        <source>A server that expects STARTTLS on that port needs MailSecurity=starttls.</source>
        <translation>Ein Server, der auf diesem Port STARTTLS erwartet, braucht MailSecurity=starttls.</translation>
    </message>
    <message>
        <source>It never greeted the program on port %1, where STARTTLS was to follow its greeting (MailSecurity=starttls).</source>
        <translation>Er hat das Programm auf Port %1 nie begrüßt, wo STARTTLS auf seine Begrüßung folgen sollte (MailSecurity=starttls).</translation>
    </message>
    <message>
        <source>STARTTLS (MailSecurity=starttls) was tried on port %1.</source>
        <translation>Versucht wurde STARTTLS (MailSecurity=starttls) auf Port %1.</translation>
    </message>
    <message>
        <source>A server that expects TLS from the first byte on that port needs MailSecurity=tls.</source>
        <translation>Ein Server, der auf diesem Port TLS ab dem ersten Byte erwartet, braucht MailSecurity=tls.</translation>
    </message>
</context>
<context>
    <name>SuggestionWindow</name>
    <message>
        <source>Suggestion</source>
        <translation>Vorschlag</translation>
    </message>
    <message>
        <source>You can use this form to send us suggestions or proposals of new measures to be added. A functioning Internet connection is required. We appreciate your assitance. Thank you very much for your support.</source>
        <extracomment>Room: 529 x 33 pixels.</extracomment>
        <translation>Mit diesem Formular können Sie uns Anregungen oder Vorschläge für neue Maße senden. Dazu ist eine funktionierende Internetverbindung nötig. Wir freuen uns über Ihre Mithilfe. Vielen Dank für Ihre Unterstützung.</translation>
    </message>
    <message>
        <source>Era</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Epoche</translation>
    </message>
    <message>
        <source>Optional field: if you decide to suggest a measure to us, you need to fill out all four measure fields</source>
        <translation>Optionales Feld: Wenn Sie uns ein Maß vorschlagen, füllen Sie bitte alle vier Maßfelder aus</translation>
    </message>
    <message>
        <source>One unit of </source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Eine Einheit </translation>
    </message>
    <message>
        <source>equals to</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>entspricht</translation>
    </message>
    <message>
        <source>units of the today measure of</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Einheiten des heutigen Maßes</translation>
    </message>
    <message>
        <source>(Name of Empire)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Name des Reiches)</translation>
    </message>
    <message>
        <source>(Name of Old Measure)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Name des alten Maßes)</translation>
    </message>
    <message>
        <source>(Float Number)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Dezimalzahl)</translation>
    </message>
    <message>
        <source>(Modern Measure Name)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Name des heutigen Maßes)</translation>
    </message>
    <message>
        <source>Or send us a personal note here:</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Oder schreiben Sie uns hier eine persönliche Nachricht:</translation>
    </message>
    <message>
        <source>Optional field: you can insert a message here</source>
        <translation>Optionales Feld: Hier können Sie eine Nachricht eingeben</translation>
    </message>
    <message>
        <source>Allows you to send a message to us - mandatory: all measure fields OR the message field AND the e-mail field</source>
        <translation>Sendet uns Ihre Nachricht – nötig sind: alle Maßfelder ODER das Nachrichtenfeld, UND das E-Mail-Feld</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Room: 53 x 37 pixels.</extracomment>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>The button above this white field, when enabled, allows you to send us your message</source>
        <translation>Mit der Schaltfläche über diesem weißen Feld senden Sie uns, sobald sie aktiv ist, Ihre Nachricht</translation>
    </message>
    <message>
        <source>Your E-Mail Address:</source>
        <extracomment>Room: 125 x 13 pixels.</extracomment>
        <translation>Ihre E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Mandatory field: please enter here your e-mail address</source>
        <translation>Pflichtfeld: Bitte geben Sie hier Ihre E-Mail-Adresse ein</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>A Call for Support</source>
        <translation>Bitte um Unterstützung</translation>
    </message>
    <message>
        <source>Your donation helps to develop the next, improved version of this little widget</source>
        <translation>Ihre Spende hilft, die nächste, verbesserte Version dieses kleinen Programms zu entwickeln</translation>
    </message>
    <message>
        <source>Donate here. Thank you.</source>
        <extracomment>Room: 153 x 13 pixels.</extracomment>
        <translation>Hier spenden. Danke.</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Schließt dieses Fenster</translation>
    </message>
</context>
<context>
    <name>mensor::AboutPanel</name>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Hint of the link to the maker&apos;s web site; %1 is the maker&apos;s name.</extracomment>
        <translation>Hier klicken, um %1 zu besuchen</translation>
    </message>
    <message>
        <source>Click here to send me an e-mail with suggestions and/or corrections</source>
        <extracomment>Hint of the link to the maker&apos;s mail address; &quot;me&quot; is the maker.</extracomment>
        <translation>Hier klicken, um mir eine E-Mail mit Anregungen oder Korrekturen zu senden</translation>
    </message>
    <message>
        <source>If you like this software, please support the development with a donation to me.</source>
        <extracomment>Link on the about panel, one line of about 390 pixels in a small font.</extracomment>
        <translation>Gefällt Ihnen Mensor? Unterstützen Sie es mit einer Spende.</translation>
    </message>
    <message>
        <source>Hide About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click hides the about panel.</extracomment>
        <translation>Info schließen</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click shows the about panel.</extracomment>
        <translation>Info anzeigen</translation>
    </message>
</context>
<context>
    <name>mensor::Accessibility</name>
    <message>
        <source>Required. %1</source>
        <extracomment>Spoken description of a field that must be filled in; %1 says what goes in it.</extracomment>
        <translation>Pflichtfeld. %1</translation>
    </message>
</context>
<context>
    <name>mensor::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1 is the typed value as it stands.</extracomment>
        <translation>„%1“ ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkomma-Division durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkomma-Überlauf</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no factor in %2 and cannot be converted</source>
        <extracomment>%1 is a measure as the list shows it, %2 its category.</extracomment>
        <translation>„%1“ hat in der Kategorie „%2“ keinen Umrechnungsfaktor</translation>
    </message>
</context>
<context>
    <name>mensor::ConversionTicker</name>
    <message>
        <source>Paste %1 from the clipboard</source>
        <translation>%1 aus der Zwischenablage einfügen</translation>
    </message>
</context>
<context>
    <name>mensor::ConverterWindow</name>
    <message>
        <source>Mensor v2.0. Historical measures in the units of today. Mensor converts a value between the measures of ancient Egypt, Greece and Rome, of Byzantium, Arabia and old England and the units in use today: areas, distances, liquids, money, weights, dry measures and temperatures. Terms of use: free of charge for private, scholarly and teaching use. Provided as it is, without any warranty; check results that matter against your sources.</source>
        <extracomment>What the about picture says, read out by screen readers.</extracomment>
        <translation>Mensor v2.0. Historische Maße in den Einheiten von heute. Mensor rechnet einen Wert zwischen den Maßen des alten Ägypten, Griechenlands und Roms, von Byzanz, Arabien und dem alten England und den heute gebräuchlichen Einheiten um: Flächen, Längen, Flüssigkeiten, Münzen, Gewichte, Trockenmaße und Temperaturen. Nutzungsbedingungen: kostenlos für private, wissenschaftliche und Lehrzwecke. Ohne jede Gewähr; prüfen Sie wichtige Ergebnisse an Ihren Quellen.</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Titelleiste</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Spoken name of the toggle that keeps the window above the others.</extracomment>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Spoken name of the toggle that shows the help line.</extracomment>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Spoken name of the toggle that shows the about panel.</extracomment>
        <translation>Info anzeigen</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Einrollen</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Paste the number from the clipboard</source>
        <translation>Zahl aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Number on the clipboard</source>
        <translation>Zahl in der Zwischenablage</translation>
    </message>
    <message>
        <source>Use the result as input</source>
        <translation>Ergebnis als Eingabe verwenden</translation>
    </message>
    <message>
        <source>Reset the value</source>
        <translation>Wert löschen</translation>
    </message>
    <message>
        <source>Reset the result</source>
        <translation>Ergebnis löschen</translation>
    </message>
    <message>
        <source>About Mensor</source>
        <translation>Über Mensor</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>Leuchtfarbe</translation>
    </message>
    <message>
        <source>Original colours</source>
        <translation>Ursprüngliche Farben</translation>
    </message>
    <message>
        <source>Write us a suggestion</source>
        <translation>Schreiben Sie uns einen Vorschlag</translation>
    </message>
    <message>
        <source>Swaps the two measures: the one converted into becomes the one converted from</source>
        <translation>Tauscht die beiden Maße: Das Zielmaß wird zum Ausgangsmaß</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where a category button stands among the shown ones: &quot;3 of 7&quot;.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Puts the number found on the clipboard into the value field</source>
        <translation>Setzt die Zahl aus der Zwischenablage in das Wertfeld</translation>
    </message>
    <message>
        <source>The original colours are back</source>
        <translation>Die ursprünglichen Farben sind wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>mensor::Exactness</name>
    <message numerus="yes">
        <source>up to %n decimal(s)</source>
        <extracomment>Beside the exactness bar, about 90 pixels wide; %n is 0 to 10.</extracomment>
        <translation>
            <numerusform>bis %n Nachkommastelle</numerusform>
            <numerusform>bis %n Nachkommastellen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mensor::HelpMarquee</name>
    <message>
        <source>Show Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click shows the help line.</extracomment>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>Hide Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click hides the help line.</extracomment>
        <translation>Hilfe ausblenden</translation>
    </message>
    <message>
        <source>1. Enter a value. - 2. Select a measure of any category. - 3. Select an output measure.</source>
        <extracomment>The help line that scrolls through the title bar, one character at a time.</extracomment>
        <translation>1. Wert eingeben. – 2. Ein Maß einer beliebigen Kategorie wählen. – 3. Ein Zielmaß wählen.</translation>
    </message>
</context>
<context>
    <name>mensor::MeasureListBox</name>
    <message>
        <source>Nothing selected. Type letters to find a measure.</source>
        <translation>Nichts ausgewählt. Tippen Sie Buchstaben, um ein Maß zu finden.</translation>
    </message>
    <message>
        <source>Type letters to find a measure.</source>
        <translation>Tippen Sie Buchstaben, um ein Maß zu finden.</translation>
    </message>
</context>
<context>
    <name>mensor::MeasureNote</name>
    <message>
        <source>Converts as one hectare, 10,000 m² (a square kilometre is 100 hectares).</source>
        <extracomment>Note on the list entry &quot;Today: Metric Square Kilometer / Hectar&quot;.</extracomment>
        <translation>Wird als ein Hektar umgerechnet, 10.000 m² (ein Quadratkilometer sind 100 Hektar).</translation>
    </message>
</context>
<context>
    <name>mensor::Mensor</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <extracomment>On the terminal, after &quot;Mensor2: &quot;; %1 is the reason.</extracomment>
        <translation>die Einstellungen konnten nicht gespeichert werden: %1</translation>
    </message>
</context>
<context>
    <name>mensor::Settings</name>
    <message>
        <source>Invalid numeric input</source>
        <extracomment>A line of the settings file that should hold a number holds something else.</extracomment>
        <translation>Ungültige numerische Eingabe</translation>
    </message>
    <message>
        <source>No copy of the file could be kept; Mensor replaces it when it ends.</source>
        <translation>Es konnte keine Kopie der Datei aufbewahrt werden; Mensor ersetzt sie beim Beenden.</translation>
    </message>
    <message>
        <source>The file as it was is kept in: %1</source>
        <translation>Die Datei, wie sie war, ist aufbewahrt in: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>Settings file: %1, line %2</source>
        <translation>Einstellungsdatei: %1, Zeile %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>mensor::SideWindows</name>
    <message>
        <source>A Call for Support. Mensor is made in spare hours by one person, for everyone who reads old measures. If it saved you a trip to the library, a small donation helps the next version: more measures, eras and care. Thank you for keeping the old measures alive.</source>
        <extracomment>What the support picture says, read out by screen readers.</extracomment>
        <translation>Bitte um Unterstützung. Mensor entsteht in freien Stunden, von einem Menschen für alle, die alte Maße lesen. Hat es Ihnen einen Gang in die Bibliothek erspart, hilft eine kleine Spende der nächsten Version: mehr Maße, Epochen und Sorgfalt. Danke, dass Sie die alten Maße lebendig halten.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Spoken name of the support window&apos;s close button, which shows an X.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Era (Name of Empire)</source>
        <extracomment>Spoken name of the first field of &quot;One unit of ... equals to ... units of ...&quot;.</extracomment>
        <translation>Epoche (Name des Reiches)</translation>
    </message>
    <message>
        <source>One unit of (Name of Old Measure)</source>
        <extracomment>Spoken name of the field for the old measure&apos;s name.</extracomment>
        <translation>Eine Einheit (Name des alten Maßes)</translation>
    </message>
    <message>
        <source>equals to (Float Number)</source>
        <extracomment>Spoken name of the field for how many of today&apos;s units the old one makes.</extracomment>
        <translation>entspricht (Dezimalzahl)</translation>
    </message>
    <message>
        <source>units of the today measure of (Modern Measure Name)</source>
        <extracomment>Spoken name of the field for the name of today&apos;s measure.</extracomment>
        <translation>Einheiten des heutigen Maßes (Name des heutigen Maßes)</translation>
    </message>
    <message>
        <source>Your e-mail address, for the answer. The field starts with the words &quot;%1&quot;: replace them.</source>
        <extracomment>Spoken description of the address field; %1 is what the field shows until the user types.</extracomment>
        <translation>Ihre E-Mail-Adresse, für die Antwort. Das Feld beginnt mit den Worten „%1“: Ersetzen Sie sie.</translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionForm</name>
    <message>
        <source>Ready.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Bereit.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Verbinden …</translation>
    </message>
    <message>
        <source>Sending...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Senden …</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Trennen …</translation>
    </message>
    <message>
        <source>Success. Your message has been sent.</source>
        <extracomment>Message box after the mail went out.</extracomment>
        <translation>Ihre Nachricht wurde gesendet.</translation>
    </message>
    <message>
        <source>No mail account.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Kein E-Mail-Konto.</translation>
    </message>
    <message>
        <source>Mail settings cannot be used.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Mail-Einstellungen unbrauchbar.</translation>
    </message>
    <message>
        <source>%1 To inform us, please send an e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the mail server&apos;s reply as it came, %2 the maker&apos;s mail address.</extracomment>
        <translation>%1 Bitte benachrichtigen Sie uns per E-Mail an: %2. Danke.</translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here. Please send it by e-mail to: %1. Thanks.</source>
        <extracomment>%1 is the maker&apos;s mail address.</extracomment>
        <translation>Diese Installation von Mensor hat kein E-Mail-Konto, daher kann Ihre Nachricht nicht von hier gesendet werden. Bitte senden Sie sie per E-Mail an: %1. Danke.</translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here.</source>
        <translation>Diese Installation von Mensor hat kein E-Mail-Konto, daher kann Ihre Nachricht nicht von hier gesendet werden.</translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the installation file, %2 the maker&apos;s mail address.</extracomment>
        <translation>Die Installationsdatei %1 kann nicht gelesen werden, daher kann Ihre Nachricht nicht von hier gesendet werden. Bitte senden Sie sie per E-Mail an: %2. Danke.</translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here.</source>
        <extracomment>%1 is the installation file.</extracomment>
        <translation>Die Installationsdatei %1 kann nicht gelesen werden, daher kann Ihre Nachricht nicht von hier gesendet werden.</translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here.</source>
        <extracomment>%1 lists the unusable settings, one a line.</extracomment>
        <translation>%1

Daher kann Ihre Nachricht nicht von hier gesendet werden.</translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 lists the unusable settings, one a line; %2 is the maker&apos;s mail address.</extracomment>
        <translation>%1

Daher kann Ihre Nachricht nicht von hier gesendet werden. Bitte senden Sie sie per E-Mail an: %2. Danke.</translation>
    </message>
    <message>
        <source>(my e-mail address)</source>
        <extracomment>Shown in the address field until the user types an address; a hint, not an address.</extracomment>
        <translation>(meine E-Mail-Adresse)</translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionWindow</name>
    <message>
        <source>Send is available now</source>
        <translation>Senden ist jetzt möglich</translation>
    </message>
</context>
<context>
    <name>mensor::TitleBarChrome</name>
    <message>
        <source>Your desktop does not let programs keep their windows above the others</source>
        <translation>Ihre Arbeitsumgebung lässt Programme ihre Fenster nicht über anderen halten</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click keeps the window above the others.</extracomment>
        <translation>Im Vordergrund</translation>
    </message>
    <message>
        <source>Normal Window</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click lets other windows cover this one again.</extracomment>
        <translation>Normales Fenster</translation>
    </message>
</context>
<context>
    <name>mensor::ValueActions</name>
    <message>
        <source>Copied</source>
        <extracomment>Said by the screen reader after the result went to the clipboard.</extracomment>
        <translation>Kopiert</translation>
    </message>
</context>
</TS>
