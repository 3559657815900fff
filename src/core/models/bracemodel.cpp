// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/models/bracemodel.h"

#include "core/ldraw/ldrawtext.h"
#include "core/triangles/shownrow.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Trigonix::Brace {

namespace {

// Turns a finished build into its title, file stem, LDraw text and parts list. A build whose bent
// pointer is set is one bent liftarm; otherwise it is two beams and a brace, described by its
// triangle, and the functions for either kind branch on that pointer. For LDraw text, a title and
// comment lines are made first, then each part is given the name of its side, and ldrawFileText
// joins them in the layout asked for. Titles give the asked angle, while the comments also give
// the one the parts really hold.
QString holesText(int holes)
{
    return holes == 1 ? QStringLiteral("1 hole") : QStringLiteral("%1 holes").arg(holes);
}

} // namespace

QString braceTitle(const BraceTriangle &triangle, Side side)
{
    // Each arg() fills the lowest places left: p, then q, then the last two together. Only c
    // brings the word, as in "c 5 holes" or "c 1 hole".
    const QString title =
        QStringLiteral("p %1, q %2, c %3, %4 degrees")
            .arg(triangle.p)
            .arg(triangle.q)
            .arg(holesText(triangle.c), shownNumber(sideAngle(triangle.angleDegrees, side)));
    return side == Side::Through ? title + QStringLiteral(", through") : title;
}

// Needs build.bent set, which buildTitle checks before calling.
QString bentTitle(const BraceBuild &build)
{
    const QString title = QStringLiteral("%1, %2 degrees")
                              .arg(build.bent->number(), shownNumber(build.askedDegrees()));
    return build.side == Side::Through ? title + QStringLiteral(", through") : title;
}

QString buildTitle(const BraceBuild &build)
{
    return build.bent ? bentTitle(build) : braceTitle(build.triangle, build.side);
}

QString buildFileStem(const BraceBuild &build)
{
    // The side through the meeting hole is another build to save.
    const QString through = build.side == Side::Through ? QStringLiteral("_through") : QString();
    if (build.bent)
        return QStringLiteral("bent_") + build.bent->number() + through;
    // Sides 3, 4 and 5 give "brace_3_4_5", or "brace_3_4_5_through" for the other side, so the two
    // builds don't share a file name.
    const BraceTriangle &t = build.triangle;
    return QStringLiteral("brace_%1_%2_%3").arg(t.p).arg(t.q).arg(t.c) + through;
}

namespace {

// One part: the header names it and its corner's arms.
QString bentLDraw(const BraceBuild &build, const QString &fileName, LDrawLayout layout)
{
    // braceLDraw comes here only with bent set; build.corner must be an index into its corners.
    const BentLiftarm &bent = *build.bent;
    const BentCorner &corner = bent.corners[std::size_t(build.corner)];
    // The leading "0 " makes the title an LDraw comment line. One arg() call fills all three
    // places in a single pass, so a "%3" within the part's name would stay as text.
    QString title =
        QStringLiteral("0 Bent liftarm: %1 %2, angle %3 degrees")
            .arg(bent.number(), bent.name().simplified(), shownNumber(build.askedDegrees()));
    QStringList comments;
    if (build.side == Side::Through) {
        title += QStringLiteral(", through");
        // The title has the asked angle, this line the one between the arms. Both lie along one
        // straight line, so an asked 120 degrees leaves 60 here.
        comments << QStringLiteral("0 // Arm B's line goes on through the corner, the other way "
                                   "from the part; the part holds the %1 degrees beside the "
                                   "angle")
                        .arg(shownNumber(build.triangle.angleDegrees));
    }
    // Each arm is counted from the corner to its own end. The angle is the part's own, whichever
    // side was asked for.
    comments << QStringLiteral("0 // One part, no brace: arm A %1 along x from the corner, arm B "
                               "%2 at %3 degrees to it")
                    .arg(holesText(bent.armHoles(corner.aCorner, corner.aEnd)),
                        holesText(bent.armHoles(corner.bCorner, corner.bEnd)),
                        shownNumber(build.triangle.angleDegrees));
    // Every part gets the same side, so a multi-part file has a single submodel.
    auto sideOf = [](const BraceStep &, const BracePart &) {
        return QStringLiteral("bent-liftarm");
    };
    return ldrawFileText(title, fileName, comments, ldrawStepLines(build.steps, sideOf), layout);
}

} // namespace

QString braceLDraw(const BraceBuild &build, const QString &fileName, LDrawLayout layout)
{
    if (build.bent)
        return bentLDraw(build, fileName, layout);
    const BraceTriangle &t = build.triangle;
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
    // The last place takes three labels joined without a separator, layers[0] being the top one.
    comments << QStringLiteral("0 // Beam A %1, beam B %2, brace %3; layers from the top: %4")
                    .arg(liftarmOf(build, Member::BeamA).number(),
                        liftarmOf(build, Member::BeamB).number(),
                        liftarmOf(build, Member::Brace).number(),
                        memberLabel(build.layers[0]) + memberLabel(build.layers[1])
                            + memberLabel(build.layers[2]));
    // With no default, a compiler that warns of unhandled enum values points here when a Member is
    // added.
    auto sideOf = [](const BraceStep &, const BracePart &part) {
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
        case Member::Bent: // a model of its own
            break;
        }
        // Spacer and pins belong to no side; the empty name keeps them out of the liftarms'
        // submodels.
        return QString();
    };
    return ldrawFileText(title, fileName, comments, ldrawStepLines(build.steps, sideOf), layout);
}

std::vector<PartsListLine> braceParts(const BraceBuild &build)
{
    // countParts opens a line at a part's first appearance, so the order of parts() is the order
    // of the list.
    return countParts(build.parts());
}

} // namespace Trigonix::Brace
