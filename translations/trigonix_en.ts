<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
    <name>findAngle</name>
    <message numerus="yes">
        <source>%n candidate(s)</source>
        <translation>
            <numerusform>%n candidate</numerusform>
            <numerusform>%n candidates</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>findBrace</name>
    <message numerus="yes">
        <source>%n brace(s)</source>
        <translation>
            <numerusform>%n brace</numerusform>
            <numerusform>%n braces</numerusform>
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
        <source>Brace %1: %n part(s)</source>
        <translation>
            <numerusform>Brace %1: %n part</numerusform>
            <numerusform>Brace %1: %n parts</numerusform>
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
