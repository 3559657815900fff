<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BraceDrawing</name>
    <message>
        <source>%1: %2 %3, %4 holes</source>
        <translation>%1&#xa0;: %2 %3, %4 trous</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n hole(s)</source>
        <translation>
            <numerusform>%1&#xa0;: %n trou</numerusform>
            <numerusform>%1&#xa0;: %n trous</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2, no brace</source>
        <translation>%1 %2, sans entretoise</translation>
    </message>
</context>
<context>
    <name>BuildSheet</name>
    <message>
        <source>beam A</source>
        <translation>la poutre A</translation>
    </message>
    <message>
        <source>beam B</source>
        <translation>la poutre B</translation>
    </message>
    <message>
        <source>the brace C</source>
        <translation>l’entretoise C</translation>
    </message>
    <message>
        <source>Angle between beam A and beam B: %1°</source>
        <translation>Angle entre la poutre A et la poutre B&#xa0;: %1°</translation>
    </message>
    <message>
        <source>The whole brace, seen from above</source>
        <translation>L’entretoise entière, vue de dessus</translation>
    </message>
    <message>
        <source>Drawn at 1:1: lay the parts on it. Pins are filled, the 2-long black, the 3-long blue.</source>
        <translation>Dessiné à l’échelle 1:1&#xa0;: poser les pièces dessus. Les goupilles sont pleines, celles de longueur 2 en noir, celles de longueur 3 en bleu.</translation>
    </message>
    <message>
        <source>Drawn at %1: one hole is %2 mm on paper. Pins are filled, the 2-long black, the 3-long blue.</source>
        <translation>Dessiné à l’échelle %1&#xa0;: un trou mesure %2 mm sur le papier. Les goupilles sont pleines, celles de longueur 2 en noir, celles de longueur 3 en bleu.</translation>
    </message>
    <message>
        <source>Lay beam A</source>
        <translation>Poser la poutre A</translation>
    </message>
    <message>
        <source>Pin beam B to it at the meeting hole</source>
        <translation>Fixer la poutre B dessus par une goupille, au trou de jonction</translation>
    </message>
    <message>
        <source>Put in the long pin and the spacer round it</source>
        <translation>Mettre en place la goupille longue et la cale autour</translation>
    </message>
    <message>
        <source>Put in the long pin</source>
        <translation>Mettre en place la goupille longue</translation>
    </message>
    <message>
        <source>Put the brace onto its pins</source>
        <translation>Poser l’entretoise sur ses goupilles</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3</source>
        <translation>Étape %1 sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Drawn at %1.</source>
        <translation>Dessiné à l’échelle %1.</translation>
    </message>
    <message>
        <source>At the first hole</source>
        <translation>Au premier trou</translation>
    </message>
    <message>
        <source>At the right angle</source>
        <translation>À l’angle droit</translation>
    </message>
    <message>
        <source>At the top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Angle: %1° against the horizontal, as built here; the row lists %2°</source>
        <translation>Angle&#xa0;: %1° par rapport à l’horizontale, tel que monté ici&#xa0;; la ligne indique %2°</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Angle&#xa0;: %1°</translation>
    </message>
    <message>
        <source>Deviation: %1 µm above the nearest whole or half hole; the top pin sits in the hypotenuse&apos;s hole</source>
        <translation>Écart&#xa0;: %1 µm au-dessus du trou ou demi-trou le plus proche&#xa0;; la goupille du haut se loge dans le trou de l’hypoténuse</translation>
    </message>
    <message>
        <source>Studless: the vertical leg is an upright brick.</source>
        <translation>Sans tenons&#xa0;: le côté vertical est une brique dressée.</translation>
    </message>
    <message>
        <source>The vertical leg is a stack of bricks and plates.</source>
        <translation>Le côté vertical est une pile de briques et de plaques.</translation>
    </message>
    <message>
        <source>Drawn at 1:1: lay the parts on the print.</source>
        <translation>Dessiné à l’échelle 1:1&#xa0;: poser les pièces sur l’impression.</translation>
    </message>
    <message>
        <source>Drawn at %1: one hole is %2 mm on paper.</source>
        <translation>Dessiné à l’échelle %1&#xa0;: un trou mesure %2 mm sur le papier.</translation>
    </message>
    <message>
        <source>The whole triangle</source>
        <translation>Le triangle entier</translation>
    </message>
    <message>
        <source>Pins are the dark rings; the dashed line joins the holes the triangle is measured between.</source>
        <translation>Les goupilles sont les anneaux sombres&#xa0;; la ligne pointillée relie les trous entre lesquels le triangle est mesuré.</translation>
    </message>
    <message>
        <source>Lay the base</source>
        <translation>Poser la base</translation>
    </message>
    <message>
        <source>Put the upright onto the corner pin</source>
        <translation>Placer le montant sur la goupille d’angle</translation>
    </message>
    <message>
        <source>Stack the vertical leg on the base</source>
        <translation>Empiler le côté vertical sur la base</translation>
    </message>
    <message>
        <source>Put in the pins</source>
        <translation>Mettre les goupilles en place</translation>
    </message>
    <message>
        <source>Put the hypotenuse onto its pins</source>
        <translation>Poser l’hypoténuse sur ses goupilles</translation>
    </message>
    <message>
        <source>Step %1 of %2: %3: %4</source>
        <translation>Étape %1 sur %2&#xa0;: %3&#xa0;: %4</translation>
    </message>
    <message>
        <source>Step %1a of %2: %3</source>
        <translation>Étape %1a sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Step %1b of %2: %3</source>
        <translation>Étape %1b sur %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Turned a quarter: the triangle of the row %1 x %2 x %3 (%4 degrees), standing at %5 degrees.</source>
        <translation>Tourné d’un quart de tour&#xa0;: le triangle de la ligne %1 x %2 x %3 (%4 degrés), dressé à %5 degrés.</translation>
    </message>
    <message>
        <source>Through: beam B goes on through the meeting hole (its near side dashed, where your own beam goes on); the brace holds the %1° beside the angle.</source>
        <translation>Traversante : la poutre B continue à travers le trou de jonction (son côté proche en pointillés, là où votre propre poutre continue) ; l’entretoise tient les %1° à côté de l’angle.</translation>
    </message>
    <message>
        <source>Seen from above: %1 on top, %2 in the middle, %3 at the bottom. Holes are counted as builders count them, from 1: on A and B from the meeting hole (hole 1), on the brace from its end on A.</source>
        <translation>Vu de dessus : %1 en haut, %2 au milieu, %3 en bas. Les trous se comptent comme les constructeurs les comptent, à partir de 1 : sur A et B depuis le trou de jonction (trou 1), sur l’entretoise depuis son extrémité sur A.</translation>
    </message>
    <message numerus="yes">
        <source>Length: %1 hole(s), %2 mm</source>
        <translation>
            <numerusform>Longueur : %1 trou, %2 mm</numerusform>
            <numerusform>Longueur : %1 trous, %2 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Height: %1 hole(s), %2 mm</source>
        <translation>
            <numerusform>Hauteur : %1 trou, %2 mm</numerusform>
            <numerusform>Hauteur : %1 trous, %2 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Height: %1 brick(s) = %2 hole(s), %3 mm</source>
        <translation>
            <numerusform>Hauteur : %1 brique = %2 trous, %3 mm</numerusform>
            <numerusform>Hauteur : %1 briques = %2 trous, %3 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hypotenuse: %1 hole(s), %2 mm</source>
        <translation>
            <numerusform>Hypoténuse : %1 trou, %2 mm</numerusform>
            <numerusform>Hypoténuse : %1 trous, %2 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>The whole model: %1 mm wide, %2 mm high, %3 mm deep</source>
        <translation>Le modèle entier : %1 mm de large, %2 mm de haut, %3 mm de profondeur</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the front; %4 goes onto it in front.</source>
        <translation>%1 : goupille %2 dans %3, par l’avant ; %4 s’y enfile devant.</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the back; %4 goes onto it behind.</source>
        <translation>%1 : goupille %2 dans %3, par l’arrière ; %4 s’y enfile derrière.</translation>
    </message>
    <message>
        <source>Holes and bricks are counted from 1, as builders count: along the base and the hypotenuse from the first hole, up the upright from the base.</source>
        <translation>Les trous et les briques se comptent à partir de 1, comme les constructeurs : le long de la base et de l’hypoténuse depuis le premier trou, en montant la brique dressée depuis la base.</translation>
    </message>
    <message>
        <source>Holes and bricks are counted from 1, as builders count: along the base and the hypotenuse from the first hole, up the stack from the base.</source>
        <translation>Les trous et les briques se comptent à partir de 1, comme les constructeurs : le long de la base et de l’hypoténuse depuis le premier trou, en montant la pile depuis la base.</translation>
    </message>
    <message>
        <source>hole %1 of the base&apos;s brick %2 of %3 (%4)</source>
        <translation>le trou %1 de la brique %2 sur %3 de la base (%4)</translation>
    </message>
    <message>
        <source>hole %1 of the base</source>
        <translation>le trou %1 de la base</translation>
    </message>
    <message>
        <source>hole %1 of the hypotenuse&apos;s brick %2 of %3 (%4)</source>
        <translation>le trou %1 de la brique %2 sur %3 de l’hypoténuse (%4)</translation>
    </message>
    <message>
        <source>hole %1 of the hypotenuse</source>
        <translation>le trou %1 de l’hypoténuse</translation>
    </message>
    <message>
        <source>hole %1 of the upright</source>
        <translation>le trou %1 du montant</translation>
    </message>
    <message>
        <source>hole %1 of the stack&apos;s brick %2 of %3 (%4)</source>
        <translation>le trou %1 de la brique %2 sur %3 de la pile (%4)</translation>
    </message>
    <message>
        <source>hole %1 of the stack</source>
        <translation>le trou %1 de la pile</translation>
    </message>
    <message numerus="yes">
        <source>The base stands on %n row(s) of plates, so that the hypotenuse&apos;s lower corner stays above the table and the triangle sits flat.</source>
        <translation>
            <numerusform>La base repose sur %n rangée de plaques, pour que le coin inférieur de l’hypoténuse reste au-dessus de la table et que le triangle tienne à plat.</numerusform>
            <numerusform>La base repose sur %n rangées de plaques, pour que le coin inférieur de l’hypoténuse reste au-dessus de la table et que le triangle tienne à plat.</numerusform>
        </translation>
    </message>
    <message>
        <source>One part, no brace: %1 %2. Pin your beams to its arms.</source>
        <translation>Une seule pièce, sans entretoise&#xa0;: %1 %2. Fixez vos poutres à ses bras avec des goupilles.</translation>
    </message>
    <message>
        <source>Angle between arm A and arm B: %1°</source>
        <translation>Angle entre le bras A et le bras B&#xa0;: %1°</translation>
    </message>
    <message>
        <source>Through: arm B&apos;s line goes on through the corner (dashed, where your own beam goes on); the part holds the %1° beside the angle.</source>
        <translation>Traversant&#xa0;: la ligne du bras B continue à travers le coin (en pointillés, là où votre propre poutre continue)&#xa0;; la pièce tient les %1° à côté de l’angle.</translation>
    </message>
    <message>
        <source>The arms&apos; lines meet beside the part (dashed), not at one of its holes.</source>
        <translation>Les lignes des bras se rencontrent à côté de la pièce (en pointillés), pas dans l’un de ses trous.</translation>
    </message>
    <message>
        <source>A cross hole takes an axle or an axle pin, not a round pin.</source>
        <translation>Un trou en croix reçoit un axe ou une goupille à axe, pas une goupille ronde.</translation>
    </message>
    <message>
        <source>The bent liftarm, seen from above</source>
        <translation>Le liftarm coudé, vu de dessus</translation>
    </message>
    <message>
        <source>Drawn at 1:1: lay the part on it.</source>
        <translation>Dessiné à l’échelle 1:1&#xa0;: posez la pièce dessus.</translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) in all</source>
        <translation>
            <numerusform>%n pièce en tout</numerusform>
            <numerusform>%n pièces en tout</numerusform>
        </translation>
    </message>
    <message>
        <source>Trigonix build sheet: bent liftarm %1, %2°, through</source>
        <translation>Fiche de montage Trigonix&#xa0;: liftarm coudé %1, %2°, traversant</translation>
    </message>
    <message>
        <source>Trigonix build sheet: bent liftarm %1, %2°</source>
        <translation>Fiche de montage Trigonix&#xa0;: liftarm coudé %1, %2°</translation>
    </message>
    <message>
        <source>Trigonix build sheet: brace p %1, q %2, c %3, %4°, through</source>
        <translation>Fiche de montage Trigonix&#xa0;: entretoise p %1, q %2, c %3, %4°, traversante</translation>
    </message>
    <message>
        <source>Trigonix build sheet: brace p %1, q %2, c %3, %4°</source>
        <translation>Fiche de montage Trigonix&#xa0;: entretoise p %1, q %2, c %3, %4°</translation>
    </message>
    <message>
        <source>The part: %1 mm along arm A, %2 mm across it, %3 mm thick</source>
        <translation>La pièce&#xa0;: %1 mm le long du bras A, %2 mm en travers, %3 mm d’épaisseur</translation>
    </message>
    <message>
        <source>The whole brace: %1 mm along beam A, %2 mm across it, %3 mm thick</source>
        <translation>L’entretoise entière&#xa0;: %1 mm le long de la poutre A, %2 mm en travers, %3 mm d’épaisseur</translation>
    </message>
    <message>
        <source>Push hole %1 of %2 onto the long end of pin %3, up to the layer above.</source>
        <translation>Enfoncer le trou %1 de %2 sur le bout long de la goupille %3, jusqu’à la couche du dessus.</translation>
    </message>
    <message>
        <source>Pin %1 through hole %2 of %3 and hole %4 of %5.</source>
        <extracomment>%3 and %5 name liftarms: beam A, beam B or the brace C.</extracomment>
        <translation>Goupille %1 à travers le trou %2 de %3 et le trou %4 de %5.</translation>
    </message>
    <message>
        <source>Long pin %1 through hole %2 of %3 and hole %4 of %5: push its short end (one hole long, beyond the collar) into %3 from underneath, up to the collar; its long end (two holes long) goes through the spacer %6 in the middle layer, then into %5 at the bottom.</source>
        <extracomment>%3 and %5 name liftarms (beam A, beam B, the brace C), %6 the 1-hole liftarm that fills the middle layer round the pin; the collar is the ring round the pin, one hole from its short end.</extracomment>
        <translation>Goupille longue %1 à travers le trou %2 de %3 et le trou %4 de %5&#xa0;: enfoncer son bout court (un trou de long, au-delà de la collerette) dans %3 par-dessous, jusqu’à la collerette&#xa0;; son bout long (deux trous de long) traverse la cale %6 de la couche du milieu, puis entre dans %5 en bas.</translation>
    </message>
    <message>
        <source>Long pin %1 through hole %2 of %3 and hole %4 of %5: push its short end (one hole long, beyond the collar) into %3 from underneath, up to the collar; its long end (two holes long) passes %6 in the middle layer, then goes into %5 at the bottom.</source>
        <extracomment>%3 and %5 name liftarms (beam A, beam B, the brace C), %6 the one the pin passes in the middle layer; the collar is the ring round the pin, one hole from its short end.</extracomment>
        <translation>Goupille longue %1 à travers le trou %2 de %3 et le trou %4 de %5&#xa0;: enfoncer son bout court (un trou de long, au-delà de la collerette) dans %3 par-dessous, jusqu’à la collerette&#xa0;; son bout long (deux trous de long) passe à côté de %6 dans la couche du milieu, puis entre dans %5 en bas.</translation>
    </message>
    <message>
        <source>The part in depth, from the front right</source>
        <translation>La pièce en relief, vue de l’avant droit</translation>
    </message>
    <message>
        <source>The step in depth, from the front right</source>
        <translation>L’étape en relief, vue de l’avant droit</translation>
    </message>
    <message numerus="yes">
        <source>Arm A, from the corner: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>Bras A, depuis le coin&#xa0;: %n trou, %1 mm</numerusform>
            <numerusform>Bras A, depuis le coin&#xa0;: %n trous, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arm B, from the corner: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>Bras B, depuis le coin&#xa0;: %n trou, %1 mm</numerusform>
            <numerusform>Bras B, depuis le coin&#xa0;: %n trous, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>p, the meeting hole to the brace&apos;s pin on A: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>p, du trou de jonction à la goupille de l’entretoise sur A&#xa0;: %n trou, %1 mm</numerusform>
            <numerusform>p, du trou de jonction à la goupille de l’entretoise sur A&#xa0;: %n trous, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>q, the meeting hole to the brace&apos;s pin on B: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>q, du trou de jonction à la goupille de l’entretoise sur B&#xa0;: %n trou, %1 mm</numerusform>
            <numerusform>q, du trou de jonction à la goupille de l’entretoise sur B&#xa0;: %n trous, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>c, between the brace&apos;s pins: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>c, entre les goupilles de l’entretoise&#xa0;: %n trou, %1 mm</numerusform>
            <numerusform>c, entre les goupilles de l’entretoise&#xa0;: %n trous, %1 mm</numerusform>
        </translation>
    </message>
    <message>
        <source>Seen as drawn, from the front: the hypotenuse in front, the base behind it, the upright at the back. The views in depth beside the steps show the layers; the steps say which face each pin goes into.</source>
        <extracomment>Which side of the triangle lies in front of which, seen from the front.</extracomment>
        <translation>Vu comme dessiné, de face&#xa0;: l’hypoténuse devant, la base derrière elle, le montant au fond. Les vues en relief à côté des étapes montrent les couches&#xa0;; les étapes disent dans quelle face va chaque goupille.</translation>
    </message>
    <message>
        <source>Seen as drawn, from the front: the hypotenuse in front, the base and the stack at the back. The views in depth beside the steps show the layers; the steps say which face each pin goes into.</source>
        <translation>Vu comme dessiné, de face&#xa0;: l’hypoténuse devant, la base et la pile au fond. Les vues en relief à côté des étapes montrent les couches&#xa0;; les étapes disent dans quelle face va chaque goupille.</translation>
    </message>
    <message>
        <source>Trigonix build sheet: %1 x %2 x %3, turned a quarter</source>
        <translation>Fiche de montage Trigonix&#xa0;: %1 x %2 x %3, tourné d’un quart de tour</translation>
    </message>
    <message>
        <source>Trigonix build sheet: %1 x %2 x %3</source>
        <translation>Fiche de montage Trigonix&#xa0;: %1 x %2 x %3</translation>
    </message>
    <message>
        <source>Join the base&apos;s 2 bricks end to end, the plate across the joint under them</source>
        <translation>Assemblez bout à bout les 2 briques de la base, la plaque dessous, en travers de la jonction</translation>
    </message>
    <message>
        <source>Join the base&apos;s %1 bricks end to end, a plate across each joint under them</source>
        <translation>Assemblez bout à bout les %1 briques de la base, une plaque dessous, en travers de chaque jonction</translation>
    </message>
    <message>
        <source>Join the hypotenuse&apos;s 2 bricks end to end, the plate across the joint on their studs</source>
        <translation>Assemblez bout à bout les 2 briques de l’hypoténuse, la plaque sur leurs tenons, en travers de la jonction</translation>
    </message>
    <message>
        <source>Join the hypotenuse&apos;s %1 bricks end to end, a plate across each joint on their studs</source>
        <translation>Assemblez bout à bout les %1 briques de l’hypoténuse, une plaque sur leurs tenons, en travers de chaque jonction</translation>
    </message>
    <message>
        <source>Join the upright&apos;s 2 bricks end to end, the plate across the joint on their studs</source>
        <extracomment>The upright: the vertical leg of a studless triangle, technic bricks on end.</extracomment>
        <translation>Assemblez bout à bout les 2 briques du montant, la plaque sur leurs tenons, en travers de la jonction</translation>
    </message>
    <message>
        <source>Join the upright&apos;s %1 bricks end to end, a plate across each joint on their studs</source>
        <translation>Assemblez bout à bout les %1 briques du montant, une plaque sur leurs tenons, en travers de chaque jonction</translation>
    </message>
    <message>
        <source>Trigonix build sheet %1 x %2 x %3, turned a quarter</source>
        <translation>Fiche de montage Trigonix %1 x %2 x %3, tourné d’un quart de tour</translation>
    </message>
    <message>
        <source>Trigonix build sheet %1 x %2 x %3</source>
        <translation>Fiche de montage Trigonix %1 x %2 x %3</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the front, its short end first (one hole long, beyond the collar); %4 goes onto its long end, a layer in front.</source>
        <translation>%1&#xa0;: goupille %2 dans %3, par l’avant, bout court d’abord (un trou de long, au-delà de la collerette)&#xa0;; %4 s’enfile sur son bout long, une couche plus en avant.</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the front, its long end first (two holes long, beyond the collar), past the layer between; %4 goes onto its short end, a layer in front.</source>
        <translation>%1&#xa0;: goupille %2 dans %3, par l’avant, bout long d’abord (deux trous de long, au-delà de la collerette), en passant la couche intermédiaire&#xa0;; %4 s’enfile sur son bout court, une couche plus en avant.</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the back, its short end first (one hole long, beyond the collar); %4 goes onto its long end, a layer behind.</source>
        <translation>%1&#xa0;: goupille %2 dans %3, par l’arrière, bout court d’abord (un trou de long, au-delà de la collerette)&#xa0;; %4 s’enfile sur son bout long, une couche plus en arrière.</translation>
    </message>
    <message>
        <source>%1: pin %2 into %3 from the back, its long end first (two holes long, beyond the collar), past the layer between; %4 goes onto its short end, a layer behind.</source>
        <translation>%1&#xa0;: goupille %2 dans %3, par l’arrière, bout long d’abord (deux trous de long, au-delà de la collerette), en passant la couche intermédiaire&#xa0;; %4 s’enfile sur son bout court, une couche plus en arrière.</translation>
    </message>
    <message>
        <source>The height leg lies level, the base stands up from the right angle.</source>
        <translation>Le côté de la hauteur est couché à l’horizontale, la base se dresse depuis l’angle droit.</translation>
    </message>
