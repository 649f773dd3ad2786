<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <source>Areas</source>
        <translation>Superficies</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Longitudes</translation>
    </message>
    <message>
        <source>Liquids</source>
        <translation>Líquidos</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <translation>Áridos</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturas</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Changes the background color</source>
        <translation>Cambia el color de fondo</translation>
    </message>
    <message>
        <source>Changes the glow color</source>
        <translation>Cambia el color del resplandor</translation>
    </message>
    <message>
        <source>Restores to the original colors</source>
        <translation>Restablece los colores originales</translation>
    </message>
    <message>
        <source>Minimizes this program</source>
        <translation>Minimiza este programa</translation>
    </message>
    <message>
        <source>Closes this program</source>
        <translation>Cierra este programa</translation>
    </message>
    <message>
        <source>Folds this program</source>
        <translation>Pliega este programa</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation>De</translation>
    </message>
    <message>
        <source>This is the area, from where the value is being calculated</source>
        <translation>En esta zona se elige desde qué medida se convierte el valor</translation>
    </message>
    <message>
        <source>Enter a Value:</source>
        <extracomment>Room: 72 x 21 pixels.</extracomment>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Enter here the value for the conversion</source>
        <translation>Introduzca aquí el valor que se va a convertir</translation>
    </message>
    <message>
        <source>If you have a numeric value in your computer memory, pressing the ^-Button inserts it </source>
        <translation>Si hay un número en el portapapeles, el botón ^ lo inserta </translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Room: 50 x 21 pixels.</extracomment>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Deletes any value in the field above and starts over with the value &quot;1&quot;</source>
        <translation>Borra el valor del campo de arriba y vuelve a empezar con el valor «1»</translation>
    </message>
    <message>
        <source>Areas</source>
        <extracomment>Room: 73 x 17 pixels.</extracomment>
        <translation>Superficies</translation>
    </message>
    <message>
        <source>To get started, please select one of these categories</source>
        <translation>Para empezar, elija una de estas categorías</translation>
    </message>
    <message>
        <source>Distances</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Longitudes</translation>
    </message>
    <message>
        <source>Liquids</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Líquidos</translation>
    </message>
    <message>
        <source>Financial</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Pesos</translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Áridos</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Temperaturas</translation>
    </message>
    <message>
        <source>Measures to convert from</source>
        <translation>Medidas de origen</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>This is the area where you can set and see the results</source>
        <translation>En esta zona se elige y se lee el resultado</translation>
    </message>
    <message>
        <source>equals to:</source>
        <extracomment>Room: 35 x 26 pixels.</extracomment>
        <translation>igual a:</translation>
    </message>
    <message>
        <source>Here you can see the resulting value</source>
        <translation>Aquí se ve el resultado</translation>
    </message>
    <message>
        <source>Inserts the result value as new begin into the &quot;Enter Value&quot; field</source>
        <translation>Pone el resultado como nuevo valor de partida en el campo «Valor»</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Room: 46 x 21 pixels.</extracomment>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copies the resulting value</source>
        <translation>Copia el resultado</translation>
    </message>
    <message>
        <source>Deletes any value in the field above</source>
        <translation>Borra el valor del campo de arriba</translation>
    </message>
    <message>
        <source>&amp;Vice Versa</source>
        <extracomment>Room: 126 x 21 pixels.</extracomment>
        <translation>&amp;Intercambiar</translation>
    </message>
    <message>
        <source>Exactness:</source>
        <extracomment>Room: 60 x 13 pixels.</extracomment>
        <translation>Precisión:</translation>
    </message>
    <message>
        <source>Sets the exactness of the displayed result</source>
        <translation>Fija la precisión del resultado mostrado</translation>
    </message>
    <message>
        <source>Measures to convert into</source>
        <translation>Medidas de destino</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Keeps the program always on top, above other programs</source>
        <translation>Mantiene el programa siempre encima de los demás programas</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Ver ayuda</translation>
    </message>
    <message>
        <source>Shows or hides a brief help text</source>
        <translation>Muestra u oculta una breve ayuda</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Room: 73 x 27 pixels.</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Shows the About information of this program</source>
        <translation>Muestra la información sobre este programa</translation>
    </message>
    <message>
        <source>Allows you to send a message to us</source>
        <translation>Permite enviarnos un mensaje</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Verified PayPal Account: %1 (%2)</source>
        <extracomment>Line under the donation link; %1 is the maker&apos;s mail address, %2 the account holder.</extracomment>
        <translation>Cuenta PayPal verificada: %1 (%2)</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is not written in UTF-8.</source>
        <translation>El ajuste %1 de %2 no está escrito en UTF-8.</translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a number of seconds from %4 to %5.</source>
        <translation>El ajuste %1=%2 de %3 no es un número de segundos entre %4 y %5.</translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a port number from %4 to %5.</source>
        <translation>El ajuste %1=%2 de %3 no es un número de puerto entre %4 y %5.</translation>
    </message>
    <message>
        <source>The setting MailSecurity=%1 in %2 is neither tls (TLS from the first byte, usually port 465) nor starttls (usually port 587).</source>
        <translation>El ajuste MailSecurity=%1 de %2 no es ni tls (TLS desde el primer byte, normalmente puerto 465) ni starttls (normalmente puerto 587).</translation>
    </message>
</context>
<context>
    <name>MailAddress</name>
    <message>
        <source>The e-mail address may not hold spaces, control characters, &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;,&quot;, &quot;;&quot; or more than one &quot;@&quot;.</source>
        <translation>La dirección de correo electrónico no puede contener espacios, caracteres de control, «&lt;», «&gt;», «,», «;» ni más de una «@».</translation>
    </message>
    <message>
        <source>The e-mail address is too long: at most %1 characters.</source>
        <translation>La dirección de correo electrónico es demasiado larga: como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: the part before the &quot;@&quot; holds &quot;%1&quot;, which is outside plain ASCII. The mail can carry the address to answer to only in plain ASCII (an international domain after the &quot;@&quot; is fine). Please give an address whose part before the &quot;@&quot; is plain ASCII.</source>
        <translation>No se puede usar la dirección de correo electrónico: la parte anterior a la «@» contiene «%1», que no es ASCII simple. El mensaje solo puede llevar la dirección de respuesta en ASCII simple (un dominio internacional tras la «@» no es problema). Indique una dirección cuya parte anterior a la «@» sea ASCII simple.</translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: its domain &quot;%1&quot; has no valid ASCII (IDNA) form.</source>
        <translation>No se puede usar la dirección de correo electrónico: su dominio «%1» no tiene una forma ASCII (IDNA) válida.</translation>
    </message>
