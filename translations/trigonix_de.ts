<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BraceDrawing</name>
    <message>
        <source>%1: %2 %3, %4 holes</source>
        <translation>%1: %2 %3, %4 Löcher</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n hole(s)</source>
        <translation>
            <numerusform>%1: %n Loch</numerusform>
            <numerusform>%1: %n Löcher</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2, no brace</source>
        <translation>%1 %2, keine Strebe</translation>
    </message>
</context>
<context>
    <name>BuildSheet</name>
    <message>
        <source>beam A</source>
        <translation>Balken A</translation>
    </message>
    <message>
        <source>beam B</source>
        <translation>Balken B</translation>
    </message>
    <message>
        <source>the brace C</source>
        <translation>Strebe C</translation>
    </message>
    <message>
        <source>Angle between beam A and beam B: %1°</source>
        <translation>Winkel zwischen Balken A und Balken B: %1°</translation>
    </message>
    <message>
        <source>The whole brace, seen from above</source>
        <translation>Die ganze Strebe, von oben gesehen</translation>
    </message>
    <message>
        <source>Drawn at 1:1: lay the parts on it. Pins are filled, the 2-long black, the 3-long blue.</source>
        <translation>Gezeichnet im Maßstab 1:1: Legen Sie die Teile darauf. Pins sind ausgefüllt, die der Länge 2 schwarz, die der Länge 3 blau.</translation>
    </message>
    <message>
        <source>Drawn at %1: one hole is %2 mm on paper. Pins are filled, the 2-long black, the 3-long blue.</source>
        <translation>Gezeichnet im Maßstab %1: Ein Loch entspricht %2 mm auf dem Papier. Pins sind ausgefüllt, die der Länge 2 schwarz, die der Länge 3 blau.</translation>
    </message>
    <message>
        <source>Lay beam A</source>
        <translation>Legen Sie Balken A hin</translation>
    </message>
    <message>
        <source>Pin beam B to it at the meeting hole</source>
        <translation>Befestigen Sie Balken B am Gelenkloch mit einem Pin daran</translation>
    </message>
    <message>
        <source>Put in the long pin and the spacer round it</source>
        <translation>Setzen Sie den langen Pin ein und den Abstandhalter darum</translation>
    </message>
    <message>
        <source>Put in the long pin</source>
        <translation>Setzen Sie den langen Pin ein</translation>
    </message>
    <message>
        <source>Put the brace onto its pins</source>
        <translation>Setzen Sie die Strebe auf ihre Pins</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Drawn at %1.</source>
        <translation>Gezeichnet im Maßstab %1.</translation>
    </message>
    <message>
        <source>At the first hole</source>
        <translation>Am ersten Loch</translation>
    </message>
    <message>
        <source>At the right angle</source>
        <translation>Am rechten Winkel</translation>
    </message>
    <message>
        <source>At the top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Angle: %1° against the horizontal, as built here; the row lists %2°</source>
        <translation>Winkel: %1° gegen die Waagerechte, wie hier gebaut; die Zeile nennt %2°</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Winkel: %1°</translation>
    </message>
    <message>
        <source>Deviation: %1 µm above the nearest whole or half hole; the top pin sits in the hypotenuse&apos;s hole</source>
        <translation>Abweichung: %1 µm über dem nächsten ganzen oder halben Loch; der obere Pin sitzt im Loch der Hypotenuse</translation>
    </message>
    <message>
        <source>Studless: the vertical leg is an upright brick.</source>
        <translation>Noppenlos: Die senkrechte Seite ist ein aufrecht stehender Stein.</translation>
    </message>
    <message>
        <source>The vertical leg is a stack of bricks and plates.</source>
        <translation>Die senkrechte Seite ist ein Stapel aus Steinen und Platten.</translation>
    </message>
    <message>
        <source>Drawn at 1:1: lay the parts on the print.</source>
        <translation>Gezeichnet im Maßstab 1:1: Legen Sie die Teile auf den Ausdruck.</translation>
    </message>
    <message>
        <source>Drawn at %1: one hole is %2 mm on paper.</source>
        <translation>Gezeichnet im Maßstab %1: Ein Loch entspricht %2 mm auf dem Papier.</translation>
    </message>
    <message>
        <source>The whole triangle</source>
        <translation>Das ganze Dreieck</translation>
    </message>
    <message>
        <source>Pins are the dark rings; the dashed line joins the holes the triangle is measured between.</source>
        <translation>Pins sind die dunklen Ringe; die gestrichelte Linie verbindet die Löcher, zwischen denen das Dreieck gemessen wird.</translation>
    </message>
    <message>
        <source>Lay the base</source>
        <translation>Legen Sie die Grundseite hin</translation>
    </message>
    <message>
        <source>Put the upright onto the corner pin</source>
        <translation>Setzen Sie den Ständer auf den Eck-Pin</translation>
    </message>
    <message>
        <source>Stack the vertical leg on the base</source>
        <translation>Stapeln Sie die senkrechte Seite auf die Grundseite</translation>
    </message>
    <message>
        <source>Put in the pins</source>
        <translation>Stecken Sie die Pins ein</translation>
    </message>
    <message>
        <source>Put the hypotenuse onto its pins</source>
        <translation>Setzen Sie die Hypotenuse auf ihre Pins</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3: %4</source>
        <translation>Schritt %1 von %2: %3: %4</translation>
    </message>
    <message>
        <source>Step %1a of %2: %3</source>
        <translation>Schritt %1a von %2: %3</translation>
    </message>
    <message>
        <source>Step %1b of %2: %3</source>
        <translation>Schritt %1b von %2: %3</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Teile</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Turned a quarter: the triangle of the row %1 x %2 x %3 (%4 degrees), standing at %5 degrees.</source>
        <translation>Um eine Vierteldrehung gedreht: das Dreieck der Zeile %1 x %2 x %3 (%4 Grad), aufgestellt bei %5 Grad.</translation>
    </message>
    <message>
        <source>Through: beam B goes on through the meeting hole (its near side dashed, where your own beam goes on); the brace holds the %1° beside the angle.</source>
        <translation>Durchgehend: Balken B geht durch das Gelenkloch weiter (seine nahe Seite gestrichelt, wo Ihr eigener Balken weitergeht); die Strebe hält die %1° neben dem Winkel.</translation>
    </message>
    <message>
        <source>Seen from above: %1 on top, %2 in the middle, %3 at the bottom. Holes are counted as builders count them, from 1: on A and B from the meeting hole (hole 1), on the brace from its end on A.</source>
        <translation>Von oben gesehen: %1 oben, %2 in der Mitte, %3 unten. Die Löcher werden gezählt, wie Baumeister zählen, ab 1: auf A und B vom Gelenkloch aus (Loch 1), auf der Strebe von ihrem Ende auf A aus.</translation>
    </message>
    <message numerus="yes">
        <source>Length: %1 hole(s), %2 mm</source>
        <translation>
            <numerusform>Länge: %1 Loch, %2 mm</numerusform>
            <numerusform>Länge: %1 Löcher, %2 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Height: %1 hole(s), %2 mm</source>
        <translation>
            <numerusform>Höhe: %1 Loch, %2 mm</numerusform>
            <numerusform>Höhe: %1 Löcher, %2 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Height: %1 brick(s) = %2 hole(s), %3 mm</source>
        <translation>
            <numerusform>Höhe: %1 Stein = %2 Löcher, %3 mm</numerusform>
            <numerusform>Höhe: %1 Steine = %2 Löcher, %3 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hypotenuse: %1 hole(s), %2 mm</source>
        <translation>
            <numerusform>Hypotenuse: %1 Loch, %2 mm</numerusform>
            <numerusform>Hypotenuse: %1 Löcher, %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole model: %1 mm wide, %2 mm high, %3 mm deep</source>
        <translation>Das ganze Modell: %1 mm breit, %2 mm hoch, %3 mm tief</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the front; %4 goes onto it in front.</source>
        <translation>%1: Pin %2 von vorn in %3; darauf kommt vorn %4.</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the back; %4 goes onto it behind.</source>
        <translation>%1: Pin %2 von hinten in %3; darauf kommt hinten %4.</translation>
    </message>
    <message>
        <source>Holes and bricks are counted from 1, as builders count: along the base and the hypotenuse from the first hole, up the upright from the base.</source>
        <translation>Löcher und Steine werden ab 1 gezählt, wie Baumeister zählen: entlang Grundseite und Hypotenuse vom ersten Loch aus, am aufrechten Stein von der Grundseite aus nach oben.</translation>
    </message>
    <message>
        <source>Holes and bricks are counted from 1, as builders count: along the base and the hypotenuse from the first hole, up the stack from the base.</source>
        <translation>Löcher und Steine werden ab 1 gezählt, wie Baumeister zählen: entlang Grundseite und Hypotenuse vom ersten Loch aus, am Stapel von der Grundseite aus nach oben.</translation>
    </message>
    <message>
        <source>hole %1 of the base&apos;s brick %2 of %3 (%4)</source>
        <translation>Loch %1 des %2. von %3 Steinen der Grundseite (%4)</translation>
    </message>
    <message>
        <source>hole %1 of the base</source>
        <translation>Loch %1 der Grundseite</translation>
    </message>
    <message>
        <source>hole %1 of the hypotenuse&apos;s brick %2 of %3 (%4)</source>
        <translation>Loch %1 des %2. von %3 Steinen der Hypotenuse (%4)</translation>
    </message>
    <message>
        <source>hole %1 of the hypotenuse</source>
        <translation>Loch %1 der Hypotenuse</translation>
    </message>
    <message>
        <source>hole %1 of the upright</source>
        <translation>Loch %1 des Ständers</translation>
    </message>
    <message>
        <source>hole %1 of the stack&apos;s brick %2 of %3 (%4)</source>
        <translation>Loch %1 des %2. von %3 Steinen des Stapels (%4)</translation>
    </message>
    <message>
        <source>hole %1 of the stack</source>
        <translation>Loch %1 des Stapels</translation>
    </message>
    <message numerus="yes">
        <source>The base stands on %n row(s) of plates, so that the hypotenuse&apos;s lower corner stays above the table and the triangle sits flat.</source>
        <translation>
            <numerusform>Die Grundseite steht auf %n Reihe Platten, damit die untere Ecke der Hypotenuse über dem Tisch bleibt und das Dreieck flach steht.</numerusform>
            <numerusform>Die Grundseite steht auf %n Reihen Platten, damit die untere Ecke der Hypotenuse über dem Tisch bleibt und das Dreieck flach steht.</numerusform>
        </translation>
    </message>
    <message>
        <source>One part, no brace: %1 %2. Pin your beams to its arms.</source>
        <translation>Ein Teil, keine Strebe: %1 %2. Pinnen Sie Ihre Balken an seine Arme.</translation>
    </message>
    <message>
        <source>Angle between arm A and arm B: %1°</source>
        <translation>Winkel zwischen Arm A und Arm B: %1°</translation>
    </message>
    <message>
        <source>Through: arm B&apos;s line goes on through the corner (dashed, where your own beam goes on); the part holds the %1° beside the angle.</source>
        <translation>Durchgehend: die Linie von Arm B geht durch die Ecke weiter (gestrichelt, wo Ihr eigener Balken weitergeht); das Teil hält die %1° neben dem Winkel.</translation>
    </message>
    <message>
        <source>The arms&apos; lines meet beside the part (dashed), not at one of its holes.</source>
        <translation>Die Linien der Arme treffen sich neben dem Teil (gestrichelt), nicht in einem seiner Löcher.</translation>
    </message>
    <message>
        <source>A cross hole takes an axle or an axle pin, not a round pin.</source>
        <translation>Ein Kreuzloch nimmt eine Achse oder einen Achspin auf, keinen runden Pin.</translation>
    </message>
    <message>
        <source>The bent liftarm, seen from above</source>
        <translation>Der gebogene Liftarm, von oben gesehen</translation>
    </message>
    <message>
        <source>Drawn at 1:1: lay the part on it.</source>
        <translation>Gezeichnet im Maßstab 1:1: Legen Sie das Teil darauf.</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) in all</source>
        <translation>
            <numerusform>%n Teil insgesamt</numerusform>
            <numerusform>%n Teile insgesamt</numerusform>
        </translation>
    </message>
    <message>
        <source>Trigonix build sheet: bent liftarm %1, %2°, through</source>
        <translation>Trigonix-Bauanleitung: gebogener Liftarm %1, %2°, durchgehend</translation>
    </message>
    <message>
        <source>Trigonix build sheet: bent liftarm %1, %2°</source>
        <translation>Trigonix-Bauanleitung: gebogener Liftarm %1, %2°</translation>
    </message>
    <message>
        <source>Trigonix build sheet: brace p %1, q %2, c %3, %4°, through</source>
        <translation>Trigonix-Bauanleitung: Strebe p %1, q %2, c %3, %4°, durchgehend</translation>
    </message>
    <message>
        <source>Trigonix build sheet: brace p %1, q %2, c %3, %4°</source>
        <translation>Trigonix-Bauanleitung: Strebe p %1, q %2, c %3, %4°</translation>
    </message>
    <message>
        <source>The part: %1 mm along arm A, %2 mm across it, %3 mm thick</source>
        <translation>Das Teil: %1 mm entlang Arm A, %2 mm quer dazu, %3 mm dick</translation>
    </message>
    <message>
        <source>The whole brace: %1 mm along beam A, %2 mm across it, %3 mm thick</source>
        <translation>Die ganze Strebe: %1 mm entlang Balken A, %2 mm quer dazu, %3 mm dick</translation>
    </message>
    <message>
        <source>Push hole %1 of %2 onto the long end of pin %3, up to the layer above.</source>
        <translation>Schieben Sie Loch %1 von %2 auf das lange Ende von Pin %3, bis an die Lage darüber.</translation>
    </message>
    <message>
        <source>Pin %1 through hole %2 of %3 and hole %4 of %5.</source>
        <extracomment>%3 and %5 name liftarms: beam A, beam B or the brace C.</extracomment>
        <translation>Pin %1 durch Loch %2 von %3 und Loch %4 von %5.</translation>
    </message>
    <message>
        <source>Long pin %1 through hole %2 of %3 and hole %4 of %5: push its short end (one hole long, beyond the collar) into %3 from underneath, up to the collar; its long end (two holes long) goes through the spacer %6 in the middle layer, then into %5 at the bottom.</source>
        <extracomment>%3 and %5 name liftarms (beam A, beam B, the brace C), %6 the 1-hole liftarm that fills the middle layer round the pin; the collar is the ring round the pin, one hole from its short end.</extracomment>
        <translation>Langer Pin %1 durch Loch %2 von %3 und Loch %4 von %5: Stecken Sie sein kurzes Ende (ein Loch lang, jenseits des Bunds) von unten in %3, bis an den Bund; sein langes Ende (zwei Löcher lang) geht durch den Abstandhalter %6 in der mittleren Lage, dann in %5 unten.</translation>
    </message>
    <message>
        <source>Long pin %1 through hole %2 of %3 and hole %4 of %5: push its short end (one hole long, beyond the collar) into %3 from underneath, up to the collar; its long end (two holes long) passes %6 in the middle layer, then goes into %5 at the bottom.</source>
        <extracomment>%3 and %5 name liftarms (beam A, beam B, the brace C), %6 the one the pin passes in the middle layer; the collar is the ring round the pin, one hole from its short end.</extracomment>
        <translation>Langer Pin %1 durch Loch %2 von %3 und Loch %4 von %5: Stecken Sie sein kurzes Ende (ein Loch lang, jenseits des Bunds) von unten in %3, bis an den Bund; sein langes Ende (zwei Löcher lang) führt in der mittleren Lage an %6 vorbei, dann in %5 unten.</translation>
    </message>
    <message>
        <source>The part in depth, from the front right</source>
        <translation>Das Teil räumlich, von vorn rechts</translation>
    </message>
    <message>
        <source>The step in depth, from the front right</source>
        <translation>Der Schritt räumlich, von vorn rechts</translation>
    </message>
    <message numerus="yes">
        <source>Arm A, from the corner: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>Arm A, von der Ecke aus: %n Loch, %1 mm</numerusform>
            <numerusform>Arm A, von der Ecke aus: %n Löcher, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arm B, from the corner: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>Arm B, von der Ecke aus: %n Loch, %1 mm</numerusform>
            <numerusform>Arm B, von der Ecke aus: %n Löcher, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>p, the meeting hole to the brace&apos;s pin on A: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>p, vom Gelenkloch bis zum Pin der Strebe auf A: %n Loch, %1 mm</numerusform>
            <numerusform>p, vom Gelenkloch bis zum Pin der Strebe auf A: %n Löcher, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>q, the meeting hole to the brace&apos;s pin on B: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>q, vom Gelenkloch bis zum Pin der Strebe auf B: %n Loch, %1 mm</numerusform>
            <numerusform>q, vom Gelenkloch bis zum Pin der Strebe auf B: %n Löcher, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>c, between the brace&apos;s pins: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>c, zwischen den Pins der Strebe: %n Loch, %1 mm</numerusform>
            <numerusform>c, zwischen den Pins der Strebe: %n Löcher, %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>Seen as drawn, from the front: the hypotenuse in front, the base behind it, the upright at the back. The views in depth beside the steps show the layers; the steps say which face each pin goes into.</source>
        <extracomment>Which side of the triangle lies in front of which, seen from the front.</extracomment>
        <translation>Von vorn gesehen, wie gezeichnet: die Hypotenuse vorn, die Grundseite dahinter, der Ständer hinten. Die räumlichen Ansichten neben den Schritten zeigen die Lagen; die Schritte sagen, in welche Seite jeder Pin gehört.</translation>
    </message>
    <message>
        <source>Seen as drawn, from the front: the hypotenuse in front, the base and the stack at the back. The views in depth beside the steps show the layers; the steps say which face each pin goes into.</source>
        <translation>Von vorn gesehen, wie gezeichnet: die Hypotenuse vorn, die Grundseite und der Stapel hinten. Die räumlichen Ansichten neben den Schritten zeigen die Lagen; die Schritte sagen, in welche Seite jeder Pin gehört.</translation>
    </message>
    <message>
        <source>Trigonix build sheet: %1 x %2 x %3, turned a quarter</source>
        <translation>Trigonix-Bauanleitung: %1 x %2 x %3, um eine Vierteldrehung gedreht</translation>
    </message>
    <message>
        <source>Trigonix build sheet: %1 x %2 x %3</source>
        <translation>Trigonix-Bauanleitung: %1 x %2 x %3</translation>
    </message>
    <message>
        <source>Join the base&apos;s 2 bricks end to end, the plate across the joint under them</source>
        <translation>Legen Sie die 2 Steine der Grundseite Stoß an Stoß aneinander, die Platte darunter quer über die Fuge</translation>
    </message>
    <message>
        <source>Join the base&apos;s %1 bricks end to end, a plate across each joint under them</source>
        <translation>Legen Sie die %1 Steine der Grundseite Stoß an Stoß aneinander, je eine Platte darunter quer über jede Fuge</translation>
    </message>
    <message>
        <source>Join the hypotenuse&apos;s 2 bricks end to end, the plate across the joint on their studs</source>
        <translation>Legen Sie die 2 Steine der Hypotenuse Stoß an Stoß aneinander, die Platte auf ihren Noppen quer über die Fuge</translation>
    </message>
    <message>
        <source>Join the hypotenuse&apos;s %1 bricks end to end, a plate across each joint on their studs</source>
        <translation>Legen Sie die %1 Steine der Hypotenuse Stoß an Stoß aneinander, je eine Platte auf ihren Noppen quer über jede Fuge</translation>
    </message>
    <message>
        <source>Join the upright&apos;s 2 bricks end to end, the plate across the joint on their studs</source>
        <extracomment>The upright: the vertical leg of a studless triangle, technic bricks on end.</extracomment>
        <translation>Legen Sie die 2 Steine des Ständers Stoß an Stoß aneinander, die Platte auf ihren Noppen quer über die Fuge</translation>
    </message>
    <message>
        <source>Join the upright&apos;s %1 bricks end to end, a plate across each joint on their studs</source>
        <translation>Legen Sie die %1 Steine des Ständers Stoß an Stoß aneinander, je eine Platte auf ihren Noppen quer über jede Fuge</translation>
    </message>
    <message>
        <source>Trigonix build sheet %1 x %2 x %3, turned a quarter</source>
        <translation>Trigonix-Bauanleitung %1 x %2 x %3, um eine Vierteldrehung gedreht</translation>
    </message>
    <message>
        <source>Trigonix build sheet %1 x %2 x %3</source>
        <translation>Trigonix-Bauanleitung %1 x %2 x %3</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the front, its short end first (one hole long, beyond the collar); %4 goes onto its long end, a layer in front.</source>
        <translation>%1: Pin %2 von vorn in %3, mit dem kurzen Ende zuerst (ein Loch lang, jenseits des Bunds); auf sein langes Ende kommt %4, eine Lage weiter vorn.</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the front, its long end first (two holes long, beyond the collar), past the layer between; %4 goes onto its short end, a layer in front.</source>
        <translation>%1: Pin %2 von vorn in %3, mit dem langen Ende zuerst (zwei Löcher lang, jenseits des Bunds), an der Lage dazwischen vorbei; auf sein kurzes Ende kommt %4, eine Lage weiter vorn.</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the back, its short end first (one hole long, beyond the collar); %4 goes onto its long end, a layer behind.</source>
        <translation>%1: Pin %2 von hinten in %3, mit dem kurzen Ende zuerst (ein Loch lang, jenseits des Bunds); auf sein langes Ende kommt %4, eine Lage weiter hinten.</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the back, its long end first (two holes long, beyond the collar), past the layer between; %4 goes onto its short end, a layer behind.</source>
        <translation>%1: Pin %2 von hinten in %3, mit dem langen Ende zuerst (zwei Löcher lang, jenseits des Bunds), an der Lage dazwischen vorbei; auf sein kurzes Ende kommt %4, eine Lage weiter hinten.</translation>
    </message>
    <message>
        <source>The height leg lies level, the base stands up from the right angle.</source>
        <translation>Die Seite der Höhe liegt waagerecht, die Grundseite ragt vom rechten Winkel aus nach oben.</translation>
    </message>
