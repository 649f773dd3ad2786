<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR" sourcelanguage="en">
<context>
    <name>Category</name>
    <message>
        <source>Areas</source>
        <translation>Εμβαδά</translation>
    </message>
    <message>
        <source>Distances</source>
        <translation>Μήκη</translation>
    </message>
    <message>
        <source>Liquids</source>
        <translation>Υγρά</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Νομίσματα</translation>
    </message>
    <message>
        <source>Weights</source>
        <translation>Σταθμά</translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <translation>Μέτρα ξηρών</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Θερμοκρασίες</translation>
    </message>
</context>
<context>
    <name>ConverterWindow</name>
    <message>
        <source>Changes the background color</source>
        <translation>Αλλάζει το χρώμα του φόντου</translation>
    </message>
    <message>
        <source>Changes the glow color</source>
        <translation>Αλλάζει το χρώμα της λάμψης</translation>
    </message>
    <message>
        <source>Restores to the original colors</source>
        <translation>Επαναφέρει τα αρχικά χρώματα</translation>
    </message>
    <message>
        <source>Minimizes this program</source>
        <translation>Ελαχιστοποιεί αυτό το πρόγραμμα</translation>
    </message>
    <message>
        <source>Closes this program</source>
        <translation>Κλείνει αυτό το πρόγραμμα</translation>
    </message>
    <message>
        <source>Folds this program</source>
        <translation>Τυλίγει αυτό το πρόγραμμα</translation>
    </message>
    <message>
        <source>From</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation>Από</translation>
    </message>
    <message>
        <source>This is the area, from where the value is being calculated</source>
        <translation>Σε αυτή την περιοχή επιλέγετε από ποιο μέτρο μετατρέπεται η τιμή</translation>
    </message>
    <message>
        <source>Enter a Value:</source>
        <extracomment>Room: 72 x 21 pixels.</extracomment>
        <translation>Τιμή:</translation>
    </message>
    <message>
        <source>Enter here the value for the conversion</source>
        <translation>Εισαγάγετε εδώ την τιμή προς μετατροπή</translation>
    </message>
    <message>
        <source>If you have a numeric value in your computer memory, pressing the ^-Button inserts it </source>
        <translation>Αν υπάρχει αριθμός στο πρόχειρο, το κουμπί ^ τον εισάγει </translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <extracomment>Room: 50 x 21 pixels.</extracomment>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Deletes any value in the field above and starts over with the value &quot;1&quot;</source>
        <translation>Διαγράφει την τιμή στο παραπάνω πεδίο και ξεκινά ξανά με την τιμή «1»</translation>
    </message>
    <message>
        <source>Areas</source>
        <extracomment>Room: 73 x 17 pixels.</extracomment>
        <translation>Εμβαδά</translation>
    </message>
    <message>
        <source>To get started, please select one of these categories</source>
        <translation>Για να ξεκινήσετε, επιλέξτε μία από αυτές τις κατηγορίες</translation>
    </message>
    <message>
        <source>Distances</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Μήκη</translation>
    </message>
    <message>
        <source>Liquids</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Υγρά</translation>
    </message>
    <message>
        <source>Financial</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Νομίσματα</translation>
    </message>
    <message>
        <source>Weights</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Σταθμά</translation>
    </message>
    <message>
        <source>Dry Measures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Μέτρα ξηρών</translation>
    </message>
    <message>
        <source>Time</source>
        <extracomment>Room: 68 x 17 pixels.</extracomment>
        <translation>Χρόνος</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <extracomment>Room: 89 x 17 pixels.</extracomment>
        <translation>Θερμοκρασίες</translation>
    </message>
    <message>
        <source>Measures to convert from</source>
        <translation>Μέτρα αφετηρίας</translation>
    </message>
    <message>
        <source>To</source>
        <extracomment>Room: 185 x 513 pixels.</extracomment>
        <translation>Προς</translation>
    </message>
    <message>
        <source>This is the area where you can set and see the results</source>
        <translation>Σε αυτή την περιοχή ορίζετε και βλέπετε το αποτέλεσμα</translation>
    </message>
    <message>
        <source>equals to:</source>
        <extracomment>Room: 35 x 26 pixels.</extracomment>
        <translation>ίσον με:</translation>
    </message>
    <message>
        <source>Here you can see the resulting value</source>
        <translation>Εδώ βλέπετε το αποτέλεσμα</translation>
    </message>
    <message>
        <source>Inserts the result value as new begin into the &quot;Enter Value&quot; field</source>
        <translation>Βάζει το αποτέλεσμα ως νέα αρχική τιμή στο πεδίο «Τιμή»</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <extracomment>Room: 46 x 21 pixels.</extracomment>
        <translation>&amp;Αντιγρ.</translation>
    </message>
    <message>
        <source>Copies the resulting value</source>
        <translation>Αντιγράφει το αποτέλεσμα</translation>
    </message>
    <message>
        <source>Deletes any value in the field above</source>
        <translation>Διαγράφει την τιμή στο παραπάνω πεδίο</translation>
    </message>
    <message>
        <source>&amp;Vice Versa</source>
        <extracomment>Room: 126 x 21 pixels.</extracomment>
        <translation>&amp;Εναλλαγή</translation>
    </message>
    <message>
        <source>Exactness:</source>
        <extracomment>Room: 60 x 13 pixels.</extracomment>
        <translation>Ακρίβεια:</translation>
    </message>
    <message>
        <source>Sets the exactness of the displayed result</source>
        <translation>Ορίζει την ακρίβεια του εμφανιζόμενου αποτελέσματος</translation>
    </message>
    <message>
        <source>Measures to convert into</source>
        <translation>Μέτρα προορισμού</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Πάντα επάνω</translation>
    </message>
    <message>
        <source>Keeps the program always on top, above other programs</source>
        <translation>Κρατά το πρόγραμμα πάντα επάνω από τα άλλα προγράμματα</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Room: 89 x 27 pixels.</extracomment>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Shows or hides a brief help text</source>
        <translation>Εμφανίζει ή κρύβει μια σύντομη βοήθεια</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Room: 73 x 27 pixels.</extracomment>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Shows the About information of this program</source>
        <translation>Εμφανίζει πληροφορίες για αυτό το πρόγραμμα</translation>
    </message>
    <message>
        <source>Allows you to send a message to us</source>
        <translation>Σας επιτρέπει να μας στείλετε ένα μήνυμα</translation>
    </message>
</context>
<context>
    <name>Installation</name>
    <message>
        <source>Verified PayPal Account: %1 (%2)</source>
        <extracomment>Line under the donation link; %1 is the maker&apos;s mail address, %2 the account holder.</extracomment>
        <translation>Επαληθευμένος λογαριασμός PayPal: %1 (%2)</translation>
    </message>
    <message>
        <source>The setting %1 in %2 is not written in UTF-8.</source>
        <translation>Η ρύθμιση %1 στο %2 δεν είναι γραμμένη σε UTF-8.</translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a number of seconds from %4 to %5.</source>
        <translation>Η ρύθμιση %1=%2 στο %3 δεν είναι αριθμός δευτερολέπτων από %4 έως %5.</translation>
    </message>
    <message>
        <source>The setting %1=%2 in %3 is not a port number from %4 to %5.</source>
        <translation>Η ρύθμιση %1=%2 στο %3 δεν είναι αριθμός θύρας από %4 έως %5.</translation>
    </message>
    <message>
        <source>The setting MailSecurity=%1 in %2 is neither tls (TLS from the first byte, usually port 465) nor starttls (usually port 587).</source>
        <translation>Η ρύθμιση MailSecurity=%1 στο %2 δεν είναι ούτε tls (TLS από το πρώτο byte, συνήθως θύρα 465) ούτε starttls (συνήθως θύρα 587).</translation>
    </message>
</context>
<context>
    <name>MailAddress</name>
    <message>
        <source>The e-mail address may not hold spaces, control characters, &quot;&lt;&quot;, &quot;&gt;&quot;, &quot;,&quot;, &quot;;&quot; or more than one &quot;@&quot;.</source>
        <translation>Η διεύθυνση email δεν επιτρέπεται να περιέχει κενά, χαρακτήρες ελέγχου, «&lt;», «&gt;», «,», «;» ή περισσότερα από ένα «@».</translation>
    </message>
    <message>
        <source>The e-mail address is too long: at most %1 characters.</source>
        <translation>Η διεύθυνση email είναι πολύ μεγάλη: το πολύ %1 χαρακτήρες.</translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: the part before the &quot;@&quot; holds &quot;%1&quot;, which is outside plain ASCII. The mail can carry the address to answer to only in plain ASCII (an international domain after the &quot;@&quot; is fine). Please give an address whose part before the &quot;@&quot; is plain ASCII.</source>
        <translation>Η διεύθυνση email δεν μπορεί να χρησιμοποιηθεί: το τμήμα πριν από το «@» περιέχει «%1», που δεν είναι απλό ASCII. Το μήνυμα μπορεί να μεταφέρει τη διεύθυνση απάντησης μόνο σε απλό ASCII (ένας διεθνής τομέας μετά το «@» δεν είναι πρόβλημα). Δώστε μια διεύθυνση της οποίας το τμήμα πριν από το «@» είναι απλό ASCII.</translation>
    </message>
    <message>
        <source>The e-mail address cannot be used: its domain &quot;%1&quot; has no valid ASCII (IDNA) form.</source>
        <translation>Η διεύθυνση email δεν μπορεί να χρησιμοποιηθεί: ο τομέας της «%1» δεν έχει έγκυρη μορφή ASCII (IDNA).</translation>
    </message>
