/*
 * Turns a finished brace build into LDraw text and into a counted parts list. braceLDraw() writes
 * the title and comment lines itself, then hands the build's steps to ldrawStepLines() with two
 * callbacks, one writing a part's line and one naming the beam it belongs to. braceParts() merges
 * equal parts into lines, which writePartsList() turns into rows of text for the chosen listing
 * format. Nothing is kept between calls.
 */
#include "core/brace/braceldraw.h"

#include "core/files/ldrawtext.h"
#include "core/search/shownrow.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Trigonix::Brace {

namespace {

QString partLine(const PlacedPart &part)
{
    return ldrawPartLine(part.colour, part.x, part.y, part.z, part.matrix, part.fileName());
}

QString holesText(int holes)
{
    return holes == 1 ? QStringLiteral("1 hole") : QStringLiteral("%1 holes").arg(holes);
}

} // namespace

QString braceTitle(const BraceTriangle &triangle, Side side)
{
    // Only c carries the word for holes, so 3, 4, 5 begins "p 3, q 4, c 5 holes". The angle is the
    // one between the beams, not the triangle's, when built through.
    const QString title =
        QStringLiteral("p %1, q %2, c %3, %4 degrees")
            .arg(triangle.p)
            .arg(triangle.q)
            .arg(holesText(triangle.c), shownNumber(sideAngle(triangle.angleDegrees, side)));
    return side == Side::Through ? title + QStringLiteral(", through") : title;
}

QString braceLDraw(const BraceBuild &build, const QString &fileName, LDrawLayout layout)
{
    const BraceTriangle &t = build.triangle;
    // Title and comments each start with 0, the LDraw line type for comments and meta commands, so
    // a reader does not take them for geometry.
    QString title =
        QStringLiteral("0 Brace: p %1, q %2, c %3, angle %4 degrees")
            .arg(holesText(t.p), holesText(t.q), holesText(t.c), shownNumber(build.askedDegrees()));
    QStringList comments;
    if (build.side == Side::Through) {
        title += QStringLiteral(", through");
        comments << QStringLiteral("0 // Beam B goes on through the meeting hole, the other way "
                                   "from the part shown; the brace holds the %1 degrees beside "
                                   "the angle")
                        .arg(shownNumber(t.angleDegrees));
    }
    comments << QStringLiteral("0 // Beam A %1, beam B %2, brace %3; layers from the top: %4")
                    .arg(liftarmOf(build, Member::BeamA).number(),
                        liftarmOf(build, Member::BeamB).number(),
                        liftarmOf(build, Member::Brace).number(),
                        memberLabel(build.layers[0]) + memberLabel(build.layers[1])
                            + memberLabel(build.layers[2]));
    // Pins and spacers belong to no single beam and get an empty name. The switch lists every
    // member without a default, so a compiler can warn when a new one is not handled.
    auto sideOf = [](const BraceStep &, const PlacedPart &part) {
        switch (part.member) {
        case Member::BeamA:
            return QStringLiteral("beam-a");
        case Member::BeamB:
            return QStringLiteral("beam-b");
        case Member::Brace:
            return QStringLiteral("brace");
        case Member::Spacer:
        case Member::ShortPin:
        case Member::LongPin:
            break;
        }
        return QString();
    };
    return ldrawFileText(
        title, fileName, comments, ldrawStepLines(build.steps, partLine, sideOf), layout);
}

std::vector<BracePartsLine> braceParts(const BraceBuild &build)
{
    std::vector<BracePartsLine> lines;
    for (const PlacedPart &part : build.parts()) {
        const QString number = part.number();
        // Parts are the same only if number and colour both match, so one pin in two colours makes
        // two lines. Lines stay in the order in which their first part appears in the build.
        const auto same = std::find_if(lines.begin(), lines.end(),
            [&](const BracePartsLine &l) { return l.number == number && l.colour == part.colour; });
        if (same != lines.end())
            ++same->count;
        else
            lines.push_back({ number, part.name(), part.colour, 1 });
    }
    return lines;
}

void writePartsList(
    QTextStream &out, const std::vector<BracePartsLine> &lines, ListingFormat format)
{
    std::vector<PartsListFields> rows;
    for (const BracePartsLine &line : lines) {
        rows.push_back({ line.number, line.name, ldrawColourName(line.colour),
            QString::number(line.colour), QString::number(line.count) });
    }
    writeFields(out, rows, format);
}

} // namespace Trigonix::Brace
