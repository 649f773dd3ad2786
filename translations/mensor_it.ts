<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <source>Areas</source>
        <translation>Superfici</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Lunghezze</translation>
    </message>
    <message>
        <source>Liquids</source>
        <translation>Liquidi</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Monete</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Pesi</translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <translation>Aridi</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperature</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Changes the background color</source>
        <translation>Cambia il colore dello sfondo</translation>
    </message>
    <message>
        <source>Changes the glow color</source>
        <translation>Cambia il colore dell’alone</translation>
    </message>
    <message>
        <source>Restores to the original colors</source>
        <translation>Ripristina i colori originali</translation>
    </message>
    <message>
        <source>Minimizes this program</source>
        <translation>Riduce a icona questo programma</translation>
    </message>
    <message>
        <source>Closes this program</source>
        <translation>Chiude questo programma</translation>
    </message>
    <message>
        <source>Folds this program</source>
        <translation>Arrotola questo programma</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation>Da</translation>
    </message>
    <message>
        <source>This is the area, from where the value is being calculated</source>
        <translation>In quest’area si sceglie la misura di partenza</translation>
    </message>
    <message>
        <source>Enter a Value:</source>
        <extracomment>Room: 72 x 21 pixels.</extracomment>
        <translation>Valore:</translation>
    </message>
    <message>
        <source>Enter here the value for the conversion</source>
        <translation>Inserire qui il valore da convertire</translation>
    </message>
    <message>
        <source>If you have a numeric value in your computer memory, pressing the ^-Button inserts it </source>
        <translation>Se negli appunti c’è un numero, il pulsante ^ lo inserisce </translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Room: 50 x 21 pixels.</extracomment>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Deletes any value in the field above and starts over with the value &quot;1&quot;</source>
        <translation>Cancella il valore nel campo sopra e ricomincia con il valore «1»</translation>
    </message>
    <message>
        <source>Areas</source>
        <extracomment>Room: 73 x 17 pixels.</extracomment>
        <translation>Superfici</translation>
    </message>
    <message>
        <source>To get started, please select one of these categories</source>
        <translation>Per iniziare, scegliere una di queste categorie</translation>
    </message>
    <message>
        <source>Distances</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Lunghezze</translation>
    </message>
    <message>
        <source>Liquids</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Liquidi</translation>
    </message>
    <message>
        <source>Financial</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Monete</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Pesi</translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Aridi</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Measures to convert from</source>
        <translation>Misure di partenza</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>This is the area where you can set and see the results</source>
        <translation>In quest’area si sceglie e si legge il risultato</translation>
    </message>
    <message>
        <source>equals to:</source>
        <extracomment>Room: 35 x 26 pixels.</extracomment>
        <translation>pari a:</translation>
    </message>
    <message>
        <source>Here you can see the resulting value</source>
        <translation>Qui compare il risultato</translation>
    </message>
    <message>
        <source>Inserts the result value as new begin into the &quot;Enter Value&quot; field</source>
        <translation>Riporta il risultato come nuovo valore di partenza nel campo «Valore»</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Room: 46 x 21 pixels.</extracomment>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copies the resulting value</source>
        <translation>Copia il risultato</translation>
    </message>
    <message>
        <source>Deletes any value in the field above</source>
        <translation>Cancella il valore nel campo sopra</translation>
    </message>
    <message>
        <source>&amp;Vice Versa</source>
        <extracomment>Room: 126 x 21 pixels.</extracomment>
        <translation>&amp;Inverti</translation>
    </message>
    <message>
        <source>Exactness:</source>
        <extracomment>Room: 60 x 13 pixels.</extracomment>
        <translation>Precisione:</translation>
    </message>
    <message>
        <source>Sets the exactness of the displayed result</source>
        <translation>Imposta la precisione del risultato mostrato</translation>
    </message>
    <message>
        <source>Measures to convert into</source>
        <translation>Misure di arrivo</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Keeps the program always on top, above other programs</source>
        <translation>Tiene il programma sempre in primo piano, sopra gli altri</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Mostra guida</translation>
    </message>
    <message>
        <source>Shows or hides a brief help text</source>
        <translation>Mostra o nasconde una breve guida</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Room: 73 x 27 pixels.</extracomment>
        <translation>Mostra info</translation>
    </message>
    <message>
        <source>Shows the About information of this program</source>
        <translation>Mostra le informazioni su questo programma</translation>
    </message>
    <message>
        <source>Allows you to send a message to us</source>
        <translation>Permette di inviarci un messaggio</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Verified PayPal Account: %1 (%2)</source>
        <extracomment>Line under the donation link; %1 is the maker&apos;s mail address, %2 the account holder.</extracomment>
        <translation>Conto PayPal verificato: %1 (%2)</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is not written in UTF-8.</source>
        <translation>L’impostazione %1 in %2 non è scritta in UTF-8.</translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a number of seconds from %4 to %5.</source>
        <translation>L’impostazione %1=%2 in %3 non è un numero di secondi da %4 a %5.</translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a port number from %4 to %5.</source>
        <translation>L’impostazione %1=%2 in %3 non è un numero di porta da %4 a %5.</translation>
    </message>
    <message>
        <source>The setting MailSecurity=%1 in %2 is neither tls (TLS from the first byte, usually port 465) nor starttls (usually port 587).</source>
        <translation>L’impostazione MailSecurity=%1 in %2 non è né tls (TLS dal primo byte, di solito porta 465) né starttls (di solito porta 587).</translation>
    </message>
</context>
<context>
    <name>MailAddress</name>
    <message>
        <source>The e-mail address may not hold spaces, control characters, &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;,&quot;, &quot;;&quot; or more than one &quot;@&quot;.</source>
        <translation>L’indirizzo e-mail non può contenere spazi, caratteri di controllo, «&lt;», «&gt;», «,», «;» né più di una «@».</translation>
    </message>
    <message>
        <source>The e-mail address is too long: at most %1 characters.</source>
        <translation>L’indirizzo e-mail è troppo lungo: al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: the part before the &quot;@&quot; holds &quot;%1&quot;, which is outside plain ASCII. The mail can carry the address to answer to only in plain ASCII (an international domain after the &quot;@&quot; is fine). Please give an address whose part before the &quot;@&quot; is plain ASCII.</source>
        <translation>L’indirizzo e-mail non è utilizzabile: la parte prima della «@» contiene «%1», che è fuori dall’ASCII semplice. Il messaggio può riportare l’indirizzo di risposta solo in ASCII semplice (un dominio internazionale dopo la «@» va bene). Indicare un indirizzo la cui parte prima della «@» sia in ASCII semplice.</translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: its domain &quot;%1&quot; has no valid ASCII (IDNA) form.</source>
        <translation>L’indirizzo e-mail non è utilizzabile: il suo dominio «%1» non ha una forma ASCII (IDNA) valida.</translation>
    </message>