</context>
<context>
    <name>LDrawColour</name>
    <message>
        <source>Light Bluish Grey</source>
        <translation>Hell-Blaugrau</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Dark Bluish Grey</source>
        <translation>Dunkel-Blaugrau</translation>
    </message>
</context>
<context>
    <name>LDrawPart</name>
    <message>
        <source>Technic Brick %1 with Hole</source>
        <translation>Technic-Stein %1 mit Loch</translation>
    </message>
    <message>
        <source>Technic Brick %1 with Holes</source>
        <translation>Technic-Stein %1 mit Löchern</translation>
    </message>
    <message>
        <source>Brick %1 without Understud</source>
        <translation>Stein %1 ohne Unterzapfen</translation>
    </message>
    <message>
        <source>Plate %1</source>
        <translation>Platte %1</translation>
    </message>
    <message>
        <source>Technic Beam %1</source>
        <translation>Technic-Lochbalken %1</translation>
    </message>
    <message>
        <source>Technic Beam %1 Liftarm Bent %2 Double</source>
        <translation>Technic-Lochbalken %1, zweimal um %2° abgewinkelt</translation>
    </message>
    <message>
        <source>Technic Beam %1 Liftarm Bent %2</source>
        <translation>Technic-Lochbalken %1, um %2° abgewinkelt</translation>
    </message>
    <message>
        <source>Technic Beam %1 Bent %2</source>
        <translation>Technic-Lochbalken %1, um %2° abgewinkelt</translation>
    </message>
    <message>
        <source>Technic Pin with Friction and Slots</source>
        <translation>Technic-Pin mit Reibung und Schlitzen</translation>
    </message>
    <message>
        <source>Technic Pin Long with Friction and Slot</source>
        <translation>Technic-Pin, lang, mit Reibung und Schlitz</translation>
    </message>