</context>
<context>
    <name>LDrawColour</name>
    <message>
        <source>Light Bluish Grey</source>
        <translation>gris bleuté clair</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>Dark Bluish Grey</source>
        <translation>gris bleuté foncé</translation>
    </message>
</context>
<context>
    <name>LDrawPart</name>
    <message>
        <source>Technic Brick %1 with Hole</source>
        <translation>Brique Technic %1 avec trou</translation>
    </message>
    <message>
        <source>Technic Brick %1 with Holes</source>
        <translation>Brique Technic %1 avec trous</translation>
    </message>
    <message>
        <source>Brick %1 without Understud</source>
        <translation>Brique %1 sans tube inférieur</translation>
    </message>
    <message>
        <source>Plate %1</source>
        <translation>Plaque %1</translation>
    </message>
    <message>
        <source>Technic Beam %1</source>
        <translation>Poutre Technic %1</translation>
    </message>
    <message>
        <source>Technic Beam %1 Liftarm Bent %2 Double</source>
        <translation>Poutre Technic %1, coudée deux fois à %2°</translation>
    </message>
    <message>
        <source>Technic Beam %1 Liftarm Bent %2</source>
        <translation>Poutre Technic %1, coudée à %2°</translation>
    </message>
    <message>
        <source>Technic Beam %1 Bent %2</source>
        <translation>Poutre Technic %1, coudée à %2°</translation>
    </message>
    <message>
        <source>Technic Pin with Friction and Slots</source>
        <translation>Goupille Technic à friction avec fentes</translation>
    </message>
    <message>
        <source>Technic Pin Long with Friction and Slot</source>
        <translation>Goupille Technic longue à friction avec fente</translation>
    </message>