</context>
<context>
    <name>MailModule</name>
    <message>
        <source>The mail component %1 cannot be used: %2</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Il componente di posta %1 non può essere usato: %2</translation>
    </message>
    <message>
        <source>The mail component %1 is missing from this installation, so no mail can be sent.</source>
        <extracomment>%1 is the module&apos;s file name.</extracomment>
        <translation>Il componente di posta %1 manca in questa installazione, quindi non è possibile inviare posta.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Egypt: Heseb</source>
        <translation>Egitto: Heseb</translation>
    </message>
    <message>
        <source>Egypt: Kha</source>
        <translation>Egitto: Kha</translation>
    </message>
    <message>
        <source>Egypt: Kha-Ta</source>
        <translation>Egitto: Kha-Ta</translation>
    </message>
    <message>
        <source>Egypt: Remen</source>
        <translation>Egitto: Remen</translation>
    </message>
    <message>
        <source>Egypt: Sa</source>
        <translation>Egitto: Sa</translation>
    </message>
    <message>
        <source>Egypt: Setat</source>
        <translation>Egitto: Setat</translation>
    </message>
    <message>
        <source>Egypt: Ta</source>
        <translation>Egitto: Ta</translation>
    </message>
    <message>
        <source>Greece: Plethron (Square: 100x100 pous / 1x1 plethron)</source>
        <translation>Grecia: Pletro (quadrato: 100&#xa0;×&#xa0;100 piedi / 1&#xa0;×&#xa0;1 pletro)</translation>
    </message>
    <message>
        <source>Rome: Actus Minimus</source>
        <translation>Roma: Actus Minimus</translation>
    </message>
    <message>
        <source>Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)</source>
        <translation>Roma: Actus Quadratus (quadrato: 120&#xa0;×&#xa0;120 pes / 1&#xa0;×&#xa0;1 actus)</translation>
    </message>
    <message>
        <source>Rome: Centurium</source>
        <translation>Roma: Centurium</translation>
    </message>
    <message>
        <source>Rome: Clima</source>
        <translation>Roma: Clima</translation>
    </message>
    <message>
        <source>Rome: Heredium</source>
        <translation>Roma: Heredium</translation>
    </message>
    <message>
        <source>Rome: Iugerum</source>
        <translation>Roma: Iugero</translation>
    </message>
    <message>
        <source>Rome: Pes Quadratus</source>
        <translation>Roma: Pes Quadratus</translation>
    </message>
    <message>
        <source>Rome: Quinaria</source>
        <translation>Roma: Quinaria</translation>
    </message>
    <message>
        <source>Rome: Saltus</source>
        <translation>Roma: Saltus</translation>
    </message>
    <message>
        <source>Rome: Scripulum</source>
        <translation>Roma: Scripulum</translation>
    </message>
    <message>
        <source>Today: Metric Square Kilometer / Hectar</source>
        <translation>Oggi: Chilometro quadrato / ettaro</translation>
    </message>
    <message>
        <source>Today: Metric Square Meter</source>
        <translation>Oggi: Metro quadrato</translation>
    </message>
    <message>
        <source>Egypt: Djeba</source>
        <translation>Egitto: Djeba</translation>
    </message>
    <message>
        <source>Egypt: Djeser</source>
        <translation>Egitto: Djeser</translation>
    </message>
    <message>
        <source>Egypt: Iteru</source>
        <translation>Egitto: Iteru</translation>
    </message>
    <message>
        <source>Egypt: Khet</source>
        <translation>Egitto: Khet</translation>
    </message>
    <message>
        <source>Egypt: Meh Nedjes</source>
        <translation>Egitto: Meh Nedjes</translation>
    </message>
    <message>
        <source>Egypt: Meh Niswt</source>
        <translation>Egitto: Meh Niswt</translation>
    </message>
    <message>
        <source>Egypt: Pedj-Aa</source>
        <translation>Egitto: Pedj-Aa</translation>
    </message>
    <message>
        <source>Egypt: Pedj-Sheser</source>
        <translation>Egitto: Pedj-Sheser</translation>
    </message>
    <message>
        <source>Egypt: Shesep</source>
        <translation>Egitto: Shesep</translation>
    </message>
    <message>
        <source>Greece: Akaina</source>
        <translation>Grecia: Akaina</translation>
    </message>
    <message>
        <source>Greece: Daktylos</source>
        <translation>Grecia: Daktylos</translation>
    </message>
    <message>
        <source>Greece: Diaulos</source>
        <translation>Grecia: Diaulos</translation>
    </message>
    <message>
        <source>Greece: Dichas / Hēmipodion</source>
        <translation>Grecia: Dichas / Hēmipodion</translation>
    </message>
    <message>
        <source>Greece: Diploun Bēma</source>
        <translation>Grecia: Diploun Bēma</translation>
    </message>
    <message>
        <source>Greece: Dolichos</source>
        <translation>Grecia: Dolichos</translation>
    </message>
    <message>
        <source>Greece: Haploun Bēma</source>
        <translation>Grecia: Haploun Bēma</translation>
    </message>
    <message>
        <source>Greece: Hippikon</source>
        <translation>Grecia: Hippikon</translation>
    </message>
    <message>
        <source>Greece: Kondylos</source>
        <translation>Grecia: Kondylos</translation>
    </message>
    <message>
        <source>Greece: Lichas</source>
        <translation>Grecia: Lichas</translation>
    </message>
    <message>
        <source>Greece: Orgyia</source>
        <translation>Grecia: Orgyia</translation>
    </message>
    <message>
        <source>Greece: Orthodōron</source>
        <translation>Grecia: Orthodōron</translation>
    </message>
    <message>
        <source>Greece: Palaistē or Dōron</source>
        <translation>Grecia: Palaistē o Dōron</translation>
    </message>
    <message>
        <source>Greece: Parasanga</source>
        <translation>Grecia: Parasanga</translation>
    </message>
    <message>
        <source>Greece: Pēchys</source>
        <translation>Grecia: Pēchys</translation>
    </message>
    <message>
        <source>Greece: Pēchys Basilēïos</source>
        <translation>Grecia: Pēchys Basilēïos</translation>
    </message>
    <message>
        <source>Greece: Plethron</source>
        <translation>Grecia: Pletro</translation>
    </message>
    <message>
        <source>Greece: Pous (Attic Foot)</source>
        <translation>Grecia: Pous (piede attico)</translation>
    </message>
    <message>
        <source>Greece: Pygmē / Pous (Aeginian Foot)</source>
        <translation>Grecia: Pygmē / Pous (piede eginetico)</translation>
    </message>
    <message>
        <source>Greece: Pygōn</source>
        <translation>Grecia: Pygōn</translation>
    </message>
    <message>
        <source>Greece: Schoinos</source>
        <translation>Grecia: Schoinos</translation>
    </message>
    <message>
        <source>Greece: Spithamē</source>
        <translation>Grecia: Spithamē</translation>
    </message>
    <message>
        <source>Greece: Stadion</source>
        <translation>Grecia: Stadio</translation>
    </message>
    <message>
        <source>Rome: Actus</source>
        <translation>Roma: Actus</translation>
    </message>
    <message>
        <source>Rome: Cubitus (= Yard / Elle)</source>
        <translation>Roma: Cubitus (= iarda / cubito)</translation>
    </message>
    <message>
        <source>Rome: Digitus</source>
        <translation>Roma: Digitus</translation>
    </message>
    <message>
        <source>Rome: Duo Milia</source>
        <translation>Roma: Duo Milia</translation>
    </message>
    <message>
        <source>Rome: Dupondius</source>
        <translation>Roma: Dupondius</translation>
    </message>
    <message>
        <source>Rome: Gradus</source>
        <translation>Roma: Gradus</translation>
    </message>
    <message>
        <source>Rome: Leuga / Leuga Gallica</source>
        <translation>Roma: Leuga / Leuga Gallica</translation>
    </message>
    <message>
        <source>Rome: Miliarius / Mille Passuum</source>
        <translation>Roma: Miglio (mille passuum)</translation>
    </message>
    <message>
        <source>Rome: Palmus</source>
        <translation>Roma: Palmus</translation>
    </message>
    <message>
        <source>Rome: Passus</source>
        <translation>Roma: Passo</translation>
    </message>
    <message>
        <source>Rome: Pertica</source>
        <translation>Roma: Pertica</translation>
    </message>
    <message>
        <source>Rome: Pes / Pes Monetalis</source>
        <translation>Roma: Piede (pes monetalis)</translation>
    </message>
    <message>
        <source>Rome: Stadium</source>
        <translation>Roma: Stadio</translation>
    </message>
    <message>
        <source>Rome: Uncia</source>
        <translation>Roma: Oncia</translation>
    </message>
    <message>
        <source>Today: British Foot</source>
        <translation>Oggi: Piede britannico</translation>
    </message>
    <message>
        <source>Today: British Inch</source>
        <translation>Oggi: Pollice britannico</translation>
    </message>
    <message>
        <source>Today: British Mile</source>
        <translation>Oggi: Miglio britannico</translation>
    </message>
    <message>
        <source>Today: British Nautical Mile</source>
        <translation>Oggi: Miglio nautico britannico</translation>
    </message>
    <message>
        <source>Today: British Yard</source>
        <translation>Oggi: Iarda britannica</translation>
    </message>
    <message>
        <source>Today: Metric Centimeter</source>
        <translation>Oggi: Centimetro</translation>
    </message>
    <message>
        <source>Today: Metric Decimeter</source>
        <translation>Oggi: Decimetro</translation>
    </message>
    <message>
        <source>Today: Metric Kilometer</source>
        <translation>Oggi: Chilometro</translation>
    </message>
    <message>
        <source>Today: Metric Meter</source>
        <translation>Oggi: Metro</translation>
    </message>
    <message>
        <source>Today: Metric Millimeter</source>
        <translation>Oggi: Millimetro</translation>
    </message>
    <message>
        <source>Egypt: Dja</source>
        <translation>Egitto: Dja</translation>
    </message>
    <message>
        <source>Egypt: Hekat</source>
        <translation>Egitto: Hekat</translation>
    </message>
    <message>
        <source>Egypt: Hekat-Fedw</source>
        <translation>Egitto: Hekat-Fedw</translation>
    </message>
    <message>
        <source>Egypt: Hekaty</source>
        <translation>Egitto: Hekaty</translation>
    </message>
    <message>
        <source>Egypt: Hnw</source>
        <translation>Egitto: Hnw</translation>
    </message>
    <message>
        <source>Egypt: Khar (Middle Kingdom)</source>
        <translation>Egitto: Khar (Medio Regno)</translation>
    </message>
    <message>
        <source>Egypt: Khar (New Kingdom)</source>
        <translation>Egitto: Khar (Nuovo Regno)</translation>
    </message>
    <message>
        <source>Egypt: R</source>
        <translation>Egitto: R</translation>
    </message>
    <message>
        <source>Greece: Chous</source>
        <translation>Grecia: Chous</translation>
    </message>
    <message>
        <source>Greece: Hemichous</source>
        <translation>Grecia: Hemichous</translation>
    </message>
    <message>
        <source>Greece: Kotyla / Cotyla</source>
        <translation>Grecia: Kotyla / Cotyla</translation>
    </message>
    <message>
        <source>Greece: Metretes</source>
        <translation>Grecia: Metretes</translation>
    </message>
    <message>
        <source>Greece: Tetarton</source>
        <translation>Grecia: Tetarton</translation>
    </message>
    <message>
        <source>Rome: Amphora</source>
        <translation>Roma: Anfora</translation>
    </message>
    <message>
        <source>Rome: Choenix</source>
        <translation>Roma: Choenix</translation>
    </message>
    <message>
        <source>Rome: Congius</source>
        <translation>Roma: Congio</translation>
    </message>
    <message>
        <source>Rome: Culleus</source>
        <translation>Roma: Culleus</translation>
    </message>
    <message>
        <source>Rome: Cyathus</source>
        <translation>Roma: Cyathus</translation>
    </message>
    <message>
        <source>Rome: Hemina</source>
        <translation>Roma: Emina</translation>
    </message>
    <message>
        <source>Rome: Ligula</source>
        <translation>Roma: Ligula</translation>
    </message>
    <message>
        <source>Rome: Sextans</source>
        <translation>Roma: Sextans</translation>
    </message>
    <message>
        <source>Rome: Sextarius</source>
        <translation>Roma: Sestario</translation>
    </message>
    <message>
        <source>Rome: Triens</source>
        <translation>Roma: Triens</translation>
    </message>
    <message>
        <source>Rome: Urna</source>
        <translation>Roma: Urna</translation>
    </message>
    <message>
        <source>Today: Metric Liters</source>
        <translation>Oggi: Litro</translation>
    </message>
    <message>
        <source>Today: Metric Milli Liters</source>
        <translation>Oggi: Millilitro</translation>
    </message>
    <message>
        <source>Arabia: Dinar</source>
        <translation>Arabia: Dinar</translation>
    </message>
    <message>
        <source>Arabia: Dirham</source>
        <translation>Arabia: Dirham</translation>
    </message>
    <message>
        <source>Arabia: Fals</source>
        <translation>Arabia: Fals</translation>
    </message>
    <message>
        <source>Byzantine: 1/1 Stavraton</source>
        <translation>Bisanzio: 1/1 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/16 Stavraton</source>
        <translation>Bisanzio: 1/16 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/2 Stavraton</source>
        <translation>Bisanzio: 1/2 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/8 Stavraton</source>
        <translation>Bisanzio: 1/8 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: Assarion</source>
        <translation>Bisanzio: Assarion</translation>
    </message>
    <message>
        <source>Byzantine: Basilika / [Silver] Milliaresion</source>
        <translation>Bisanzio: Basilika / Milliaresion [d’argento]</translation>
    </message>
    <message>
        <source>Byzantine: Bilion Aspron Trachy [bilion = debased silver] / Stamenon</source>
        <translation>Bisanzio: Bilion Aspron Trachy [bilion = argento di bassa lega] / Stamenon</translation>
    </message>
    <message>
        <source>Byzantine: Bilion Politika [bilion = debased silver]</source>
        <translation>Bisanzio: Bilion Politika [bilion = argento di bassa lega]</translation>
    </message>
    <message>
        <source>Byzantine: Decanummium</source>
        <translation>Bisanzio: Decanummium</translation>
    </message>
    <message>
        <source>Byzantine: Dimidiumnummium / Half Nummium</source>
        <translation>Bisanzio: Dimidiumnummium / mezzo nummus</translation>
    </message>
    <message>
        <source>Byzantine: Elektrum Aspron Trachea [elektron = debased gold]</source>
        <translation>Bisanzio: Elektrum Aspron Trachea [elektron = oro di bassa lega]</translation>
    </message>
    <message>
        <source>Byzantine: Follis</source>
        <translation>Bisanzio: Follis</translation>
    </message>
    <message>
        <source>Byzantine: Hexagram</source>
        <translation>Bisanzio: Hexagram</translation>
    </message>
    <message>
        <source>Byzantine: Histamenon</source>
        <translation>Bisanzio: Histamenon</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Alexios I Komnenos)</source>
        <translation>Bisanzio: Iperpero (Alessio I Comneno)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Andronikos II Palaiologos)</source>
        <translation>Bisanzio: Iperpero (Andronico II Paleologo)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Empire of Nicaea)</source>
        <translation>Bisanzio: Iperpero (Impero di Nicea)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Michael VIII Palaiologos)</source>
        <translation>Bisanzio: Iperpero (Michele VIII Paleologo)</translation>
    </message>
    <message>
        <source>Byzantine: Keratia</source>
        <translation>Bisanzio: Keratia</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 10th C)</source>
        <translation>Bisanzio: Milliaresion (X sec. d.C.)</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 720)</source>
        <translation>Bisanzio: Milliaresion (720 d.C.)</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion / Basilikon (Andronikos II Palaiologos)</source>
        <translation>Bisanzio: Milliaresion / Basilikon (Andronico II Paleologo)</translation>
    </message>
    <message>
        <source>Byzantine: Noummion</source>
        <translation>Bisanzio: Noummion</translation>
    </message>
    <message>
        <source>Byzantine: Nummus</source>
        <translation>Bisanzio: Nummus</translation>
    </message>
    <message>
        <source>Byzantine: Pentanummium</source>
        <translation>Bisanzio: Pentanummium</translation>
    </message>
    <message>
        <source>Byzantine: Quadragintanummium / Follis</source>
        <translation>Bisanzio: Quadragintanummium / Follis</translation>
    </message>
    <message>
        <source>Byzantine: Solidus / Nomisma</source>
        <translation>Bisanzio: Solido / Nomisma</translation>
    </message>
    <message>
        <source>Byzantine: Tarteron</source>
        <translation>Bisanzio: Tarteron</translation>
    </message>
    <message>
        <source>Byzantine: Tetarteron</source>
        <translation>Bisanzio: Tetarteron</translation>
    </message>
    <message>
        <source>Byzantine: Tornesse</source>
        <translation>Bisanzio: Tornesse</translation>
    </message>
    <message>
        <source>Byzantine: Tournesia</source>
        <translation>Bisanzio: Tournesia</translation>
    </message>
    <message>
        <source>Byzantine: Trachea (AD 14th C)</source>
        <translation>Bisanzio: Trachea (XIV sec. d.C.)</translation>
    </message>
    <message>
        <source>England: Groat</source>
        <translation>Inghilterra: Groat</translation>
    </message>
    <message>
        <source>Greece: Chalkos</source>
        <translation>Grecia: Chalkos</translation>
    </message>
    <message>
        <source>Greece: Diobolos</source>
        <translation>Grecia: Diobolos</translation>
    </message>
    <message>
        <source>Greece: Drachma</source>
        <translation>Grecia: Dracma</translation>
    </message>
    <message>
        <source>Greece: Mina</source>
        <translation>Grecia: Mina</translation>
    </message>
    <message>
        <source>Greece: Obol / Obolos</source>
        <translation>Grecia: Obolo / Obolos</translation>
    </message>
    <message>
        <source>Greece: Talent</source>
        <translation>Grecia: Talento</translation>
    </message>
    <message>
        <source>Greece: Triobolos</source>
        <translation>Grecia: Triobolos</translation>
    </message>
    <message>
        <source>Rome: Antoninian / Bicharactus</source>
        <translation>Roma: Antoniniano / Bicharactus</translation>
    </message>
    <message>
        <source>Rome: Argenteus</source>
        <translation>Roma: Argenteus</translation>
    </message>
    <message>
        <source>Rome: As</source>
        <translation>Roma: Asse</translation>
    </message>
    <message>
        <source>Rome: Aureus (Caesar)</source>
        <translation>Roma: Aureo (Cesare)</translation>
    </message>
    <message>
        <source>Rome: Aureus (Caracalla)</source>
        <translation>Roma: Aureo (Caracalla)</translation>
    </message>
    <message>
        <source>Rome: Aureus (Nero)</source>
        <translation>Roma: Aureo (Nerone)</translation>
    </message>
    <message>
        <source>Rome: Denarius (BC 27)</source>
        <translation>Roma: Denario (27 a.C.)</translation>
    </message>
    <message>
        <source>Rome: Double Denarius / Antoninianus / Radiate</source>
        <translation>Roma: Doppio denario / Antoniniano / Radiato</translation>
    </message>
    <message>
        <source>Rome: Follis</source>
        <translation>Roma: Follis</translation>
    </message>
    <message>
        <source>Rome: Laureatis</source>
        <translation>Roma: Laureatis</translation>
    </message>
    <message>
        <source>Rome: Miliarensis</source>
        <translation>Roma: Miliarensis</translation>
    </message>
    <message>
        <source>Rome: Nummus</source>
        <translation>Roma: Nummus</translation>
    </message>
    <message>
        <source>Rome: Quadrans</source>
        <translation>Roma: Quadrante</translation>
    </message>
    <message>
        <source>Rome: Quinar</source>
        <translation>Roma: Quinario</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caesar)</source>
        <translation>Roma: Quinario aureo (Cesare)</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caracalla)</source>
        <translation>Roma: Quinario aureo (Caracalla)</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Nero)</source>
        <translation>Roma: Quinario aureo (Nerone)</translation>
    </message>
    <message>
        <source>Rome: Semis</source>
        <translation>Roma: Semisse</translation>
    </message>
    <message>
        <source>Rome: Sestertius</source>
        <translation>Roma: Sesterzio</translation>
    </message>
    <message>
        <source>Rome: Siliqua</source>
        <translation>Roma: Siliqua</translation>
    </message>
    <message>
        <source>Rome: Solidus</source>
        <translation>Roma: Solido</translation>
    </message>
    <message>
        <source>Today: British Pound (Ø AD 2010)</source>
        <translation>Oggi: Sterlina britannica (media 2010)</translation>
    </message>
    <message>
        <source>Today: European Euro (Ø AD 2010)</source>
        <translation>Oggi: Euro (media 2010)</translation>
    </message>
    <message>
        <source>Today: Jamaican Dollar (Ø AD 2010)</source>
        <translation>Oggi: Dollaro giamaicano (media 2010)</translation>
    </message>
    <message>
        <source>Today: US Dollar (Ø AD 2010)</source>
        <translation>Oggi: Dollaro statunitense (media 2010)</translation>
    </message>
    <message>
        <source>Byzantine: Grammata</source>
        <translation>Bisanzio: Grammata</translation>
    </message>
    <message>
        <source>Egypt: Deben (New Kingdom)</source>
        <translation>Egitto: Deben (Nuovo Regno)</translation>
    </message>
    <message>
        <source>Egypt: Deben (Old &amp; Middle Kingdom)</source>
        <translation>Egitto: Deben (Antico e Medio Regno)</translation>
    </message>
    <message>
        <source>Egypt: Kite (New Kingdom)</source>
        <translation>Egitto: Kite (Nuovo Regno)</translation>
    </message>
    <message>
        <source>Egypt: Kite (Old &amp; Middle Kingdom)</source>
        <translation>Egitto: Kite (Antico e Medio Regno)</translation>
    </message>
    <message>
        <source>Egypt: Shȝts (New Kingdom)</source>
        <translation>Egitto: Shȝts (Nuovo Regno)</translation>
    </message>
    <message>
        <source>Egypt: Shȝts (Old &amp; Middle Kingdom)</source>
        <translation>Egitto: Shȝts (Antico e Medio Regno)</translation>
    </message>
    <message>
        <source>Greece: Medimnos</source>
        <translation>Grecia: Medimnos</translation>
    </message>
    <message>
        <source>Greece: Talenton</source>
        <translation>Grecia: Talenton</translation>
    </message>
    <message>
        <source>Rome: Bes</source>
        <translation>Roma: Bes</translation>
    </message>
    <message>
        <source>Rome: Chalcus</source>
        <translation>Roma: Chalcus</translation>
    </message>
    <message>
        <source>Rome: Deunx</source>
        <translation>Roma: Deunx</translation>
    </message>
    <message>
        <source>Rome: Dextans</source>
        <translation>Roma: Dextans</translation>
    </message>
    <message>
        <source>Rome: Dodrans</source>
        <translation>Roma: Dodrans</translation>
    </message>
    <message>
        <source>Rome: Drachma</source>
        <translation>Roma: Dracma</translation>
    </message>
    <message>
        <source>Rome: Libra</source>
        <translation>Roma: Libbra</translation>
    </message>
    <message>
        <source>Rome: Mina</source>
        <translation>Roma: Mina</translation>
    </message>
    <message>
        <source>Rome: Obolus</source>
        <translation>Roma: Obolus</translation>
    </message>
    <message>
        <source>Rome: Quincunx</source>
        <translation>Roma: Quincunx</translation>
    </message>
    <message>
        <source>Rome: Scrupulum</source>
        <translation>Roma: Scrupulum</translation>
    </message>
    <message>
        <source>Rome: Septunx</source>
        <translation>Roma: Septunx</translation>
    </message>
    <message>
        <source>Rome: Sescuncia</source>
        <translation>Roma: Sescuncia</translation>
    </message>
    <message>
        <source>Rome: Sicilius</source>
        <translation>Roma: Sicilius</translation>
    </message>
    <message>
        <source>Rome: Trians</source>
        <translation>Roma: Triens</translation>
    </message>
    <message>
        <source>Today: British Dram</source>
        <translation>Oggi: Dram britannico</translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Long Avoirdupois)</source>
        <translation>Oggi: Hundredweight / cental britannico (avoirdupois lungo)</translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Short Avoirdupois)</source>
        <translation>Oggi: Hundredweight / cental britannico (avoirdupois corto)</translation>
    </message>
    <message>
        <source>Today: British Ounce</source>
        <translation>Oggi: Oncia britannica</translation>
    </message>
    <message>
        <source>Today: British Pound</source>
        <translation>Oggi: Libbra britannica</translation>
    </message>
    <message>
        <source>Today: British Quarter (Long Avoirdupois)</source>
        <translation>Oggi: Quarter britannico (avoirdupois lungo)</translation>
    </message>
    <message>
        <source>Today: British Quarter (Short Avoirdupois)</source>
        <translation>Oggi: Quarter britannico (avoirdupois corto)</translation>
    </message>
    <message>
        <source>Today: British Stone (Long Avoirdupois)</source>
        <translation>Oggi: Stone britannico (avoirdupois lungo)</translation>
    </message>
    <message>
        <source>Today: British Ton (Long Avoirdupois)</source>
        <translation>Oggi: Tonnellata britannica (avoirdupois lungo)</translation>
    </message>
    <message>
        <source>Today: British Ton (Short Avoirdupois)</source>
        <translation>Oggi: Tonnellata britannica (avoirdupois corto)</translation>
    </message>
    <message>
        <source>Today: Metric Gram</source>
        <translation>Oggi: Grammo</translation>
    </message>
    <message>
        <source>Today: Metric Kilogram</source>
        <translation>Oggi: Chilogrammo</translation>
    </message>
    <message>
        <source>Today: Metric Pound</source>
        <translation>Oggi: Libbra metrica</translation>
    </message>
    <message>
        <source>Today: Metric Ton</source>
        <translation>Oggi: Tonnellata</translation>
    </message>
    <message>
        <source>Greece: Choenix</source>
        <translation>Grecia: Choenix</translation>
    </message>
    <message>
        <source>Greece: Cotyla</source>
        <translation>Grecia: Cotyla</translation>
    </message>
    <message>
        <source>Greece: Hecteus</source>
        <translation>Grecia: Hecteus</translation>
    </message>
    <message>
        <source>Rome: Acetabulum</source>
        <translation>Roma: Acetabulum</translation>
    </message>
    <message>
        <source>Rome: Modius</source>
        <translation>Roma: Moggio</translation>
    </message>
    <message>
        <source>Rome: Quadrantal</source>
        <translation>Roma: Quadrantal</translation>
    </message>
    <message>
        <source>Rome: Quartarius</source>
        <translation>Roma: Quartarius</translation>
    </message>
    <message>
        <source>Rome: Semodius</source>
        <translation>Roma: Semodius</translation>
    </message>
    <message>
        <source>Greece: Anthesterion</source>
        <translation>Grecia: Anthesterion</translation>
    </message>
    <message>
        <source>Greece: Boedromion</source>
        <translation>Grecia: Boedromion</translation>
    </message>
    <message>
        <source>Greece: Elaphebolion</source>
        <translation>Grecia: Elaphebolion</translation>
    </message>
    <message>
        <source>Greece: Gamelion</source>
        <translation>Grecia: Gamelion</translation>
    </message>
    <message>
        <source>Greece: Hekatombaeon</source>
        <translation>Grecia: Hekatombaion</translation>
    </message>
    <message>
        <source>Greece: Maimakteron</source>
        <translation>Grecia: Maimakterion</translation>
    </message>
    <message>
        <source>Greece: Metageitnion</source>
        <translation>Grecia: Metageitnion</translation>
    </message>
    <message>
        <source>Greece: Mounychion</source>
        <translation>Grecia: Mounychion</translation>
    </message>
    <message>
        <source>Greece: Poseideon</source>
        <translation>Grecia: Poseideon</translation>
    </message>
    <message>
        <source>Greece: Puanepsion</source>
        <translation>Grecia: Pyanepsion</translation>
    </message>
    <message>
        <source>Greece: Skirophorion</source>
        <translation>Grecia: Skirophorion</translation>
    </message>
    <message>
        <source>Greece: Thargelion</source>
        <translation>Grecia: Thargelion</translation>
    </message>
    <message>
        <source>Rome: Ad Mediam Noctem (Vor-Mitternacht)</source>
        <translation>Roma: Ad Mediam Noctem (prima di mezzanotte)</translation>
    </message>
    <message>
        <source>Rome: ad meridiem (später Vormittag)</source>
        <translation>Roma: ad meridiem (tarda mattinata)</translation>
    </message>
    <message>
        <source>Rome: ante lucem (Morgendämmerung)</source>
        <translation>Roma: ante lucem (alba)</translation>
    </message>
    <message>
        <source>Rome: Concubium (Schlafenszeit, Mitte zwischen Sonnenuntergang und Mitternacht)</source>
        <translation>Roma: Concubium (ora di coricarsi, tra il tramonto e la mezzanotte)</translation>
    </message>
    <message>
        <source>Rome: Conticinium (erstes Morgenlicht)</source>
        <translation>Roma: Conticinium (prime luci)</translation>
    </message>
    <message>
        <source>Rome: Crepusculum (Abenddämmerung)</source>
        <translation>Roma: Crepusculum (crepuscolo)</translation>
    </message>
    <message>
        <source>Rome: De Media Nocte (Nach-Mitternacht)</source>
        <translation>Roma: De Media Nocte (dopo mezzanotte)</translation>
    </message>
    <message>
        <source>Rome: De Meridie (früher Nachmittag)</source>
        <translation>Roma: De Meridie (primo pomeriggio)</translation>
    </message>
    <message>
        <source>Rome: dilucium (Tagesanbruch)</source>
        <translation>Roma: dilucium (spuntar del giorno)</translation>
    </message>
    <message>
        <source>Rome: Gallicinum (Hahnenschrei, Mitte zwischen Mitternacht und Sonnanaufgang)</source>
        <translation>Roma: Gallicinum (canto del gallo, tra la mezzanotte e il sorgere del sole)</translation>
    </message>
    <message>
        <source>Rome: Luminibus Accensis / Prima Face (erste Abendzeit)</source>
        <translation>Roma: Luminibus Accensis / Prima Face (prima sera)</translation>
    </message>
    <message>
        <source>Rome: mane (früher Vormittag)</source>
        <translation>Roma: mane (prima mattina)</translation>
    </message>
    <message>
        <source>Rome: Media Nox (Mitternacht)</source>
        <translation>Roma: Media Nox (mezzanotte)</translation>
    </message>
    <message>
        <source>Rome: Meridies (Mittag)</source>
        <translation>Roma: Meridies (mezzogiorno)</translation>
    </message>
    <message>
        <source>Rome: Nox Intempesta</source>
        <translation>Roma: Nox Intempesta</translation>
    </message>
    <message>
        <source>Rome: Suprema (später Nachmittag)</source>
        <translation>Roma: Suprema (tardo pomeriggio)</translation>
    </message>
    <message>
        <source>Rome: Vespera (erste Dämmerung)</source>
        <translation>Roma: Vespera (imbrunire)</translation>
    </message>
    <message>
        <source>Today: Celsius (°C)</source>
        <translation>Oggi: Celsius (°C)</translation>
    </message>
    <message>
        <source>Today: Delisle (°De)</source>
        <translation>Oggi: Delisle (°De)</translation>
    </message>
    <message>
        <source>Today: Fahrenheit (°F)</source>
        <translation>Oggi: Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Today: Kelvin (°K)</source>
        <translation>Oggi: Kelvin (K)</translation>
    </message>
    <message>
        <source>Today: Newton (°N)</source>
        <translation>Oggi: Newton (°N)</translation>
    </message>
    <message>
        <source>Today: Rankine (°R)</source>
        <translation>Oggi: Rankine (°R)</translation>
    </message>
    <message>
        <source>Today: Réaumur (°Ré)</source>
        <translation>Oggi: Réaumur (°Ré)</translation>
    </message>
    <message>
        <source>Today: Rømer (°Rø)</source>
        <translation>Oggi: Rømer (°Rø)</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>You&apos;re smart - you just found the hidden listbox. that one which isn&apos;t ready yet for this version. But are you able to find the other hidden features which haven&apos;t been implemented yet into this version..?   :-)</source>
        <extracomment>Room: 201 x 65 pixels.</extracomment>
        <translation>Complimenti – avete trovato l’elenco nascosto, che in questa versione non è ancora pronto. Saprete trovare anche le altre funzioni nascoste, non ancora incluse in questa versione…?   :-)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY non è impostato</translation>
    </message>
    <message>
        <source>no X display answers at %1</source>
        <translation>nessun display X risponde su %1</translation>
    </message>
    <message>
        <source>the X display %1 refuses this program: it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation>il display X %1 rifiuta questo programma: non vi ha autorizzazione (XAUTHORITY, per esempio dopo su o sudo)</translation>
    </message>
    <message>
        <source>the X display %1 refuses this program (&quot;%2&quot;): it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation>il display X %1 rifiuta questo programma («%2»): non vi ha autorizzazione (XAUTHORITY, per esempio dopo su o sudo)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers</source>
        <translation>nessun compositor Wayland risponde</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>Qt non ha il plugin di piattaforma «%1» (ha: %2)</translation>
    </message>
    <message>
        <source>this Wayland session has no Qt Wayland plugin</source>
        <translation>a questa sessione Wayland manca il plugin Qt Wayland</translation>
    </message>
    <message>
        <source>Mensor needs an X11 display or a Wayland session with the Qt Wayland plugin (Debian package qt6-wayland): %1; %2.</source>
        <translation>Mensor richiede un display X11 o una sessione Wayland con il plugin Qt Wayland (pacchetto Debian qt6-wayland): %1; %2.</translation>
    </message>
    <message>
        <source>it names no platform plugin</source>
        <translation>non indica alcun plugin di piattaforma</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. %3</source>
        <translation>QT_QPA_PLATFORM=%1 non può avviarsi qui: %2. %3</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. Starting on %3 instead.</source>
        <translation>QT_QPA_PLATFORM=%1 non può avviarsi qui: %2. Avvio invece su %3.</translation>
    </message>