</context>
<context>
    <name>LongWorkControls</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the work that runs (Escape)</source>
        <translation>Die laufende Arbeit abbrechen (Esc)</translation>
    </message>
</context>
<context>
    <name>Trigonix::Cli::CommandLine</name>
    <message>
        <source>With --angle: allow half offsets and studless builds at once.</source>
        <translation>Mit --angle: Halbversatz und noppenlose Bauweise zugleich erlauben.</translation>
    </message>
    <message>
        <source>Longest horizontal leg in holes, 1 to %1 (default %2, with --half-offsets %3).</source>
        <translation>Längste waagerechte Seite in Löchern, 1 bis %1 (Standard %2, mit --half-offsets %3).</translation>
    </message>
    <message>
        <source>Tallest vertical leg in bricks, or in holes with --studless, 1 to %1 (default %2, studless %3). With --angle always in bricks: a studless beam may stand as high.</source>
        <translation>Höchste senkrechte Seite in Steinen, mit --studless in Löchern, 1 bis %1 (Standard %2, noppenlos %3). Mit --angle immer in Steinen: Ein noppenloser Balken darf ebenso hoch stehen.</translation>
    </message>
    <message>
        <source>Let the length and the hypotenuse end on half a hole.</source>
        <translation>Länge und Hypotenuse dürfen auf einem halben Loch enden.</translation>
    </message>
    <message>
        <source>Also list triangles whose angle is already listed.</source>
        <translation>Auch Dreiecke auflisten, deren Winkel schon aufgeführt ist.</translation>
    </message>
    <message>
        <source>Build the vertical leg from an upright brick, counted in holes.</source>
        <translation>Die senkrechte Seite aus einem hochkant stehenden Stein bauen, in Löchern gezählt.</translation>
    </message>
    <message>
        <source>Also accept a hypotenuse that lies less than PERCENT of a hole diameter above a legal hole distance.</source>
        <translation>Auch eine Hypotenuse zulassen, die um weniger als PERCENT eines Lochdurchmessers über einem zulässigen Lochabstand liegt.</translation>
    </message>
    <message>
        <source>Listing format: text, csv or json (default text).</source>
        <translation>Format der Liste: text, csv oder json (Standard text).</translation>
    </message>
    <message>
        <source>Draw row ROW of the listing (counted from 1; with --angle or --brace, that candidate) into the file given by -o instead of listing.</source>
        <translation>Statt aufzulisten, Zeile ROW der Liste (ab 1 gezählt; mit --angle oder --brace diesen Kandidaten) in die mit -o angegebene Datei zeichnen.</translation>
    </message>
    <message>
        <source>With --draw ROW: list the parts of that row&apos;s LDraw model (number, name, colour, count) in the listing format; -o is then optional.</source>
        <translation>Mit --draw ROW: die Teile des LDraw-Modells dieser Zeile (Nummer, Name, Farbe, Anzahl) im Format der Liste auflisten; -o ist dann optional.</translation>
    </message>
    <message>
        <source>File for the drawing; its suffix chooses the format: %1.</source>
        <translation>Datei für die Zeichnung; ihre Endung bestimmt das Format: %1.</translation>
    </message>
    <message>
        <source>Pixels per LDU of the drawing (default 1).</source>
        <translation>Pixel pro LDU der Zeichnung (Standard 1).</translation>
    </message>
    <message>
        <source>With --brace: the longest liftarm in holes, %1 to %2 (default %3).</source>
        <translation>Mit --brace: der längste Liftarm in Löchern, %1 bis %2 (Standard %3).</translation>
    </message>
    <message>
        <source>%1%2 is given %3 times; give it once</source>
        <translation>%1%2 ist %3-mal angegeben; nur einmal angeben</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--%1 does not apply to --brace</source>
        <translation>--%1 gilt nicht für --brace</translation>
    </message>
    <message>
        <source>candidate</source>
        <translation>Kandidat</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>--draw needs -o FILE or --parts</source>
        <translation>--draw braucht -o FILE oder --parts</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text in the system&apos;s character encoding; a file name must be, or another file would be written</source>
        <translation>„%1“ ist kein Text in der Zeichenkodierung des Systems; ein Dateiname muss es sein, sonst würde eine andere Datei geschrieben</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: %2</source>
        <translation>kann %1 nicht auf die Standardausgabe schreiben: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>kann „%1“ nicht schreiben: %2</translation>
    </message>
    <message>
        <source>the parts list</source>
        <translation>die Teileliste</translation>
    </message>
    <message>
        <source>the candidates</source>
        <translation>die Kandidaten</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>die Hilfe</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>die Version</translation>
    </message>
    <message>
        <source>the listing</source>
        <translation>die Liste</translation>
    </message>
    <message>
        <source>expected text, csv or json, not &quot;%1&quot;</source>
        <translation>text, csv oder json erwartet, nicht „%1“</translation>
    </message>
    <message>
        <source>expected a %1 number from 1, not &quot;%2&quot;</source>
        <translation>als %1 eine Zahl ab 1 erwartet, nicht „%2“</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>searching up to %1 holes long and %2 bricks high (studless: %3 holes); --max-length and --max-height search further</source>
        <translation>Suche bis %1 Löcher lang und %2 Steine hoch (noppenlos: %3 Löcher); --max-length und --max-height suchen weiter</translation>
    </message>
    <message>
        <source>searching up to %1 holes long and %2 bricks high; --max-length and --max-height search further</source>
        <translation>Suche bis %1 Löcher lang und %2 Steine hoch; --max-length und --max-height suchen weiter</translation>
    </message>
    <message numerus="yes">
        <source>--draw: there is no candidate %1; the front has %n candidate(s)</source>
        <translation>
            <numerusform>--draw: Kandidat %1 gibt es nicht; es gibt nur %n Kandidaten</numerusform>
            <numerusform>--draw: Kandidat %1 gibt es nicht; es gibt nur %n Kandidaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--draw: there is no row %1; the listing has %n row(s)</source>
        <translation>
            <numerusform>--draw: Zeile %1 gibt es nicht; die Liste hat %n Zeile</numerusform>
            <numerusform>--draw: Zeile %1 gibt es nicht; die Liste hat %n Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the file given by -o even if it is read-only.</source>
        <translation>Die mit -o angegebene Datei auch dann ersetzen, wenn sie schreibgeschützt ist.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it is read-only; --force replaces it</source>
        <translation>&quot;%1&quot; kann nicht geschrieben werden: die Datei ist schreibgeschützt; --force ersetzt sie</translation>
    </message>
    <message>
        <source>List the triangles that come closest to DEG degrees (or a slope RISE:RUN, such as 3:4) for their size instead: each is as close as no shorter one. The switches below say which kinds of build may be used; with no maxima, up to %1 holes by %2 bricks.</source>
        <translation>Stattdessen die Dreiecke auflisten, die DEG Grad (oder einer Steigung RISE:RUN, etwa 3:4) für ihre Größe am nächsten kommen: Jedes liegt näher daran als jedes kürzere. Die Schalter unten legen fest, welche Bauarten verwendet werden dürfen; ohne Höchstwerte bis %1 Löcher mal %2 Steine.</translation>
    </message>
    <message>
        <source>With -o FILE.ldr: write a multi-part LDraw file, each side a submodel.</source>
        <translation>Mit -o DATEI.ldr: eine mehrteilige LDraw-Datei schreiben, jede Seite ein Untermodell.</translation>
    </message>
    <message>
        <source>only an LDraw model (.ldr) is written as a multi-part file</source>
        <translation>nur ein LDraw-Modell (.ldr) wird als mehrteilige Datei geschrieben</translation>
    </message>
    <message>
        <source>List the braces of liftarms that come closest to DEG degrees (or a slope RISE:RUN) between two beams instead: for each size, the closest of that size or smaller, where it is closer than every smaller one; above them each bent liftarm that gives the angle within 1 degree, a single part.</source>
        <translation>Stattdessen die Streben aus Liftarmen auflisten, die DEG Grad (oder einer Steigung RISE:RUN) zwischen zwei Balken am nächsten kommen: für jede Größe die nächstliegende dieser oder kleinerer Größe, sofern sie näher liegt als jede kleinere; darüber jeden gebogenen Liftarm, der den Winkel auf 1 Grad genau ergibt, ein einzelnes Teil.</translation>
    </message>
    <message>
        <source>cannot tell the format of &quot;%1&quot;; use a file name ending in one of %2</source>
        <translation>Format von „%1“ nicht erkennbar; einen Dateinamen mit einer dieser Endungen verwenden: %2</translation>
    </message>
    <message>
        <source>Lists the right-angle triangles that LEGO Technic bricks can build hole to hole,