</context>
<context>
    <name>LongWorkControls</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the work that runs (Escape)</source>
        <translation>Arrêter le travail en cours (Échap)</translation>
    </message>
</context>
<context>
    <name>Trigonix::Cli::CommandLine</name>
    <message>
        <source>With --angle: allow half offsets and studless builds at once.</source>
        <translation>Avec --angle&#xa0;: permettre à la fois les demi-trous et les montages sans tenons.</translation>
    </message>
    <message>
        <source>Longest horizontal leg in holes, 1 to %1 (default %2, with --half-offsets %3).</source>
        <translation>Côté horizontal le plus long, en trous, de 1 à %1 (par défaut %2, avec --half-offsets %3).</translation>
    </message>
    <message>
        <source>Tallest vertical leg in bricks, or in holes with --studless, 1 to %1 (default %2, studless %3). With --angle always in bricks: a studless beam may stand as high.</source>
        <translation>Côté vertical le plus haut, en briques, ou en trous avec --studless, de 1 à %1 (par défaut %2, sans tenons %3). Avec --angle toujours en briques&#xa0;: une poutre sans tenons peut s’élever aussi haut.</translation>
    </message>
    <message>
        <source>Let the length and the hypotenuse end on half a hole.</source>
        <translation>Permettre que la longueur et l’hypoténuse se terminent sur un demi-trou.</translation>
    </message>
    <message>
        <source>Also list triangles whose angle is already listed.</source>
        <translation>Lister aussi les triangles dont l’angle figure déjà dans la liste.</translation>
    </message>
    <message>
        <source>Build the vertical leg from an upright brick, counted in holes.</source>
        <translation>Construire le côté vertical avec une brique dressée, comptée en trous.</translation>
    </message>
    <message>
        <source>Also accept a hypotenuse that lies less than PERCENT of a hole diameter above a legal hole distance.</source>
        <translation>Accepter aussi une hypoténuse qui dépasse une distance entre trous valide de moins de PERCENT du diamètre d’un trou.</translation>
    </message>
    <message>
        <source>Listing format: text, csv or json (default text).</source>
        <translation>Format de la liste&#xa0;: text, csv ou json (par défaut text).</translation>
    </message>
    <message>
        <source>Draw row ROW of the listing (counted from 1; with --angle or --brace, that candidate) into the file given by -o instead of listing.</source>
        <translation>Dessiner la ligne ROW de la liste (comptée à partir de 1&#xa0;; avec --angle ou --brace, ce candidat) dans le fichier donné par -o au lieu de lister.</translation>
    </message>
    <message>
        <source>With --draw ROW: list the parts of that row&apos;s LDraw model (number, name, colour, count) in the listing format; -o is then optional.</source>
        <translation>Avec --draw ROW&#xa0;: lister les pièces du modèle LDraw de cette ligne (numéro, nom, couleur, quantité) au format de la liste&#xa0;; -o devient alors facultatif.</translation>
    </message>
    <message>
        <source>File for the drawing; its suffix chooses the format: %1.</source>
        <translation>Fichier du dessin&#xa0;; son extension détermine le format&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Pixels per LDU of the drawing (default 1).</source>
        <translation>Pixels par LDU du dessin (par défaut 1).</translation>
    </message>
    <message>
        <source>With --brace: the longest liftarm in holes, %1 to %2 (default %3).</source>
        <translation>Avec --brace&#xa0;: le liftarm le plus long, en trous, de %1 à %2 (par défaut %3).</translation>
    </message>
    <message>
        <source>%1%2 is given %3 times; give it once</source>
        <translation>%1%2 figure %3 fois&#xa0;; indiquez-la une seule fois</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--%1 does not apply to --brace</source>
        <translation>--%1 ne s’applique pas à --brace</translation>
    </message>
    <message>
        <source>candidate</source>
        <translation>candidat</translation>
    </message>
    <message>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>--draw needs -o FILE or --parts</source>
        <translation>--draw nécessite -o FILE ou --parts</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not text in the system&apos;s character encoding; a file name must be, or another file would be written</source>
        <translation>«&#xa0;%1&#xa0;» n’est pas du texte dans le codage de caractères du système&#xa0;; un nom de fichier doit l’être, sinon un autre fichier serait écrit</translation>
    </message>
    <message>
        <source>cannot write %1 to standard output: %2</source>
        <translation>impossible d’écrire %1 sur la sortie standard&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>the parts list</source>
        <translation>la liste des pièces</translation>
    </message>
    <message>
        <source>the candidates</source>
        <translation>les candidats</translation>
    </message>
    <message>
        <source>the help</source>
        <translation>l’aide</translation>
    </message>
    <message>
        <source>the version</source>
        <translation>la version</translation>
    </message>
    <message>
        <source>the listing</source>
        <translation>la liste</translation>
    </message>
    <message>
        <source>expected text, csv or json, not &quot;%1&quot;</source>
        <translation>text, csv ou json attendu, et non «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>expected a %1 number from 1, not &quot;%2&quot;</source>
        <translation>numéro de %1 à partir de 1 attendu, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 nécessite %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>searching up to %1 holes long and %2 bricks high (studless: %3 holes); --max-length and --max-height search further</source>
        <translation>recherche jusqu’à %1 trous de long et %2 briques de haut (sans tenons&#xa0;: %3 trous)&#xa0;; --max-length et --max-height cherchent plus loin</translation>
    </message>
    <message>
        <source>searching up to %1 holes long and %2 bricks high; --max-length and --max-height search further</source>
        <translation>recherche jusqu’à %1 trous de long et %2 briques de haut&#xa0;; --max-length et --max-height cherchent plus loin</translation>
    </message>
    <message numerus="yes">
        <source>--draw: there is no candidate %1; the front has %n candidate(s)</source>
        <translation>
            <numerusform>--draw&#xa0;: pas de candidat %1&#xa0;; la liste compte %n candidat</numerusform>
            <numerusform>--draw&#xa0;: pas de candidat %1&#xa0;; la liste compte %n candidats</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--draw: there is no row %1; the listing has %n row(s)</source>
        <translation>
            <numerusform>--draw&#xa0;: pas de ligne %1&#xa0;; la liste compte %n ligne</numerusform>
            <numerusform>--draw&#xa0;: pas de ligne %1&#xa0;; la liste compte %n lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace the file given by -o even if it is read-only.</source>
        <translation>Remplacer le fichier donné par -o même s’il est en lecture seule.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: it is read-only; --force replaces it</source>
        <translation>impossible d’écrire «&#xa0;%1&#xa0;»&#xa0;: le fichier est en lecture seule&#xa0;; --force le remplace</translation>
    </message>
    <message>
        <source>List the triangles that come closest to DEG degrees (or a slope RISE:RUN, such as 3:4) for their size instead: each is as close as no shorter one. The switches below say which kinds of build may be used; with no maxima, up to %1 holes by %2 bricks.</source>
        <translation>Lister plutôt les triangles les plus proches de DEG degrés (ou d’une pente RISE:RUN, comme 3:4) pour leur taille : chacun est aussi proche qu’aucun plus court. Les options ci-dessous disent quels types de montage sont permis ; sans maximums, jusqu’à %1 trous sur %2 briques.</translation>
    </message>
    <message>
        <source>With -o FILE.ldr: write a multi-part LDraw file, each side a submodel.</source>
        <translation>Avec -o FICHIER.ldr : écrire un fichier LDraw multi-parties, chaque côté un sous-modèle.</translation>
    </message>
    <message>
        <source>only an LDraw model (.ldr) is written as a multi-part file</source>
        <translation>seul un modèle LDraw (.ldr) s’écrit en fichier multi-parties</translation>
    </message>
    <message>
        <source>List the braces of liftarms that come closest to DEG degrees (or a slope RISE:RUN) between two beams instead: for each size, the closest of that size or smaller, where it is closer than every smaller one; above them each bent liftarm that gives the angle within 1 degree, a single part.</source>
        <translation>Lister plutôt les entretoises de liftarms les plus proches de DEG degrés (ou d’une pente RISE:RUN) entre deux poutres&#xa0;: pour chaque taille, la plus proche de cette taille ou d’une plus petite, si elle est plus proche que toute plus petite&#xa0;; au-dessus, chaque liftarm coudé qui donne l’angle à 1 degré près, une seule pièce.</translation>
    </message>
    <message>
        <source>cannot tell the format of &quot;%1&quot;; use a file name ending in one of %2</source>
        <translation>impossible de déterminer le format de «&#xa0;%1&#xa0;»&#xa0;; utilisez un nom de fichier se terminant par l’une de ces extensions&#xa0;: %2</translation>
    </message>
    <message>
        <source>Lists the right-angle triangles that LEGO Technic bricks can build hole to hole,
sorted by angle, as the Trigonix window does, and draws one of them from bricks.</source>
        <translation>Liste les triangles rectangles que les briques LEGO Technic peuvent construire de trou à trou,
triés par angle comme le fait la fenêtre de Trigonix, et dessine l’un d’eux en briques.</translation>
    </message>
</context>
<context>
    <name>Trigonix::Search</name>
    <message>
        <source>expected a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>nombre entier de %1 à %2 attendu, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>expected an angle above %1 and below %2 degrees, not &quot;%3&quot;</source>
        <translation>angle supérieur à %1 et inférieur à %2 degrés attendu, et non «&#xa0;%3&#xa0;»</translation>
    </message>
    <message>
        <source>Tolerance &quot;%1&quot; is not a percentage: enter a number above 0 with a decimal point, such as 2.5, or turn it off</source>
        <translation>La tolérance «&#xa0;%1&#xa0;» n’est pas un pourcentage&#xa0;: saisissez un nombre supérieur à 0 avec un point décimal, par exemple 2.5, ou désactivez-la</translation>
    </message>
    <message>
        <source>expected a number above %1, not &quot;%2&quot;</source>
        <translation>nombre supérieur à %1 attendu, et non «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>Tolerance too small to matter: use at least %1% or turn it off</source>
        <translation>Tolérance trop petite pour compter&#xa0;: utilisez au moins %1&#xa0;% ou désactivez-la</translation>
    </message>
    <message>
        <source>Too many triangles (about %1 million): lower the maxima or the tolerance</source>
        <translation>Trop de triangles (environ %1 millions)&#xa0;: réduisez les maximums ou la tolérance</translation>
    </message>
    <message>
        <source>expected a slope RISE:RUN of two numbers above 0, not &quot;%1&quot;</source>
        <translation>attendu une pente MONTÉE:COURSE de deux nombres supérieurs à 0, et non « %1 »</translation>
    </message>
    <message>
        <source>%1 = %2 degrees</source>
        <translation>%1 = %2 degrés</translation>
    </message>
    <message>
        <source>its name cannot be written in the system&apos;s character encoding</source>
        <translation>son nom ne peut pas s’écrire dans l’encodage de caractères du système</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c’est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a pipe, not a regular file</source>
        <translation>c’est un tube, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c’est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a link to %1, a file of another type</source>
        <translation>c’est un lien vers %1, un fichier d’un autre type</translation>
    </message>
    <message>
        <source>it is a link to %1, which is not a .%2 file</source>
        <translation>c’est un lien vers %1, qui n’est pas un fichier .%2</translation>
    </message>
    <message>
        <source>it is a link in a shared folder that belongs to another user; not followed</source>
        <translation>c’est un lien dans un dossier partagé qui appartient à un autre utilisateur ; il n’est pas suivi</translation>
    </message>
    <message>
        <source>it is not writable</source>
        <translation>il est protégé en écriture</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Plus de place sur le périphérique</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Système de fichiers en lecture seule</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N’est pas un dossier</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d’entrée/sortie</translation>
    </message>
    <message>
        <source>not enough memory for %1 x %2 pixels</source>
        <translation>pas assez de mémoire pour %1 x %2 pixels</translation>
    </message>
    <message>
        <source>unknown file type</source>
        <translation>type de fichier inconnu</translation>
    </message>
    <message>
        <source>a PNG of %1 x %2 pixels is too large: at most %3 pixels; a scale of %4 or less fits, or use .svg</source>
        <translation>un PNG de %1 x %2 pixels est trop grand&#xa0;: %3 pixels au plus&#xa0;; une échelle de %4 ou moins convient, ou utilisez .svg</translation>
    </message>
    <message>
        <source>at scale %1 the drawing of %2 x %3 LDU would be smaller than a pixel</source>
        <translation>à l’échelle %1, le dessin de %2 x %3 LDU serait plus petit qu’un pixel</translation>
    </message>
    <message>
        <source>at scale %1 the drawing of %2 x %3 LDU would be too large</source>
        <translation>à l’échelle %1, le dessin de %2 x %3 LDU serait trop grand</translation>
    </message>
    <message>
        <source>cannot start the PDF</source>
        <translation>impossible de commencer le PDF</translation>
    </message>
    <message>
        <source>cannot finish the PDF</source>
        <translation>impossible de terminer le PDF</translation>
    </message>
    <message numerus="yes">
        <source>no liftarm of %n hole(s) is made</source>
        <translation>
            <numerusform>il n’existe pas de liftarm à %n trou</numerusform>
            <numerusform>il n’existe pas de liftarm à %n trous</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>About</source>
        <translation>À propos de Trigonix</translation>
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
        <translation>Version %1 (c) 2026 les auteurs de Trigonix</translation>
    </message>
    <message>
        <source>build r%1</source>
        <translation>build r%1</translation>
    </message>
</context>
<context>
    <name>findAngle</name>
    <message>
        <source>Find Angle</source>
        <translation>Chercher un angle</translation>
    </message>
    <message>
        <source>&amp;Angle (degrees)</source>
        <translation>&amp;Angle (degrés)</translation>
    </message>
    <message>
        <source>&lt;p&gt;The angle you need between the base and the hypotenuse, in degrees: above 0 and below 90, such as 30 or 22.5. The list follows as you type; Return picks the closest candidate.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L’angle voulu entre la base et l’hypoténuse, en degrés&#xa0;: supérieur à 0 et inférieur à 90, par exemple 30 ou 22.5. La liste suit la saisie&#xa0;; Entrée choisit le candidat le plus proche.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>Largest &amp;length (holes)</source>
        <translation>&amp;Longueur max. (trous)</translation>
    </message>
    <message>
        <source>&lt;p&gt;The longest base the candidates may have, in holes: a whole number, 1 or more. Left empty, up to 60 holes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La base la plus longue que peuvent avoir les candidats, en trous&#xa0;: un nombre entier, 1 ou plus. Laissé vide, jusqu’à 60 trous.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Largest &amp;height (bricks)</source>
        <translation>&amp;Hauteur max. (briques)</translation>
    </message>
    <message>
        <source>&lt;p&gt;The tallest height the candidates may have, in bricks: a whole number, 1 or more. Left empty, up to 40 bricks; a studless beam may stand as high.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La plus grande hauteur que peuvent avoir les candidats, en briques&#xa0;: un nombre entier, 1 ou plus. Laissé vide, jusqu’à 40 briques&#xa0;; une poutre sans tenons peut s’élever aussi haut.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>May use</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also use the short technic bricks whose holes sit under the studs, so that the base and the hypotenuse may end on half a hole.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Utiliser aussi les briques Technic courtes dont les trous sont sous les tenons, pour que la base et l’hypoténuse puissent se terminer sur un demi-trou.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>half offsets</source>
        <translation>demi-trous</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also build the height from one technic brick stood upright, counted in holes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Construire aussi la hauteur avec une brique Technic dressée, comptée en trous.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>studless beams</source>
        <translation>poutres sans tenons</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also use triangles whose hypotenuse reaches a little past a hole, by less than the percentage beside this. They are not exact.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Utiliser aussi les triangles dont l’hypoténuse dépasse un peu un trou, de moins que le pourcentage indiqué à côté. Ils ne sont pas exacts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>tolerance</source>
        <translation>tolérance</translation>
    </message>
    <message>
        <source>&lt;p&gt;How far a hypotenuse may reach past a hole, in percent of the hole’s diameter (12 LDU, 4.8 mm): a number above 0 with a decimal point, such as 2.5.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De combien une hypoténuse peut dépasser un trou, en pourcentage du diamètre du trou (12 LDU, 4,8 mm)&#xa0;: un nombre supérieur à 0 avec un point décimal, par exemple 2.5.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>&lt;p&gt;The triangles worth choosing between, by size: each is closer to the angle than any shorter one. The closest is selected; double-click one, or press Show in Main Window, to have the main window list and draw it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les triangles entre lesquels choisir, par taille&#xa0;: chacun est plus proche de l’angle que tout triangle plus court. Le plus proche est sélectionné&#xa0;; double-cliquez sur l’un d’eux, ou appuyez sur «&#xa0;Afficher dans la fenêtre principale&#xa0;», pour que la fenêtre principale le liste et le dessine.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;Show in Main Window</source>
        <translation>Afficher dans la &amp;fenêtre principale</translation>
    </message>
    <message>
        <source>Have the main window list, select and draw the selected candidate (or double-click it)</source>
        <translation>Faire lister, sélectionner et dessiner le candidat sélectionné par la fenêtre principale (ou double-cliquer dessus)</translation>
    </message>
    <message>
        <source>Angle (°)</source>
        <translation>Angle (°)</translation>
    </message>
    <message>
        <source>Error (°)</source>
        <translation>Écart (°)</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Hypotenuse</source>
        <translation>Hypo­ténuse</translation>
    </message>
    <message>
        <source>Turned</source>
        <translation>Tourné</translation>
    </message>
    <message>
        <source>Build</source>
        <translation>Montage</translation>
    </message>
    <message>
        <source>studless</source>
        <translation>sans tenons</translation>
    </message>
    <message>
        <source>whole holes</source>
        <translation>trous entiers</translation>
    </message>
    <message>
        <source>tolerance %1 um</source>
        <translation>tolérance %1 um</translation>
    </message>
    <message>
        <source>%1 holes</source>
        <translation>%1 trous</translation>
    </message>
    <message>
        <source>%1 bricks</source>
        <translation>%1 briques</translation>
    </message>
    <message>
        <source>a quarter</source>
        <translation>d’un quart</translation>
    </message>
    <message>
        <source>The angle must lie above %1 and below %2 degrees.</source>
        <translation>L’angle doit être supérieur à %1 et inférieur à %2 degrés.</translation>
    </message>
    <message>
        <source>The largest length and height are whole numbers from %1.</source>
        <translation>La longueur et la hauteur maximales sont des nombres entiers à partir de %1.</translation>
    </message>
    <message>
        <source>Type the angle you need, above %1 and below %2 degrees, or a slope RISE:RUN such as 3:4.</source>
        <translation>Saisissez l’angle voulu, supérieur à %1 et inférieur à %2 degrés, ou une pente MONTÉE:COURSE comme 3:4.</translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) up to %1 holes long and %2 bricks high, each as close as no shorter one. Double-click one to see it built.</source>
        <translation>
            <numerusform>%n candidat jusqu’à %1 trous de long et %2 briques de haut, plus proche que tout candidat plus court. Double-cliquez dessus pour le voir construit.</numerusform>
            <numerusform>%n candidats jusqu’à %1 trous de long et %2 briques de haut, chacun plus proche que tout candidat plus court. Double-cliquez sur l’un d’eux pour le voir construit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) up to %1 holes long and %2 bricks high (the range searched when no maximum is given), each as close as no shorter one. Double-click one to see it built.</source>
        <translation>
            <numerusform>%n candidat jusqu’à %1 trous de long et %2 briques de haut (l’étendue parcourue quand aucun maximum n’est donné), plus proche que tout candidat plus court. Double-cliquez dessus pour le voir construit.</numerusform>
            <numerusform>%n candidats jusqu’à %1 trous de long et %2 briques de haut (l’étendue parcourue quand aucun maximum n’est donné), chacun plus proche que tout candidat plus court. Double-cliquez sur l’un d’eux pour le voir construit.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <comment>ways to build the same triangle, one or the other</comment>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>&quot;A quarter&quot;: built turned a quarter turn, the height leg along the base line and the length leg upright, so that it stands at the angle asked; the main window lists its row and draws it turned</source>
        <translation>«&#xa0;D’un quart&#xa0;»&#xa0;: monté tourné d’un quart de tour, le côté de hauteur le long de la ligne de base et le côté de longueur debout, pour qu’il se dresse à l’angle demandé&#xa0;; la fenêtre principale liste sa ligne et le dessine tourné</translation>
    </message>
    <message>
        <source>The kinds of build that give this triangle, one a line, any one of them: whole holes, half offsets (bricks with holes under their studs), studless (an upright brick) or a tolerance with how far it is off</source>
        <translation>Les types de montage qui donnent ce triangle, un par ligne, chacun suffit&#xa0;: trous entiers, demi-trous (briques aux trous sous les tenons), sans tenons (une brique debout) ou une tolérance avec son écart</translation>
    </message>
    <message>
        <source>Chosen: %1° (%2° off), length %3, height %4, hypotenuse %5, turned a quarter; built with %6</source>
        <translation>Choisi&#xa0;: %1° (écart de %2°), longueur %3, hauteur %4, hypoténuse %5, tourné d’un quart&#xa0;; montage&#xa0;: %6</translation>
    </message>
    <message>
        <source>Chosen: %1° (%2° off), length %3, height %4, hypotenuse %5; built with %6</source>
        <translation>Choisi&#xa0;: %1° (écart de %2°), longueur %3, hauteur %4, hypoténuse %5&#xa0;; montage&#xa0;: %6</translation>
    </message>