</context>
<context>
    <name>SmtpTransport</name>
    <message>
        <source>The connection to the mail server was lost; the message was not sent.</source>
        <translation>La connessione al server di posta si è interrotta; il messaggio non è stato inviato.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be found; please check the network connection.</source>
        <translation>Il server di posta «%1» non è stato trovato; controllare la connessione di rete.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be reached on port %2: the connection was refused or the network is unreachable.</source>
        <translation>Il server di posta «%1» non è raggiungibile sulla porta %2: la connessione è stata rifiutata o la rete non è raggiungibile.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; did not answer in time; the message was not sent.</source>
        <translation>Il server di posta «%1» non ha risposto in tempo; il messaggio non è stato inviato.</translation>
    </message>
    <message>
        <source>The mail server does not offer an encrypted connection (STARTTLS); nothing was sent.</source>
        <translation>Il server di posta non offre una connessione cifrata (STARTTLS); non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be set up; nothing was sent.</source>
        <translation>Non è stato possibile stabilire la connessione cifrata al server di posta; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The certificate file &quot;%1&quot; could not be read; nothing was sent.</source>
        <translation>Non è stato possibile leggere il file dei certificati «%1»; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The mail server does not offer the login method the program uses (AUTH LOGIN); the message was not sent.</source>
        <translation>Il server di posta non offre il metodo di accesso usato dal programma (AUTH LOGIN); il messaggio non è stato inviato.</translation>
    </message>
    <message>
        <source>The mail server gave an answer the program does not understand; the message was not sent.</source>
        <translation>Il server di posta ha dato una risposta che il programma non capisce; il messaggio non è stato inviato.</translation>
    </message>
    <message>
        <source>The mail server stopped answering after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>Il server di posta ha smesso di rispondere dopo la consegna del messaggio; non si sa quindi se lo abbia ricevuto.</translation>
    </message>
    <message>
        <source>The connection to the mail server ended after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>La connessione al server di posta si è chiusa dopo la consegna del messaggio; non si sa quindi se il server lo abbia ricevuto.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not made out for &quot;%1&quot;; nothing was sent.</source>
        <translation>Il certificato del server di posta non è rilasciato per «%1»; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted; nothing was sent.</source>
        <translation>Il certificato del server di posta non è considerato attendibile; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>Non è stato possibile inviare il messaggio.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; on port %2 is not a valid address; nothing was sent.</source>
        <translation>Il server di posta «%1» sulla porta %2 non è un indirizzo valido; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The message has no recipient; nothing was sent.</source>
        <translation>Il messaggio non ha destinatario; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; cannot be used; nothing was sent.</source>
        <translation>L’indirizzo «%1» non è utilizzabile; non è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The mail library could not be started.</source>
        <translation>Non è stato possibile avviare la libreria di posta.</translation>
    </message>
    <message>
        <source>The mail library ran out of memory.</source>
        <translation>La libreria di posta ha esaurito la memoria.</translation>
    </message>
    <message>
        <source>The mail library lacks what sending needs (%1)</source>
        <translation>Alla libreria di posta manca ciò che serve per l’invio (%1)</translation>
    </message>
    <message>
        <source>Sending was stopped after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>L’invio è stato interrotto dopo la consegna del messaggio; non si sa quindi se il server lo abbia ricevuto.</translation>
    </message>
    <message>
        <source>Sending was stopped; the message was not sent.</source>
        <translation>L’invio è stato interrotto; il messaggio non è stato inviato.</translation>
    </message>
    <message>
        <source>The mail server refused the connection before encryption: %1</source>
        <translation>Il server di posta ha rifiutato la connessione prima della cifratura: %1</translation>
    </message>
    <message>
        <source>TLS from the first byte (MailSecurity=tls) was tried on port %1.</source>
        <translation>È stato provato TLS dal primo byte (MailSecurity=tls) sulla porta %1.</translation>
    </message>
    <message>
        <source>A server that expects STARTTLS on that port needs MailSecurity=starttls.</source>
        <translation>Un server che si aspetta STARTTLS su quella porta richiede MailSecurity=starttls.</translation>
    </message>
    <message>
        <source>It never greeted the program on port %1, where STARTTLS was to follow its greeting (MailSecurity=starttls).</source>
        <translation>Non ha mai salutato il programma sulla porta %1, dove STARTTLS doveva seguire il suo saluto (MailSecurity=starttls).</translation>
    </message>
    <message>
        <source>STARTTLS (MailSecurity=starttls) was tried on port %1.</source>
        <translation>È stato provato STARTTLS (MailSecurity=starttls) sulla porta %1.</translation>
    </message>
    <message>
        <source>A server that expects TLS from the first byte on that port needs MailSecurity=tls.</source>
        <translation>Un server che si aspetta TLS dal primo byte su quella porta richiede MailSecurity=tls.</translation>
    </message>
