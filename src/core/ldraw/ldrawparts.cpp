// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ldraw/ldrawparts.h"

#include "core/geometry/units.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace Trigonix {

namespace {

// The names keep the library's own spacing ("1 x  2"), so that a parts list
// matches what a CAD program shows.
const std::vector<LDrawPart> parts {
    { QStringLiteral("3700"), QStringLiteral("Technic Brick  1 x  2 with Hole"),
        LDrawPart::Kind::TechnicBrick, 2 },
    { QStringLiteral("3701"), QStringLiteral("Technic Brick  1 x  4 with Holes"),
        LDrawPart::Kind::TechnicBrick, 4 },
    { QStringLiteral("3894"), QStringLiteral("Technic Brick  1 x  6 with Holes"),
        LDrawPart::Kind::TechnicBrick, 6 },
    { QStringLiteral("3702"), QStringLiteral("Technic Brick  1 x  8 with Holes"),
        LDrawPart::Kind::TechnicBrick, 8 },
    { QStringLiteral("2730"), QStringLiteral("Technic Brick  1 x 10 with Holes"),
        LDrawPart::Kind::TechnicBrick, 10 },
    { QStringLiteral("3895"), QStringLiteral("Technic Brick  1 x 12 with Holes"),
        LDrawPart::Kind::TechnicBrick, 12 },
    { QStringLiteral("32018"), QStringLiteral("Technic Brick  1 x 14 with Holes"),
        LDrawPart::Kind::TechnicBrick, 14 },
    { QStringLiteral("3703"), QStringLiteral("Technic Brick  1 x 16 with Holes"),
        LDrawPart::Kind::TechnicBrick, 16 },
    { QStringLiteral("32000"), QStringLiteral("Technic Brick  1 x  2 with Holes"),
        LDrawPart::Kind::OffsetBrick, 2 },
    { QStringLiteral("3245c"), QStringLiteral("Brick  1 x  2 x  2 without Understud"),
        LDrawPart::Kind::Brick, 2, 2 },
    { QStringLiteral("22886"), QStringLiteral("Brick  1 x  2 x  3 without Understud"),
        LDrawPart::Kind::Brick, 2, 3 },
    { QStringLiteral("3023b"), QStringLiteral("Plate  1 x  2"), LDrawPart::Kind::Plate, 2, 1,
        QStringLiteral("3023") },
    { QStringLiteral("3710"), QStringLiteral("Plate  1 x  4"), LDrawPart::Kind::Plate, 4 },
    { QStringLiteral("3666"), QStringLiteral("Plate  1 x  6"), LDrawPart::Kind::Plate, 6 },
    { QStringLiteral("2780"), QStringLiteral("Technic Pin with Friction and Slots"),
        LDrawPart::Kind::Pin, 40 },
    { QStringLiteral("6558"), QStringLiteral("Technic Pin Long with Friction and Slot"),
        LDrawPart::Kind::Pin, 60 },
};

// For numbers known to be in the table only, because the pointer is dereferenced unchecked. A part
// removed from the table must also go from the functions below that name it.
const LDrawPart &byNumber(const char *number)
{
    return *ldrawPart(QLatin1String(number));
}

// The part of this kind and size, nullptr when the library has none.
const LDrawPart *bySize(LDrawPart::Kind kind, int size)
{
    // The kind keeps apart two bricks of the same length: TechnicBrick with 2 gives 3700, although
    // 32000 is also 2 studs long, as an OffsetBrick. If two entries shared kind and size, the
    // first would win.
    const auto found = std::find_if(parts.begin(), parts.end(),
        [&](const LDrawPart &p) { return p.kind == kind && p.size == size; });
    return found == parts.end() ? nullptr : &*found;
}

} // namespace

double LDrawPart::width() const
{
    // A pin's size is already in LDU, any other part's counts studs or holes: 2780 is 40 wide as
    // it stands, 3701 is 4 studs of 20, so 80.
    return isPin() ? size : Units::pitch * size;
}

double LDrawPart::bodyHeight() const
{
    // There is no default, so that a compiler can warn of a new kind left out here. Only a plain
    // brick multiplies by bricksHigh: 22886 is 3 bricks of 24, so 72.
    switch (kind) {
    case Kind::TechnicBrick:
    case Kind::OffsetBrick:
        return Units::brickHeight;
    case Kind::Brick:
        return Units::brickHeight * bricksHigh;
    case Kind::Plate:
        return Units::plateHeight;
    case Kind::Pin:
        return Units::holeDiameter;
    case Kind::Liftarm:
        return Units::pitch; // one layer
    }
    return 0;
}