</context>
<context>
    <name>findBrace</name>
    <message>
        <source>Find Brace</source>
        <translation>Chercher une entretoise</translation>
    </message>
    <message>
        <source>&amp;Angle between the beams (degrees)</source>
        <translation>&amp;Angle entre les poutres (degrés)</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>Largest &amp;liftarm (holes)</source>
        <translation>Plus long &amp;liftarm (trous)</translation>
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
        <translation>Angle</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Liftarms (holes)</source>
        <translation>Liftarms (trous)</translation>
    </message>
    <message>
        <source>Pins</source>
        <translation>Goupilles</translation>
    </message>
    <message>
        <source>Holes from the meeting hole to the brace&apos;s pin on beam A</source>
        <translation>Trous du trou de jonction jusqu’à la goupille de l’entretoise sur la poutre A</translation>
    </message>
    <message>
        <source>Holes from the meeting hole to the brace&apos;s pin on beam B</source>
        <translation>Trous du trou de jonction jusqu’à la goupille de l’entretoise sur la poutre B</translation>
    </message>
    <message>
        <source>Holes between the brace&apos;s pins</source>
        <translation>Trous entre les goupilles de l’entretoise</translation>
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
        <translation>L’angle doit être supérieur à %1 et inférieur à %2 degrés.</translation>
    </message>
    <message>
        <source>Type the angle you need between beam A and beam B, above %1 and below %2 degrees, or a slope RISE:RUN such as 3:4.</source>
        <translation>Saisissez l’angle voulu entre la poutre A et la poutre B, supérieur à %1 et inférieur à %2 degrés, ou une pente MONTÉE:COURSE comme 3:4.</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Côté</translation>
    </message>
    <message>
        <source>Inside: both beams end at the meeting hole. Through: beam B goes on through the meeting hole, and the brace holds the angle beside the one asked (p, q and c are that angle&apos;s)</source>
        <translation>Intérieur : les deux poutres s’arrêtent au trou de jonction. Traversante : la poutre B continue à travers le trou de jonction, et l’entretoise tient l’angle à côté de celui demandé (p, q et c sont ceux de cet angle)</translation>
    </message>
    <message>
        <source>through</source>
        <translation>traver­sante</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>intérieur</translation>
    </message>
    <message>
        <source>Bent liftarm %1 (arms %2 and %3), no brace</source>
        <translation>Liftarm coudé %1 (bras de %2 et %3), sans entretoise</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message numerus="yes">
        <source>%n bent liftarm(s) within 1 degree, each a single part with no brace.</source>
        <translation>
            <numerusform>%n liftarm coudé à 1 degré près, une seule pièce sans entretoise.</numerusform>
            <numerusform>%n liftarms coudés à 1 degré près, chacun une seule pièce sans entretoise.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brace(s) with liftarms of up to %1 holes, each closer than every smaller one. Choose one to see it built.</source>
        <translation>
            <numerusform>%n entretoise avec des liftarms jusqu’à %1 trous, plus proche que toute entretoise plus petite. Choisissez-la pour la voir construite.</numerusform>
            <numerusform>%n entretoises avec des liftarms jusqu’à %1 trous, chacune plus proche que toute entretoise plus petite. Choisissez-en une pour la voir construite.</numerusform>
        </translation>
    </message>
    <message>
        <source>2 x %1, %2 with spacer %3</source>
        <translation>2 x %1, %2 avec cale %3</translation>
    </message>
    <message>
        <source>Beam A, beam B and the brace C, one a line: part number and holes</source>
        <translation>La poutre A, la poutre B et l’entretoise C, une par ligne&#xa0;: numéro de pièce et trous</translation>
    </message>
    <message>
        <source>The pins that join the three liftarms, and the spacer round the long one where there is room for it</source>
        <translation>Les goupilles qui joignent les trois liftarms, et l’entretoise d’un trou autour de la longue là où elle a la place</translation>
    </message>
    <message>
        <source>p %1, q %2, c %3, %4: liftarms %5; pins %6</source>
        <translation>p %1, q %2, c %3, %4&#xa0;: liftarms %5&#xa0;; goupilles %6</translation>
    </message>
    <message>
        <source>Chosen: %1° (%2° off), %3</source>
        <translation>Choisi&#xa0;: %1° (écart de %2°), %3</translation>
    </message>
    <message>
        <source>Bent %1