</context>
<context>
    <name>SuggestionWindow</name>
    <message>
        <source>Suggestion</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>You can use this form to send us suggestions or proposals of new measures to be added. A functioning Internet connection is required. We appreciate your assitance. Thank you very much for your support.</source>
        <extracomment>Room: 529 x 33 pixels.</extracomment>
        <translation>Con questo modulo potete inviarci suggerimenti o proposte di nuove misure da aggiungere. Serve una connessione a Internet funzionante. Apprezziamo il vostro aiuto. Grazie di cuore per il sostegno.</translation>
    </message>
    <message>
        <source>Era</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Epoca</translation>
    </message>
    <message>
        <source>Optional field: if you decide to suggest a measure to us, you need to fill out all four measure fields</source>
        <translation>Campo facoltativo: per proporre una misura, compilare tutti e quattro i campi della misura</translation>
    </message>
    <message>
        <source>One unit of </source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Un’unità di </translation>
    </message>
    <message>
        <source>equals to</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>equivale a</translation>
    </message>
    <message>
        <source>units of the today measure of</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>unità della misura odierna</translation>
    </message>
    <message>
        <source>(Name of Empire)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Nome dell’impero)</translation>
    </message>
    <message>
        <source>(Name of Old Measure)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Nome della misura antica)</translation>
    </message>
    <message>
        <source>(Float Number)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Numero decimale)</translation>
    </message>
    <message>
        <source>(Modern Measure Name)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Nome moderno)</translation>
    </message>
    <message>
        <source>Or send us a personal note here:</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Oppure scriveteci qui:</translation>
    </message>
    <message>
        <source>Optional field: you can insert a message here</source>
        <translation>Campo facoltativo: qui potete scrivere un messaggio</translation>
    </message>
    <message>
        <source>Allows you to send a message to us - mandatory: all measure fields OR the message field AND the e-mail field</source>
        <translation>Ci invia il vostro messaggio – obbligatori: tutti i campi della misura OPPURE il campo del messaggio, E il campo dell’indirizzo e-mail</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Room: 53 x 37 pixels.</extracomment>
        <translation>Pronto.</translation>
    </message>
    <message>
        <source>The button above this white field, when enabled, allows you to send us your message</source>
        <translation>Il pulsante sopra questo campo bianco, quando è attivo, permette di inviarci il messaggio</translation>
    </message>
    <message>
        <source>Your E-Mail Address:</source>
        <extracomment>Room: 125 x 13 pixels.</extracomment>
        <translation>Indirizzo e-mail:</translation>
    </message>
    <message>
        <source>Mandatory field: please enter here your e-mail address</source>
        <translation>Campo obbligatorio: inserire qui il proprio indirizzo e-mail</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>A Call for Support</source>
        <translation>Appello al sostegno</translation>
    </message>
    <message>
        <source>Your donation helps to develop the next, improved version of this little widget</source>
        <translation>La vostra donazione aiuta a sviluppare la prossima versione, migliorata, di questo piccolo programma</translation>
    </message>
    <message>
        <source>Donate here. Thank you.</source>
        <extracomment>Room: 153 x 13 pixels.</extracomment>
        <translation>Donazioni qui. Grazie.</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Chiude questa finestra</translation>
    </message>
