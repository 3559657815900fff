<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BraceDrawing</name>
    <message numerus="yes">
        <source>%1: %n hole(s)</source>
        <translation>
            <numerusform>%1: %n hole</numerusform>
            <numerusform>%1: %n holes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BuildSheet</name>
    <message numerus="yes">
        <source>Length: %1 hole(s), %2 mm</source>
        <translation>
            <numerusform>Length: %1 hole, %2 mm</numerusform>
            <numerusform>Length: %1 holes, %2 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Height: %1 hole(s), %2 mm</source>
        <translation>
            <numerusform>Height: %1 hole, %2 mm</numerusform>
            <numerusform>Height: %1 holes, %2 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Height: %1 brick(s) = %2 hole(s), %3 mm</source>
        <translation>
            <numerusform>Height: %1 brick = %2 holes, %3 mm</numerusform>
            <numerusform>Height: %1 bricks = %2 holes, %3 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hypotenuse: %1 hole(s), %2 mm</source>
        <translation>
            <numerusform>Hypotenuse: %1 hole, %2 mm</numerusform>
            <numerusform>Hypotenuse: %1 holes, %2 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The base stands on %n row(s) of plates, so that the hypotenuse&apos;s lower corner stays above the table and the triangle sits flat.</source>
        <translation>
            <numerusform>The base stands on %n row of plates, so that the hypotenuse&apos;s lower corner stays above the table and the triangle sits flat.</numerusform>
            <numerusform>The base stands on %n rows of plates, so that the hypotenuse&apos;s lower corner stays above the table and the triangle sits flat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n part(s) in all</source>
        <translation>
            <numerusform>%n part in all</numerusform>
            <numerusform>%n parts in all</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arm A, from the corner: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>Arm A, from the corner: %n hole, %1 mm</numerusform>
            <numerusform>Arm A, from the corner: %n holes, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Arm B, from the corner: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>Arm B, from the corner: %n hole, %1 mm</numerusform>
            <numerusform>Arm B, from the corner: %n holes, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>p, the meeting hole to the brace&apos;s pin on A: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>p, the meeting hole to the brace&apos;s pin on A: %n hole, %1 mm</numerusform>
            <numerusform>p, the meeting hole to the brace&apos;s pin on A: %n holes, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>q, the meeting hole to the brace&apos;s pin on B: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>q, the meeting hole to the brace&apos;s pin on B: %n hole, %1 mm</numerusform>
            <numerusform>q, the meeting hole to the brace&apos;s pin on B: %n holes, %1 mm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>c, between the brace&apos;s pins: %n hole(s), %1 mm</source>
        <translation>
            <numerusform>c, between the brace&apos;s pins: %n hole, %1 mm</numerusform>
            <numerusform>c, between the brace&apos;s pins: %n holes, %1 mm</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Trigonix::Cli::CommandLine</name>
    <message numerus="yes">
        <source>--draw: there is no candidate %1; the front has %n candidate(s)</source>
        <translation>
            <numerusform>--draw: there is no candidate %1; the front has %n candidate</numerusform>
            <numerusform>--draw: there is no candidate %1; the front has %n candidates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--draw: there is no row %1; the listing has %n row(s)</source>
        <translation>
            <numerusform>--draw: there is no row %1; the listing has %n row</numerusform>
            <numerusform>--draw: there is no row %1; the listing has %n rows</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Trigonix::Search</name>
    <message numerus="yes">
        <source>no liftarm of %n hole(s) is made</source>
        <translation>
            <numerusform>no liftarm of %n hole is made</numerusform>
            <numerusform>no liftarm of %n holes is made</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>findAngle</name>
    <message numerus="yes">
        <source>%n candidate(s) up to %1 holes long and %2 bricks high, each as close as no shorter one. Double-click one to see it built.</source>
        <translation>
            <numerusform>%n candidate up to %1 holes long and %2 bricks high, as close as no shorter one. Double-click it to see it built.</numerusform>
            <numerusform>%n candidates up to %1 holes long and %2 bricks high, each as close as no shorter one. Double-click one to see it built.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n candidate(s) up to %1 holes long and %2 bricks high (the range searched when no maximum is given), each as close as no shorter one. Double-click one to see it built.</source>
        <translation>
            <numerusform>%n candidate up to %1 holes long and %2 bricks high (the range searched when no maximum is given), as close as no shorter one. Double-click it to see it built.</numerusform>
            <numerusform>%n candidates up to %1 holes long and %2 bricks high (the range searched when no maximum is given), each as close as no shorter one. Double-click one to see it built.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>findBrace</name>
    <message numerus="yes">
        <source>%n bent liftarm(s) within 1 degree, each a single part with no brace.</source>
        <translation>
            <numerusform>%n bent liftarm within 1 degree, a single part with no brace.</numerusform>
            <numerusform>%n bent liftarms within 1 degree, each a single part with no brace.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n brace(s) with liftarms of up to %1 holes, each closer than every smaller one. Choose one to see it built.</source>
        <translation>
            <numerusform>%n brace with liftarms of up to %1 holes, closer than every smaller one. Choose it to see it built.</numerusform>
            <numerusform>%n braces with liftarms of up to %1 holes, each closer than every smaller one. Choose one to see it built.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>partsList</name>
    <message numerus="yes">
        <source>Length %1, height %2, hypotenuse %3: %n part(s)</source>
        <translation>
            <numerusform>Length %1, height %2, hypotenuse %3: %n part</numerusform>
            <numerusform>Length %1, height %2, hypotenuse %3: %n parts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bent liftarm %1, %2°, through: %n part(s)</source>
        <translation>
            <numerusform>Bent liftarm %1, %2°, through: %n part</numerusform>
            <numerusform>Bent liftarm %1, %2°, through: %n parts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Bent liftarm %1, %2°: %n part(s)</source>
        <translation>
            <numerusform>Bent liftarm %1, %2°: %n part</numerusform>
            <numerusform>Bent liftarm %1, %2°: %n parts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Brace p %1, q %2, c %3 holes, %4°, through: %n part(s)</source>
        <translation>
            <numerusform>Brace p %1, q %2, c %3 holes, %4°, through: %n part</numerusform>
            <numerusform>Brace p %1, q %2, c %3 holes, %4°, through: %n parts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Brace p %1, q %2, c %3 holes, %4°: %n part(s)</source>
        <translation>
            <numerusform>Brace p %1, q %2, c %3 holes, %4°: %n part</numerusform>
            <numerusform>Brace p %1, q %2, c %3 holes, %4°: %n parts</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>trigonix</name>
    <message numerus="yes">
        <source>%n triangle(s)</source>
        <translation>
            <numerusform>%n triangle</numerusform>
            <numerusform>%n triangles</numerusform>
        </translation>
    </message>
</context>
</TS>