QString LDrawPart::sizeText() const
{
    // A pin's LDU are turned back into holes: 40 / 20 gives "2L". A liftarm's size is already a
    // count of holes and is written as it is.
    if (isPin())
        return QStringLiteral("%1L").arg(size / Units::pitch);
    if (kind == Kind::Liftarm)
        return QStringLiteral("%1L").arg(size);
    if (kind == Kind::Brick)
        return QStringLiteral("1 x %1 x %2").arg(size).arg(bricksHigh);
    return QStringLiteral("1 x %1").arg(size);
}

std::vector<double> LDrawPart::holes() const
{
    // Units' positions are shifted by half the width, as the part's origin is its middle. Holes
    // between studs number one fewer than the studs, so k starts at 1: a 1 x 4 brick has holes 1
    // to 3, each less 40. Holes under the studs number as many as the studs, so k starts at 0.
    // Other kinds, liftarms among them, give an empty list.
    std::vector<double> centres;
    if (kind == Kind::TechnicBrick) {
        for (int k = 1; k < size; ++k)
            centres.push_back(Units::brickHoleX(k) - width() / 2);
    } else if (kind == Kind::OffsetBrick) {
        for (int k = 0; k < size; ++k)
            centres.push_back(Units::offsetBrickHoleX(k) - width() / 2);
    }
    return centres;
}

const std::vector<LDrawPart> &ldrawParts()
{
    return parts;
}

const LDrawPart *ldrawPart(const QString &number)
{
    // Compares the library's number exactly, not the shop's: "3023b" is found, "3023" is not. The
    // pointer leads into the constant table, so the caller never deletes it and may keep it while
    // the program runs.
    const auto found = std::find_if(
        parts.begin(), parts.end(), [&number](const LDrawPart &p) { return p.number == number; });
    return found == parts.end() ? nullptr : &*found;
}

const LDrawPart *technicBrick(int studs)
{
    // Only the even lengths from 2 to 16 are in the table; 5, say, gives nullptr, which the caller
    // has to check.
    return bySize(LDrawPart::Kind::TechnicBrick, studs);
}

const LDrawPart &offsetBrick()
{
    return byNumber("32000");
}

const LDrawPart *tallBrick(int bricksHigh)
{
    switch (bricksHigh) {
    case 2:
        return &byNumber("3245c");
    case 3:
        return &byNumber("22886");
    }
    return nullptr;
}

const LDrawPart *plate(int studs)
{
    return bySize(LDrawPart::Kind::Plate, studs);
}

const LDrawPart &pin(int lengthInLayers)
{
    // Any length other than 3 gives the 2-long pin; there is no refusal.
    return byNumber(lengthInLayers == 3 ? "6558" : "2780");
}

QString ldrawColourName(int colour)
{
    // A colour outside the list becomes its code as text, 15 as "15". A new colour needs a case
    // here, in localColourName and in ldrawColourValue, or they fall back to the code and to grey.
    switch (colour) {
    case LDrawColour::base:
        return QStringLiteral("Light Bluish Grey");
    case LDrawColour::height:
        return QStringLiteral("Red");
    case LDrawColour::hypotenuse:
        return QStringLiteral("Yellow");
    case LDrawColour::pin:
        return QStringLiteral("Black");
    case LDrawColour::longPin:
        return QStringLiteral("Blue");
    case LDrawColour::spacer:
        return QStringLiteral("Dark Bluish Grey");
    }
    return QString::number(colour);
}

QString localColourName(int colour)
{
    // The names are repeated as literals because Qt's lupdate collects texts from the source; a
    // name passed on from ldrawColourName would never reach the translation files.
    switch (colour) {
    case LDrawColour::base:
        return QCoreApplication::translate("LDrawColour", "Light Bluish Grey");
    case LDrawColour::height:
        return QCoreApplication::translate("LDrawColour", "Red");
    case LDrawColour::hypotenuse:
        return QCoreApplication::translate("LDrawColour", "Yellow");
    case LDrawColour::pin:
        return QCoreApplication::translate("LDrawColour", "Black");
    case LDrawColour::longPin:
        return QCoreApplication::translate("LDrawColour", "Blue");
    case LDrawColour::spacer:
        return QCoreApplication::translate("LDrawColour", "Dark Bluish Grey");
    }
    return QString::number(colour);
}