</context>
<context>
    <name>MailModule</name>
    <message>
        <source>The mail component %1 cannot be used: %2</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>El componente de correo %1 no se puede usar: %2</translation>
    </message>
    <message>
        <source>The mail component %1 is missing from this installation, so no mail can be sent.</source>
        <extracomment>%1 is the module&apos;s file name.</extracomment>
        <translation>Falta el componente de correo %1 en esta instalación, así que no se puede enviar correo.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Egypt: Heseb</source>
        <translation>Egipto: Heseb</translation>
    </message>
    <message>
        <source>Egypt: Kha</source>
        <translation>Egipto: Kha</translation>
    </message>
    <message>
        <source>Egypt: Kha-Ta</source>
        <translation>Egipto: Kha-Ta</translation>
    </message>
    <message>
        <source>Egypt: Remen</source>
        <translation>Egipto: Remen</translation>
    </message>
    <message>
        <source>Egypt: Sa</source>
        <translation>Egipto: Sa</translation>
    </message>
    <message>
        <source>Egypt: Setat</source>
        <translation>Egipto: Setat</translation>
    </message>
    <message>
        <source>Egypt: Ta</source>
        <translation>Egipto: Ta</translation>
    </message>
    <message>
        <source>Greece: Plethron (Square: 100x100 pous / 1x1 plethron)</source>
        <translation>Grecia: Pletro (cuadrado: 100&#xa0;×&#xa0;100 pies / 1&#xa0;×&#xa0;1 pletro)</translation>
    </message>
    <message>
        <source>Rome: Actus Minimus</source>
        <translation>Roma: Actus Minimus</translation>
    </message>
    <message>
        <source>Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)</source>
        <translation>Roma: Actus Quadratus (cuadrado: 120&#xa0;×&#xa0;120 pes / 1&#xa0;×&#xa0;1 actus)</translation>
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
        <translation>Roma: Yugada</translation>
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
        <translation>Hoy: Kilómetro cuadrado / Hectárea</translation>
    </message>
    <message>
        <source>Today: Metric Square Meter</source>
        <translation>Hoy: Metro cuadrado</translation>
    </message>
    <message>
        <source>Egypt: Djeba</source>
        <translation>Egipto: Djeba</translation>
    </message>
    <message>
        <source>Egypt: Djeser</source>
        <translation>Egipto: Djeser</translation>
    </message>
    <message>
        <source>Egypt: Iteru</source>
        <translation>Egipto: Iteru</translation>
    </message>
    <message>
        <source>Egypt: Khet</source>
        <translation>Egipto: Khet</translation>
    </message>
    <message>
        <source>Egypt: Meh Nedjes</source>
        <translation>Egipto: Meh Nedjes</translation>
    </message>
    <message>
        <source>Egypt: Meh Niswt</source>
        <translation>Egipto: Meh Niswt</translation>
    </message>
    <message>
        <source>Egypt: Pedj-Aa</source>
        <translation>Egipto: Pedj-Aa</translation>
    </message>
    <message>
        <source>Egypt: Pedj-Sheser</source>
        <translation>Egipto: Pedj-Sheser</translation>
    </message>
    <message>
        <source>Egypt: Shesep</source>
        <translation>Egipto: Shesep</translation>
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
        <translation>Grecia: Pous (pie ático)</translation>
    </message>
    <message>
        <source>Greece: Pygmē / Pous (Aeginian Foot)</source>
        <translation>Grecia: Pygmē / Pous (pie eginético)</translation>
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
        <translation>Grecia: Estadio</translation>
    </message>
    <message>
        <source>Rome: Actus</source>
        <translation>Roma: Actus</translation>
    </message>
    <message>
        <source>Rome: Cubitus (= Yard / Elle)</source>
        <translation>Roma: Cubitus (= yarda / codo)</translation>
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
        <translation>Roma: Miliarius / Mille Passuum</translation>
    </message>
    <message>
        <source>Rome: Palmus</source>
        <translation>Roma: Palmus</translation>
    </message>
    <message>
        <source>Rome: Passus</source>
        <translation>Roma: Paso</translation>
    </message>
    <message>
        <source>Rome: Pertica</source>
        <translation>Roma: Pertica</translation>
    </message>
    <message>
        <source>Rome: Pes / Pes Monetalis</source>
        <translation>Roma: Pie romano (pes monetalis)</translation>
    </message>
    <message>
        <source>Rome: Stadium</source>
        <translation>Roma: Estadio</translation>
    </message>
    <message>
        <source>Rome: Uncia</source>
        <translation>Roma: Uncia</translation>
    </message>
    <message>
        <source>Today: British Foot</source>
        <translation>Hoy: Pie británico</translation>
    </message>
    <message>
        <source>Today: British Inch</source>
        <translation>Hoy: Pulgada británica</translation>
    </message>
    <message>
        <source>Today: British Mile</source>
        <translation>Hoy: Milla británica</translation>
    </message>
    <message>
        <source>Today: British Nautical Mile</source>
        <translation>Hoy: Milla náutica británica</translation>
    </message>
    <message>
        <source>Today: British Yard</source>
        <translation>Hoy: Yarda británica</translation>
    </message>
    <message>
        <source>Today: Metric Centimeter</source>
        <translation>Hoy: Centímetro</translation>
    </message>
    <message>
        <source>Today: Metric Decimeter</source>
        <translation>Hoy: Decímetro</translation>
    </message>
    <message>
        <source>Today: Metric Kilometer</source>
        <translation>Hoy: Kilómetro</translation>
    </message>
    <message>
        <source>Today: Metric Meter</source>
        <translation>Hoy: Metro</translation>
    </message>
    <message>
        <source>Today: Metric Millimeter</source>
        <translation>Hoy: Milímetro</translation>
    </message>
    <message>
        <source>Egypt: Dja</source>
        <translation>Egipto: Dja</translation>
    </message>
    <message>
        <source>Egypt: Hekat</source>
        <translation>Egipto: Hekat</translation>
    </message>
    <message>
        <source>Egypt: Hekat-Fedw</source>
        <translation>Egipto: Hekat-Fedw</translation>
    </message>
    <message>
        <source>Egypt: Hekaty</source>
        <translation>Egipto: Hekaty</translation>
    </message>
    <message>
        <source>Egypt: Hnw</source>
        <translation>Egipto: Hnw</translation>
    </message>
    <message>
        <source>Egypt: Khar (Middle Kingdom)</source>
        <translation>Egipto: Khar (Reino Medio)</translation>
    </message>
    <message>
        <source>Egypt: Khar (New Kingdom)</source>
        <translation>Egipto: Khar (Reino Nuevo)</translation>
    </message>
    <message>
        <source>Egypt: R</source>
        <translation>Egipto: R</translation>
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
        <translation>Roma: Ánfora</translation>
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
        <translation>Roma: Hemina</translation>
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
        <translation>Roma: Sextario</translation>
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
        <translation>Hoy: Litro</translation>
    </message>
    <message>
        <source>Today: Metric Milli Liters</source>
        <translation>Hoy: Mililitro</translation>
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
        <translation>Bizancio: 1/1 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/16 Stavraton</source>
        <translation>Bizancio: 1/16 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/2 Stavraton</source>
        <translation>Bizancio: 1/2 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: 1/8 Stavraton</source>
        <translation>Bizancio: 1/8 Stavraton</translation>
    </message>
    <message>
        <source>Byzantine: Assarion</source>
        <translation>Bizancio: Assarion</translation>
    </message>
    <message>
        <source>Byzantine: Basilika / [Silver] Milliaresion</source>
        <translation>Bizancio: Basilika / Milliaresion [de plata]</translation>
    </message>
    <message>
        <source>Byzantine: Bilion Aspron Trachy [bilion = debased silver] / Stamenon</source>
        <translation>Bizancio: Bilion Aspron Trachy [bilion = plata de baja ley] / Stamenon</translation>
    </message>
    <message>
        <source>Byzantine: Bilion Politika [bilion = debased silver]</source>
        <translation>Bizancio: Bilion Politika [bilion = plata de baja ley]</translation>
    </message>
    <message>
        <source>Byzantine: Decanummium</source>
        <translation>Bizancio: Decanummium</translation>
    </message>
    <message>
        <source>Byzantine: Dimidiumnummium / Half Nummium</source>
        <translation>Bizancio: Dimidiumnummium / Medio nummus</translation>
    </message>
    <message>
        <source>Byzantine: Elektrum Aspron Trachea [elektron = debased gold]</source>
        <translation>Bizancio: Elektrum Aspron Trachea [elektron = oro de baja ley]</translation>
    </message>
    <message>
        <source>Byzantine: Follis</source>
        <translation>Bizancio: Follis</translation>
    </message>
    <message>
        <source>Byzantine: Hexagram</source>
        <translation>Bizancio: Hexagram</translation>
    </message>
    <message>
        <source>Byzantine: Histamenon</source>
        <translation>Bizancio: Histamenon</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Alexios I Komnenos)</source>
        <translation>Bizancio: Hiperpirón (Alejo I Comneno)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Andronikos II Palaiologos)</source>
        <translation>Bizancio: Hiperpirón (Andrónico II Paleólogo)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Empire of Nicaea)</source>
        <translation>Bizancio: Hiperpirón (Imperio de Nicea)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Michael VIII Palaiologos)</source>
        <translation>Bizancio: Hiperpirón (Miguel VIII Paleólogo)</translation>
    </message>
    <message>
        <source>Byzantine: Keratia</source>
        <translation>Bizancio: Keratia</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 10th C)</source>
        <translation>Bizancio: Milliaresion (s. X d. C.)</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 720)</source>
        <translation>Bizancio: Milliaresion (720 d. C.)</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion / Basilikon (Andronikos II Palaiologos)</source>
        <translation>Bizancio: Milliaresion / Basilikon (Andrónico II Paleólogo)</translation>
    </message>
    <message>
        <source>Byzantine: Noummion</source>
        <translation>Bizancio: Noummion</translation>
    </message>
    <message>
        <source>Byzantine: Nummus</source>
        <translation>Bizancio: Nummus</translation>
    </message>
    <message>
        <source>Byzantine: Pentanummium</source>
        <translation>Bizancio: Pentanummium</translation>
    </message>
    <message>
        <source>Byzantine: Quadragintanummium / Follis</source>
        <translation>Bizancio: Quadragintanummium / Follis</translation>
    </message>
    <message>
        <source>Byzantine: Solidus / Nomisma</source>
        <translation>Bizancio: Sólido / Nomisma</translation>
    </message>
    <message>
        <source>Byzantine: Tarteron</source>
        <translation>Bizancio: Tarteron</translation>
    </message>
    <message>
        <source>Byzantine: Tetarteron</source>
        <translation>Bizancio: Tetarteron</translation>
    </message>
    <message>
        <source>Byzantine: Tornesse</source>
        <translation>Bizancio: Tornesse</translation>
    </message>
    <message>
        <source>Byzantine: Tournesia</source>
        <translation>Bizancio: Tournesia</translation>
    </message>
    <message>
        <source>Byzantine: Trachea (AD 14th C)</source>
        <translation>Bizancio: Trachea (s. XIV d. C.)</translation>
    </message>
    <message>
        <source>England: Groat</source>
        <translation>Inglaterra: Groat</translation>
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
        <translation>Grecia: Óbolo / Obolos</translation>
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
        <translation>Roma: As</translation>
    </message>
    <message>
        <source>Rome: Aureus (Caesar)</source>
        <translation>Roma: Áureo (César)</translation>
    </message>
    <message>
        <source>Rome: Aureus (Caracalla)</source>
        <translation>Roma: Áureo (Caracalla)</translation>
    </message>
    <message>
        <source>Rome: Aureus (Nero)</source>
        <translation>Roma: Áureo (Nerón)</translation>
    </message>
    <message>
        <source>Rome: Denarius (BC 27)</source>
        <translation>Roma: Denario (27 a. C.)</translation>
    </message>
    <message>
        <source>Rome: Double Denarius / Antoninianus / Radiate</source>
        <translation>Roma: Doble denario / Antoniniano / Radiado</translation>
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
        <translation>Roma: Quadrans</translation>
    </message>
    <message>
        <source>Rome: Quinar</source>
        <translation>Roma: Quinario</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caesar)</source>
        <translation>Roma: Quinario áureo (César)</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caracalla)</source>
        <translation>Roma: Quinario áureo (Caracalla)</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Nero)</source>
        <translation>Roma: Quinario áureo (Nerón)</translation>
    </message>
    <message>
        <source>Rome: Semis</source>
        <translation>Roma: Semis</translation>
    </message>
    <message>
        <source>Rome: Sestertius</source>
        <translation>Roma: Sestercio</translation>
    </message>
    <message>
        <source>Rome: Siliqua</source>
        <translation>Roma: Siliqua</translation>
    </message>
    <message>
        <source>Rome: Solidus</source>
        <translation>Roma: Sólido</translation>
    </message>
    <message>
        <source>Today: British Pound (Ø AD 2010)</source>
        <translation>Hoy: Libra esterlina (media de 2010)</translation>
    </message>
    <message>
        <source>Today: European Euro (Ø AD 2010)</source>
        <translation>Hoy: Euro (media de 2010)</translation>
    </message>
    <message>
        <source>Today: Jamaican Dollar (Ø AD 2010)</source>
        <translation>Hoy: Dólar jamaicano (media de 2010)</translation>
    </message>
    <message>
        <source>Today: US Dollar (Ø AD 2010)</source>
        <translation>Hoy: Dólar estadounidense (media de 2010)</translation>
    </message>
    <message>
        <source>Byzantine: Grammata</source>
        <translation>Bizancio: Grammata</translation>
    </message>
    <message>
        <source>Egypt: Deben (New Kingdom)</source>
        <translation>Egipto: Deben (Reino Nuevo)</translation>
    </message>
    <message>
        <source>Egypt: Deben (Old &amp; Middle Kingdom)</source>
        <translation>Egipto: Deben (Reinos Antiguo y Medio)</translation>
    </message>
    <message>
        <source>Egypt: Kite (New Kingdom)</source>
        <translation>Egipto: Kite (Reino Nuevo)</translation>
    </message>
    <message>
        <source>Egypt: Kite (Old &amp; Middle Kingdom)</source>
        <translation>Egipto: Kite (Reinos Antiguo y Medio)</translation>
    </message>
    <message>
        <source>Egypt: Shȝts (New Kingdom)</source>
        <translation>Egipto: Shȝts (Reino Nuevo)</translation>
    </message>
    <message>
        <source>Egypt: Shȝts (Old &amp; Middle Kingdom)</source>
        <translation>Egipto: Shȝts (Reinos Antiguo y Medio)</translation>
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
        <translation>Roma: Libra</translation>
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
        <translation>Hoy: Dracma británica</translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Long Avoirdupois)</source>
        <translation>Hoy: Quintal británico / Cental (avoirdupois largo)</translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Short Avoirdupois)</source>
        <translation>Hoy: Quintal británico / Cental (avoirdupois corto)</translation>
    </message>
    <message>
        <source>Today: British Ounce</source>
        <translation>Hoy: Onza británica</translation>
    </message>
    <message>
        <source>Today: British Pound</source>
        <translation>Hoy: Libra británica</translation>
    </message>
    <message>
        <source>Today: British Quarter (Long Avoirdupois)</source>
        <translation>Hoy: Quarter británico (avoirdupois largo)</translation>
    </message>
    <message>
        <source>Today: British Quarter (Short Avoirdupois)</source>
        <translation>Hoy: Quarter británico (avoirdupois corto)</translation>
    </message>
    <message>
        <source>Today: British Stone (Long Avoirdupois)</source>
        <translation>Hoy: Stone británico (avoirdupois largo)</translation>
    </message>
    <message>
        <source>Today: British Ton (Long Avoirdupois)</source>
        <translation>Hoy: Tonelada británica (avoirdupois largo)</translation>
    </message>
    <message>
        <source>Today: British Ton (Short Avoirdupois)</source>
        <translation>Hoy: Tonelada británica (avoirdupois corto)</translation>
    </message>
    <message>
        <source>Today: Metric Gram</source>
        <translation>Hoy: Gramo</translation>
    </message>
    <message>
        <source>Today: Metric Kilogram</source>
        <translation>Hoy: Kilogramo</translation>
    </message>
    <message>
        <source>Today: Metric Pound</source>
        <translation>Hoy: Libra métrica</translation>
    </message>
    <message>
        <source>Today: Metric Ton</source>
        <translation>Hoy: Tonelada</translation>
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
        <translation>Roma: Modio</translation>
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
        <translation>Roma: Ad Mediam Noctem (antes de medianoche)</translation>
    </message>
    <message>
        <source>Rome: ad meridiem (später Vormittag)</source>
        <translation>Roma: ad meridiem (final de la mañana)</translation>
    </message>
    <message>
        <source>Rome: ante lucem (Morgendämmerung)</source>
        <translation>Roma: ante lucem (alba)</translation>
    </message>
    <message>
        <source>Rome: Concubium (Schlafenszeit, Mitte zwischen Sonnenuntergang und Mitternacht)</source>
        <translation>Roma: Concubium (hora de acostarse, entre la puesta del sol y la medianoche)</translation>
    </message>
    <message>
        <source>Rome: Conticinium (erstes Morgenlicht)</source>
        <translation>Roma: Conticinium (primera luz del día)</translation>
    </message>
    <message>
        <source>Rome: Crepusculum (Abenddämmerung)</source>
        <translation>Roma: Crepusculum (crepúsculo)</translation>
    </message>
    <message>
        <source>Rome: De Media Nocte (Nach-Mitternacht)</source>
        <translation>Roma: De Media Nocte (después de medianoche)</translation>
    </message>
    <message>
        <source>Rome: De Meridie (früher Nachmittag)</source>
        <translation>Roma: De Meridie (primera hora de la tarde)</translation>
    </message>
    <message>
        <source>Rome: dilucium (Tagesanbruch)</source>
        <translation>Roma: dilucium (amanecer)</translation>
    </message>
    <message>
        <source>Rome: Gallicinum (Hahnenschrei, Mitte zwischen Mitternacht und Sonnanaufgang)</source>
        <translation>Roma: Gallicinum (canto del gallo, entre la medianoche y la salida del sol)</translation>
    </message>
    <message>
        <source>Rome: Luminibus Accensis / Prima Face (erste Abendzeit)</source>
        <translation>Roma: Luminibus Accensis / Prima Face (primera hora de la noche)</translation>
    </message>
    <message>
        <source>Rome: mane (früher Vormittag)</source>
        <translation>Roma: mane (primera hora de la mañana)</translation>
    </message>
    <message>
        <source>Rome: Media Nox (Mitternacht)</source>
        <translation>Roma: Media Nox (medianoche)</translation>
    </message>
    <message>
        <source>Rome: Meridies (Mittag)</source>
        <translation>Roma: Meridies (mediodía)</translation>
    </message>
    <message>
        <source>Rome: Nox Intempesta</source>
        <translation>Roma: Nox Intempesta</translation>
    </message>
    <message>
        <source>Rome: Suprema (später Nachmittag)</source>
        <translation>Roma: Suprema (última hora de la tarde)</translation>
    </message>
    <message>
        <source>Rome: Vespera (erste Dämmerung)</source>
        <translation>Roma: Vespera (atardecer)</translation>
    </message>
    <message>
        <source>Today: Celsius (°C)</source>
        <translation>Hoy: Celsius (°C)</translation>
    </message>
    <message>
        <source>Today: Delisle (°De)</source>
        <translation>Hoy: Delisle (°De)</translation>
    </message>
    <message>
        <source>Today: Fahrenheit (°F)</source>
        <translation>Hoy: Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Today: Kelvin (°K)</source>
        <translation>Hoy: Kelvin (K)</translation>
    </message>
    <message>
        <source>Today: Newton (°N)</source>
        <translation>Hoy: Newton (°N)</translation>
    </message>
    <message>
        <source>Today: Rankine (°R)</source>
        <translation>Hoy: Rankine (°R)</translation>
    </message>
    <message>
        <source>Today: Réaumur (°Ré)</source>
        <translation>Hoy: Réaumur (°Ré)</translation>
    </message>
    <message>
        <source>Today: Rømer (°Rø)</source>
        <translation>Hoy: Rømer (°Rø)</translation>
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
        <translation>Muy bien: ha encontrado la lista oculta, la que aún no está terminada en esta versión. ¿Sabrá encontrar también las otras funciones ocultas que aún no se han incorporado a esta versión…?   :-)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>DISPLAY no está definido</translation>
    </message>
    <message>
        <source>no X display answers at %1</source>
        <translation>ninguna pantalla X responde en %1</translation>
    </message>
    <message>
        <source>the X display %1 refuses this program: it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation>la pantalla X %1 rechaza este programa: no tiene autorización allí (XAUTHORITY, por ejemplo tras su o sudo)</translation>
    </message>
    <message>
        <source>the X display %1 refuses this program (&quot;%2&quot;): it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation>la pantalla X %1 rechaza este programa («%2»): no tiene autorización allí (XAUTHORITY, por ejemplo tras su o sudo)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers</source>
        <translation>ningún compositor Wayland responde</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>Qt no tiene el complemento de plataforma «%1» (tiene %2)</translation>
    </message>
    <message>
        <source>this Wayland session has no Qt Wayland plugin</source>
        <translation>esta sesión Wayland no tiene el complemento Qt Wayland</translation>
    </message>
    <message>
        <source>Mensor needs an X11 display or a Wayland session with the Qt Wayland plugin (Debian package qt6-wayland): %1; %2.</source>
        <translation>Mensor necesita una pantalla X11 o una sesión Wayland con el complemento Qt Wayland (paquete de Debian qt6-wayland): %1; %2.</translation>
    </message>
    <message>
        <source>it names no platform plugin</source>
        <translation>no nombra ningún complemento de plataforma</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. %3</source>
        <translation>QT_QPA_PLATFORM=%1 no puede iniciarse aquí: %2. %3</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. Starting on %3 instead.</source>
        <translation>QT_QPA_PLATFORM=%1 no puede iniciarse aquí: %2. Se inicia en %3 en su lugar.</translation>
    </message>