</context>
<context>
    <name>MailModule</name>
    <message>
        <source>The mail component %1 cannot be used: %2</source>
        <extracomment>%1 is the module&apos;s file, %2 the system&apos;s reason.</extracomment>
        <translation>Το στοιχείο αλληλογραφίας %1 δεν μπορεί να χρησιμοποιηθεί: %2</translation>
    </message>
    <message>
        <source>The mail component %1 is missing from this installation, so no mail can be sent.</source>
        <extracomment>%1 is the module&apos;s file name.</extracomment>
        <translation>Το στοιχείο αλληλογραφίας %1 λείπει από αυτή την εγκατάσταση, οπότε δεν μπορεί να σταλεί email.</translation>
    </message>
</context>
<context>
    <name>Measure</name>
    <message>
        <source>Egypt: Heseb</source>
        <translation>Αίγυπτος: Heseb</translation>
    </message>
    <message>
        <source>Egypt: Kha</source>
        <translation>Αίγυπτος: Kha</translation>
    </message>
    <message>
        <source>Egypt: Kha-Ta</source>
        <translation>Αίγυπτος: Kha-Ta</translation>
    </message>
    <message>
        <source>Egypt: Remen</source>
        <translation>Αίγυπτος: Remen</translation>
    </message>
    <message>
        <source>Egypt: Sa</source>
        <translation>Αίγυπτος: Sa</translation>
    </message>
    <message>
        <source>Egypt: Setat</source>
        <translation>Αίγυπτος: Setat</translation>
    </message>
    <message>
        <source>Egypt: Ta</source>
        <translation>Αίγυπτος: Ta</translation>
    </message>
    <message>
        <source>Greece: Plethron (Square: 100x100 pous / 1x1 plethron)</source>
        <translation>Ελλάδα: Πλέθρο (τετράγωνο: 100&#xa0;×&#xa0;100 πόδες / 1&#xa0;×&#xa0;1 πλέθρο)</translation>
    </message>
    <message>
        <source>Rome: Actus Minimus</source>
        <translation>Ρώμη: Actus Minimus</translation>
    </message>
    <message>
        <source>Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)</source>
        <translation>Ρώμη: Actus Quadratus (τετράγωνο: 120&#xa0;×&#xa0;120 pes / 1&#xa0;×&#xa0;1 actus)</translation>
    </message>
    <message>
        <source>Rome: Centurium</source>
        <translation>Ρώμη: Centurium</translation>
    </message>
    <message>
        <source>Rome: Clima</source>
        <translation>Ρώμη: Clima</translation>
    </message>
    <message>
        <source>Rome: Heredium</source>
        <translation>Ρώμη: Heredium</translation>
    </message>
    <message>
        <source>Rome: Iugerum</source>
        <translation>Ρώμη: Iugerum</translation>
    </message>
    <message>
        <source>Rome: Pes Quadratus</source>
        <translation>Ρώμη: Pes Quadratus</translation>
    </message>
    <message>
        <source>Rome: Quinaria</source>
        <translation>Ρώμη: Quinaria</translation>
    </message>
    <message>
        <source>Rome: Saltus</source>
        <translation>Ρώμη: Saltus</translation>
    </message>
    <message>
        <source>Rome: Scripulum</source>
        <translation>Ρώμη: Scripulum</translation>
    </message>
    <message>
        <source>Today: Metric Square Kilometer / Hectar</source>
        <translation>Σήμερα: Τετραγωνικό χιλιόμετρο / Εκτάριο</translation>
    </message>
    <message>
        <source>Today: Metric Square Meter</source>
        <translation>Σήμερα: Τετραγωνικό μέτρο</translation>
    </message>
    <message>
        <source>Egypt: Djeba</source>
        <translation>Αίγυπτος: Djeba</translation>
    </message>
    <message>
        <source>Egypt: Djeser</source>
        <translation>Αίγυπτος: Djeser</translation>
    </message>
    <message>
        <source>Egypt: Iteru</source>
        <translation>Αίγυπτος: Iteru</translation>
    </message>
    <message>
        <source>Egypt: Khet</source>
        <translation>Αίγυπτος: Khet</translation>
    </message>
    <message>
        <source>Egypt: Meh Nedjes</source>
        <translation>Αίγυπτος: Meh Nedjes</translation>
    </message>
    <message>
        <source>Egypt: Meh Niswt</source>
        <translation>Αίγυπτος: Meh Niswt</translation>
    </message>
    <message>
        <source>Egypt: Pedj-Aa</source>
        <translation>Αίγυπτος: Pedj-Aa</translation>
    </message>
    <message>
        <source>Egypt: Pedj-Sheser</source>
        <translation>Αίγυπτος: Pedj-Sheser</translation>
    </message>
    <message>
        <source>Egypt: Shesep</source>
        <translation>Αίγυπτος: Shesep</translation>
    </message>
    <message>
        <source>Greece: Akaina</source>
        <translation>Ελλάδα: Άκαινα</translation>
    </message>
    <message>
        <source>Greece: Daktylos</source>
        <translation>Ελλάδα: Δάκτυλος</translation>
    </message>
    <message>
        <source>Greece: Diaulos</source>
        <translation>Ελλάδα: Δίαυλος</translation>
    </message>
    <message>
        <source>Greece: Dichas / Hēmipodion</source>
        <translation>Ελλάδα: Διχάς / Ημιπόδιο</translation>
    </message>
    <message>
        <source>Greece: Diploun Bēma</source>
        <translation>Ελλάδα: Διπλό βήμα</translation>
    </message>
    <message>
        <source>Greece: Dolichos</source>
        <translation>Ελλάδα: Δόλιχος</translation>
    </message>
    <message>
        <source>Greece: Haploun Bēma</source>
        <translation>Ελλάδα: Απλό βήμα</translation>
    </message>
    <message>
        <source>Greece: Hippikon</source>
        <translation>Ελλάδα: Ιππικό</translation>
    </message>
    <message>
        <source>Greece: Kondylos</source>
        <translation>Ελλάδα: Κόνδυλος</translation>
    </message>
    <message>
        <source>Greece: Lichas</source>
        <translation>Ελλάδα: Λιχάς</translation>
    </message>
    <message>
        <source>Greece: Orgyia</source>
        <translation>Ελλάδα: Οργυιά</translation>
    </message>
    <message>
        <source>Greece: Orthodōron</source>
        <translation>Ελλάδα: Ορθόδωρο</translation>
    </message>
    <message>
        <source>Greece: Palaistē or Dōron</source>
        <translation>Ελλάδα: Παλαιστή ή Δώρο</translation>
    </message>
    <message>
        <source>Greece: Parasanga</source>
        <translation>Ελλάδα: Παρασάγγης</translation>
    </message>
    <message>
        <source>Greece: Pēchys</source>
        <translation>Ελλάδα: Πήχυς</translation>
    </message>
    <message>
        <source>Greece: Pēchys Basilēïos</source>
        <translation>Ελλάδα: Βασιλικός πήχυς</translation>
    </message>
    <message>
        <source>Greece: Plethron</source>
        <translation>Ελλάδα: Πλέθρο</translation>
    </message>
    <message>
        <source>Greece: Pous (Attic Foot)</source>
        <translation>Ελλάδα: Πους (αττικός)</translation>
    </message>
    <message>
        <source>Greece: Pygmē / Pous (Aeginian Foot)</source>
        <translation>Ελλάδα: Πυγμή / Πους (αιγινητικός)</translation>
    </message>
    <message>
        <source>Greece: Pygōn</source>
        <translation>Ελλάδα: Πυγών</translation>
    </message>
    <message>
        <source>Greece: Schoinos</source>
        <translation>Ελλάδα: Σχοίνος</translation>
    </message>
    <message>
        <source>Greece: Spithamē</source>
        <translation>Ελλάδα: Σπιθαμή</translation>
    </message>
    <message>
        <source>Greece: Stadion</source>
        <translation>Ελλάδα: Στάδιο</translation>
    </message>
    <message>
        <source>Rome: Actus</source>
        <translation>Ρώμη: Actus</translation>
    </message>
    <message>
        <source>Rome: Cubitus (= Yard / Elle)</source>
        <translation>Ρώμη: Cubitus (= γιάρδα / πήχης)</translation>
    </message>
    <message>
        <source>Rome: Digitus</source>
        <translation>Ρώμη: Digitus</translation>
    </message>
    <message>
        <source>Rome: Duo Milia</source>
        <translation>Ρώμη: Duo Milia</translation>
    </message>
    <message>
        <source>Rome: Dupondius</source>
        <translation>Ρώμη: Dupondius</translation>
    </message>
    <message>
        <source>Rome: Gradus</source>
        <translation>Ρώμη: Gradus</translation>
    </message>
    <message>
        <source>Rome: Leuga / Leuga Gallica</source>
        <translation>Ρώμη: Leuga / Leuga Gallica</translation>
    </message>
    <message>
        <source>Rome: Miliarius / Mille Passuum</source>
        <translation>Ρώμη: Miliarius / Mille Passuum</translation>
    </message>
    <message>
        <source>Rome: Palmus</source>
        <translation>Ρώμη: Palmus</translation>
    </message>
    <message>
        <source>Rome: Passus</source>
        <translation>Ρώμη: Passus</translation>
    </message>
    <message>
        <source>Rome: Pertica</source>
        <translation>Ρώμη: Pertica</translation>
    </message>
    <message>
        <source>Rome: Pes / Pes Monetalis</source>
        <translation>Ρώμη: Pes / Pes Monetalis</translation>
    </message>
    <message>
        <source>Rome: Stadium</source>
        <translation>Ρώμη: Stadium</translation>
    </message>
    <message>
        <source>Rome: Uncia</source>
        <translation>Ρώμη: Uncia</translation>
    </message>
    <message>
        <source>Today: British Foot</source>
        <translation>Σήμερα: Βρετανικό πόδι</translation>
    </message>
    <message>
        <source>Today: British Inch</source>
        <translation>Σήμερα: Βρετανική ίντσα</translation>
    </message>
    <message>
        <source>Today: British Mile</source>
        <translation>Σήμερα: Βρετανικό μίλι</translation>
    </message>
    <message>
        <source>Today: British Nautical Mile</source>
        <translation>Σήμερα: Βρετανικό ναυτικό μίλι</translation>
    </message>
    <message>
        <source>Today: British Yard</source>
        <translation>Σήμερα: Βρετανική γιάρδα</translation>
    </message>
    <message>
        <source>Today: Metric Centimeter</source>
        <translation>Σήμερα: Εκατοστόμετρο</translation>
    </message>
    <message>
        <source>Today: Metric Decimeter</source>
        <translation>Σήμερα: Δεκατόμετρο</translation>
    </message>
    <message>
        <source>Today: Metric Kilometer</source>
        <translation>Σήμερα: Χιλιόμετρο</translation>
    </message>
    <message>
        <source>Today: Metric Meter</source>
        <translation>Σήμερα: Μέτρο</translation>
    </message>
    <message>
        <source>Today: Metric Millimeter</source>
        <translation>Σήμερα: Χιλιοστόμετρο</translation>
    </message>
    <message>
        <source>Egypt: Dja</source>
        <translation>Αίγυπτος: Dja</translation>
    </message>
    <message>
        <source>Egypt: Hekat</source>
        <translation>Αίγυπτος: Hekat</translation>
    </message>
    <message>
        <source>Egypt: Hekat-Fedw</source>
        <translation>Αίγυπτος: Hekat-Fedw</translation>
    </message>
    <message>
        <source>Egypt: Hekaty</source>
        <translation>Αίγυπτος: Hekaty</translation>
    </message>
    <message>
        <source>Egypt: Hnw</source>
        <translation>Αίγυπτος: Hnw</translation>
    </message>
    <message>
        <source>Egypt: Khar (Middle Kingdom)</source>
        <translation>Αίγυπτος: Khar (Μέσο Βασίλειο)</translation>
    </message>
    <message>
        <source>Egypt: Khar (New Kingdom)</source>
        <translation>Αίγυπτος: Khar (Νέο Βασίλειο)</translation>
    </message>
    <message>
        <source>Egypt: R</source>
        <translation>Αίγυπτος: R</translation>
    </message>
    <message>
        <source>Greece: Chous</source>
        <translation>Ελλάδα: Χους</translation>
    </message>
    <message>
        <source>Greece: Hemichous</source>
        <translation>Ελλάδα: Ημίχους</translation>
    </message>
    <message>
        <source>Greece: Kotyla / Cotyla</source>
        <translation>Ελλάδα: Κοτύλη</translation>
    </message>
    <message>
        <source>Greece: Metretes</source>
        <translation>Ελλάδα: Μετρητής</translation>
    </message>
    <message>
        <source>Greece: Tetarton</source>
        <translation>Ελλάδα: Τέταρτο</translation>
    </message>
    <message>
        <source>Rome: Amphora</source>
        <translation>Ρώμη: Amphora</translation>
    </message>
    <message>
        <source>Rome: Choenix</source>
        <translation>Ρώμη: Χοίνιξ</translation>
    </message>
    <message>
        <source>Rome: Congius</source>
        <translation>Ρώμη: Congius</translation>
    </message>
    <message>
        <source>Rome: Culleus</source>
        <translation>Ρώμη: Culleus</translation>
    </message>
    <message>
        <source>Rome: Cyathus</source>
        <translation>Ρώμη: Cyathus</translation>
    </message>
    <message>
        <source>Rome: Hemina</source>
        <translation>Ρώμη: Hemina</translation>
    </message>
    <message>
        <source>Rome: Ligula</source>
        <translation>Ρώμη: Ligula</translation>
    </message>
    <message>
        <source>Rome: Sextans</source>
        <translation>Ρώμη: Sextans</translation>
    </message>
    <message>
        <source>Rome: Sextarius</source>
        <translation>Ρώμη: Sextarius</translation>
    </message>
    <message>
        <source>Rome: Triens</source>
        <translation>Ρώμη: Triens</translation>
    </message>
    <message>
        <source>Rome: Urna</source>
        <translation>Ρώμη: Urna</translation>
    </message>
    <message>
        <source>Today: Metric Liters</source>
        <translation>Σήμερα: Λίτρο</translation>
    </message>
    <message>
        <source>Today: Metric Milli Liters</source>
        <translation>Σήμερα: Χιλιοστόλιτρο</translation>
    </message>
    <message>
        <source>Arabia: Dinar</source>
        <translation>Αραβία: Ντινάρ</translation>
    </message>
    <message>
        <source>Arabia: Dirham</source>
        <translation>Αραβία: Ντιρχάμ</translation>
    </message>
    <message>
        <source>Arabia: Fals</source>
        <translation>Αραβία: Φελς</translation>
    </message>
    <message>
        <source>Byzantine: 1/1 Stavraton</source>
        <translation>Βυζάντιο: 1/1 Σταυράτο</translation>
    </message>
    <message>
        <source>Byzantine: 1/16 Stavraton</source>
        <translation>Βυζάντιο: 1/16 Σταυράτο</translation>
    </message>
    <message>
        <source>Byzantine: 1/2 Stavraton</source>
        <translation>Βυζάντιο: 1/2 Σταυράτο</translation>
    </message>
    <message>
        <source>Byzantine: 1/8 Stavraton</source>
        <translation>Βυζάντιο: 1/8 Σταυράτο</translation>
    </message>
    <message>
        <source>Byzantine: Assarion</source>
        <translation>Βυζάντιο: Ασσάριο</translation>
    </message>
    <message>
        <source>Byzantine: Basilika / [Silver] Milliaresion</source>
        <translation>Βυζάντιο: Βασιλικά / [Αργυρό] Μιλιαρήσιο</translation>
    </message>
    <message>
        <source>Byzantine: Bilion Aspron Trachy [bilion = debased silver] / Stamenon</source>
        <translation>Βυζάντιο: Άσπρο τραχύ bilion [bilion = νοθευμένος άργυρος] / Στάμενο</translation>
    </message>
    <message>
        <source>Byzantine: Bilion Politika [bilion = debased silver]</source>
        <translation>Βυζάντιο: Πολιτικά bilion [bilion = νοθευμένος άργυρος]</translation>
    </message>
    <message>
        <source>Byzantine: Decanummium</source>
        <translation>Βυζάντιο: Δεκανούμμιο</translation>
    </message>
    <message>
        <source>Byzantine: Dimidiumnummium / Half Nummium</source>
        <translation>Βυζάντιο: Μισό νούμμιο</translation>
    </message>
    <message>
        <source>Byzantine: Elektrum Aspron Trachea [elektron = debased gold]</source>
        <translation>Βυζάντιο: Ηλέκτρινα άσπρα τραχέα [ήλεκτρο = νοθευμένος χρυσός]</translation>
    </message>
    <message>
        <source>Byzantine: Follis</source>
        <translation>Βυζάντιο: Φόλλις</translation>
    </message>
    <message>
        <source>Byzantine: Hexagram</source>
        <translation>Βυζάντιο: Εξάγραμμο</translation>
    </message>
    <message>
        <source>Byzantine: Histamenon</source>
        <translation>Βυζάντιο: Ιστάμενο</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Alexios I Komnenos)</source>
        <translation>Βυζάντιο: Υπέρπυρο (Αλέξιος Αʹ Κομνηνός)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Andronikos II Palaiologos)</source>
        <translation>Βυζάντιο: Υπέρπυρο (Ανδρόνικος Βʹ Παλαιολόγος)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Empire of Nicaea)</source>
        <translation>Βυζάντιο: Υπέρπυρο (Αυτοκρατορία της Νίκαιας)</translation>
    </message>
    <message>
        <source>Byzantine: Hyperpyron (Michael VIII Palaiologos)</source>
        <translation>Βυζάντιο: Υπέρπυρο (Μιχαήλ Ηʹ Παλαιολόγος)</translation>
    </message>
    <message>
        <source>Byzantine: Keratia</source>
        <translation>Βυζάντιο: Κεράτια</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 10th C)</source>
        <translation>Βυζάντιο: Μιλιαρήσιο (10ος αι. μ.Χ.)</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion (AD 720)</source>
        <translation>Βυζάντιο: Μιλιαρήσιο (720 μ.Χ.)</translation>
    </message>
    <message>
        <source>Byzantine: Milliaresion / Basilikon (Andronikos II Palaiologos)</source>
        <translation>Βυζάντιο: Μιλιαρήσιο / Βασιλικό (Ανδρόνικος Βʹ Παλαιολόγος)</translation>
    </message>
    <message>
        <source>Byzantine: Noummion</source>
        <translation>Βυζάντιο: Νούμμιο</translation>
    </message>
    <message>
        <source>Byzantine: Nummus</source>
        <translation>Βυζάντιο: Νούμμος</translation>
    </message>
    <message>
        <source>Byzantine: Pentanummium</source>
        <translation>Βυζάντιο: Πεντανούμμιο</translation>
    </message>
    <message>
        <source>Byzantine: Quadragintanummium / Follis</source>
        <translation>Βυζάντιο: Τεσσαρακοντανούμμιο / Φόλλις</translation>
    </message>
    <message>
        <source>Byzantine: Solidus / Nomisma</source>
        <translation>Βυζάντιο: Σόλιδος / Νόμισμα</translation>
    </message>
    <message>
        <source>Byzantine: Tarteron</source>
        <translation>Βυζάντιο: Ταρτηρό</translation>
    </message>
    <message>
        <source>Byzantine: Tetarteron</source>
        <translation>Βυζάντιο: Τεταρτηρό</translation>
    </message>
    <message>
        <source>Byzantine: Tornesse</source>
        <translation>Βυζάντιο: Τορνέσιο</translation>
    </message>
    <message>
        <source>Byzantine: Tournesia</source>
        <translation>Βυζάντιο: Τορνέσια</translation>
    </message>
    <message>
        <source>Byzantine: Trachea (AD 14th C)</source>
        <translation>Βυζάντιο: Τραχέα (14ος αι. μ.Χ.)</translation>
    </message>
    <message>
        <source>England: Groat</source>
        <translation>Αγγλία: Groat</translation>
    </message>
    <message>
        <source>Greece: Chalkos</source>
        <translation>Ελλάδα: Χαλκούς</translation>
    </message>
    <message>
        <source>Greece: Diobolos</source>
        <translation>Ελλάδα: Διώβολο</translation>
    </message>
    <message>
        <source>Greece: Drachma</source>
        <translation>Ελλάδα: Δραχμή</translation>
    </message>
    <message>
        <source>Greece: Mina</source>
        <translation>Ελλάδα: Μνα</translation>
    </message>
    <message>
        <source>Greece: Obol / Obolos</source>
        <translation>Ελλάδα: Οβολός</translation>
    </message>
    <message>
        <source>Greece: Talent</source>
        <translation>Ελλάδα: Τάλαντο</translation>
    </message>
    <message>
        <source>Greece: Triobolos</source>
        <translation>Ελλάδα: Τριώβολο</translation>
    </message>
    <message>
        <source>Rome: Antoninian / Bicharactus</source>
        <translation>Ρώμη: Αντωνινιανός / Bicharactus</translation>
    </message>
    <message>
        <source>Rome: Argenteus</source>
        <translation>Ρώμη: Αργέντεος</translation>
    </message>
    <message>
        <source>Rome: As</source>
        <translation>Ρώμη: Ασσάριο</translation>
    </message>
    <message>
        <source>Rome: Aureus (Caesar)</source>
        <translation>Ρώμη: Αυρέος (Καίσαρας)</translation>
    </message>
    <message>
        <source>Rome: Aureus (Caracalla)</source>
        <translation>Ρώμη: Αυρέος (Καρακάλλας)</translation>
    </message>
    <message>
        <source>Rome: Aureus (Nero)</source>
        <translation>Ρώμη: Αυρέος (Νέρωνας)</translation>
    </message>
    <message>
        <source>Rome: Denarius (BC 27)</source>
        <translation>Ρώμη: Δηνάριο (27 π.Χ.)</translation>
    </message>
    <message>
        <source>Rome: Double Denarius / Antoninianus / Radiate</source>
        <translation>Ρώμη: Διπλό δηνάριο / Αντωνινιανός / Ακτινοστεφές</translation>
    </message>
    <message>
        <source>Rome: Follis</source>
        <translation>Ρώμη: Φόλλις</translation>
    </message>
    <message>
        <source>Rome: Laureatis</source>
        <translation>Ρώμη: Laureatis</translation>
    </message>
    <message>
        <source>Rome: Miliarensis</source>
        <translation>Ρώμη: Μιλιαρήσιο</translation>
    </message>
    <message>
        <source>Rome: Nummus</source>
        <translation>Ρώμη: Νούμμος</translation>
    </message>
    <message>
        <source>Rome: Quadrans</source>
        <translation>Ρώμη: Κοδράντης</translation>
    </message>
    <message>
        <source>Rome: Quinar</source>
        <translation>Ρώμη: Κουινάριος</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caesar)</source>
        <translation>Ρώμη: Χρυσός κουινάριος (Καίσαρας)</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Caracalla)</source>
        <translation>Ρώμη: Χρυσός κουινάριος (Καρακάλλας)</translation>
    </message>
    <message>
        <source>Rome: Quinarius Aureus (Nero)</source>
        <translation>Ρώμη: Χρυσός κουινάριος (Νέρωνας)</translation>
    </message>
    <message>
        <source>Rome: Semis</source>
        <translation>Ρώμη: Σέμις</translation>
    </message>
    <message>
        <source>Rome: Sestertius</source>
        <translation>Ρώμη: Σηστέρτιος</translation>
    </message>
    <message>
        <source>Rome: Siliqua</source>
        <translation>Ρώμη: Σιλίκουα</translation>
    </message>
    <message>
        <source>Rome: Solidus</source>
        <translation>Ρώμη: Σόλιδος</translation>
    </message>
    <message>
        <source>Today: British Pound (Ø AD 2010)</source>
        <translation>Σήμερα: Βρετανική λίρα (μ.ό. 2010)</translation>
    </message>
    <message>
        <source>Today: European Euro (Ø AD 2010)</source>
        <translation>Σήμερα: Ευρώ (μ.ό. 2010)</translation>
    </message>
    <message>
        <source>Today: Jamaican Dollar (Ø AD 2010)</source>
        <translation>Σήμερα: Δολάριο Τζαμάικας (μ.ό. 2010)</translation>
    </message>
    <message>
        <source>Today: US Dollar (Ø AD 2010)</source>
        <translation>Σήμερα: Δολάριο ΗΠΑ (μ.ό. 2010)</translation>
    </message>
    <message>
        <source>Byzantine: Grammata</source>
        <translation>Βυζάντιο: Γράμματα</translation>
    </message>
    <message>
        <source>Egypt: Deben (New Kingdom)</source>
        <translation>Αίγυπτος: Deben (Νέο Βασίλειο)</translation>
    </message>
    <message>
        <source>Egypt: Deben (Old &amp; Middle Kingdom)</source>
        <translation>Αίγυπτος: Deben (Παλαιό και Μέσο Βασίλειο)</translation>
    </message>
    <message>
        <source>Egypt: Kite (New Kingdom)</source>
        <translation>Αίγυπτος: Kite (Νέο Βασίλειο)</translation>
    </message>
    <message>
        <source>Egypt: Kite (Old &amp; Middle Kingdom)</source>
        <translation>Αίγυπτος: Kite (Παλαιό και Μέσο Βασίλειο)</translation>
    </message>
    <message>
        <source>Egypt: Shȝts (New Kingdom)</source>
        <translation>Αίγυπτος: Shȝts (Νέο Βασίλειο)</translation>
    </message>
    <message>
        <source>Egypt: Shȝts (Old &amp; Middle Kingdom)</source>
        <translation>Αίγυπτος: Shȝts (Παλαιό και Μέσο Βασίλειο)</translation>
    </message>
    <message>
        <source>Greece: Medimnos</source>
        <translation>Ελλάδα: Μέδιμνος</translation>
    </message>
    <message>
        <source>Greece: Talenton</source>
        <translation>Ελλάδα: Τάλαντο</translation>
    </message>
    <message>
        <source>Rome: Bes</source>
        <translation>Ρώμη: Bes</translation>
    </message>
    <message>
        <source>Rome: Chalcus</source>
        <translation>Ρώμη: Χαλκούς</translation>
    </message>
    <message>
        <source>Rome: Deunx</source>
        <translation>Ρώμη: Deunx</translation>
    </message>
    <message>
        <source>Rome: Dextans</source>
        <translation>Ρώμη: Dextans</translation>
    </message>
    <message>
        <source>Rome: Dodrans</source>
        <translation>Ρώμη: Dodrans</translation>
    </message>
    <message>
        <source>Rome: Drachma</source>
        <translation>Ρώμη: Δραχμή</translation>
    </message>
    <message>
        <source>Rome: Libra</source>
        <translation>Ρώμη: Libra</translation>
    </message>
    <message>
        <source>Rome: Mina</source>
        <translation>Ρώμη: Μνα</translation>
    </message>
    <message>
        <source>Rome: Obolus</source>
        <translation>Ρώμη: Οβολός</translation>
    </message>
    <message>
        <source>Rome: Quincunx</source>
        <translation>Ρώμη: Quincunx</translation>
    </message>
    <message>
        <source>Rome: Scrupulum</source>
        <translation>Ρώμη: Scrupulum</translation>
    </message>
    <message>
        <source>Rome: Septunx</source>
        <translation>Ρώμη: Septunx</translation>
    </message>
    <message>
        <source>Rome: Sescuncia</source>
        <translation>Ρώμη: Sescuncia</translation>
    </message>
    <message>
        <source>Rome: Sicilius</source>
        <translation>Ρώμη: Sicilius</translation>
    </message>
    <message>
        <source>Rome: Trians</source>
        <translation>Ρώμη: Triens</translation>
    </message>
    <message>
        <source>Today: British Dram</source>
        <translation>Σήμερα: Βρετανικό δράμι</translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Long Avoirdupois)</source>
        <translation>Σήμερα: Βρετανικό hundredweight / cental (μακρύ avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Hundredweight / Cental (Short Avoirdupois)</source>
        <translation>Σήμερα: Βρετανικό hundredweight / cental (βραχύ avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Ounce</source>
        <translation>Σήμερα: Βρετανική ουγγιά</translation>
    </message>
    <message>
        <source>Today: British Pound</source>
        <translation>Σήμερα: Βρετανική λίβρα</translation>
    </message>
    <message>
        <source>Today: British Quarter (Long Avoirdupois)</source>
        <translation>Σήμερα: Βρετανικό quarter (μακρύ avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Quarter (Short Avoirdupois)</source>
        <translation>Σήμερα: Βρετανικό quarter (βραχύ avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Stone (Long Avoirdupois)</source>
        <translation>Σήμερα: Βρετανικό stone (μακρύ avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Ton (Long Avoirdupois)</source>
        <translation>Σήμερα: Βρετανικός τόνος (μακρύ avoirdupois)</translation>
    </message>
    <message>
        <source>Today: British Ton (Short Avoirdupois)</source>
        <translation>Σήμερα: Βρετανικός τόνος (βραχύ avoirdupois)</translation>
    </message>
    <message>
        <source>Today: Metric Gram</source>
        <translation>Σήμερα: Γραμμάριο</translation>
    </message>
    <message>
        <source>Today: Metric Kilogram</source>
        <translation>Σήμερα: Χιλιόγραμμο</translation>
    </message>
    <message>
        <source>Today: Metric Pound</source>
        <translation>Σήμερα: Μετρική λίβρα</translation>
    </message>
    <message>
        <source>Today: Metric Ton</source>
        <translation>Σήμερα: Τόνος</translation>
    </message>
    <message>
        <source>Greece: Choenix</source>
        <translation>Ελλάδα: Χοίνιξ</translation>
    </message>
    <message>
        <source>Greece: Cotyla</source>
        <translation>Ελλάδα: Κοτύλη</translation>
    </message>
    <message>
        <source>Greece: Hecteus</source>
        <translation>Ελλάδα: Εκτεύς</translation>
    </message>
    <message>
        <source>Rome: Acetabulum</source>
        <translation>Ρώμη: Acetabulum</translation>
    </message>
    <message>
        <source>Rome: Modius</source>
        <translation>Ρώμη: Modius</translation>
    </message>
    <message>
        <source>Rome: Quadrantal</source>
        <translation>Ρώμη: Quadrantal</translation>
    </message>
    <message>
        <source>Rome: Quartarius</source>
        <translation>Ρώμη: Quartarius</translation>
    </message>
    <message>
        <source>Rome: Semodius</source>
        <translation>Ρώμη: Semodius</translation>
    </message>
    <message>
        <source>Greece: Anthesterion</source>
        <translation>Ελλάδα: Ανθεστηριών</translation>
    </message>
    <message>
        <source>Greece: Boedromion</source>
        <translation>Ελλάδα: Βοηδρομιών</translation>
    </message>
    <message>
        <source>Greece: Elaphebolion</source>
        <translation>Ελλάδα: Ελαφηβολιών</translation>
    </message>
    <message>
        <source>Greece: Gamelion</source>
        <translation>Ελλάδα: Γαμηλιών</translation>
    </message>
    <message>
        <source>Greece: Hekatombaeon</source>
        <translation>Ελλάδα: Εκατομβαιών</translation>
    </message>
    <message>
        <source>Greece: Maimakteron</source>
        <translation>Ελλάδα: Μαιμακτηριών</translation>
    </message>
    <message>
        <source>Greece: Metageitnion</source>
        <translation>Ελλάδα: Μεταγειτνιών</translation>
    </message>
    <message>
        <source>Greece: Mounychion</source>
        <translation>Ελλάδα: Μουνιχιών</translation>
    </message>
    <message>
        <source>Greece: Poseideon</source>
        <translation>Ελλάδα: Ποσειδεών</translation>
    </message>
    <message>
        <source>Greece: Puanepsion</source>
        <translation>Ελλάδα: Πυανεψιών</translation>
    </message>
    <message>
        <source>Greece: Skirophorion</source>
        <translation>Ελλάδα: Σκιροφοριών</translation>
    </message>
    <message>
        <source>Greece: Thargelion</source>
        <translation>Ελλάδα: Θαργηλιών</translation>
    </message>
    <message>
        <source>Rome: Ad Mediam Noctem (Vor-Mitternacht)</source>
        <translation>Ρώμη: Ad Mediam Noctem (πριν από τα μεσάνυχτα)</translation>
    </message>
    <message>
        <source>Rome: ad meridiem (später Vormittag)</source>
        <translation>Ρώμη: ad meridiem (αργά το πρωί)</translation>
    </message>
    <message>
        <source>Rome: ante lucem (Morgendämmerung)</source>
        <translation>Ρώμη: ante lucem (αυγή)</translation>
    </message>
    <message>
        <source>Rome: Concubium (Schlafenszeit, Mitte zwischen Sonnenuntergang und Mitternacht)</source>
        <translation>Ρώμη: Concubium (ώρα του ύπνου, ανάμεσα στη δύση του ηλίου και τα μεσάνυχτα)</translation>
    </message>
    <message>
        <source>Rome: Conticinium (erstes Morgenlicht)</source>
        <translation>Ρώμη: Conticinium (πρώτο φως της ημέρας)</translation>
    </message>
    <message>
        <source>Rome: Crepusculum (Abenddämmerung)</source>
        <translation>Ρώμη: Crepusculum (λυκόφως)</translation>
    </message>
    <message>
        <source>Rome: De Media Nocte (Nach-Mitternacht)</source>
        <translation>Ρώμη: De Media Nocte (μετά τα μεσάνυχτα)</translation>
    </message>
    <message>
        <source>Rome: De Meridie (früher Nachmittag)</source>
        <translation>Ρώμη: De Meridie (νωρίς το απόγευμα)</translation>
    </message>
    <message>
        <source>Rome: dilucium (Tagesanbruch)</source>
        <translation>Ρώμη: diluculum (ξημέρωμα)</translation>
    </message>
    <message>
        <source>Rome: Gallicinum (Hahnenschrei, Mitte zwischen Mitternacht und Sonnanaufgang)</source>
        <translation>Ρώμη: Gallicinium (λάλημα του πετεινού, ανάμεσα στα μεσάνυχτα και την ανατολή του ηλίου)</translation>
    </message>
    <message>
        <source>Rome: Luminibus Accensis / Prima Face (erste Abendzeit)</source>
        <translation>Ρώμη: Luminibus Accensis / Prima Fax (νωρίς το βράδυ)</translation>
    </message>
    <message>
        <source>Rome: mane (früher Vormittag)</source>
        <translation>Ρώμη: mane (νωρίς το πρωί)</translation>
    </message>
    <message>
        <source>Rome: Media Nox (Mitternacht)</source>
        <translation>Ρώμη: Media Nox (μεσάνυχτα)</translation>
    </message>
    <message>
        <source>Rome: Meridies (Mittag)</source>
        <translation>Ρώμη: Meridies (μεσημέρι)</translation>
    </message>
    <message>
        <source>Rome: Nox Intempesta</source>
        <translation>Ρώμη: Nox Intempesta</translation>
    </message>
    <message>
        <source>Rome: Suprema (später Nachmittag)</source>
        <translation>Ρώμη: Suprema (αργά το απόγευμα)</translation>
    </message>
    <message>
        <source>Rome: Vespera (erste Dämmerung)</source>
        <translation>Ρώμη: Vespera (δειλινό)</translation>
    </message>
    <message>
        <source>Today: Celsius (°C)</source>
        <translation>Σήμερα: Celsius (°C)</translation>
    </message>
    <message>
        <source>Today: Delisle (°De)</source>
        <translation>Σήμερα: Delisle (°De)</translation>
    </message>
    <message>
        <source>Today: Fahrenheit (°F)</source>
        <translation>Σήμερα: Fahrenheit (°F)</translation>
    </message>
    <message>
        <source>Today: Kelvin (°K)</source>
        <translation>Σήμερα: Kelvin (K)</translation>
    </message>
    <message>
        <source>Today: Newton (°N)</source>
        <translation>Σήμερα: Newton (°N)</translation>
    </message>
    <message>
        <source>Today: Rankine (°R)</source>
        <translation>Σήμερα: Rankine (°R)</translation>
    </message>
    <message>
        <source>Today: Réaumur (°Ré)</source>
        <translation>Σήμερα: Réaumur (°Ré)</translation>
    </message>
    <message>
        <source>Today: Rømer (°Rø)</source>
        <translation>Σήμερα: Rømer (°Rø)</translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>Note</source>
        <translation>Σημείωση</translation>
    </message>
    <message>
        <source>You&apos;re smart - you just found the hidden listbox. that one which isn&apos;t ready yet for this version. But are you able to find the other hidden features which haven&apos;t been implemented yet into this version..?   :-)</source>
        <extracomment>Room: 201 x 65 pixels.</extracomment>
        <translation>Μπράβο: βρήκατε την κρυφή λίστα, εκείνη που δεν είναι ακόμη έτοιμη σε αυτή την έκδοση. Μπορείτε να βρείτε και τις άλλες κρυφές λειτουργίες που δεν έχουν ακόμη μπει σε αυτή την έκδοση…;   :-)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Κλείνει αυτό το παράθυρο</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>DISPLAY is not set</source>
        <translation>Η μεταβλητή DISPLAY δεν έχει οριστεί</translation>
    </message>
    <message>
        <source>no X display answers at %1</source>
        <translation>καμία οθόνη X δεν απαντά στο %1</translation>
    </message>
    <message>
        <source>the X display %1 refuses this program: it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation>η οθόνη X %1 απορρίπτει αυτό το πρόγραμμα: δεν έχει εξουσιοδότηση εκεί (XAUTHORITY, για παράδειγμα μετά από su ή sudo)</translation>
    </message>
    <message>
        <source>the X display %1 refuses this program (&quot;%2&quot;): it holds no authorization there (XAUTHORITY, for example after su or sudo)</source>
        <translation>η οθόνη X %1 απορρίπτει αυτό το πρόγραμμα («%2»): δεν έχει εξουσιοδότηση εκεί (XAUTHORITY, για παράδειγμα μετά από su ή sudo)</translation>
    </message>
    <message>
        <source>no Wayland compositor answers</source>
        <translation>κανένας συνθέτης Wayland δεν απαντά</translation>
    </message>
    <message>
        <source>Qt has no platform plugin &quot;%1&quot; (it has %2)</source>
        <translation>Το Qt δεν έχει πρόσθετο πλατφόρμας «%1» (έχει %2)</translation>
    </message>
    <message>
        <source>this Wayland session has no Qt Wayland plugin</source>
        <translation>σε αυτή τη συνεδρία Wayland λείπει το πρόσθετο Qt Wayland</translation>
    </message>
    <message>
        <source>Mensor needs an X11 display or a Wayland session with the Qt Wayland plugin (Debian package qt6-wayland): %1; %2.</source>
        <translation>Το Mensor χρειάζεται οθόνη X11 ή συνεδρία Wayland με το πρόσθετο Qt Wayland (πακέτο Debian qt6-wayland): %1· %2.</translation>
    </message>
    <message>
        <source>it names no platform plugin</source>
        <translation>δεν ορίζει πρόσθετο πλατφόρμας</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. %3</source>
        <translation>Το QT_QPA_PLATFORM=%1 δεν μπορεί να ξεκινήσει εδώ: %2. %3</translation>
    </message>
    <message>
        <source>QT_QPA_PLATFORM=%1 cannot start here: %2. Starting on %3 instead.</source>
        <translation>Το QT_QPA_PLATFORM=%1 δεν μπορεί να ξεκινήσει εδώ: %2. Γίνεται εκκίνηση σε %3.</translation>
    </message>
</context>
<context>
    <name>SmtpTransport</name>
    <message>
        <source>The connection to the mail server was lost; the message was not sent.</source>
        <translation>Η σύνδεση με τον διακομιστή αλληλογραφίας χάθηκε· το μήνυμα δεν στάλθηκε.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be found; please check the network connection.</source>
        <translation>Ο διακομιστής αλληλογραφίας «%1» δεν βρέθηκε· ελέγξτε τη σύνδεση δικτύου.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; could not be reached on port %2: the connection was refused or the network is unreachable.</source>
        <translation>Ο διακομιστής αλληλογραφίας «%1» δεν ήταν προσβάσιμος στη θύρα %2: η σύνδεση απορρίφθηκε ή το δίκτυο δεν είναι προσβάσιμο.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; did not answer in time; the message was not sent.</source>
        <translation>Ο διακομιστής αλληλογραφίας «%1» δεν απάντησε εγκαίρως· το μήνυμα δεν στάλθηκε.</translation>
    </message>
    <message>
        <source>The mail server does not offer an encrypted connection (STARTTLS); nothing was sent.</source>
        <translation>Ο διακομιστής αλληλογραφίας δεν προσφέρει κρυπτογραφημένη σύνδεση (STARTTLS)· δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The encrypted connection to the mail server could not be set up; nothing was sent.</source>
        <translation>Η κρυπτογραφημένη σύνδεση με τον διακομιστή αλληλογραφίας δεν ήταν δυνατό να δημιουργηθεί· δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The certificate file &quot;%1&quot; could not be read; nothing was sent.</source>
        <translation>Το αρχείο πιστοποιητικών «%1» δεν ήταν δυνατό να διαβαστεί· δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The mail server does not offer the login method the program uses (AUTH LOGIN); the message was not sent.</source>
        <translation>Ο διακομιστής αλληλογραφίας δεν προσφέρει τη μέθοδο σύνδεσης που χρησιμοποιεί το πρόγραμμα (AUTH LOGIN)· το μήνυμα δεν στάλθηκε.</translation>
    </message>
    <message>
        <source>The mail server gave an answer the program does not understand; the message was not sent.</source>
        <translation>Ο διακομιστής αλληλογραφίας έδωσε απάντηση που το πρόγραμμα δεν καταλαβαίνει· το μήνυμα δεν στάλθηκε.</translation>
    </message>
    <message>
        <source>The mail server stopped answering after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>Ο διακομιστής αλληλογραφίας σταμάτησε να απαντά αφού παραδόθηκε το μήνυμα, οπότε δεν είναι γνωστό αν το έλαβε.</translation>
    </message>
    <message>
        <source>The connection to the mail server ended after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>Η σύνδεση με τον διακομιστή αλληλογραφίας τερματίστηκε αφού παραδόθηκε το μήνυμα, οπότε δεν είναι γνωστό αν ο διακομιστής το έλαβε.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not made out for &quot;%1&quot;; nothing was sent.</source>
        <translation>Το πιστοποιητικό του διακομιστή αλληλογραφίας δεν έχει εκδοθεί για «%1»· δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The mail server&apos;s certificate is not trusted; nothing was sent.</source>
        <translation>Το πιστοποιητικό του διακομιστή αλληλογραφίας δεν είναι αξιόπιστο· δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The message could not be sent.</source>
        <translation>Το μήνυμα δεν ήταν δυνατό να σταλεί.</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; on port %2 is not a valid address; nothing was sent.</source>
        <translation>Ο διακομιστής αλληλογραφίας «%1» στη θύρα %2 δεν είναι έγκυρη διεύθυνση· δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The message has no recipient; nothing was sent.</source>
        <translation>Το μήνυμα δεν έχει παραλήπτη· δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The address &quot;%1&quot; cannot be used; nothing was sent.</source>
        <translation>Η διεύθυνση «%1» δεν μπορεί να χρησιμοποιηθεί· δεν στάλθηκε τίποτα.</translation>
    </message>
    <message>
        <source>The mail library could not be started.</source>
        <translation>Η βιβλιοθήκη αλληλογραφίας δεν ήταν δυνατό να ξεκινήσει.</translation>
    </message>
    <message>
        <source>The mail library ran out of memory.</source>
        <translation>Η βιβλιοθήκη αλληλογραφίας έμεινε χωρίς μνήμη.</translation>
    </message>
    <message>
        <source>The mail library lacks what sending needs (%1)</source>
        <translation>Στη βιβλιοθήκη αλληλογραφίας λείπει ό,τι χρειάζεται η αποστολή (%1)</translation>
    </message>
    <message>
        <source>Sending was stopped after the message was handed over, so it is unknown whether the server received it.</source>
        <translation>Η αποστολή διακόπηκε αφού παραδόθηκε το μήνυμα, οπότε δεν είναι γνωστό αν ο διακομιστής το έλαβε.</translation>
    </message>
    <message>
        <source>Sending was stopped; the message was not sent.</source>
        <translation>Η αποστολή διακόπηκε· το μήνυμα δεν στάλθηκε.</translation>
    </message>
    <message>
        <source>The mail server refused the connection before encryption: %1</source>
        <translation>Ο διακομιστής αλληλογραφίας απέρριψε τη σύνδεση πριν από την κρυπτογράφηση: %1</translation>
    </message>
    <message>
        <source>TLS from the first byte (MailSecurity=tls) was tried on port %1.</source>
        <translation>Δοκιμάστηκε TLS από το πρώτο byte (MailSecurity=tls) στη θύρα %1.</translation>
    </message>
    <message>
        <source>A server that expects STARTTLS on that port needs MailSecurity=starttls.</source>
        <translation>Ένας διακομιστής που περιμένει STARTTLS σε αυτή τη θύρα χρειάζεται MailSecurity=starttls.</translation>
    </message>
    <message>
        <source>It never greeted the program on port %1, where STARTTLS was to follow its greeting (MailSecurity=starttls).</source>
        <translation>Δεν χαιρέτησε ποτέ το πρόγραμμα στη θύρα %1, όπου το STARTTLS επρόκειτο να ακολουθήσει τον χαιρετισμό του (MailSecurity=starttls).</translation>
    </message>
    <message>
        <source>STARTTLS (MailSecurity=starttls) was tried on port %1.</source>
        <translation>Δοκιμάστηκε STARTTLS (MailSecurity=starttls) στη θύρα %1.</translation>
    </message>
    <message>
        <source>A server that expects TLS from the first byte on that port needs MailSecurity=tls.</source>
        <translation>Ένας διακομιστής που περιμένει TLS από το πρώτο byte σε αυτή τη θύρα χρειάζεται MailSecurity=tls.</translation>
    </message>
</context>
<context>
    <name>SuggestionWindow</name>
    <message>
        <source>Suggestion</source>
        <translation>Πρόταση</translation>
    </message>
    <message>
        <source>You can use this form to send us suggestions or proposals of new measures to be added. A functioning Internet connection is required. We appreciate your assitance. Thank you very much for your support.</source>
        <extracomment>Room: 529 x 33 pixels.</extracomment>
        <translation>Με αυτή τη φόρμα μπορείτε να μας στείλετε ιδέες ή προτάσεις για νέα μέτρα που θα προστεθούν. Χρειάζεται μια σύνδεση στο Διαδίκτυο που λειτουργεί. Εκτιμούμε τη βοήθειά σας. Σας ευχαριστούμε πολύ για την υποστήριξη.</translation>
    </message>
    <message>
        <source>Era</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Εποχή</translation>
    </message>
    <message>
        <source>Optional field: if you decide to suggest a measure to us, you need to fill out all four measure fields</source>
        <translation>Προαιρετικό πεδίο: αν μας προτείνετε ένα μέτρο, συμπληρώστε και τα τέσσερα πεδία του μέτρου</translation>
    </message>
    <message>
        <source>One unit of </source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Μία μονάδα </translation>
    </message>
    <message>
        <source>equals to</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>ισοδυναμεί με</translation>
    </message>
    <message>
        <source>units of the today measure of</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>μονάδες του σημερινού μέτρου</translation>
    </message>
    <message>
        <source>(Name of Empire)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Όνομα αυτοκρατορίας)</translation>
    </message>
    <message>
        <source>(Name of Old Measure)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Όνομα παλαιού μέτρου)</translation>
    </message>
    <message>
        <source>(Float Number)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Δεκαδικός αριθμός)</translation>
    </message>
    <message>
        <source>(Modern Measure Name)</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>(Σημερινό μέτρο)</translation>
    </message>
    <message>
        <source>Or send us a personal note here:</source>
        <extracomment>Room: 200 x 13 pixels.</extracomment>
        <translation>Ή γράψτε μας εδώ ένα μήνυμα:</translation>
    </message>
    <message>
        <source>Optional field: you can insert a message here</source>
        <translation>Προαιρετικό πεδίο: εδώ μπορείτε να γράψετε ένα μήνυμα</translation>
    </message>
    <message>
        <source>Allows you to send a message to us - mandatory: all measure fields OR the message field AND the e-mail field</source>
        <translation>Μας στέλνει το μήνυμά σας· υποχρεωτικά: όλα τα πεδία του μέτρου Ή το πεδίο του μηνύματος, ΚΑΙ το πεδίο του email</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>Ready.</source>
        <extracomment>Room: 53 x 37 pixels.</extracomment>
        <translation>Έτοιμο.</translation>
    </message>
    <message>
        <source>The button above this white field, when enabled, allows you to send us your message</source>
        <translation>Το κουμπί πάνω από αυτό το λευκό πεδίο, όταν είναι ενεργό, σας επιτρέπει να μας στείλετε το μήνυμά σας</translation>
    </message>
    <message>
        <source>Your E-Mail Address:</source>
        <extracomment>Room: 125 x 13 pixels.</extracomment>
        <translation>Το email σας:</translation>
    </message>
    <message>
        <source>Mandatory field: please enter here your e-mail address</source>
        <translation>Υποχρεωτικό πεδίο: γράψτε εδώ τη διεύθυνση email σας</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <extracomment>Room: 62 x 25 pixels.</extracomment>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Κλείνει αυτό το παράθυρο</translation>
    </message>