QString localPartName(const QString &ldrawName)
{
    // The library's names follow a few patterns; each is one text to
    // translate, the size and angle filled in.
    struct NamePattern
    {
        QRegularExpression pattern;
        const char *words;
    };
    // The first match wins, so order matters: the last beam pattern would also match a "Liftarm
    // Bent" name and take "Liftarm" into its size, so it stays below the pattern that spells that
    // word out. QT_TRANSLATE_NOOP only marks the words for translation. The table is built once,
    // so the lookup waits until each call, when the translators are installed.
    static const NamePattern patterns[] = {
        { QRegularExpression(QStringLiteral("^Technic Brick (\\S+ x \\S+) with Hole$")),
            QT_TRANSLATE_NOOP("LDrawPart", "Technic Brick %1 with Hole") },
        { QRegularExpression(QStringLiteral("^Technic Brick (\\S+ x \\S+) with Holes$")),
            QT_TRANSLATE_NOOP("LDrawPart", "Technic Brick %1 with Holes") },
        { QRegularExpression(QStringLiteral("^Brick (.+) without Understud$")),
            QT_TRANSLATE_NOOP("LDrawPart", "Brick %1 without Understud") },
        { QRegularExpression(QStringLiteral("^Plate (.+)$")),
            QT_TRANSLATE_NOOP("LDrawPart", "Plate %1") },
        { QRegularExpression(QStringLiteral("^Technic Beam (\\d+)$")),
            QT_TRANSLATE_NOOP("LDrawPart", "Technic Beam %1") },
        { QRegularExpression(QStringLiteral("^Technic Beam (.+) Liftarm Bent (\\S+) Double$")),
            QT_TRANSLATE_NOOP("LDrawPart", "Technic Beam %1 Liftarm Bent %2 Double") },
        { QRegularExpression(QStringLiteral("^Technic Beam (.+) Liftarm Bent (\\S+)$")),
            QT_TRANSLATE_NOOP("LDrawPart", "Technic Beam %1 Liftarm Bent %2") },
        { QRegularExpression(QStringLiteral("^Technic Beam (.+) Bent (\\S+)$")),
            QT_TRANSLATE_NOOP("LDrawPart", "Technic Beam %1 Bent %2") },
        { QRegularExpression(QStringLiteral("^Technic Pin with Friction and Slots$")),
            QT_TRANSLATE_NOOP("LDrawPart", "Technic Pin with Friction and Slots") },
        { QRegularExpression(QStringLiteral("^Technic Pin Long with Friction and Slot$")),
            QT_TRANSLATE_NOOP("LDrawPart", "Technic Pin Long with Friction and Slot") },
    };
    // The patterns expect single blanks, while the library pads its sizes: "Technic Brick  1 x  2
    // with Hole" becomes "Technic Brick 1 x 2 with Hole" and only then matches, capturing "1 x 2".
    const QString name = ldrawName.simplified();
    for (const NamePattern &pattern : patterns) {
        const QRegularExpressionMatch match = pattern.pattern.match(name);
        if (!match.hasMatch())
            continue;
        QString local = QCoreApplication::translate("LDrawPart", pattern.words);
        // Each arg() fills the lowest marker left, so capture 1 goes to %1 and capture 2 to %2,
        // wherever a translation puts them. The pin patterns capture nothing: the last index is 0
        // and the loop does not run.
        for (int i = 1; i <= match.lastCapturedIndex(); ++i)
            local = local.arg(match.captured(i));
        return local;
    }
    // No pattern matched: the name comes back untranslated, with its blanks already reduced.
    return name;
}

QColor ldrawColourValue(int colour)
{
    switch (colour) {
    case LDrawColour::base:
        return QColor(0x96, 0x96, 0x96);
    case LDrawColour::height:
        return QColor(0xb4, 0x00, 0x00);
    case LDrawColour::hypotenuse:
        return QColor(0xfa, 0xc8, 0x0a);
    case LDrawColour::pin:
        return QColor(0x1b, 0x2a, 0x34);
    case LDrawColour::longPin:
        return QColor(0x1e, 0x5a, 0xa8);
    case LDrawColour::spacer:
        return QColor(0x64, 0x64, 0x64);
    }
    // Drawing goes on with grey for an unlisted code, just as the two name functions give a text
    // for it rather than fail.
    return Qt::gray;
}

} // namespace Trigonix