</context>
<context>
    <name>SmtpTransport</name>
    <message>
        <source>The connection to the mail server was lost; the message was not sent.</source>
        <translation>Se perdió la conexión con el servidor de correo; el mensaje no se envió.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be found; please check the network connection.</source>
        <translation>No se encontró el servidor de correo «%1»; compruebe la conexión de red.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be reached on port %2: the connection was refused or the network is unreachable.</source>
        <translation>No se pudo alcanzar el servidor de correo «%1» en el puerto %2: se rechazó la conexión o la red no es accesible.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; did not answer in time; the message was not sent.</source>
        <translation>El servidor de correo «%1» no respondió a tiempo; el mensaje no se envió.</translation>
    </message>
    <message>
        <source>The mail server does not offer an encrypted connection (STARTTLS); nothing was sent.</source>
        <translation>El servidor de correo no ofrece una conexión cifrada (STARTTLS); no se envió nada.</translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be set up; nothing was sent.</source>
        <translation>No se pudo establecer la conexión cifrada con el servidor de correo; no se envió nada.</translation>
    </message>
    <message>
        <source>The certificate file &quot;%1&quot; could not be read; nothing was sent.</source>
        <translation>No se pudo leer el archivo de certificados «%1»; no se envió nada.</translation>
    </message>
    <message>
        <source>The mail server does not offer the login method the program uses (AUTH LOGIN); the message was not sent.</source>
        <translation>El servidor de correo no ofrece el método de inicio de sesión que usa el programa (AUTH LOGIN); el mensaje no se envió.</translation>
    </message>
    <message>
        <source>The mail server gave an answer the program does not understand; the message was not sent.</source>
        <translation>El servidor de correo dio una respuesta que el programa no entiende; el mensaje no se envió.</translation>
    </message>
    <message>
        <source>The mail server stopped answering after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>El servidor de correo dejó de responder después de entregarle el mensaje, así que no se sabe si lo recibió.</translation>
    </message>
    <message>
        <source>The connection to the mail server ended after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>La conexión con el servidor de correo terminó después de entregarle el mensaje, así que no se sabe si lo recibió.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not made out for &quot;%1&quot;; nothing was sent.</source>
        <translation>El certificado del servidor de correo no está expedido para «%1»; no se envió nada.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted; nothing was sent.</source>
        <translation>El certificado del servidor de correo no es de confianza; no se envió nada.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>No se pudo enviar el mensaje.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; on port %2 is not a valid address; nothing was sent.</source>
        <translation>El servidor de correo «%1» en el puerto %2 no es una dirección válida; no se envió nada.</translation>
    </message>
    <message>
        <source>The message has no recipient; nothing was sent.</source>
        <translation>El mensaje no tiene destinatario; no se envió nada.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; cannot be used; nothing was sent.</source>
        <translation>No se puede usar la dirección «%1»; no se envió nada.</translation>
    </message>
    <message>
        <source>The mail library could not be started.</source>
        <translation>No se pudo iniciar la biblioteca de correo.</translation>
    </message>
    <message>
        <source>The mail library ran out of memory.</source>
        <translation>La biblioteca de correo se quedó sin memoria.</translation>
    </message>
    <message>
        <source>The mail library lacks what sending needs (%1)</source>
        <translation>A la biblioteca de correo le falta lo necesario para enviar (%1)</translation>
    </message>
    <message>
        <source>Sending was stopped after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>El envío se detuvo después de entregar el mensaje, así que no se sabe si el servidor lo recibió.</translation>
    </message>
    <message>
        <source>Sending was stopped; the message was not sent.</source>
        <translation>El envío se detuvo; el mensaje no se envió.</translation>
    </message>
    <message>
        <source>The mail server refused the connection before encryption: %1</source>
        <translation>El servidor de correo rechazó la conexión antes del cifrado: %1</translation>
    </message>
    <message>
        <source>TLS from the first byte (MailSecurity=tls) was tried on port %1.</source>
        <translation>Se intentó TLS desde el primer byte (MailSecurity=tls) en el puerto %1.</translation>
    </message>
    <message>
        <source>A server that expects STARTTLS on that port needs MailSecurity=starttls.</source>
        <translation>Un servidor que espera STARTTLS en ese puerto necesita MailSecurity=starttls.</translation>
    </message>
    <message>
        <source>It never greeted the program on port %1, where STARTTLS was to follow its greeting (MailSecurity=starttls).</source>
        <translation>Nunca saludó al programa en el puerto %1, donde STARTTLS debía seguir a su saludo (MailSecurity=starttls).</translation>
    </message>
    <message>
        <source>STARTTLS (MailSecurity=starttls) was tried on port %1.</source>
        <translation>Se intentó STARTTLS (MailSecurity=starttls) en el puerto %1.</translation>
    </message>
    <message>
        <source>A server that expects TLS from the first byte on that port needs MailSecurity=tls.</source>
        <translation>Un servidor que espera TLS desde el primer byte en ese puerto necesita MailSecurity=tls.</translation>
    </message>