</context>
<context>
    <name>SupportWindow</name>
    <message>
        <source>A Call for Support</source>
        <translation>Έκκληση για στήριξη</translation>
    </message>
    <message>
        <source>Your donation helps to develop the next, improved version of this little widget</source>
        <translation>Η δωρεά σας βοηθά να αναπτυχθεί η επόμενη, βελτιωμένη έκδοση αυτού του μικρού προγράμματος</translation>
    </message>
    <message>
        <source>Donate here. Thank you.</source>
        <extracomment>Room: 153 x 13 pixels.</extracomment>
        <translation>Κάντε δωρεά εδώ. Ευχαριστώ.</translation>
    </message>
    <message>
        <source>Closes this window</source>
        <translation>Κλείνει αυτό το παράθυρο</translation>
    </message>
</context>
<context>
    <name>mensor::AboutPanel</name>
    <message>
        <source>Click here to visit %1</source>
        <extracomment>Hint of the link to the maker&apos;s web site; %1 is the maker&apos;s name.</extracomment>
        <translation>Κάντε κλικ εδώ για να επισκεφθείτε %1</translation>
    </message>
    <message>
        <source>Click here to send me an e-mail with suggestions and/or corrections</source>
        <extracomment>Hint of the link to the maker&apos;s mail address; &quot;me&quot; is the maker.</extracomment>
        <translation>Κάντε κλικ εδώ για να μου στείλετε email με προτάσεις ή διορθώσεις</translation>
    </message>
    <message>
        <source>If you like this software, please support the development with a donation to me.</source>
        <extracomment>Link on the about panel, one line of about 390 pixels in a small font.</extracomment>
        <translation>Αν σας αρέσει αυτό το πρόγραμμα, στηρίξτε την ανάπτυξή του με μια δωρεά.</translation>
    </message>
    <message>
        <source>Hide About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click hides the about panel.</extracomment>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Caption of a glossy button, 73 x 27 pixels; the next click shows the about panel.</extracomment>
        <translation>Σχετικά</translation>
    </message>