sorted by angle, as the Trigonix window does, and draws one of them from bricks.</source>
        <translation>Listet die rechtwinkligen Dreiecke, die LEGO-Technic-Steine von Loch zu Loch bauen können,
nach Winkel sortiert wie das Trigonix-Fenster, und zeichnet eines davon aus Steinen.</translation>
    </message>
</context>
<context>
    <name>Trigonix::Search</name>
    <message>
        <source>expected a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>ganze Zahl von %1 bis %2 erwartet, nicht „%3“</translation>
    </message>
    <message>
        <source>expected an angle above %1 and below %2 degrees, not &quot;%3&quot;</source>
        <translation>Winkel über %1 und unter %2 Grad erwartet, nicht „%3“</translation>
    </message>
    <message>
        <source>Tolerance &quot;%1&quot; is not a percentage: enter a number above 0 with a decimal point, such as 2.5, or turn it off</source>
        <translation>Toleranz „%1“ ist kein Prozentwert: Geben Sie eine Zahl über 0 mit Dezimalpunkt ein, etwa 2.5, oder schalten Sie sie aus</translation>
    </message>
    <message>
        <source>expected a number above %1, not &quot;%2&quot;</source>
        <translation>Zahl über %1 erwartet, nicht „%2“</translation>
    </message>
    <message>
        <source>Tolerance too small to matter: use at least %1% or turn it off</source>
        <translation>Toleranz zu klein, um etwas zu bewirken: Verwenden Sie mindestens %1&#xa0;% oder schalten Sie sie aus</translation>
    </message>
    <message>
        <source>Too many triangles (about %1 million): lower the maxima or the tolerance</source>
        <translation>Zu viele Dreiecke (etwa %1 Millionen): Verringern Sie die Höchstwerte oder die Toleranz</translation>
    </message>
    <message>
        <source>expected a slope RISE:RUN of two numbers above 0, not &quot;%1&quot;</source>
        <translation>erwartet eine Steigung ANSTIEG:LAUF aus zwei Zahlen über 0, nicht „%1“</translation>
    </message>
    <message>
        <source>%1 = %2 degrees</source>
        <translation>%1 = %2 Grad</translation>
    </message>
    <message>
        <source>its name cannot be written in the system&apos;s character encoding</source>
        <translation>sein Name lässt sich in der Zeichenkodierung des Systems nicht schreiben</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es ist ein Gerät, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a pipe, not a regular file</source>
        <translation>es ist eine Pipe, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es ist ein Socket, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a link to %1, a file of another type</source>
        <translation>es ist eine Verknüpfung auf %1, eine Datei anderer Art</translation>
    </message>
    <message>
        <source>it is a link to %1, which is not a .%2 file</source>
        <translation>es ist eine Verknüpfung auf %1, die keine .%2-Datei ist</translation>
    </message>
    <message>
        <source>it is a link in a shared folder that belongs to another user; not followed</source>
        <translation>es ist eine Verknüpfung in einem gemeinsamen Ordner, die einem anderen Benutzer gehört; ihr wird nicht gefolgt</translation>
    </message>
    <message>
        <source>it is not writable</source>
        <translation>es ist schreibgeschützt</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Die Operation ist nicht erlaubt</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Auf dem Gerät ist kein Speicherplatz mehr frei</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Das Speicherkontingent ist überschritten</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Das Dateisystem ist nur lesbar</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Die Datei ist zu groß</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Ist ein Verzeichnis</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ist kein Verzeichnis</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Der Dateiname ist zu lang</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zu viele Ebenen symbolischer Verknüpfungen</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>not enough memory for %1 x %2 pixels</source>
        <translation>nicht genug Speicher für %1 x %2 Pixel</translation>
    </message>
    <message>
        <source>unknown file type</source>
        <translation>unbekannter Dateityp</translation>
    </message>
    <message>
        <source>a PNG of %1 x %2 pixels is too large: at most %3 pixels; a scale of %4 or less fits, or use .svg</source>
        <translation>ein PNG von %1 x %2 Pixeln ist zu groß: höchstens %3 Pixel; ein Maßstab von %4 oder weniger passt, oder nehmen Sie .svg</translation>
    </message>
    <message>
        <source>at scale %1 the drawing of %2 x %3 LDU would be smaller than a pixel</source>
        <translation>im Maßstab %1 wäre die Zeichnung von %2 x %3 LDU kleiner als ein Pixel</translation>
    </message>
    <message>
        <source>at scale %1 the drawing of %2 x %3 LDU would be too large</source>
        <translation>im Maßstab %1 wäre die Zeichnung von %2 x %3 LDU zu groß</translation>
    </message>
    <message>
        <source>cannot start the PDF</source>
        <translation>das PDF kann nicht begonnen werden</translation>
    </message>
    <message>
        <source>cannot finish the PDF</source>
        <translation>das PDF kann nicht abgeschlossen werden</translation>
    </message>
    <message numerus="yes">
        <source>no liftarm of %n hole(s) is made</source>
        <translation>
            <numerusform>einen Liftarm mit %n Loch gibt es nicht</numerusform>
            <numerusform>einen Liftarm mit %n Löchern gibt es nicht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>About</source>
        <translation>Über Trigonix</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>LEGO Trigonix</source>
        <translation>LEGO Trigonix</translation>
    </message>
    <message>
        <source>Version %1 (c) 2026 the Trigonix authors</source>
        <translation>Version %1 (c) 2026 die Trigonix-Autoren</translation>
    </message>
    <message>
        <source>build r%1</source>
        <translation>Build r%1</translation>
    </message>