</context>
<context>
    <name>SuggestionWindow</name>
    <message>
        <source>Suggestion</source>
        <translation>Sugerencia</translation>
    </message>
    <message>
        <source>You can use this form to send us suggestions or proposals of new measures to be added. A functioning Internet connection is required. We appreciate your assitance. Thank you very much for your support.</source>
        <extracomment>Room: 529 x 33 pixels.</extracomment>
        <translation>Con este formulario puede enviarnos sugerencias o propuestas de nuevas medidas que añadir. Hace falta una conexión a Internet que funcione. Agradecemos su colaboración. Muchas gracias por su apoyo.</translation>
    </message>
    <message>
        <source>Era</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Época</translation>
    </message>
    <message>
        <source>Optional field: if you decide to suggest a measure to us, you need to fill out all four measure fields</source>
        <translation>Campo opcional: si nos propone una medida, rellene los cuatro campos de la medida</translation>
    </message>
    <message>
        <source>One unit of </source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Una unidad de </translation>
    </message>
    <message>
        <source>equals to</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>equivale a</translation>
    </message>
    <message>
        <source>units of the today measure of</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>unidades de la medida actual</translation>
    </message>
    <message>
        <source>(Name of Empire)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Nombre del imperio)</translation>
    </message>
    <message>
        <source>(Name of Old Measure)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Nombre de la medida antigua)</translation>
    </message>
    <message>
        <source>(Float Number)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Número decimal)</translation>
    </message>
    <message>
        <source>(Modern Measure Name)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Nombre de la medida actual)</translation>
    </message>
    <message>
        <source>Or send us a personal note here:</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>O escríbanos aquí una nota personal:</translation>
    </message>
    <message>
        <source>Optional field: you can insert a message here</source>
        <translation>Campo opcional: aquí puede escribir un mensaje</translation>
    </message>
    <message>
        <source>Allows you to send a message to us - mandatory: all measure fields OR the message field AND the e-mail field</source>
        <translation>Nos envía su mensaje; obligatorio: todos los campos de la medida O el campo del mensaje, Y el campo del correo electrónico</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Room: 53 x 37 pixels.</extracomment>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>The button above this white field, when enabled, allows you to send us your message</source>
        <translation>El botón encima de este campo blanco, cuando está activo, le permite enviarnos su mensaje</translation>
    </message>
    <message>
        <source>Your E-Mail Address:</source>
        <extracomment>Room: 125 x 13 pixels.</extracomment>
        <translation>Su correo electrónico:</translation>
    </message>
    <message>
        <source>Mandatory field: please enter here your e-mail address</source>
        <translation>Campo obligatorio: escriba aquí su dirección de correo electrónico</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>A Call for Support</source>
        <translation>Petición de apoyo</translation>
    </message>
    <message>
        <source>Your donation helps to develop the next, improved version of this little widget</source>
        <translation>Su donativo ayuda a desarrollar la próxima versión, mejorada, de este pequeño programa</translation>
    </message>
    <message>
        <source>Donate here. Thank you.</source>
        <extracomment>Room: 153 x 13 pixels.</extracomment>
        <translation>Donativos aquí. Gracias.</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Cierra esta ventana</translation>
    </message>