</context>
<context>
    <name>mensor::Accessibility</name>
    <message>
        <source>Required. %1</source>
        <extracomment>Spoken description of a field that must be filled in; %1 says what goes in it.</extracomment>
        <translation>Υποχρεωτικό. %1</translation>
    </message>
</context>
<context>
    <name>mensor::Conversion</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <extracomment>%1 is the typed value as it stands.</extracomment>
        <translation>Το «%1» δεν είναι έγκυρος δεκαδικός αριθμός</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Διαίρεση κινητής υποδιαστολής με το μηδέν</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Υπερχείλιση κινητής υποδιαστολής</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no factor in %2 and cannot be converted</source>
        <extracomment>%1 is a measure as the list shows it, %2 its category.</extracomment>
        <translation>Το «%1» δεν έχει συντελεστή μετατροπής στην κατηγορία «%2»</translation>
    </message>
</context>
<context>
    <name>mensor::ConversionTicker</name>
    <message>
        <source>Paste %1 from the clipboard</source>
        <translation>Επικόλληση %1 από το πρόχειρο</translation>
    </message>
</context>
<context>
    <name>mensor::ConverterWindow</name>
    <message>
        <source>Mensor v2.0. Historical measures in the units of today. Mensor converts a value between the measures of ancient Egypt, Greece and Rome, of Byzantium, Arabia and old England and the units in use today: areas, distances, liquids, money, weights, dry measures and temperatures. Terms of use: free of charge for private, scholarly and teaching use. Provided as it is, without any warranty; check results that matter against your sources.</source>
        <extracomment>What the about picture says, read out by screen readers.</extracomment>
        <translation>Mensor v2.0. Ιστορικά μέτρα στις μονάδες του σήμερα. Το Mensor μετατρέπει μια τιμή ανάμεσα στα μέτρα της αρχαίας Αιγύπτου, Ελλάδας και Ρώμης, του Βυζαντίου, της Αραβίας και της παλιάς Αγγλίας και στις μονάδες που χρησιμοποιούνται σήμερα: εμβαδά, μήκη, υγρά, νομίσματα, σταθμά, μέτρα ξηρών και θερμοκρασίες. Όροι χρήσης: δωρεάν για ιδιωτική, επιστημονική και εκπαιδευτική χρήση. Παρέχεται ως έχει, χωρίς καμία εγγύηση· ελέγξτε τα σημαντικά αποτελέσματα με τις πηγές σας.</translation>
    </message>
    <message>
        <source>Title bar</source>
        <translation>Γραμμή τίτλου</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Χρώματα</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Spoken name of the toggle that keeps the window above the others.</extracomment>
        <translation>Πάντα επάνω</translation>
    </message>
    <message>
        <source>Show Help</source>
        <extracomment>Spoken name of the toggle that shows the help line.</extracomment>
        <translation>Εμφάνιση βοήθειας</translation>
    </message>
    <message>
        <source>Show About</source>
        <extracomment>Spoken name of the toggle that shows the about panel.</extracomment>
        <translation>Εμφάνιση πληροφοριών</translation>
    </message>
    <message>
        <source>Roll up</source>
        <translation>Τύλιγμα</translation>
    </message>
    <message>
        <source>Minimise</source>
        <translation>Ελαχιστοποίηση</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Paste the number from the clipboard</source>
        <translation>Επικόλληση του αριθμού από το πρόχειρο</translation>
    </message>
    <message>
        <source>Number on the clipboard</source>
        <translation>Αριθμός στο πρόχειρο</translation>
    </message>
    <message>
        <source>Use the result as input</source>
        <translation>Χρήση του αποτελέσματος ως τιμής εισόδου</translation>
    </message>
    <message>
        <source>Reset the value</source>
        <translation>Διαγραφή της τιμής</translation>
    </message>
    <message>
        <source>Reset the result</source>
        <translation>Διαγραφή του αποτελέσματος</translation>
    </message>
    <message>
        <source>About Mensor</source>
        <translation>Σχετικά με το Mensor</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Χρώμα φόντου</translation>
    </message>
    <message>
        <source>Glow colour</source>
        <translation>Χρώμα λάμψης</translation>
    </message>
    <message>
        <source>Original colours</source>
        <translation>Αρχικά χρώματα</translation>
    </message>
    <message>
        <source>Write us a suggestion</source>
        <translation>Γράψτε μας μια πρόταση</translation>
    </message>
    <message>
        <source>Swaps the two measures: the one converted into becomes the one converted from</source>
        <translation>Εναλλάσσει τα δύο μέτρα: το μέτρο προορισμού γίνεται μέτρο αφετηρίας</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where a category button stands among the shown ones: &quot;3 of 7&quot;.</extracomment>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>Puts the number found on the clipboard into the value field</source>
        <translation>Βάζει τον αριθμό από το πρόχειρο στο πεδίο της τιμής</translation>
    </message>
    <message>
        <source>The original colours are back</source>
        <translation>Τα αρχικά χρώματα επανήλθαν</translation>
    </message>