</context>
<context>
    <name>findAngle</name>
    <message>
        <source>Find Angle</source>
        <translation>Winkel suchen</translation>
    </message>
    <message>
        <source>&amp;Angle (degrees)</source>
        <translation>&amp;Winkel (Grad)</translation>
    </message>
    <message>
        <source>&lt;p&gt;The angle you need between the base and the hypotenuse, in degrees: above 0 and below 90, such as 30 or 22.5. The list follows as you type; Return picks the closest candidate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der gewünschte Winkel zwischen Grundseite und Hypotenuse, in Grad: über 0 und unter 90, etwa 30 oder 22.5. Die Liste folgt der Eingabe; die Eingabetaste wählt den nächstliegenden Kandidaten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>Largest &amp;length (holes)</source>
        <translation>Größte &amp;Länge (Löcher)</translation>
    </message>
    <message>
        <source>&lt;p&gt;The longest base the candidates may have, in holes: a whole number, 1 or more. Left empty, up to 60 holes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die längste Grundseite, die die Kandidaten haben dürfen, in Löchern: eine ganze Zahl, 1 oder mehr. Leer gelassen bis zu 60 Löcher.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Largest &amp;height (bricks)</source>
        <translation>Größte &amp;Höhe (Steine)</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tallest height the candidates may have, in bricks: a whole number, 1 or more. Left empty, up to 40 bricks; a studless beam may stand as high.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die größte Höhe, die die Kandidaten haben dürfen, in Steinen: eine ganze Zahl, 1 oder mehr. Leer gelassen bis zu 40 Steine; ein noppenloser Balken darf ebenso hoch stehen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>May use</source>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also use the short technic bricks whose holes sit under the studs, so that the base and the hypotenuse may end on half a hole.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auch die kurzen Technic-Steine verwenden, deren Löcher unter den Noppen sitzen, sodass Grundseite und Hypotenuse auf einem halben Loch enden dürfen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>half offsets</source>
        <translation>Halbversatz</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also build the height from one technic brick stood upright, counted in holes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Höhe auch aus einem hochkant stehenden Technic-Stein bauen, in Löchern gezählt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>studless beams</source>
        <translation>noppenlose Balken</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also use triangles whose hypotenuse reaches a little past a hole, by less than the percentage beside this. They are not exact.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auch Dreiecke verwenden, deren Hypotenuse etwas über ein Loch hinausreicht, um weniger als den Prozentsatz daneben. Sie sind nicht exakt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>&lt;p&gt;How far a hypotenuse may reach past a hole, in percent of the hole’s diameter (12 LDU, 4.8 mm): a number above 0 with a decimal point, such as 2.5.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wie weit eine Hypotenuse über ein Loch hinausreichen darf, in Prozent des Lochdurchmessers (12 LDU, 4,8 mm): eine Zahl über 0 mit Dezimalpunkt, etwa 2.5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;p&gt;The triangles worth choosing between, by size: each is closer to the angle than any shorter one. The closest is selected; double-click one, or press Show in Main Window, to have the main window list and draw it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Dreiecke, zwischen denen sich die Wahl lohnt, nach Größe: Jedes liegt näher am Winkel als jedes kürzere. Das nächstliegende ist ausgewählt; ein Doppelklick auf eines oder „Im Hauptfenster zeigen“ lässt das Hauptfenster es auflisten und zeichnen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Show in Main Window</source>
        <translation>Im Hauptfenster &amp;zeigen</translation>
    </message>
    <message>
        <source>Have the main window list, select and draw the selected candidate (or double-click it)</source>
        <translation>Den ausgewählten Kandidaten im Hauptfenster auflisten, auswählen und zeichnen lassen (oder ihn doppelklicken)</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Winkel (°)</translation>
    </message>
    <message>
        <source>Error (°)</source>
        <translation>Fehler (°)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>Hypo­tenuse</translation>
    </message>
    <message>
        <source>Turned</source>
        <translation>Gedreht</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Bauart</translation>
    </message>
    <message>
        <source>studless</source>
        <translation>noppenlos</translation>
    </message>
    <message>
        <source>whole holes</source>
        <translation>ganze Löcher</translation>
    </message>
    <message>
        <source>tolerance %1 um</source>
        <translation>Toleranz %1 um</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 Löcher</translation>
    </message>
    <message>
        <source>%1 bricks</source>
        <translation>%1 Steine</translation>
    </message>
    <message>
        <source>a quarter</source>
        <translation>um ein Viertel</translation>
    </message>
    <message>
        <source>The angle must lie above %1 and below %2 degrees.</source>
        <translation>Der Winkel muss über %1 und unter %2 Grad liegen.</translation>
    </message>
    <message>
        <source>The largest length and height are whole numbers from %1.</source>
        <translation>Größte Länge und Höhe sind ganze Zahlen ab %1.</translation>
    </message>
    <message>
        <source>Type the angle you need, above %1 and below %2 degrees, or a slope RISE:RUN such as 3:4.</source>
        <translation>Geben Sie den gewünschten Winkel ein, über %1 und unter %2 Grad, oder eine Steigung ANSTIEG:LAUF wie 3:4.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) up to %1 holes long and %2 bricks high, each as close as no shorter one. Double-click one to see it built.</source>
        <translation>
            <numerusform>%n Kandidat bis %1 Löcher lang und %2 Steine hoch, näher am Winkel als jeder kürzere. Doppelklicken Sie ihn, um ihn gebaut zu sehen.</numerusform>
            <numerusform>%n Kandidaten bis %1 Löcher lang und %2 Steine hoch, jeder näher am Winkel als jeder kürzere. Doppelklicken Sie einen, um ihn gebaut zu sehen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) up to %1 holes long and %2 bricks high (the range searched when no maximum is given), each as close as no shorter one. Double-click one to see it built.</source>
        <translation>
            <numerusform>%n Kandidat bis %1 Löcher lang und %2 Steine hoch (der Suchbereich, wenn kein Höchstwert angegeben ist), näher am Winkel als jeder kürzere. Doppelklicken Sie ihn, um ihn gebaut zu sehen.</numerusform>
            <numerusform>%n Kandidaten bis %1 Löcher lang und %2 Steine hoch (der Suchbereich, wenn kein Höchstwert angegeben ist), jeder näher am Winkel als jeder kürzere. Doppelklicken Sie einen, um ihn gebaut zu sehen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>ways to build the same triangle, one or the other</comment>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>&quot;A quarter&quot;: built turned a quarter turn, the height leg along the base line and the length leg upright, so that it stands at the angle asked; the main window lists its row and draws it turned</source>
        <translation>„Um ein Viertel“: um eine Vierteldrehung gedreht gebaut, der Höhenschenkel entlang der Grundlinie und der Längenschenkel aufrecht, sodass es im gesuchten Winkel steht; das Hauptfenster listet seine Zeile und zeichnet es gedreht</translation>
    </message>
    <message>
        <source>The kinds of build that give this triangle, one a line, any one of them: whole holes, half offsets (bricks with holes under their studs), studless (an upright brick) or a tolerance with how far it is off</source>
        <translation>Die Bauarten, die dieses Dreieck ergeben, eine je Zeile, jede davon genügt: ganze Löcher, Halbversatz (Steine mit Löchern unter den Noppen), noppenlos (ein aufrechter Stein) oder eine Toleranz mit ihrer Abweichung</translation>
    </message>
    <message>
        <source>Chosen: %1° (%2° off), length %3, height %4, hypotenuse %5, turned a quarter; built with %6</source>
        <translation>Gewählt: %1° (%2° daneben), Länge %3, Höhe %4, Hypotenuse %5, um ein Viertel gedreht; Bauart: %6</translation>
    </message>
    <message>
        <source>Chosen: %1° (%2° off), length %3, height %4, hypotenuse %5; built with %6</source>
        <translation>Gewählt: %1° (%2° daneben), Länge %3, Höhe %4, Hypotenuse %5; Bauart: %6</translation>
    </message>