</context>
<context>
    <name>mensor::AboutPanel</name>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Hint of the link to the maker&apos;s web site; %1 is the maker&apos;s name.</extracomment>
        <translation>Fare clic qui per visitare %1</translation>
    </message>
    <message>
        <source>Click here to send me an e-mail with suggestions and/or corrections</source>
        <extracomment>Hint of the link to the maker&apos;s mail address; &quot;me&quot; is the maker.</extracomment>
        <translation>Fare clic qui per inviarmi un’e-mail con suggerimenti o correzioni</translation>
    </message>
    <message>
        <source>If you like this software, please support the development with a donation to me.</source>
        <extracomment>Link on the about panel, one line of about 390 pixels in a small font.</extracomment>
        <translation>Se il programma vi piace, sostenetene lo sviluppo con una donazione.</translation>
    </message>
    <message>
        <source>Hide About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click hides the about panel.</extracomment>
        <translation>Nascondi info</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click shows the about panel.</extracomment>
        <translation>Mostra info</translation>
    </message>
</context>
<context>
    <name>mensor::Accessibility</name>
    <message>
        <source>Required. %1</source>
        <extracomment>Spoken description of a field that must be filled in; %1 says what goes in it.</extracomment>
        <translation>Obbligatorio. %1</translation>
    </message>