</context>
<context>
    <name>mensor::Exactness</name>
    <message numerus="yes">
        <source>up to %n decimal(s)</source>
        <extracomment>Beside the exactness bar, about 90 pixels wide; %n is 0 to 10.</extracomment>
        <translation>
            <numerusform>έως %n δεκαδικό</numerusform>
            <numerusform>έως %n δεκαδικά</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mensor::HelpMarquee</name>
    <message>
        <source>Show Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click shows the help line.</extracomment>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Hide Help</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click hides the help line.</extracomment>
        <translation>Χωρίς βοήθεια</translation>
    </message>
    <message>
        <source>1. Enter a value. - 2. Select a measure of any category. - 3. Select an output measure.</source>
        <extracomment>The help line that scrolls through the title bar, one character at a time.</extracomment>
        <translation>1. Γράψτε μια τιμή. – 2. Επιλέξτε ένα μέτρο οποιασδήποτε κατηγορίας. – 3. Επιλέξτε ένα μέτρο προορισμού.</translation>
    </message>
</context>
<context>
    <name>mensor::MeasureListBox</name>
    <message>
        <source>Nothing selected. Type letters to find a measure.</source>
        <translation>Δεν έχει επιλεγεί τίποτα. Πληκτρολογήστε γράμματα για να βρείτε ένα μέτρο.</translation>
    </message>
    <message>
        <source>Type letters to find a measure.</source>
        <translation>Πληκτρολογήστε γράμματα για να βρείτε ένα μέτρο.</translation>
    </message>