</context>
<context>
    <name>findBrace</name>
    <message>
        <source>Find Brace</source>
        <translation>Strebe suchen</translation>
    </message>
    <message>
        <source>&amp;Angle between the beams (degrees)</source>
        <translation>&amp;Winkel zwischen den Balken (Grad)</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>Largest &amp;liftarm (holes)</source>
        <translation>Größter &amp;Liftarm (Löcher)</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>c</source>
        <translation>c</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Liftarms (holes)</source>
        <translation>Liftarme (Löcher)</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>Pins</translation>
    </message>
    <message>
        <source>Holes from the meeting hole to the brace&apos;s pin on beam A</source>
        <translation>Löcher vom Gelenkloch bis zum Pin der Strebe auf Balken A</translation>
    </message>
    <message>
        <source>Holes from the meeting hole to the brace&apos;s pin on beam B</source>
        <translation>Löcher vom Gelenkloch bis zum Pin der Strebe auf Balken B</translation>
    </message>
    <message>
        <source>Holes between the brace&apos;s pins</source>
        <translation>Löcher zwischen den Pins der Strebe</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>2 x %1, %2</source>
        <translation>2 x %1, %2</translation>
    </message>
    <message>
        <source>The angle must lie above %1 and below %2 degrees.</source>
        <translation>Der Winkel muss über %1 und unter %2 Grad liegen.</translation>
    </message>
    <message>
        <source>Type the angle you need between beam A and beam B, above %1 and below %2 degrees, or a slope RISE:RUN such as 3:4.</source>
        <translation>Geben Sie den gewünschten Winkel zwischen Balken A und Balken B ein, über %1 und unter %2 Grad, oder eine Steigung ANSTIEG:LAUF wie 3:4.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Inside: both beams end at the meeting hole. Through: beam B goes on through the meeting hole, and the brace holds the angle beside the one asked (p, q and c are that angle&apos;s)</source>
        <translation>Innen: Beide Balken enden am Gelenkloch. Durchgehend: Balken B geht durch das Gelenkloch weiter, und die Strebe hält den Winkel neben dem gefragten (p, q und c gehören zu diesem Winkel)</translation>
    </message>
    <message>
        <source>through</source>
        <translation>durch­gehend</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>Bent liftarm %1 (arms %2 and %3), no brace</source>
        <translation>Gebogener Liftarm %1 (Arme %2 und %3), keine Strebe</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message numerus="yes">
        <source>%n bent liftarm(s) within 1 degree, each a single part with no brace.</source>
        <translation>
            <numerusform>%n gebogener Liftarm auf 1 Grad genau, ein einzelnes Teil ohne Strebe.</numerusform>
            <numerusform>%n gebogene Liftarme auf 1 Grad genau, jeder ein einzelnes Teil ohne Strebe.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brace(s) with liftarms of up to %1 holes, each closer than every smaller one. Choose one to see it built.</source>
        <translation>
            <numerusform>%n Strebe mit Liftarmen von bis zu %1 Löchern, näher als jede kleinere. Wählen Sie sie aus, um sie gebaut zu sehen.</numerusform>
            <numerusform>%n Streben mit Liftarmen von bis zu %1 Löchern, jede näher als jede kleinere. Wählen Sie eine aus, um sie gebaut zu sehen.</numerusform>
        </translation>
    </message>
    <message>
        <source>2 x %1, %2 with spacer %3</source>
        <translation>2 x %1, %2 mit Abstandhalter %3</translation>
    </message>
    <message>
        <source>Beam A, beam B and the brace C, one a line: part number and holes</source>
        <translation>Balken A, Balken B und die Strebe C, einer je Zeile: Teilenummer und Löcher</translation>
    </message>
    <message>
        <source>The pins that join the three liftarms, and the spacer round the long one where there is room for it</source>
        <translation>Die Pins, die die drei Liftarme verbinden, und der Abstandhalter um den langen, wo Platz für ihn ist</translation>
    </message>
    <message>
        <source>p %1, q %2, c %3, %4: liftarms %5; pins %6</source>
        <translation>p %1, q %2, c %3, %4: Liftarme %5; Pins %6</translation>
    </message>
    <message>
        <source>Chosen: %1° (%2° off), %3</source>
        <translation>Gewählt: %1° (%2° daneben), %3</translation>
    </message>
    <message>
        <source>Bent %1
%2 x %3
no brace</source>
        <comment>a bent liftarm&apos;s cell: its part number, its arms in holes, and that it needs no brace</comment>
        <translation>Gebogen %1
%2 x %3
keine Strebe</translation>
    </message>
    <message>
        <source>2 x %1
%2
+ %3</source>
        <comment>the pins&apos; cell: the short pins, the long pin, + the spacer</comment>
        <translation>2 x %1
%2
+ %3</translation>
    </message>
    <message>
        <source>2 x %1
%2</source>
        <comment>the pins&apos; cell: the short pins, the long pin</comment>
        <translation>2 x %1
%2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Trigonix Help</source>
        <translation>Trigonix-Hilfe</translation>
    </message>
    <message>
        <source>Find in the help</source>
        <translation>In der Hilfe suchen</translation>
    </message>
    <message>
        <source>Type words to find them in the help; Return finds the next place they stand</source>
        <translation>Wörter eingeben, um sie in der Hilfe zu finden; die Eingabetaste findet die nächste Stelle, an der sie stehen</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