</context>
<context>
    <name>mensor::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1 is the typed value as it stands.</extracomment>
        <translation>«%1» non è un numero decimale valido</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione per zero in virgola mobile</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no factor in %2 and cannot be converted</source>
        <extracomment>%1 is a measure as the list shows it, %2 its category.</extracomment>
        <translation>«%1» non ha un fattore di conversione nella categoria «%2»</translation>
    </message>
</context>
<context>
    <name>mensor::ConversionTicker</name>
    <message>
        <source>Paste %1 from the clipboard</source>
        <translation>Incolla %1 dagli appunti</translation>
    </message>
</context>
<context>
    <name>mensor::ConverterWindow</name>
    <message>
        <source>Mensor v2.0. Historical measures in the units of today. Mensor converts a value between the measures of ancient Egypt, Greece and Rome, of Byzantium, Arabia and old England and the units in use today: areas, distances, liquids, money, weights, dry measures and temperatures. Terms of use: free of charge for private, scholarly and teaching use. Provided as it is, without any warranty; check results that matter against your sources.</source>
        <extracomment>What the about picture says, read out by screen readers.</extracomment>
        <translation>Mensor v2.0. Le misure storiche nelle unità di oggi. Mensor converte un valore tra le misure dell’antico Egitto, della Grecia e di Roma, di Bisanzio, dell’Arabia e dell’Inghilterra di un tempo e le unità in uso oggi: superfici, lunghezze, liquidi, monete, pesi, misure per aridi e temperature. Condizioni d’uso: gratuito per l’uso privato, di studio e didattico. Fornito così com’è, senza alcuna garanzia; verificate i risultati importanti sulle vostre fonti.</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Barra del titolo</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Spoken name of the toggle that keeps the window above the others.</extracomment>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Spoken name of the toggle that shows the help line.</extracomment>
        <translation>Mostra guida</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Spoken name of the toggle that shows the about panel.</extracomment>
        <translation>Mostra le informazioni</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Arrotola</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Paste the number from the clipboard</source>
        <translation>Incolla il numero dagli appunti</translation>
    </message>
    <message>
        <source>Number on the clipboard</source>
        <translation>Numero negli appunti</translation>
    </message>
    <message>
        <source>Use the result as input</source>
        <translation>Usa il risultato come valore</translation>
    </message>
    <message>
        <source>Reset the value</source>
        <translation>Cancella il valore</translation>
    </message>
    <message>
        <source>Reset the result</source>
        <translation>Cancella il risultato</translation>
    </message>
    <message>
        <source>About Mensor</source>
        <translation>Informazioni su Mensor</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Colore dello sfondo</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>Colore dell’alone</translation>
    </message>
    <message>
        <source>Original colours</source>
        <translation>Colori originali</translation>
    </message>
    <message>
        <source>Write us a suggestion</source>
        <translation>Scriveteci un suggerimento</translation>
    </message>
    <message>
        <source>Swaps the two measures: the one converted into becomes the one converted from</source>
        <translation>Scambia le due misure: la misura di arrivo diventa quella di partenza</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where a category button stands among the shown ones: &quot;3 of 7&quot;.</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Puts the number found on the clipboard into the value field</source>
        <translation>Mette il numero trovato negli appunti nel campo del valore</translation>
    </message>
    <message>
        <source>The original colours are back</source>
        <translation>I colori originali sono ripristinati</translation>
    </message>
