<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <source>Areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Changes the background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes the glow color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restores to the original colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimizes this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folds this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the area, from where the value is being calculated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a Value:</source>
        <extracomment>Room: 72 x 21 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter here the value for the conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you have a numeric value in your computer memory, pressing the ^-Button inserts it </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Room: 50 x 21 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes any value in the field above and starts over with the value &quot;1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Areas</source>
        <extracomment>Room: 73 x 17 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To get started, please select one of these categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distances</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liquids</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Financial</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temperatures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures to convert from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the area where you can set and see the results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals to:</source>
        <extracomment>Room: 35 x 26 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here you can see the resulting value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts the result value as new begin into the &quot;Enter Value&quot; field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Room: 46 x 21 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copies the resulting value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes any value in the field above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vice Versa</source>
        <extracomment>Room: 126 x 21 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exactness:</source>
        <extracomment>Room: 60 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sets the exactness of the displayed result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measures to convert into</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeps the program always on top, above other programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows or hides a brief help text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Room: 73 x 27 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the About information of this program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows you to send a message to us</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Verified PayPal Account: %1 (%2)</source>
        <extracomment>Line under the donation link; %1 is the maker&apos;s mail address, %2 the account holder.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting %1 in %2 is not written in UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a number of seconds from %4 to %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a port number from %4 to %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting MailSecurity=%1 in %2 is neither tls (TLS from the first byte, usually port 465) nor starttls (usually port 587).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MailAddress</name>
    <message>
        <source>The e-mail address may not hold spaces, control characters, &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;,&quot;, &quot;;&quot; or more than one &quot;@&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail address is too long: at most %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: the part before the &quot;@&quot; holds &quot;%1&quot;, which is outside plain ASCII. The mail can carry the address to answer to only in plain ASCII (an international domain after the &quot;@&quot; is fine). Please give an address whose part before the &quot;@&quot; is plain ASCII.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: its domain &quot;%1&quot; has no valid ASCII (IDNA) form.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MailModule</name>
    <message>
        <source>The mail component %1 cannot be used: %2</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail component %1 is missing from this installation, so no mail can be sent.</source>
        <extracomment>%1 is the module&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Egypt: Heseb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Kha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Kha-Ta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Remen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Sa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Setat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Ta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Plethron (Square: 100x100 pous / 1x1 plethron)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Actus Minimus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Centurium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Clima</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Heredium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Iugerum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Pes Quadratus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Quinaria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Saltus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Scripulum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Square Kilometer / Hectar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Square Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Djeba</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Djeser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Iteru</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Khet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Meh Nedjes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Meh Niswt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Pedj-Aa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Pedj-Sheser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Shesep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Akaina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Daktylos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Diaulos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Dichas / Hēmipodion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Diploun Bēma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Dolichos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Haploun Bēma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Hippikon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Kondylos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Lichas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Orgyia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Orthodōron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Palaistē or Dōron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Parasanga</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Pēchys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Pēchys Basilēïos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Plethron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Pous (Attic Foot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Pygmē / Pous (Aeginian Foot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Pygōn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Schoinos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Spithamē</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Stadion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Actus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Cubitus (= Yard / Elle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Digitus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Duo Milia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Dupondius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Gradus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Leuga / Leuga Gallica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Miliarius / Mille Passuum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Palmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Passus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Pertica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Pes / Pes Monetalis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Stadium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Uncia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Foot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Nautical Mile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Yard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Centimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Decimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Kilometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Millimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Dja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Hekat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Hekat-Fedw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Hekaty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Hnw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Khar (Middle Kingdom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Khar (New Kingdom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Chous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Hemichous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Kotyla / Cotyla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Metretes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Tetarton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Amphora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Choenix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Congius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Culleus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Cyathus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Hemina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Ligula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Sextans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Sextarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Triens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Urna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Milli Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabia: Dinar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabia: Dirham</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabia: Fals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: 1/1 Stavraton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: 1/16 Stavraton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: 1/2 Stavraton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: 1/8 Stavraton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Assarion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Basilika / [Silver] Milliaresion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Bilion Aspron Trachy [bilion = debased silver] / Stamenon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Bilion Politika [bilion = debased silver]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Decanummium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Dimidiumnummium / Half Nummium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Elektrum Aspron Trachea [elektron = debased gold]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Follis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Hexagram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Histamenon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Alexios I Komnenos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Andronikos II Palaiologos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Empire of Nicaea)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Michael VIII Palaiologos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Keratia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 10th C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 720)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion / Basilikon (Andronikos II Palaiologos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Noummion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Nummus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Pentanummium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Quadragintanummium / Follis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Solidus / Nomisma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Tarteron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Tetarteron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Tornesse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Tournesia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Trachea (AD 14th C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>England: Groat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Chalkos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Diobolos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Drachma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Mina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Obol / Obolos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Talent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Triobolos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Antoninian / Bicharactus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Argenteus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Aureus (Caesar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Aureus (Caracalla)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Aureus (Nero)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Denarius (BC 27)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Double Denarius / Antoninianus / Radiate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Follis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Laureatis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Miliarensis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Nummus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Quadrans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Quinar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caesar)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caracalla)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Nero)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Semis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Sestertius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Siliqua</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Solidus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Pound (Ø AD 2010)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: European Euro (Ø AD 2010)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Jamaican Dollar (Ø AD 2010)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: US Dollar (Ø AD 2010)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Byzantine: Grammata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Deben (New Kingdom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Deben (Old &amp; Middle Kingdom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Kite (New Kingdom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Kite (Old &amp; Middle Kingdom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Shȝts (New Kingdom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Egypt: Shȝts (Old &amp; Middle Kingdom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Medimnos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Talenton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Bes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Chalcus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Deunx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Dextans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Dodrans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Drachma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Libra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Mina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Obolus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Quincunx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Scrupulum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Septunx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Sescuncia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Sicilius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Trians</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Dram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Long Avoirdupois)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Short Avoirdupois)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Ounce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Pound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Quarter (Long Avoirdupois)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Quarter (Short Avoirdupois)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Stone (Long Avoirdupois)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Ton (Long Avoirdupois)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: British Ton (Short Avoirdupois)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Gram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Kilogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Pound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Metric Ton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Choenix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Cotyla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Hecteus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Acetabulum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Modius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Quadrantal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Quartarius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Semodius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Anthesterion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Boedromion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Elaphebolion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Gamelion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Hekatombaeon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Maimakteron</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Metageitnion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Mounychion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Poseideon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Puanepsion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Skirophorion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Greece: Thargelion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Ad Mediam Noctem (Vor-Mitternacht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: ad meridiem (später Vormittag)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: ante lucem (Morgendämmerung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Concubium (Schlafenszeit, Mitte zwischen Sonnenuntergang und Mitternacht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Conticinium (erstes Morgenlicht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Crepusculum (Abenddämmerung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: De Media Nocte (Nach-Mitternacht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: De Meridie (früher Nachmittag)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: dilucium (Tagesanbruch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Gallicinum (Hahnenschrei, Mitte zwischen Mitternacht und Sonnanaufgang)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Luminibus Accensis / Prima Face (erste Abendzeit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: mane (früher Vormittag)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Media Nox (Mitternacht)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Meridies (Mittag)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Nox Intempesta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Suprema (später Nachmittag)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rome: Vespera (erste Dämmerung)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Celsius (°C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Delisle (°De)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Fahrenheit (°F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Kelvin (°K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Newton (°N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Rankine (°R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Réaumur (°Ré)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: Rømer (°Rø)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re smart - you just found the hidden listbox. that one which isn&apos;t ready yet for this version. But are you able to find the other hidden features which haven&apos;t been implemented yet into this version..?   :-)</source>
        <extracomment>Room: 201 x 65 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no X display answers at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X display %1 refuses this program: it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X display %1 refuses this program (&quot;%2&quot;): it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no Wayland compositor answers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this Wayland session has no Qt Wayland plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mensor needs an X11 display or a Wayland session with the Qt Wayland plugin (Debian package qt6-wayland): %1; %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it names no platform plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. Starting on %3 instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmtpTransport</name>
    <message>
        <source>The connection to the mail server was lost; the message was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be found; please check the network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be reached on port %2: the connection was refused or the network is unreachable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; did not answer in time; the message was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server does not offer an encrypted connection (STARTTLS); nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be set up; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The certificate file &quot;%1&quot; could not be read; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server does not offer the login method the program uses (AUTH LOGIN); the message was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server gave an answer the program does not understand; the message was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server stopped answering after the message was handed over, so it is unknown whether the server received it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the mail server ended after the message was handed over, so it is unknown whether the server received it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not made out for &quot;%1&quot;; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; on port %2 is not a valid address; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The message has no recipient; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; cannot be used; nothing was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail library could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail library ran out of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail library lacks what sending needs (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending was stopped after the message was handed over, so it is unknown whether the server received it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending was stopped; the message was not sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mail server refused the connection before encryption: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TLS from the first byte (MailSecurity=tls) was tried on port %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A server that expects STARTTLS on that port needs MailSecurity=starttls.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It never greeted the program on port %1, where STARTTLS was to follow its greeting (MailSecurity=starttls).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STARTTLS (MailSecurity=starttls) was tried on port %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A server that expects TLS from the first byte on that port needs MailSecurity=tls.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SuggestionWindow</name>
    <message>
        <source>Suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can use this form to send us suggestions or proposals of new measures to be added. A functioning Internet connection is required. We appreciate your assitance. Thank you very much for your support.</source>
        <extracomment>Room: 529 x 33 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Era</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional field: if you decide to suggest a measure to us, you need to fill out all four measure fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One unit of </source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals to</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>units of the today measure of</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Name of Empire)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Name of Old Measure)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Float Number)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Modern Measure Name)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Or send us a personal note here:</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional field: you can insert a message here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allows you to send a message to us - mandatory: all measure fields OR the message field AND the e-mail field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Room: 53 x 37 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The button above this white field, when enabled, allows you to send us your message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your E-Mail Address:</source>
        <extracomment>Room: 125 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mandatory field: please enter here your e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>A Call for Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your donation helps to develop the next, improved version of this little widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate here. Thank you.</source>
        <extracomment>Room: 153 x 13 pixels.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::AboutPanel</name>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Hint of the link to the maker&apos;s web site; %1 is the maker&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to send me an e-mail with suggestions and/or corrections</source>
        <extracomment>Hint of the link to the maker&apos;s mail address; &quot;me&quot; is the maker.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you like this software, please support the development with a donation to me.</source>
        <extracomment>Link on the about panel, one line of about 390 pixels in a small font.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click hides the about panel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click shows the about panel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::Accessibility</name>
    <message>
        <source>Required. %1</source>
        <extracomment>Spoken description of a field that must be filled in; %1 says what goes in it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1 is the typed value as it stands.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no factor in %2 and cannot be converted</source>
        <extracomment>%1 is a measure as the list shows it, %2 its category.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::ConversionTicker</name>
    <message>
        <source>Paste %1 from the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::ConverterWindow</name>
    <message>
        <source>Mensor v2.0. Historical measures in the units of today. Mensor converts a value between the measures of ancient Egypt, Greece and Rome, of Byzantium, Arabia and old England and the units in use today: areas, distances, liquids, money, weights, dry measures and temperatures. Terms of use: free of charge for private, scholarly and teaching use. Provided as it is, without any warranty; check results that matter against your sources.</source>
        <extracomment>What the about picture says, read out by screen readers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Spoken name of the toggle that keeps the window above the others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Spoken name of the toggle that shows the help line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Spoken name of the toggle that shows the about panel.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the number from the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number on the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the result as input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset the result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Mensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write us a suggestion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swaps the two measures: the one converted into becomes the one converted from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where a category button stands among the shown ones: &quot;3 of 7&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puts the number found on the clipboard into the value field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The original colours are back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::Exactness</name>
    <message numerus="yes">
        <source>up to %n decimal(s)</source>
        <extracomment>Beside the exactness bar, about 90 pixels wide; %n is 0 to 10.</extracomment>
        <translation>
            <numerusform>up to %n decimal</numerusform>
            <numerusform>up to %n decimals</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mensor::HelpMarquee</name>
    <message>
        <source>Show Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click shows the help line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click hides the help line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Enter a value. - 2. Select a measure of any category. - 3. Select an output measure.</source>
        <extracomment>The help line that scrolls through the title bar, one character at a time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::MeasureListBox</name>
    <message>
        <source>Nothing selected. Type letters to find a measure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type letters to find a measure.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::MeasureNote</name>
    <message>
        <source>Converts as one hectare, 10,000 m² (a square kilometre is 100 hectares).</source>
        <extracomment>Note on the list entry &quot;Today: Metric Square Kilometer / Hectar&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::Mensor</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <extracomment>On the terminal, after &quot;Mensor2: &quot;; %1 is the reason.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::Settings</name>
    <message>
        <source>Invalid numeric input</source>
        <extracomment>A line of the settings file that should hold a number holds something else.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No copy of the file could be kept; Mensor replaces it when it ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file as it was is kept in: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings file: %1, line %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::SideWindows</name>
    <message>
        <source>A Call for Support. Mensor is made in spare hours by one person, for everyone who reads old measures. If it saved you a trip to the library, a small donation helps the next version: more measures, eras and care. Thank you for keeping the old measures alive.</source>
        <extracomment>What the support picture says, read out by screen readers.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Spoken name of the support window&apos;s close button, which shows an X.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Era (Name of Empire)</source>
        <extracomment>Spoken name of the first field of &quot;One unit of ... equals to ... units of ...&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One unit of (Name of Old Measure)</source>
        <extracomment>Spoken name of the field for the old measure&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equals to (Float Number)</source>
        <extracomment>Spoken name of the field for how many of today&apos;s units the old one makes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>units of the today measure of (Modern Measure Name)</source>
        <extracomment>Spoken name of the field for the name of today&apos;s measure.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your e-mail address, for the answer. The field starts with the words &quot;%1&quot;: replace them.</source>
        <extracomment>Spoken description of the address field; %1 is what the field shows until the user types.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionForm</name>
    <message>
        <source>Ready.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Success. Your message has been sent.</source>
        <extracomment>Message box after the mail went out.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No mail account.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mail settings cannot be used.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 To inform us, please send an e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the mail server&apos;s reply as it came, %2 the maker&apos;s mail address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here. Please send it by e-mail to: %1. Thanks.</source>
        <extracomment>%1 is the maker&apos;s mail address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the installation file, %2 the maker&apos;s mail address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here.</source>
        <extracomment>%1 is the installation file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here.</source>
        <extracomment>%1 lists the unusable settings, one a line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 lists the unusable settings, one a line; %2 is the maker&apos;s mail address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(my e-mail address)</source>
        <extracomment>Shown in the address field until the user types an address; a hint, not an address.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionWindow</name>
    <message>
        <source>Send is available now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::TitleBarChrome</name>
    <message>
        <source>Your desktop does not let programs keep their windows above the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click keeps the window above the others.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Window</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click lets other windows cover this one again.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>mensor::ValueActions</name>
    <message>
        <source>Copied</source>
        <extracomment>Said by the screen reader after the result went to the clipboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
