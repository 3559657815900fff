// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The real LDraw parts the models are built from, with what a model, a parts
// list and a build sheet need to know of each: its name as the parts
// library's file gives it on its first line, and its shape in LDraw's terms.
// A brick's or plate's origin is the middle of its body's top face, its
// length along x, its studs up (-y); a pin's origin is its middle, its axis x.
// The library names some parts after a variant ("3023b"); a shop sells them
// under the plain number ("3023"), which lists and sheets show.

#include <QColor>
#include <QString>

#include <vector>

namespace Trigonix {

struct LDrawPart
{
    enum class Kind {
        TechnicBrick, // holes between the studs
        OffsetBrick, // holes under the studs
        Brick, // no holes, one or more bricks high
        Plate,
        Pin,
        Liftarm, // a thick liftarm, straight or bent, its holes across its layer
    };

    QString number; // the library's file name without ".dat"
    QString name; // the first line of that file, after "0 "
    Kind kind;
    int size; // studs, a pin's length in LDU, or a liftarm's holes
    int bricksHigh = 1; // a plain brick's height
    QString shop = {}; // the number a shop sells it under, when not `number`

    QString fileName() const { return number + QStringLiteral(".dat"); }
    QString shopNumber() const { return shop.isEmpty() ? number : shop; }
    bool isPin() const { return kind == Kind::Pin; }
    double width() const; // along its length, LDU
    double bodyHeight() const; // 24 a brick high, plate 8, a pin's diameter, a liftarm's 20
    // How a builder names its size: "1 x 2", "1 x 2 x 3" for a tall brick,
    // a pin's length in holes ("2L").
    QString sizeText() const;
    // Hole centres along x, LDU from the origin (10 below the top face).
    std::vector<double> holes() const;
};

// Every part a model may use; nullptr for one outside the list.
const std::vector<LDrawPart> &ldrawParts();
const LDrawPart *ldrawPart(const QString &number);

// The technic brick with holes of this many studs (each length of
// Units::technicBrickLengths), the one with its holes under two studs, the
// plain 1 x 2 bricks 2 and 3 bricks high, the 1 x 2, 1 x 4 and 1 x 6 plates,
// the 2- and 3-long pins. A size the library has no part for gives nullptr.
const LDrawPart *technicBrick(int studs);
const LDrawPart &offsetBrick();
const LDrawPart *tallBrick(int bricksHigh);
const LDrawPart *plate(int studs);
const LDrawPart &pin(int lengthInLayers);

// Standard LDraw colour codes: one per side of the triangle, and the pins in
// their usual colours (the 2-long friction pin black, the 3-long one blue).
namespace LDrawColour {
constexpr int base = 71; // light bluish grey
constexpr int height = 4; // red
constexpr int hypotenuse = 14; // yellow
constexpr int pin = 0; // black
constexpr int longPin = 1; // blue
constexpr int spacer = 72; // dark bluish grey
} // namespace LDrawColour

// The colour's name and face colour as the library's LDConfig.ldr gives them
// ("Light Bluish Grey"), for the colours above: every model's colours,
// a triangle's and a brace's.
QString ldrawColourName(int colour);
// The same colour in the reader's language, for sheets and the window;
// files and listings keep LDraw's name.
QString localColourName(int colour);
// A part's name in the reader's language ("Technic-Stein 1 x 16 mit
// Löchern"), from the library's name of any part a model uses, bricks,
// plates, pins and liftarms alike, for sheets, drawings and the window;
// files and listings keep LDraw's name. A name it does not know stays as
// the library writes it, its padding taken out.
QString localPartName(const QString &ldrawName);
QColor ldrawColourValue(int colour);

} // namespace Trigonix