</context>
<context>
    <name>mensor::Exactness</name>
    <message numerus="yes">
        <source>up to %n decimal(s)</source>
        <extracomment>Beside the exactness bar, about 90 pixels wide; %n is 0 to 10.</extracomment>
        <translation>
            <numerusform>fino a %n decimale</numerusform>
            <numerusform>fino a %n decimali</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mensor::HelpMarquee</name>
    <message>
        <source>Show Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click shows the help line.</extracomment>
        <translation>Mostra guida</translation>
    </message>
    <message>
        <source>Hide Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click hides the help line.</extracomment>
        <translation>Nascondi guida</translation>
    </message>
    <message>
        <source>1. Enter a value. - 2. Select a measure of any category. - 3. Select an output measure.</source>
        <extracomment>The help line that scrolls through the title bar, one character at a time.</extracomment>
        <translation>1. Inserire un valore. – 2. Scegliere una misura di una categoria. – 3. Scegliere la misura di arrivo.</translation>
    </message>
</context>
<context>
    <name>mensor::MeasureListBox</name>
    <message>
        <source>Nothing selected. Type letters to find a measure.</source>
        <translation>Nessuna selezione. Digitare delle lettere per trovare una misura.</translation>
    </message>
    <message>
        <source>Type letters to find a measure.</source>
        <translation>Digitare delle lettere per trovare una misura.</translation>
    </message>