</context>
<context>
    <name>mensor::AboutPanel</name>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Hint of the link to the maker&apos;s web site; %1 is the maker&apos;s name.</extracomment>
        <translation>Pulse aquí para visitar %1</translation>
    </message>
    <message>
        <source>Click here to send me an e-mail with suggestions and/or corrections</source>
        <extracomment>Hint of the link to the maker&apos;s mail address; &quot;me&quot; is the maker.</extracomment>
        <translation>Pulse aquí para enviarme un correo electrónico con sugerencias o correcciones</translation>
    </message>
    <message>
        <source>If you like this software, please support the development with a donation to me.</source>
        <extracomment>Link on the about panel, one line of about 390 pixels in a small font.</extracomment>
        <translation>Si le gusta este programa, apoye su desarrollo con un donativo.</translation>
    </message>
    <message>
        <source>Hide About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click hides the about panel.</extracomment>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click shows the about panel.</extracomment>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>mensor::Accessibility</name>
    <message>
        <source>Required. %1</source>
        <extracomment>Spoken description of a field that must be filled in; %1 says what goes in it.</extracomment>
        <translation>Obligatorio. %1</translation>
    </message>
</context>
<context>
    <name>mensor::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1 is the typed value as it stands.</extracomment>
        <translation>«%1» no es un número decimal válido</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División de coma flotante entre cero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no factor in %2 and cannot be converted</source>
        <extracomment>%1 is a measure as the list shows it, %2 its category.</extracomment>
        <translation>«%1» no tiene factor de conversión en la categoría «%2»</translation>
    </message>