</context>
<context>
    <name>mensor::MeasureNote</name>
    <message>
        <source>Converts as one hectare, 10,000 m² (a square kilometre is 100 hectares).</source>
        <extracomment>Note on the list entry &quot;Today: Metric Square Kilometer / Hectar&quot;.</extracomment>
        <translation>Μετατρέπεται ως ένα εκτάριο, 10.000 m² (ένα τετραγωνικό χιλιόμετρο είναι 100 εκτάρια).</translation>
    </message>
</context>
<context>
    <name>mensor::Mensor</name>
    <message>
        <source>the settings could not be saved: %1</source>
        <extracomment>On the terminal, after &quot;Mensor2: &quot;; %1 is the reason.</extracomment>
        <translation>οι ρυθμίσεις δεν ήταν δυνατό να αποθηκευτούν: %1</translation>
    </message>
</context>
<context>
    <name>mensor::Settings</name>
    <message>
        <source>Invalid numeric input</source>
        <extracomment>A line of the settings file that should hold a number holds something else.</extracomment>
        <translation>Μη έγκυρη αριθμητική τιμή</translation>
    </message>
    <message>
        <source>No copy of the file could be kept; Mensor replaces it when it ends.</source>
        <translation>Δεν ήταν δυνατό να κρατηθεί αντίγραφο του αρχείου· το Mensor το αντικαθιστά όταν κλείνει.</translation>
    </message>
    <message>
        <source>The file as it was is kept in: %1</source>
        <translation>Το αρχείο όπως ήταν φυλάσσεται στο: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>Settings file: %1, line %2</source>
        <translation>Αρχείο ρυθμίσεων: %1, γραμμή %2</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Δεν είναι δυνατό να δημιουργηθεί ο φάκελος %1</translation>
    </message>