</context>
<context>
    <name>mensor::MeasureNote</name>
    <message>
        <source>Converts as one hectare, 10,000 m² (a square kilometre is 100 hectares).</source>
        <extracomment>Note on the list entry &quot;Today: Metric Square Kilometer / Hectar&quot;.</extracomment>
        <translation>Si converte come un ettaro, 10.000 m² (un chilometro quadrato è 100 ettari).</translation>
    </message>
</context>
<context>
    <name>mensor::Mensor</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <extracomment>On the terminal, after &quot;Mensor2: &quot;; %1 is the reason.</extracomment>
        <translation>non è stato possibile salvare le impostazioni: %1</translation>
    </message>
</context>
<context>
    <name>mensor::Settings</name>
    <message>
        <source>Invalid numeric input</source>
        <extracomment>A line of the settings file that should hold a number holds something else.</extracomment>
        <translation>Valore numerico non valido</translation>
    </message>
    <message>
        <source>No copy of the file could be kept; Mensor replaces it when it ends.</source>
        <translation>Non è stato possibile conservare una copia del file; Mensor lo sostituisce alla chiusura.</translation>
    </message>
    <message>
        <source>The file as it was is kept in: %1</source>
        <translation>Il file com’era è conservato in: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>Settings file: %1, line %2</source>
        <translation>File delle impostazioni: %1, riga %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
</context>
<context>
    <name>mensor::SideWindows</name>
    <message>
        <source>A Call for Support. Mensor is made in spare hours by one person, for everyone who reads old measures. If it saved you a trip to the library, a small donation helps the next version: more measures, eras and care. Thank you for keeping the old measures alive.</source>
        <extracomment>What the support picture says, read out by screen readers.</extracomment>
        <translation>Appello al sostegno. Mensor nasce nelle ore libere di una sola persona, per chiunque legga misure antiche. Se vi ha risparmiato una visita in biblioteca, una piccola donazione aiuta la prossima versione: più misure, epoche e cura. Grazie per mantenere vive le misure antiche.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Spoken name of the support window&apos;s close button, which shows an X.</extracomment>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Era (Name of Empire)</source>
        <extracomment>Spoken name of the first field of &quot;One unit of ... equals to ... units of ...&quot;.</extracomment>
        <translation>Epoca (nome dell’impero)</translation>
    </message>
    <message>
        <source>One unit of (Name of Old Measure)</source>
        <extracomment>Spoken name of the field for the old measure&apos;s name.</extracomment>
        <translation>Un’unità di (nome della misura antica)</translation>
    </message>
    <message>
        <source>equals to (Float Number)</source>
        <extracomment>Spoken name of the field for how many of today&apos;s units the old one makes.</extracomment>
        <translation>equivale a (numero decimale)</translation>
    </message>
    <message>
        <source>units of the today measure of (Modern Measure Name)</source>
        <extracomment>Spoken name of the field for the name of today&apos;s measure.</extracomment>
        <translation>unità della misura odierna (nome moderno)</translation>
    </message>
    <message>
        <source>Your e-mail address, for the answer. The field starts with the words &quot;%1&quot;: replace them.</source>
        <extracomment>Spoken description of the address field; %1 is what the field shows until the user types.</extracomment>
        <translation>Il vostro indirizzo e-mail, per la risposta. Il campo inizia con le parole «%1»: sostituirle.</translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionForm</name>
    <message>
        <source>Ready.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Pronto.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Connessione…</translation>
    </message>
    <message>
        <source>Sending...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Invio…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Discon­nessione…</translation>
    </message>
    <message>
        <source>Success. Your message has been sent.</source>
        <extracomment>Message box after the mail went out.</extracomment>
        <translation>Fatto. Il messaggio è stato inviato.</translation>
    </message>
    <message>
        <source>No mail account.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Nessun account e-mail.</translation>
    </message>
    <message>
        <source>Mail settings cannot be used.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Impostazioni e-mail non valide.</translation>
    </message>
    <message>
        <source>%1 To inform us, please send an e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the mail server&apos;s reply as it came, %2 the maker&apos;s mail address.</extracomment>
        <translation>%1 Per informarci, scrivere a: %2. Grazie.</translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here. Please send it by e-mail to: %1. Thanks.</source>
        <extracomment>%1 is the maker&apos;s mail address.</extracomment>
        <translation>Questa installazione di Mensor non ha un account e-mail, quindi il messaggio non può essere inviato da qui. Inviarlo per e-mail a: %1. Grazie.</translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here.</source>
        <translation>Questa installazione di Mensor non ha un account e-mail, quindi il messaggio non può essere inviato da qui.</translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the installation file, %2 the maker&apos;s mail address.</extracomment>
        <translation>Il file di installazione %1 non è leggibile, quindi il messaggio non può essere inviato da qui. Inviarlo per e-mail a: %2. Grazie.</translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here.</source>
        <extracomment>%1 is the installation file.</extracomment>
        <translation>Il file di installazione %1 non è leggibile, quindi il messaggio non può essere inviato da qui.</translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here.</source>
        <extracomment>%1 lists the unusable settings, one a line.</extracomment>
        <translation>%1

Quindi il messaggio non può essere inviato da qui.</translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 lists the unusable settings, one a line; %2 is the maker&apos;s mail address.</extracomment>
        <translation>%1

Quindi il messaggio non può essere inviato da qui. Inviarlo per e-mail a: %2. Grazie.</translation>
    </message>
    <message>
        <source>(my e-mail address)</source>
        <extracomment>Shown in the address field until the user types an address; a hint, not an address.</extracomment>
        <translation>(il mio indirizzo e-mail)</translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionWindow</name>
    <message>
        <source>Send is available now</source>
        <translation>Ora è possibile inviare</translation>
    </message>
</context>
<context>
    <name>mensor::TitleBarChrome</name>
    <message>
        <source>Your desktop does not let programs keep their windows above the others</source>
        <translation>Il vostro desktop non permette ai programmi di tenere le finestre sopra le altre</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click keeps the window above the others.</extracomment>
        <translation>In primo piano</translation>
    </message>
    <message>
        <source>Normal Window</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click lets other windows cover this one again.</extracomment>
        <translation>Finestra normale</translation>
    </message>
</context>
<context>
    <name>mensor::ValueActions</name>
    <message>
        <source>Copied</source>
        <extracomment>Said by the screen reader after the result went to the clipboard.</extracomment>
        <translation>Copiato</translation>
    </message>
</context>
</TS>