%2 x %3
no brace</source>
        <comment>a bent liftarm&apos;s cell: its part number, its arms in holes, and that it needs no brace</comment>
        <translation>Coudé %1
%2 x %3
sans entretoise</translation>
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
        <translation>Aide de Trigonix</translation>
    </message>
    <message>
        <source>Find in the help</source>
        <translation>Chercher dans l’aide</translation>
    </message>
    <message>
        <source>Type words to find them in the help; Return finds the next place they stand</source>
        <translation>Saisissez des mots pour les trouver dans l’aide&#xa0;; Entrée trouve l’endroit suivant où ils figurent</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
</context>
<context>
    <name>partsList</name>
    <message>
        <source>Parts list</source>
        <translation>Liste des pièces</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Pièce</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>The parts of the selected triangle&apos;s model. Ctrl+A selects every line, Ctrl+C copies the selected ones with the column titles, tab-separated, to paste into a spreadsheet.</source>
        <translation>Les pièces du modèle du triangle sélectionné. Ctrl+A sélectionne toutes les lignes, Ctrl+C copie les lignes sélectionnées avec les titres des colonnes, séparées par des tabulations, pour les coller dans un tableur.</translation>
    </message>
    <message>
        <source>&amp;Save as CSV...</source>
        <translation>&amp;Enregistrer en CSV...</translation>
    </message>
    <message>
        <source>Save the parts list as a CSV file for a spreadsheet or a parts shop&apos;s import</source>
        <translation>Enregistrer la liste des pièces dans un fichier CSV pour un tableur ou l’import dans une boutique de pièces</translation>
    </message>
    <message>
        <source>Save parts list</source>
        <translation>Enregistrer la liste des pièces</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source>Length %1, height %2, hypotenuse %3: %n part(s)</source>
        <translation>
            <numerusform>Longueur %1, hauteur %2, hypoténuse %3&#xa0;: %n pièce</numerusform>
            <numerusform>Longueur %1, hauteur %2, hypoténuse %3&#xa0;: %n pièces</numerusform>
        </translation>
    </message>
    <message>
        <source>; the row&apos;s triangle of %1° turned a quarter, standing at %2°</source>
        <translation>&#xa0;; le triangle de %1° de la ligne, tourné d’un quart, se dresse à %2°</translation>
    </message>
    <message>
        <source>Select a triangle to see its parts.</source>
        <translation>Sélectionnez un triangle pour voir ses pièces.</translation>
    </message>
    <message>
        <source>Not saved: %1 is read-only</source>
        <translation>Non enregistré&#xa0;: %1 est en lecture seule</translation>
    </message>
    <message numerus="yes">
        <source>Bent liftarm %1, %2°, through: %n part(s)</source>
        <translation>
            <numerusform>Liftarm coudé %1, %2°, traversant&#xa0;: %n pièce</numerusform>
            <numerusform>Liftarm coudé %1, %2°, traversant&#xa0;: %n pièces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bent liftarm %1, %2°: %n part(s)</source>
        <translation>
            <numerusform>Liftarm coudé %1, %2°&#xa0;: %n pièce</numerusform>
            <numerusform>Liftarm coudé %1, %2°&#xa0;: %n pièces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Brace p %1, q %2, c %3 holes, %4°, through: %n part(s)</source>
        <translation>
            <numerusform>Entretoise p %1, q %2, c %3 trous, %4°, traversante&#xa0;: %n pièce</numerusform>
            <numerusform>Entretoise p %1, q %2, c %3 trous, %4°, traversante&#xa0;: %n pièces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Brace p %1, q %2, c %3 holes, %4°: %n part(s)</source>
        <translation>
            <numerusform>Entretoise p %1, q %2, c %3 trous, %4°&#xa0;: %n pièce</numerusform>
            <numerusform>Entretoise p %1, q %2, c %3 trous, %4°&#xa0;: %n pièces</numerusform>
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
        <translation>Commandes</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also let the length and the hypotenuse end half a hole (4&#xa0;mm) off the usual grid, on the short technic bricks whose holes sit under the studs: the 1&#xa0;×&#xa0;1&#xa0;brick with one hole and the 1&#xa0;×&#xa0;2&#xa0;brick with two holes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Permettre aussi que la longueur et l’hypoténuse se terminent à un demi-trou (4&#xa0;mm) de la grille habituelle, sur les briques Technic courtes dont les trous sont sous les tenons&#xa0;: la brique&#xa0;1&#xa0;×&#xa0;1 à un trou et la brique&#xa0;1&#xa0;×&#xa0;2 à deux trous.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>with half offsets</source>
        <translation>avec demi-trou</translation>
    </message>
    <message>
        <source>&lt;p&gt;Save the drawing as a PNG image in the current folder, named after its row (Ctrl+S).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Enregistrer le dessin comme image PNG dans le dossier courant, sous le nom de sa ligne (Ctrl+S).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Max. height (bricks)</source>
        <translation>Hauteur (briques)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also list triangles whose angle is already listed, such as 6, 6.66667, 10 beside 3, 3.33333, 5: larger copies of a triangle found before (Ctrl+M).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lister aussi les triangles dont l’angle figure déjà dans la liste, comme 6, 6.66667, 10 à côté de 3, 3.33333, 5&#xa0;: des copies agrandies d’un triangle déjà trouvé (Ctrl+M).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>with multiples</source>
        <translation>avec multiples</translation>
    </message>
    <message>
        <source>Ctrl+M</source>
        <translation>Ctrl+M</translation>
    </message>
    <message>
        <source>&lt;p&gt;List every triangle up to the maximum length and height, sorted by angle (Enter, or Return in a field).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lister tous les triangles jusqu’à la longueur et la hauteur maximales, triés par angle (Entrée du pavé numérique, ou Entrée dans un champ).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>&lt;p&gt;How far a hypotenuse may reach past a hole, in percent of the hole’s diameter (12&#xa0;LDU, 4.8&#xa0;mm): a number above 0 with a decimal point, such as 2.5. Read only with “with tolerance” ticked.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De combien une hypoténuse peut dépasser un trou, en pourcentage du diamètre du trou (12&#xa0;LDU, 4,8&#xa0;mm)&#xa0;: un nombre supérieur à 0 avec un point décimal, par exemple 2.5. Lu seulement si «&#xa0;avec tolérance&#xa0;» est coché.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Longest horizontal leg to list, in holes: a whole number, 1 or more. Left empty, lengths go up to 14&#xa0;holes (14.5 with half offsets).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Côté horizontal le plus long à lister, en trous&#xa0;: un nombre entier, 1 ou plus. Laissé vide, les longueurs vont jusqu’à 14&#xa0;trous (14,5 avec demi-trous).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Also list triangles whose hypotenuse reaches a little past a hole, by less than the percentage beside this. They are not exact: forcing the bricks in strains the parts.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lister aussi les triangles dont l’hypoténuse dépasse un peu un trou, de moins que le pourcentage indiqué à côté. Ils ne sont pas exacts&#xa0;: forcer les briques met les pièces sous contrainte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>with tolerance</source>
        <translation>tolérance</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tallest vertical leg to list: a whole number of bricks (of holes when studless), 1 or more. Left empty, heights go up to 10&#xa0;bricks (15&#xa0;holes when studless).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Côté vertical le plus haut à lister&#xa0;: un nombre entier de briques (de trous sans tenons), 1 ou plus. Laissé vide, les hauteurs vont jusqu’à 10&#xa0;briques (15&#xa0;trous sans tenons).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Max. length (holes)</source>
        <translation>Longueur (trous)</translation>
    </message>
    <message>
        <source>&lt;p&gt;Build the vertical leg from one technic brick stood upright, counted in holes, instead of a stack of bricks and plates counted in bricks. Switching empties the list.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Construire le côté vertical avec une brique Technic dressée, comptée en trous, au lieu d’une pile de briques et de plaques comptée en briques. Changer cette option vide la liste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>studless</source>
        <translation>sans tenons</translation>
    </message>
    <message>
        <source>Close Trigonix (Ctrl+Q).</source>
        <translation>Fermer Trigonix (Ctrl+Q).</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&lt;p&gt;How far the selected row’s hypotenuse reaches past the nearest whole or half hole below it, in micrometres (µm, shown as um); 0 when its ends sit exactly in holes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;De combien l’hypoténuse de la ligne sélectionnée dépasse le trou entier ou le demi-trou le plus proche en dessous, en micromètres (µm, affiché «&#xa0;um&#xa0;»)&#xa0;; 0 quand ses extrémités tombent exactement dans des trous.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Écart&#xa0;:</translation>
    </message>
    <message>
        <source>Triangles</source>
        <translation>Triangles trouvés</translation>
    </message>
    <message>
        <source>&lt;p&gt;One row per triangle: length in holes, height in bricks (in holes when studless), hypotenuse in holes, angle in degrees. Click a row to draw it; Ctrl+C copies it for a spreadsheet.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une ligne par triangle&#xa0;: longueur en trous, hauteur en briques (en trous sans tenons), hypoténuse en trous, angle en degrés. Cliquez sur une ligne pour la dessiner&#xa0;; Ctrl+C la copie pour un tableur.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Dessin</translation>
    </message>
    <message>
        <source>&lt;p&gt;The selected triangle, built from bricks. The wheel zooms, dragging moves, a double-click or Ctrl+0 fits the whole drawing; right-click to save it as SVG or export an LDraw model.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le triangle sélectionné, construit en briques. La molette zoome, un glisser déplace, un double-clic ou Ctrl+0 affiche tout le dessin&#xa0;; clic droit pour l’enregistrer en SVG ou exporter un modèle LDraw.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos de Trigonix</translation>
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
        <translation>Aide</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>&amp;Copy Row</source>
        <translation>&amp;Copier la ligne</translation>
    </message>
    <message>
        <source>Copy the selected row with the column titles, tab-separated, to paste into a spreadsheet</source>
        <translation>Copier la ligne sélectionnée avec les titres des colonnes, séparés par des tabulations, pour la coller dans un tableur</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Fit Drawing</source>
        <translation>Ajuster le &amp;dessin</translation>
    </message>
    <message>
        <source>Show the whole drawing again after zooming or dragging</source>
        <translation>Afficher de nouveau tout le dessin après un zoom ou un déplacement</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Enlarge the drawing, as one turn of the wheel towards you does</source>
        <translation>Agrandir le dessin, comme un cran de molette tourné vers vous</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Make the drawing smaller, as one turn of the wheel away from you does</source>
        <translation>Réduire le dessin, comme un cran de molette tourné à l’opposé de vous</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Find Angle...</source>
        <translation>Chercher un angle...</translation>
    </message>
    <message>
        <source>Find the triangles closest to an angle you need, for their size</source>
        <translation>Chercher les triangles les plus proches d’un angle voulu, pour leur taille</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Find Brace...</source>
        <translation>Chercher une entretoise...</translation>
    </message>
    <message>
        <source>Find the liftarms, holes and pins that hold two beams at an angle you need</source>
        <translation>Chercher les liftarms, trous et goupilles qui maintiennent deux poutres à l’angle voulu</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Holes</source>
        <translation>Trous</translation>
    </message>
    <message>
        <source>Bricks</source>
        <translation>Briques</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Type a maximum length in holes and press Return, or press Calculate</source>
        <translation>Saisissez une longueur maximale en trous et appuyez sur Entrée, ou sur «&#xa0;Calculer&#xa0;»</translation>
    </message>
    <message>
        <source>Save as S&amp;VG...</source>
        <translation>Enregistrer en S&amp;VG...</translation>
    </message>
    <message>
        <source>Export &amp;LDraw model...</source>
        <translation>Exporter le modèle &amp;LDraw...</translation>
    </message>
    <message>
        <source>Save &amp;build sheet (PDF)...</source>
        <translation>Enregistrer la &amp;fiche de montage (PDF)...</translation>
    </message>
    <message>
        <source>&amp;Parts list...</source>
        <translation>Liste des &amp;pièces...</translation>
    </message>
    <message>
        <source>Save as SVG</source>
        <translation>Enregistrer en SVG</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>Export LDraw model</source>
        <translation>Exporter le modèle LDraw</translation>
    </message>
    <message>
        <source>LDraw models (*.ldr)</source>
        <translation>Modèles LDraw (*.ldr)</translation>
    </message>
    <message>
        <source>Save build sheet</source>
        <translation>Enregistrer la fiche de montage</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>Documents PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>Could not save %1: %2</source>
        <translation>Impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Nothing to save: the drawing is empty</source>
        <translation>Rien à enregistrer&#xa0;: le dessin est vide</translation>
    </message>
    <message>
        <source>Saved %1, scaled down to %2%</source>
        <translation>Enregistré&#xa0;: %1, réduit à %2&#xa0;%</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Recherche en cours...</translation>
    </message>
    <message>
        <source>Max. length &quot;%1&quot; leaves nothing to list: enter a whole number of holes, 1 or more, or leave it empty</source>
        <translation>Longueur «&#xa0;%1&#xa0;» ne donne rien à lister&#xa0;: saisissez un nombre entier de trous, 1 ou plus, ou laissez le champ vide</translation>
    </message>
    <message>
        <source>Max. height &quot;%1&quot; leaves nothing to list: enter a whole number of holes, 1 or more, or leave it empty</source>
        <translation>Hauteur «&#xa0;%1&#xa0;» ne donne rien à lister&#xa0;: saisissez un nombre entier de trous, 1 ou plus, ou laissez le champ vide</translation>
    </message>
    <message>
        <source>Max. height &quot;%1&quot; leaves nothing to list: enter a whole number of bricks, 1 or more, or leave it empty</source>
        <translation>Hauteur «&#xa0;%1&#xa0;» ne donne rien à lister&#xa0;: saisissez un nombre entier de briques, 1 ou plus, ou laissez le champ vide</translation>
    </message>
    <message>
        <source>The list still shows the former options: press Calculate for the new ones</source>
        <translation>La liste montre encore les anciennes options&#xa0;: appuyez sur «&#xa0;Calculer&#xa0;» pour les nouvelles</translation>
    </message>
    <message>
        <source>Max. height (holes)</source>
        <translation>Hauteur (trous)</translation>
    </message>
    <message>
        <source>Select a row to copy it</source>
        <translation>Sélectionnez une ligne pour la copier</translation>
    </message>
    <message>
        <source>Copied the row %1</source>
        <translation>Ligne %1 copiée</translation>
    </message>
    <message numerus="yes">
        <source>%n triangle(s)</source>
        <translation>
            <numerusform>%n triangle</numerusform>
            <numerusform>%n triangles</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace a read-only file?</source>
        <translation>Remplacer un fichier en lecture seule&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is read-only. Replace it all the same?</source>
        <translation>%1 est en lecture seule. Le remplacer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Not saved: %1 is read-only</source>
        <translation>Non enregistré&#xa0;: %1 est en lecture seule</translation>
    </message>
    <message>
        <source>Each side a submodel (multi-part file)</source>
        <translation>Chaque côté un sous-modèle (fichier multi-parties)</translation>
    </message>
    <message>
        <source>Writes one file in which each side of the model is a submodel of its own, as LDraw programs list them.</source>
        <translation>Écrit un seul fichier où chaque côté du modèle est un sous-modèle à part, comme les programmes LDraw les listent.</translation>
    </message>
    <message>
        <source>%1=%2 is beyond what a screen can show; using %3</source>
        <translation>%1=%2 est hors de ce qu’un écran peut afficher ; %3 est utilisé</translation>
    </message>
    <message>
        <source>Drawing: %1°, bent liftarm %2, through</source>
        <translation>Dessin&#xa0;: %1°, liftarm coudé %2, traversant</translation>
    </message>
    <message>
        <source>Drawing: %1°, bent liftarm %2</source>
        <translation>Dessin&#xa0;: %1°, liftarm coudé %2</translation>
    </message>
    <message>
        <source>Drawing: %1°, brace p %2, q %3, c %4, through</source>
        <translation>Dessin&#xa0;: %1°, entretoise p %2, q %3, c %4, traversante</translation>
    </message>
    <message>
        <source>Drawing: %1°, brace p %2, q %3, c %4, inside</source>
        <translation>Dessin&#xa0;: %1°, entretoise p %2, q %3, c %4, intérieure</translation>
    </message>
    <message>
        <source>Drawing: standing at %1°, the row&apos;s triangle of %2° (%3 x %4 x %5) turned a quarter</source>
        <translation>Dessin&#xa0;: dressé à %1°, le triangle de %2° de la ligne (%3 x %4 x %5) tourné d’un quart</translation>
    </message>
    <message>
        <source>Drawing: %1°, length %2, height %3, hypotenuse %4 holes</source>
        <translation>Dessin&#xa0;: %1°, longueur %2, hauteur %3, hypoténuse %4 trous</translation>
    </message>
    <message>
        <source>Drawing: %1°, length %2 holes, height %3 bricks, hypotenuse %4 holes</source>
        <translation>Dessin&#xa0;: %1°, longueur %2 trous, hauteur %3 briques, hypoténuse %4 trous</translation>
    </message>
    <message>
        <source>Find &amp;Angle at This Angle...</source>
        <translation>Chercher un &amp;angle à cet angle...</translation>
    </message>
    <message>
        <source>Find &amp;Brace at This Angle...</source>
        <translation>Chercher une &amp;entretoise à cet angle...</translation>
    </message>
    <message>
        <source>&amp;Parts List...</source>
        <translation>Liste des &amp;pièces...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Bring back the fields and the list that Show in Main Window changed</source>
        <translation>Ramener les champs et la liste qu’«&#xa0;Afficher dans la fenêtre principale&#xa0;» a changés</translation>
    </message>
    <message>
        <source>%1; the options changed to list the chosen triangle: Edit &gt; Undo (Ctrl+Z) brings back the former ones</source>
        <translation>%1&#xa0;; les options ont changé pour lister le triangle choisi&#xa0;: Édition &gt; Annuler (Ctrl+Z) ramène les précédentes</translation>
    </message>
    <message>
        <source>The former options are back</source>
        <translation>Les options précédentes sont revenues</translation>
    </message>
    <message>
        <source>%1; the former options are back</source>
        <translation>%1&#xa0;; les options précédentes sont revenues</translation>
    </message>
    <message>
        <source>Drawing...</source>
        <translation>Dessin en cours...</translation>
    </message>
    <message>
        <source>Drawing cancelled</source>
        <translation>Dessin annulé</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Enregistrement de %1...</translation>
    </message>
    <message>
        <source>Not saved: cancelled; %1 is as it was</source>
        <translation>Non enregistré&#xa0;: annulé&#xa0;; %1 est inchangé</translation>
    </message>
    <message>
        <source>Search cancelled: the list is empty</source>
        <translation>Recherche annulée&#xa0;: la liste est vide</translation>
    </message>
</context>
</TS>