</context>
<context>
    <name>mensor::SideWindows</name>
    <message>
        <source>A Call for Support. Mensor is made in spare hours by one person, for everyone who reads old measures. If it saved you a trip to the library, a small donation helps the next version: more measures, eras and care. Thank you for keeping the old measures alive.</source>
        <extracomment>What the support picture says, read out by screen readers.</extracomment>
        <translation>Έκκληση για στήριξη. Το Mensor φτιάχνεται στις ελεύθερες ώρες ενός ανθρώπου, για όποιον διαβάζει παλιά μέτρα. Αν σας γλίτωσε μια επίσκεψη στη βιβλιοθήκη, μια μικρή δωρεά βοηθά την επόμενη έκδοση: περισσότερα μέτρα, εποχές και φροντίδα. Ευχαριστώ που κρατάτε ζωντανά τα παλιά μέτρα.</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Spoken name of the support window&apos;s close button, which shows an X.</extracomment>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Era (Name of Empire)</source>
        <extracomment>Spoken name of the first field of &quot;One unit of ... equals to ... units of ...&quot;.</extracomment>
        <translation>Εποχή (όνομα αυτοκρατορίας)</translation>
    </message>
    <message>
        <source>One unit of (Name of Old Measure)</source>
        <extracomment>Spoken name of the field for the old measure&apos;s name.</extracomment>
        <translation>Μία μονάδα (όνομα παλαιού μέτρου)</translation>
    </message>
    <message>
        <source>equals to (Float Number)</source>
        <extracomment>Spoken name of the field for how many of today&apos;s units the old one makes.</extracomment>
        <translation>ισοδυναμεί με (δεκαδικός αριθμός)</translation>
    </message>
    <message>
        <source>units of the today measure of (Modern Measure Name)</source>
        <extracomment>Spoken name of the field for the name of today&apos;s measure.</extracomment>
        <translation>μονάδες του σημερινού μέτρου (σημερινό μέτρο)</translation>
    </message>
    <message>
        <source>Your e-mail address, for the answer. The field starts with the words &quot;%1&quot;: replace them.</source>
        <extracomment>Spoken description of the address field; %1 is what the field shows until the user types.</extracomment>
        <translation>Η διεύθυνση email σας, για την απάντηση. Το πεδίο αρχίζει με τις λέξεις «%1»: αντικαταστήστε τις.</translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionForm</name>
    <message>
        <source>Ready.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Έτοιμο.</translation>
    </message>
    <message>
        <source>Connecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Σύνδεση…</translation>
    </message>
    <message>
        <source>Sending...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Αποστολή…</translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Κλείσιμο…</translation>
    </message>
    <message>
        <source>Success. Your message has been sent.</source>
        <extracomment>Message box after the mail went out.</extracomment>
        <translation>Επιτυχία. Το μήνυμά σας στάλθηκε.</translation>
    </message>
    <message>
        <source>No mail account.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Χωρίς λογαριασμό email.</translation>
    </message>
    <message>
        <source>Mail settings cannot be used.</source>
        <extracomment>Status of the send, in a box of about 50 x 37 pixels (three short lines).</extracomment>
        <translation>Άκυρες ρυθμίσεις email.</translation>
    </message>
    <message>
        <source>%1 To inform us, please send an e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the mail server&apos;s reply as it came, %2 the maker&apos;s mail address.</extracomment>
        <translation>%1 Για να μας ενημερώσετε, στείλτε email στο: %2. Ευχαριστούμε.</translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here. Please send it by e-mail to: %1. Thanks.</source>
        <extracomment>%1 is the maker&apos;s mail address.</extracomment>
        <translation>Αυτή η εγκατάσταση του Mensor δεν έχει λογαριασμό email, οπότε το μήνυμά σας δεν μπορεί να σταλεί από εδώ. Στείλτε το με email στο: %1. Ευχαριστούμε.</translation>
    </message>
    <message>
        <source>This installation of Mensor has no mail account, so your message cannot be sent from here.</source>
        <translation>Αυτή η εγκατάσταση του Mensor δεν έχει λογαριασμό email, οπότε το μήνυμά σας δεν μπορεί να σταλεί από εδώ.</translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 is the installation file, %2 the maker&apos;s mail address.</extracomment>
        <translation>Το αρχείο εγκατάστασης %1 δεν μπορεί να διαβαστεί, οπότε το μήνυμά σας δεν μπορεί να σταλεί από εδώ. Στείλτε το με email στο: %2. Ευχαριστούμε.</translation>
    </message>
    <message>
        <source>The installation file %1 cannot be read, so your message cannot be sent from here.</source>
        <extracomment>%1 is the installation file.</extracomment>
        <translation>Το αρχείο εγκατάστασης %1 δεν μπορεί να διαβαστεί, οπότε το μήνυμά σας δεν μπορεί να σταλεί από εδώ.</translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here.</source>
        <extracomment>%1 lists the unusable settings, one a line.</extracomment>
        <translation>%1