</context>
<context>
    <name>mensor::ConversionTicker</name>
    <message>
        <source>Paste %1 from the clipboard</source>
        <translation>Pegar %1 del portapapeles</translation>
    </message>
</context>
<context>
    <name>mensor::ConverterWindow</name>
    <message>
        <source>Mensor v2.0. Historical measures in the units of today. Mensor converts a value between the measures of ancient Egypt, Greece and Rome, of Byzantium, Arabia and old England and the units in use today: areas, distances, liquids, money, weights, dry measures and temperatures. Terms of use: free of charge for private, scholarly and teaching use. Provided as it is, without any warranty; check results that matter against your sources.</source>
        <extracomment>What the about picture says, read out by screen readers.</extracomment>
        <translation>Mensor v2.0. Medidas históricas en las unidades de hoy. Mensor convierte un valor entre las medidas del antiguo Egipto, Grecia y Roma, de Bizancio, Arabia y la vieja Inglaterra y las unidades de uso actual: superficies, longitudes, líquidos, monedas, pesos, áridos y temperaturas. Condiciones de uso: gratuito para uso privado, académico y docente. Se ofrece tal cual, sin garantía alguna; compruebe con sus fuentes los resultados importantes.</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Barra de título</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Spoken name of the toggle that keeps the window above the others.</extracomment>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Spoken name of the toggle that shows the help line.</extracomment>
        <translation>Mostrar ayuda</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Spoken name of the toggle that shows the about panel.</extracomment>
        <translation>Mostrar información</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Plegar</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Paste the number from the clipboard</source>
        <translation>Pegar el número del portapapeles</translation>
    </message>
    <message>
        <source>Number on the clipboard</source>
        <translation>Número en el portapapeles</translation>
    </message>
    <message>
        <source>Use the result as input</source>
        <translation>Usar el resultado como valor de entrada</translation>
    </message>
    <message>
        <source>Reset the value</source>
        <translation>Borrar el valor</translation>
    </message>
    <message>
        <source>Reset the result</source>
        <translation>Borrar el resultado</translation>
    </message>
    <message>
        <source>About Mensor</source>
        <translation>Acerca de Mensor</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>Color del resplandor</translation>
    </message>
    <message>
        <source>Original colours</source>
        <translation>Colores originales</translation>
    </message>
    <message>
        <source>Write us a suggestion</source>
        <translation>Envíenos una sugerencia</translation>
    </message>
    <message>
        <source>Swaps the two measures: the one converted into becomes the one converted from</source>
        <translation>Intercambia las dos medidas: la de destino pasa a ser la de origen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where a category button stands among the shown ones: &quot;3 of 7&quot;.</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Puts the number found on the clipboard into the value field</source>
        <translation>Pone en el campo del valor el número que hay en el portapapeles</translation>
    </message>
    <message>
        <source>The original colours are back</source>
        <translation>Se han restablecido los colores originales</translation>
    </message>