</context>
<context>
    <name>partsList</name>
    <message>
        <source>Parts list</source>
        <translation>Teileliste</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>The parts of the selected triangle&apos;s model. Ctrl+A selects every line, Ctrl+C copies the selected ones with the column titles, tab-separated, to paste into a spreadsheet.</source>
        <translation>Die Teile des Modells zum ausgewählten Dreieck. Ctrl+A wählt alle Zeilen aus, Ctrl+C kopiert die ausgewählten mit den Spaltentiteln, durch Tabulatoren getrennt, zum Einfügen in eine Tabellenkalkulation.</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>Als CSV &amp;speichern...</translation>
    </message>
    <message>
        <source>Save the parts list as a CSV file for a spreadsheet or a parts shop&apos;s import</source>
        <translation>Die Teileliste als CSV-Datei für eine Tabellenkalkulation oder den Import in einen Teileshop speichern</translation>
    </message>
    <message>
        <source>Save parts list</source>
        <translation>Teileliste speichern</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Length %1, height %2, hypotenuse %3: %n part(s)</source>
        <translation>
            <numerusform>Länge %1, Höhe %2, Hypotenuse %3: %n Teil</numerusform>
            <numerusform>Länge %1, Höhe %2, Hypotenuse %3: %n Teile</numerusform>
        </translation>
    </message>
    <message>
        <source>; the row&apos;s triangle of %1° turned a quarter, standing at %2°</source>
        <translation>; das Dreieck der Zeile mit %1°, um ein Viertel gedreht, steht bei %2°</translation>
    </message>
    <message>
        <source>Select a triangle to see its parts.</source>
        <translation>Wählen Sie ein Dreieck aus, um seine Teile zu sehen.</translation>
    </message>
    <message>
        <source>Not saved: %1 is read-only</source>
        <translation>Nicht gespeichert: %1 ist schreibgeschützt</translation>
    </message>
    <message numerus="yes">
        <source>Bent liftarm %1, %2°, through: %n part(s)</source>
        <translation>
            <numerusform>Gebogener Liftarm %1, %2°, durchgehend: %n Teil</numerusform>
            <numerusform>Gebogener Liftarm %1, %2°, durchgehend: %n Teile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bent liftarm %1, %2°: %n part(s)</source>
        <translation>
            <numerusform>Gebogener Liftarm %1, %2°: %n Teil</numerusform>
            <numerusform>Gebogener Liftarm %1, %2°: %n Teile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Brace p %1, q %2, c %3 holes, %4°, through: %n part(s)</source>
        <translation>
            <numerusform>Strebe p %1, q %2, c %3 Löcher, %4°, durchgehend: %n Teil</numerusform>
            <numerusform>Strebe p %1, q %2, c %3 Löcher, %4°, durchgehend: %n Teile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Brace p %1, q %2, c %3 holes, %4°: %n part(s)</source>
        <translation>
            <numerusform>Strebe p %1, q %2, c %3 Löcher, %4°: %n Teil</numerusform>
            <numerusform>Strebe p %1, q %2, c %3 Löcher, %4°: %n Teile</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>trigonix</name>
    <message>
        <source>LEGO TRIGONIX</source>
        <translation>LEGO TRIGONIX</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also let the length and the hypotenuse end half a hole (4&#xa0;mm) off the usual grid, on the short technic bricks whose holes sit under the studs: the 1&#xa0;×&#xa0;1&#xa0;brick with one hole and the 1&#xa0;×&#xa0;2&#xa0;brick with two holes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Länge und Hypotenuse dürfen auch um ein halbes Loch (4&#xa0;mm) versetzt zum üblichen Raster enden, auf den kurzen Technic-Steinen, deren Löcher unter den Noppen sitzen: dem 1&#xa0;×&#xa0;1&#xa0;Stein mit einem Loch und dem 1&#xa0;×&#xa0;2&#xa0;Stein mit zwei Löchern.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>with half offsets</source>
        <translation>mit Halbversatz</translation>
    </message>
    <message>
        <source>&lt;p&gt;Save the drawing as a PNG image in the current folder, named after its row (Ctrl+S).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Zeichnung als PNG-Bild im aktuellen Ordner speichern, benannt nach ihrer Zeile (Ctrl+S).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Max. height (bricks)</source>
        <translation>Höhe bis (Steine)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also list triangles whose angle is already listed, such as 6, 6.66667, 10 beside 3, 3.33333, 5: larger copies of a triangle found before (Ctrl+M).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auch Dreiecke auflisten, deren Winkel schon aufgeführt ist, etwa 6, 6.66667, 10 neben 3, 3.33333, 5: größere Kopien eines zuvor gefundenen Dreiecks (Ctrl+M).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>with multiples</source>
        <translation>mit Vielfachen</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&lt;p&gt;List every triangle up to the maximum length and height, sorted by angle (Enter, or Return in a field).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Alle Dreiecke bis zur maximalen Länge und Höhe auflisten, nach Winkel sortiert (Enter im Ziffernblock oder Eingabetaste in einem Feld).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Rechnen</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&lt;p&gt;How far a hypotenuse may reach past a hole, in percent of the hole’s diameter (12&#xa0;LDU, 4.8&#xa0;mm): a number above 0 with a decimal point, such as 2.5. Read only with “with tolerance” ticked.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wie weit eine Hypotenuse über ein Loch hinausreichen darf, in Prozent des Lochdurchmessers (12&#xa0;LDU, 4,8&#xa0;mm): eine Zahl über 0 mit Dezimalpunkt, etwa 2.5. Wird nur gelesen, wenn „mit Toleranz“ angehakt ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Longest horizontal leg to list, in holes: a whole number, 1 or more. Left empty, lengths go up to 14&#xa0;holes (14.5 with half offsets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Längste waagerechte Seite, die aufgelistet wird, in Löchern: eine ganze Zahl, 1 oder mehr. Leer gelassen reichen die Längen bis 14&#xa0;Löcher (14,5 mit Halbversatz).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also list triangles whose hypotenuse reaches a little past a hole, by less than the percentage beside this. They are not exact: forcing the bricks in strains the parts.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auch Dreiecke auflisten, deren Hypotenuse etwas über ein Loch hinausreicht, um weniger als den Prozentsatz daneben. Sie sind nicht exakt: Wer die Steine hineinzwingt, belastet die Teile.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>with tolerance</source>
        <translation>mit Toleranz</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tallest vertical leg to list: a whole number of bricks (of holes when studless), 1 or more. Left empty, heights go up to 10&#xa0;bricks (15&#xa0;holes when studless).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Höchste senkrechte Seite, die aufgelistet wird: eine ganze Zahl von Steinen (von Löchern, wenn noppenlos), 1 oder mehr. Leer gelassen reichen die Höhen bis 10&#xa0;Steine (15&#xa0;Löcher, wenn noppenlos).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Max. length (holes)</source>
        <translation>Länge bis (Löcher)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Build the vertical leg from one technic brick stood upright, counted in holes, instead of a stack of bricks and plates counted in bricks. Switching empties the list.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die senkrechte Seite aus einem hochkant stehenden Technic-Stein bauen, in Löchern gezählt, statt aus einem Stapel von Steinen und Platten, in Steinen gezählt. Umschalten leert die Liste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>studless</source>
        <translation>noppenlos</translation>
    </message>
    <message>
        <source>Close Trigonix (Ctrl+Q).</source>
        <translation>Trigonix schließen (Ctrl+Q).</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&lt;p&gt;How far the selected row’s hypotenuse reaches past the nearest whole or half hole below it, in micrometres (µm, shown as um); 0 when its ends sit exactly in holes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wie weit die Hypotenuse der ausgewählten Zeile über das nächste ganze oder halbe Loch unter ihr hinausreicht, in Mikrometern (µm, angezeigt als um); 0, wenn ihre Enden genau in Löchern sitzen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Dreiecke</translation>
    </message>
    <message>
        <source>&lt;p&gt;One row per triangle: length in holes, height in bricks (in holes when studless), hypotenuse in holes, angle in degrees. Click a row to draw it; Ctrl+C copies it for a spreadsheet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Zeile je Dreieck: Länge in Löchern, Höhe in Steinen (in Löchern, wenn noppenlos), Hypotenuse in Löchern, Winkel in Grad. Klicken Sie eine Zeile an, um sie zu zeichnen; Ctrl+C kopiert sie für eine Tabellenkalkulation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>&lt;p&gt;The selected triangle, built from bricks. The wheel zooms, dragging moves, a double-click or Ctrl+0 fits the whole drawing; right-click to save it as SVG or export an LDraw model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das ausgewählte Dreieck, aus Steinen gebaut. Das Mausrad zoomt, Ziehen verschiebt, ein Doppelklick oder Ctrl+0 zeigt die ganze Zeichnung; per Rechtsklick lässt sie sich als SVG speichern oder als LDraw-Modell exportieren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Trigonix</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Copy Row</source>
        <translation>Zeile &amp;kopieren</translation>
    </message>
    <message>
        <source>Copy the selected row with the column titles, tab-separated, to paste into a spreadsheet</source>
        <translation>Die ausgewählte Zeile mit den Spaltentiteln, durch Tabulatoren getrennt, zum Einfügen in eine Tabellenkalkulation kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Fit Drawing</source>
        <translation>Zeichnung &amp;einpassen</translation>
    </message>
    <message>
        <source>Show the whole drawing again after zooming or dragging</source>
        <translation>Nach Zoomen oder Verschieben wieder die ganze Zeichnung zeigen</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Enlarge the drawing, as one turn of the wheel towards you does</source>
        <translation>Die Zeichnung vergrößern, wie eine Drehung des Mausrads zu Ihnen hin</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Make the drawing smaller, as one turn of the wheel away from you does</source>
        <translation>Die Zeichnung verkleinern, wie eine Drehung des Mausrads von Ihnen weg</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Find Angle...</source>
        <translation>Winkel suchen...</translation>
    </message>
    <message>
        <source>Find the triangles closest to an angle you need, for their size</source>
        <translation>Die Dreiecke suchen, die einem gewünschten Winkel für ihre Größe am nächsten kommen</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Find Brace...</source>
        <translation>Strebe suchen...</translation>
    </message>
    <message>
        <source>Find the liftarms, holes and pins that hold two beams at an angle you need</source>
        <translation>Die Liftarme, Löcher und Pins suchen, die zwei Balken im gewünschten Winkel halten</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Löcher</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>Steine</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Type a maximum length in holes and press Return, or press Calculate</source>
        <translation>Geben Sie eine maximale Länge in Löchern ein und drücken Sie die Eingabetaste oder „Rechnen“</translation>
    </message>
    <message>
        <source>Save as S&amp;VG...</source>
        <translation>Als S&amp;VG speichern...</translation>
    </message>
    <message>
        <source>Export &amp;LDraw model...</source>
        <translation>&amp;LDraw-Modell exportieren...</translation>
    </message>
    <message>
        <source>Save &amp;build sheet (PDF)...</source>
        <translation>&amp;Bauanleitung speichern (PDF)...</translation>
    </message>
    <message>
        <source>&amp;Parts list...</source>
        <translation>&amp;Teileliste...</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Als SVG speichern</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Export LDraw model</source>
        <translation>LDraw-Modell exportieren</translation>
    </message>
    <message>
        <source>LDraw models (*.ldr)</source>
        <translation>LDraw-Modelle (*.ldr)</translation>
    </message>
    <message>
        <source>Save build sheet</source>
        <translation>Bauanleitung speichern</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Nothing to save: the drawing is empty</source>
        <translation>Nichts zu speichern: Die Zeichnung ist leer</translation>
    </message>
    <message>
        <source>Saved %1, scaled down to %2%</source>
        <translation>%1 gespeichert, verkleinert auf %2&#xa0;%</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suche läuft...</translation>
    </message>
    <message>
        <source>Max. length &quot;%1&quot; leaves nothing to list: enter a whole number of holes, 1 or more, or leave it empty</source>
        <translation>Länge „%1“ ergibt nichts zum Auflisten: Geben Sie eine ganze Zahl von Löchern ein, 1 oder mehr, oder lassen Sie das Feld leer</translation>
    </message>
    <message>
        <source>Max. height &quot;%1&quot; leaves nothing to list: enter a whole number of holes, 1 or more, or leave it empty</source>
        <translation>Höhe „%1“ ergibt nichts zum Auflisten: Geben Sie eine ganze Zahl von Löchern ein, 1 oder mehr, oder lassen Sie das Feld leer</translation>
    </message>
    <message>
        <source>Max. height &quot;%1&quot; leaves nothing to list: enter a whole number of bricks, 1 or more, or leave it empty</source>
        <translation>Höhe „%1“ ergibt nichts zum Auflisten: Geben Sie eine ganze Zahl von Steinen ein, 1 oder mehr, oder lassen Sie das Feld leer</translation>
    </message>
    <message>
        <source>The list still shows the former options: press Calculate for the new ones</source>
        <translation>Die Liste zeigt noch die bisherigen Optionen: Drücken Sie „Rechnen“ für die neuen</translation>
    </message>
    <message>
        <source>Max. height (holes)</source>
        <translation>Höhe bis (Löcher)</translation>
    </message>
    <message>
        <source>Select a row to copy it</source>
        <translation>Wählen Sie eine Zeile aus, um sie zu kopieren</translation>
    </message>
    <message>
        <source>Copied the row %1</source>
        <translation>Zeile %1 kopiert</translation>
    </message>
    <message numerus="yes">
        <source>%n triangle(s)</source>
        <translation>
            <numerusform>%n Dreieck</numerusform>
            <numerusform>%n Dreiecke</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace a read-only file?</source>
        <translation>Schreibgeschützte Datei ersetzen?</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace it all the same?</source>
        <translation>%1 ist schreibgeschützt. Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>Not saved: %1 is read-only</source>
        <translation>Nicht gespeichert: %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Each side a submodel (multi-part file)</source>
        <translation>Jede Seite ein Untermodell (mehrteilige Datei)</translation>
    </message>
    <message>
        <source>Writes one file in which each side of the model is a submodel of its own, as LDraw programs list them.</source>
        <translation>Schreibt eine Datei, in der jede Seite des Modells ein eigenes Untermodell ist, wie LDraw-Programme sie auflisten.</translation>
    </message>
    <message>
        <source>%1=%2 is beyond what a screen can show; using %3</source>
        <translation>%1=%2 liegt außerhalb dessen, was ein Bildschirm zeigen kann; verwendet wird %3</translation>
    </message>
    <message>
        <source>Drawing: %1°, bent liftarm %2, through</source>
        <translation>Zeichnung: %1°, gebogener Liftarm %2, durchgehend</translation>
    </message>
    <message>
        <source>Drawing: %1°, bent liftarm %2</source>
        <translation>Zeichnung: %1°, gebogener Liftarm %2</translation>
    </message>
    <message>
        <source>Drawing: %1°, brace p %2, q %3, c %4, through</source>
        <translation>Zeichnung: %1°, Strebe p %2, q %3, c %4, durchgehend</translation>
    </message>
    <message>
        <source>Drawing: %1°, brace p %2, q %3, c %4, inside</source>
        <translation>Zeichnung: %1°, Strebe p %2, q %3, c %4, innen</translation>
    </message>
    <message>
        <source>Drawing: standing at %1°, the row&apos;s triangle of %2° (%3 x %4 x %5) turned a quarter</source>
        <translation>Zeichnung: steht bei %1°, das Dreieck der Zeile mit %2° (%3 x %4 x %5) um ein Viertel gedreht</translation>
    </message>
    <message>
        <source>Drawing: %1°, length %2, height %3, hypotenuse %4 holes</source>
        <translation>Zeichnung: %1°, Länge %2, Höhe %3, Hypotenuse %4 Löcher</translation>
    </message>
    <message>
        <source>Drawing: %1°, length %2 holes, height %3 bricks, hypotenuse %4 holes</source>
        <translation>Zeichnung: %1°, Länge %2 Löcher, Höhe %3 Steine, Hypotenuse %4 Löcher</translation>
    </message>
    <message>
        <source>Find &amp;Angle at This Angle...</source>
        <translation>&amp;Winkel suchen bei diesem Winkel...</translation>
    </message>
    <message>
        <source>Find &amp;Brace at This Angle...</source>
        <translation>&amp;Strebe suchen bei diesem Winkel...</translation>
    </message>
    <message>
        <source>&amp;Parts List...</source>
        <translation>&amp;Teileliste...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Bring back the fields and the list that Show in Main Window changed</source>
        <translation>Die Felder und die Liste zurückholen, die „Im Hauptfenster zeigen“ geändert hat</translation>
    </message>
    <message>
        <source>%1; the options changed to list the chosen triangle: Edit &gt; Undo (Ctrl+Z) brings back the former ones</source>
        <translation>%1; die Optionen wurden geändert, um das gewählte Dreieck aufzulisten: Bearbeiten &gt; Rückgängig (Ctrl+Z) holt die bisherigen zurück</translation>
    </message>
    <message>
        <source>The former options are back</source>
        <translation>Die bisherigen Optionen sind zurück</translation>
    </message>
    <message>
        <source>%1; the former options are back</source>
        <translation>%1; die bisherigen Optionen sind zurück</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Zeichnung entsteht...</translation>
    </message>
    <message>
        <source>Drawing cancelled</source>
        <translation>Zeichnen abgebrochen</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>%1 wird gespeichert...</translation>
    </message>
    <message>
        <source>Not saved: cancelled; %1 is as it was</source>
        <translation>Nicht gespeichert: abgebrochen; %1 ist unverändert</translation>
    </message>
    <message>
        <source>Search cancelled: the list is empty</source>
        <translation>Suche abgebrochen: die Liste ist leer</translation>
    </message>
</context>
</TS>