Γι’ αυτό το μήνυμά σας δεν μπορεί να σταλεί από εδώ.</translation>
    </message>
    <message>
        <source>%1

So your message cannot be sent from here. Please send it by e-mail to: %2. Thanks.</source>
        <extracomment>%1 lists the unusable settings, one a line; %2 is the maker&apos;s mail address.</extracomment>
        <translation>%1

Γι’ αυτό το μήνυμά σας δεν μπορεί να σταλεί από εδώ. Στείλτε το με email στο: %2. Ευχαριστούμε.</translation>
    </message>
    <message>
        <source>(my e-mail address)</source>
        <extracomment>Shown in the address field until the user types an address; a hint, not an address.</extracomment>
        <translation>(η διεύθυνση email μου)</translation>
    </message>
</context>
<context>
    <name>mensor::SuggestionWindow</name>
    <message>
        <source>Send is available now</source>
        <translation>Η αποστολή είναι τώρα δυνατή</translation>
    </message>
</context>
<context>
    <name>mensor::TitleBarChrome</name>
    <message>
        <source>Your desktop does not let programs keep their windows above the others</source>
        <translation>Η επιφάνεια εργασίας σας δεν επιτρέπει στα προγράμματα να κρατούν τα παράθυρά τους πάνω από τα άλλα</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click keeps the window above the others.</extracomment>
        <translation>Πάντα επάνω</translation>
    </message>
    <message>
        <source>Normal Window</source>
        <extracomment>Caption of a glossy button, 89 x 27 pixels; the next click lets other windows cover this one again.</extracomment>
        <translation>Απλό παράθυρο</translation>
    </message>
</context>
<context>
    <name>mensor::ValueActions</name>
    <message>
        <source>Copied</source>
        <extracomment>Said by the screen reader after the result went to the clipboard.</extracomment>
        <translation>Αντιγράφηκε</translation>
    </message>
</context>
</TS>