</context>
<context>
    <name>mensor::Exactness</name>
    <message numerus="yes">
        <source>up to %n decimal(s)</source>
        <extracomment>Beside the exactness bar, about 90 pixels wide; %n is 0 to 10.</extracomment>
        <translation>
            <numerusform>hasta %n decimal</numerusform>
            <numerusform>hasta %n decimales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mensor::HelpMarquee</name>
    <message>
        <source>Show Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click shows the help line.</extracomment>
        <translation>Ver ayuda</translation>
    </message>
    <message>
        <source>Hide Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click hides the help line.</extracomment>
        <translation>Ocultar ayuda</translation>
    </message>
    <message>
        <source>1. Enter a value. - 2. Select a measure of any category. - 3. Select an output measure.</source>
        <extracomment>The help line that scrolls through the title bar, one character at a time.</extracomment>
        <translation>1. Escriba un valor. – 2. Elija una medida de cualquier categoría. – 3. Elija una medida de destino.</translation>
    </message>
</context>
<context>
    <name>mensor::MeasureListBox</name>
    <message>
        <source>Nothing selected. Type letters to find a measure.</source>
        <translation>Nada seleccionado. Escriba letras para buscar una medida.</translation>
    </message>
    <message>
        <source>Type letters to find a measure.</source>
        <translation>Escriba letras para buscar una medida.</translation>
    </message>
</context>
<context>
    <name>mensor::MeasureNote</name>
    <message>
        <source>Converts as one hectare, 10,000 m² (a square kilometre is 100 hectares).</source>
        <extracomment>Note on the list entry &quot;Today: Metric Square Kilometer / Hectar&quot;.</extracomment>
        <translation>Se convierte como una hectárea, 10&#xa0;000&#xa0;m² (un kilómetro cuadrado son 100 hectáreas).</translation>
    </message>
</context>
<context>
    <name>mensor::Mensor</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <extracomment>On the terminal, after &quot;Mensor2: &quot;; %1 is the reason.</extracomment>
        <translation>no se pudieron guardar los ajustes: %1</translation>
    </message>
</context>
<context>
    <name>mensor::Settings</name>
    <message>
        <source>Invalid numeric input</source>
        <extracomment>A line of the settings file that should hold a number holds something else.</extracomment>
        <translation>Entrada numérica no válida</translation>
    </message>
    <message>
        <source>No copy of the file could be kept; Mensor replaces it when it ends.</source>
        <translation>No se pudo guardar una copia del archivo; Mensor lo sustituye al cerrarse.</translation>
    </message>
    <message>
        <source>The file as it was is kept in: %1</source>
        <translation>El archivo tal como estaba se guarda en: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Settings file: %1, line %2</source>
        <translation>Archivo de ajustes: %1, línea %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>mensor::SideWindows</name>
    <message>
        <source>A Call for Support. Mensor is made in spare hours by one person, for everyone who reads old measures. If it saved you a trip to the library, a small donation helps the next version: more measures, eras and care. Thank you for keeping the old measures alive.</source>
        <extracomment>What the support picture says, read out by screen readers.</extracomment>
        <translation>Petición de apoyo. Mensor lo hace una sola persona en sus horas libres, para todos los que leen medidas antiguas. Si le ha ahorrado una visita a la biblioteca, un pequeño donativo ayuda a la próxima versión: más medidas, más épocas y más esmero. Gracias por mantener vivas las medidas antiguas.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Spoken name of the support window&apos;s close button, which shows an X.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Era (Name of Empire)</source>
        <extracomment>Spoken name of the first field of &quot;One unit of ... equals to ... units of ...&quot;.</extracomment>
        <translation>Época (nombre del imperio)</translation>
    </message>
    <message>
        <source>One unit of (Name of Old Measure)</source>
        <extracomment>Spoken name of the field for the old measure&apos;s name.</extracomment>
        <translation>Una unidad de (nombre de la medida antigua)</translation>
    </message>
    <message>
        <source>equals to (Float Number)</source>
        <extracomment>Spoken name of the field for how many of today&apos;s units the old one makes.</extracomment>
        <translation>equivale a (número decimal)</translation>
    </message>
    <message>
        <source>units of the today measure of (Modern Measure Name)</source>
        <extracomment>Spoken name of the field for the name of today&apos;s measure.</extracomment>
        <translation>unidades de la medida actual (nombre de la medida actual)</translation>
    </message>
    <message>
        <source>Your e-mail address, for the answer. The field starts with the words &quot;%1&quot;: replace them.</source>
        <extracomment>Spoken description of the address field; %1 is what the field shows until the user types.</extracomment>
        <translation>Su dirección de correo electrónico, para la respuesta. El campo empieza con las palabras «%1»: sustitúyalas.</translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionForm</name>
    <message>
        <source>Ready.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Listo.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Sending...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Desconec­tando…</translation>
    </message>
    <message>
        <source>Success. Your message has been sent.</source>
        <extracomment>Message box after the mail went out.</extracomment>
        <translation>Hecho. Su mensaje se ha enviado.</translation>
    </message>
    <message>
        <source>No mail account.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Sin cuenta de correo.</translation>
    </message>
    <message>
        <source>Mail settings cannot be used.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Ajustes de correo no válidos.</translation>
    </message>
    <message>
        <source>%1 To inform us, please send an e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the mail server&apos;s reply as it came, %2 the maker&apos;s mail address.</extracomment>
        <translation>%1 Para avisarnos, envíe un correo electrónico a: %2. Gracias.</translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here. Please send it by e-mail to: %1. Thanks.</source>
        <extracomment>%1 is the maker&apos;s mail address.</extracomment>
        <translation>Esta instalación de Mensor no tiene cuenta de correo, así que su mensaje no se puede enviar desde aquí. Envíelo por correo electrónico a: %1. Gracias.</translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here.</source>
        <translation>Esta instalación de Mensor no tiene cuenta de correo, así que su mensaje no se puede enviar desde aquí.</translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the installation file, %2 the maker&apos;s mail address.</extracomment>
        <translation>No se puede leer el archivo de instalación %1, así que su mensaje no se puede enviar desde aquí. Envíelo por correo electrónico a: %2. Gracias.</translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here.</source>
        <extracomment>%1 is the installation file.</extracomment>
        <translation>No se puede leer el archivo de instalación %1, así que su mensaje no se puede enviar desde aquí.</translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here.</source>
        <extracomment>%1 lists the unusable settings, one a line.</extracomment>
        <translation>%1

Por eso su mensaje no se puede enviar desde aquí.</translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 lists the unusable settings, one a line; %2 is the maker&apos;s mail address.</extracomment>
        <translation>%1

Por eso su mensaje no se puede enviar desde aquí. Envíelo por correo electrónico a: %2. Gracias.</translation>
    </message>
    <message>
        <source>(my e-mail address)</source>
        <extracomment>Shown in the address field until the user types an address; a hint, not an address.</extracomment>
        <translation>(mi correo electrónico)</translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionWindow</name>
    <message>
        <source>Send is available now</source>
        <translation>Ya se puede enviar</translation>
    </message>
</context>
<context>
    <name>mensor::TitleBarChrome</name>
    <message>
        <source>Your desktop does not let programs keep their windows above the others</source>
        <translation>Su escritorio no permite a los programas mantener sus ventanas encima de las demás</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click keeps the window above the others.</extracomment>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>Normal Window</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click lets other windows cover this one again.</extracomment>
        <translation>Ventana normal</translation>
    </message>
</context>
<context>
    <name>mensor::ValueActions</name>
    <message>
        <source>Copied</source>
        <extracomment>Said by the screen reader after the result went to the clipboard.</extracomment>
        <translation>Copiado</translation>
    </message>
</context>
</TS>
