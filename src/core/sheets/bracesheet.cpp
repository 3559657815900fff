// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheets/bracesheet.h"

#include "core/models/bracemodel.h"
#include "core/pictures/bracepicture.h"
#include "core/sheets/sheetpages.h"
#include "core/triangles/shownrow.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace Trigonix::Brace {

namespace {

// Names a liftarm for use inside translated sentences, such as those of pinPlaces() and
// ontoLongPin(). Member::Spacer falls to the default and gives an empty string; sentences about
// the spacer use its part number instead.
QString memberWords(Member member)
{
    switch (member) {
    case Member::BeamA:
        return QCoreApplication::translate("BuildSheet", "beam A");
    case Member::BeamB:
        return QCoreApplication::translate("BuildSheet", "beam B");
    case Member::Brace:
        return QCoreApplication::translate("BuildSheet", "the brace C");
    default:
        return {};
    }
}

// The sheet's heading and its PDF's title, one sentence in the reader's
// language with the numbers as it writes them.
QString sheetHeading(const BraceBuild &build)
{
    // The asked angle, not the triangle's: for Side::Through the two differ, and the facts below
    // the heading give the triangle's angle on a line of its own.
    const QString angle = localNumber(build.askedDegrees());
    const bool through = build.side == Side::Through;
    if (build.bent) {
        // Both strings go into one arg() call, which fills the placeholders in a single pass, so a
        // percent sign in the part number could not be taken for a placeholder.
        return (through ? QCoreApplication::translate(
                    "BuildSheet", "Trigonix build sheet: bent liftarm %1, %2\u00b0, through")
                        : QCoreApplication::translate(
                            "BuildSheet", "Trigonix build sheet: bent liftarm %1, %2\u00b0"))
            .arg(build.bent->number(), angle);
    }
    const BraceTriangle &t = build.triangle;
    // Chained arg() calls fill the lowest remaining placeholder first, so p, q, c and the angle
    // must stay in the order of their numbers.
    return (through ? QCoreApplication::translate(
                "BuildSheet", "Trigonix build sheet: brace p %1, q %2, c %3, %4\u00b0, through")
                    : QCoreApplication::translate(
                        "BuildSheet", "Trigonix build sheet: brace p %1, q %2, c %3, %4\u00b0"))
        .arg(t.p)
        .arg(t.q)
        .arg(t.c)
        .arg(angle);
}

// The brace's extent seen from above (LDU): every liftarm's line of holes
// widened by half its body, round ends; beam A along x.
QRectF outline(const BraceBuild &build)
{
    // A default QRectF is null, and uniting a null rectangle with another gives the other; the
    // first hole therefore sets the box without drawing the origin into it.
    QRectF box;
    // A round end reaches half a body width along both axes, so a square of that size centred on
    // the hole has the same bounds as the round end itself.
    const auto add = [&box](const QPointF &at) {
        box |= QRectF(at - QPointF(bodyWidth / 2, bodyWidth / 2), QSizeF(bodyWidth, bodyWidth));
    };
    if (build.bent) {
        // A bent part can reach furthest at a corner as well as at an end, so all its holes count
        // here, not just two.
        for (int i = 0; i < int(build.bent->holes.size()); ++i)
            add(bentHoleAt(build, i));
        return box;
    }
    // For a straight liftarm the first and last hole are enough, since the others lie on the line
    // between them. Holes are numbered from 0 here, hence holes - 1 for the last one.
    for (Member member : { Member::BeamA, Member::BeamB, Member::Brace }) {
        add(holeAt(build, member, 0));
        add(holeAt(build, member, liftarmOf(build, member).holes - 1));
    }
    return box;
}

// Fills in the content that SheetPages asks for: facts, parts list, overview and steps, with a
// bent liftarm taking its own branch. Text and drawings share the running position y, so the order
// of calls sets the layout. Each plan drawing goes through drawBrace(), which also records it in
// drawings, whether or not there is a painter.
class BraceSheet : public SheetPages
{
public:
    BraceSheet(QPdfWriter &pdf, QPainter *pagePainter, const SheetPlan &sheetPlan,
        const BraceBuild &braceBuild)
        : SheetPages(pdf, pagePainter, sheetPlan)
        , build(braceBuild)
        , frame(figureBounds(braceFigure(braceBuild)))
    {
    }

private:
    // A length's line, one sentence with its count of holes and its
    // millimetres.
    QString lengthLine(const char *sentence, int holes) const
    {
        // The callers mark their sentence with QT_TRANSLATE_N_NOOP because translation tools
        // cannot find a text passed in a variable. The count picks the plural form and fills %n,
        // leaving %1 for the length: 5 holes at 20 LDU and 0.4 mm per LDU give 40 mm.
        return QCoreApplication::translate("BuildSheet", sentence, nullptr, holes)
            .arg(localNumber(holes * pitch * millimetresPerLdu));
    }

    // A bent liftarm's facts: the angle, the part, its arms.
    void writeBentFacts()
    {
        // Needs build.bent to be set, which writeFacts() checks before it calls this method.
        const BentLiftarm &bent = *build.bent;
        const BentCorner &corner = bent.corners[std::size_t(build.corner)];
        line(sheetHeading(build), font(16, true));
        y += mm(2);
        const QFont text = font(10);
        line(QCoreApplication::translate(
                 "BuildSheet", "One part, no brace: %1 %2. Pin your beams to its arms.")
                 .arg(bent.number(), localPartName(bent.name())),
            text);
        line(QCoreApplication::translate("BuildSheet", "Angle between arm A and arm B: %1\u00b0")
                 .arg(localNumber(build.askedDegrees())),
            text);
        // The part holds the angle beside the asked one on the same straight line: for an asked
        // 120 degrees that is 60.
        if (build.side == Side::Through) {
            line(QCoreApplication::translate("BuildSheet",
                     "Through: arm B's line goes on through the corner (dashed, where your own "
                     "beam goes on); the part holds the %1\u00b0 beside the angle.")
                     .arg(localNumber(build.triangle.angleDegrees)),
                text);
        }
        line(lengthLine(
                 QT_TRANSLATE_N_NOOP("BuildSheet", "Arm A, from the corner: %n hole(s), %1 mm"),
                 bent.armHoles(corner.aCorner, corner.aEnd)),
            text);
        line(lengthLine(
                 QT_TRANSLATE_N_NOOP("BuildSheet", "Arm B, from the corner: %n hole(s), %1 mm"),
                 bent.armHoles(corner.bCorner, corner.bEnd)),
            text);
        // Width is the extent along arm A, because outline() works with A along x. The sizes are
        // rounded to whole millimetres, unlike the arm lengths above, which come straight from the
        // hole count.
        const QRectF size = outline(build);
        line(QCoreApplication::translate(
                 "BuildSheet", "The part: %1 mm along arm A, %2 mm across it, %3 mm thick")
                 .arg(localNumber(std::round(size.width() * millimetresPerLdu)),
                     localNumber(std::round(size.height() * millimetresPerLdu)),
                     localNumber(std::round(layerThickness * millimetresPerLdu))),
            text);
        // Each arm names its own corner hole. Where both name the same one, the lines cross at
        // that hole and no note is needed.
        if (corner.aCorner != corner.bCorner) {
            line(QCoreApplication::translate("BuildSheet",
                     "The arms' lines meet beside the part (dashed), not at one of its holes."),
                text);
        }
        // One cross hole anywhere in the part is enough for the note, which is written once
        // however many there are.
        const bool axle = std::any_of(
            bent.holes.begin(), bent.holes.end(), [](const BentHole &h) { return h.axle; });
        if (axle) {
            line(QCoreApplication::translate(
                     "BuildSheet", "A cross hole takes an axle or an axle pin, not a round pin."),
                text);
        }
        y += mm(3);
    }

    // A bent liftarm is handed to writeBentFacts() and ends here, so the lines on p, q, c, the
    // layers and the pins are written only for a brace built of three liftarms.
    void writeFacts() override
    {
        if (build.bent) {
            writeBentFacts();
            return;
        }
        const BraceTriangle &t = build.triangle;
        line(sheetHeading(build), font(16, true));
        y += mm(2);
        const QFont text = font(10);
        line(QCoreApplication::translate("BuildSheet", "Angle between beam A and beam B: %1\u00b0")
                 .arg(localNumber(build.askedDegrees())),
            text);
        if (build.side == Side::Through) {
            line(QCoreApplication::translate("BuildSheet",
                     "Through: beam B goes on through the meeting hole (its near side dashed, "
                     "where your own beam goes on); the brace holds the %1\u00b0 beside the "
                     "angle.")
                     .arg(localNumber(t.angleDegrees)),
                text);
        }
        // The counts are distances in hole pitches, not numbers of holes in a part: p = 5 reads as
        // 40 mm and leads from hole 1, the meeting hole, to hole 6 of beam A.
        line(lengthLine(QT_TRANSLATE_N_NOOP("BuildSheet",
                            "p, the meeting hole to the brace's pin on A: %n hole(s), %1 mm"),
                 t.p),
            text);
        line(lengthLine(QT_TRANSLATE_N_NOOP("BuildSheet",
                            "q, the meeting hole to the brace's pin on B: %n hole(s), %1 mm"),
                 t.q),
            text);
        line(lengthLine(QT_TRANSLATE_N_NOOP(
                            "BuildSheet", "c, between the brace's pins: %n hole(s), %1 mm"),
                 t.c),
            text);
        // The liftarms reach beyond the holes the distances are taken between.
        const QRectF size = outline(build);
        // Three layers lie on top of each other here, hence three times the layer thickness, where
        // a bent part has just one.
        line(QCoreApplication::translate(
                 "BuildSheet", "The whole brace: %1 mm along beam A, %2 mm across it, %3 mm thick")
                 .arg(localNumber(std::round(size.width() * millimetresPerLdu)),
                     localNumber(std::round(size.height() * millimetresPerLdu)),
                     localNumber(std::round(3 * layerThickness * millimetresPerLdu))),
            text);
        y += mm(2);
        // Index 0 of layers is the top and 2 the bottom. pinPlaces() and ontoLongPin() depend on
        // the same order through layerOf().
        line(QCoreApplication::translate("BuildSheet",
                 "Seen from above: %1 on top, %2 in the middle, %3 at the bottom. "
                 "Holes are counted as builders count them, from 1: on A and B from the "
                 "meeting hole (hole 1), on the brace from its end on A.")
                 .arg(memberWords(build.layers[0]), memberWords(build.layers[1]),
                     memberWords(build.layers[2])),
            text);
        for (const QString &place : pinPlaces(build))
            line(place, text);
        y += mm(3);
    }

    void writePartsList() override
    {
        // One row for each line of braceParts(), in its order. Each entry brings its count along,
        // so nothing is merged here.
        std::vector<SheetPartsRow> rows;
        for (const PartsListLine &entry : braceParts(build))
            rows.push_back(sheetPartsRow(
                entry.count, entry.part->shopNumber(), entry.part->name, entry.colour));
        partsTable(rows);
    }

    // The brace as far as `steps` (all of it with its measures when -1) in
    // the target box, in the whole brace's frame: at 1:1 where it fits,
    // else at the stated scale.
    void drawBrace(const QString &title, int steps, const QRectF &target)
    {
        // Only the items depend on steps; the frame stays that of the whole brace. Given equal
        // target boxes, parts already placed therefore keep their position and scale from one step
        // to the next.
        const std::vector<FigureItem> items = braceFigure(build, steps);
        const PageMapping toPage = fitOnPage(frame, target);
        const QRectF placed = toPage.placed();
        // Without a painter nothing is painted, but the drawing is still recorded and y still
        // moves on, so a run that only measures the layout goes through the same positions.
        if (painter)
            paintFigure(*painter, items, frame, placed);

        SheetDrawing drawing;
        drawing.page = pageIndex;
        drawing.title = title;
        // 1 means full size and larger values a smaller drawing: at 2, a hole pitch of 8 mm takes
        // 4 mm on paper. The callers read this value back to word the line on the scale.
        drawing.reduction = toPage.reduction;
        drawing.frame = toMm(placed);
        // Only texts are recorded as labels. Their boxes are already in the figure's coordinates,
        // so mapping two opposite corners to the page and converting to millimetres is enough.
        for (const FigureItem &item : items) {
            if (item.kind != FigureItem::Kind::Text)
                continue;
            const QRectF box = figureTextRect(item);
            drawing.labels.push_back(
                { item.text, toMm(QRectF(toPage(box.topLeft()), toPage(box.bottomRight()))) });
        }
        // No label may hide a hole of a part drawn: a bent part's, or those
        // of every liftarm the steps drawn have placed, the pins' among them.
        std::vector<QPointF> holes;
        if (build.bent) {
            for (int i = 0; i < int(build.bent->holes.size()); ++i)
                holes.push_back(bentHoleAt(build, i));
        }
        // A bent part has no steps and was dealt with above. A negative steps takes them all;
        // otherwise steps is a count, so 2 covers the indexes 0 and 1.
        for (int step = 0;
             !build.bent && step < int(build.steps.size()) && (steps < 0 || step < steps); ++step) {
            for (const BracePart &part : build.steps[std::size_t(step)].parts) {
                // Pins have no liftarm and thus no holes to list. The spacer sits round the long
                // pin, at the place of a hole in the liftarms that pin joins, so it would add no
                // new place.
                if (!part.liftarm || part.member == Member::Spacer)
                    continue;
                for (int i = 0; i < part.liftarm->holes; ++i)
                    holes.push_back(holeAt(build, part.member, i));
            }
        }
        // Holes and figure run y in opposite directions, so the sign is turned before the mapping;
        // otherwise the joints would be mirrored against the drawing and its labels.
        for (const QPointF &at : holes)
            drawing.joints.push_back(toMm(toPage(QPointF(at.x(), -at.y()))));
        // Half the pin's diameter in LDU times the scale gives page units, and the division turns
        // them into millimetres, the unit of the joints' centres.
        drawing.jointRadius = pinDiameter / 2 * toPage.scale / unitsPerMm;
        drawings.push_back(drawing);
        // Continues below what was really drawn, not below the target box, so that the text that
        // follows stays close to a drawing smaller than its box.
        y = placed.bottom() + mm(2);
    }

    // The whole brace on a page of its own, turned landscape when that
    // draws it larger.
    void writeOverview() override
    {
        if (build.bent) {
            const QString title =
                QCoreApplication::translate("BuildSheet", "The bent liftarm, seen from above");
            // The callback holds the title by reference, so it has to run before overviewPage()
            // returns.
            overviewPage(frame, title, [&](const QRectF &target) {
                drawBrace(title, -1, target);
                // drawBrace() has just appended its record, so back() is this drawing's. Reading
                // it before the call would give an earlier drawing's scale, or fail on an empty
                // list.
                const double reduction = drawings.back().reduction;
                // The size of a hole on paper is written with one decimal in the reader's number
                // format: 8 mm at a reduction of 2 becomes 4.0 where the point is the decimal
                // sign.
                line(reduction == 1 ? QCoreApplication::translate(
                         "BuildSheet", "Drawn at 1:1: lay the part on it.")
                                    : QCoreApplication::translate(
                                        "BuildSheet", "Drawn at %1: one hole is %2 mm on paper.")
                                          .arg(ratioText(reduction),
                                              QLocale().toString(
                                                  pitch * millimetresPerLdu / reduction, 'f', 1)),
                    font(8));
                // One part and no steps: its view in depth under it.
                y += mm(3);
                // Takes the middle half of the page's width and whatever height the target box has
                // left. This must follow the drawing and its line of text, since both move y down.
                depthView(braceDepthParts(build),
                    QRectF(page.width() / 4, y, page.width() / 2, target.bottom() - y), reduction,
                    QCoreApplication::translate(
                        "BuildSheet", "The part in depth, from the front right"));
            });
            return;
        }
        const QString title =
            QCoreApplication::translate("BuildSheet", "The whole brace, seen from above");
        // No view in depth here, unlike for the bent part: writeSteps() passes the depth parts
        // along with each step.
        overviewPage(frame, title, [&](const QRectF &target) {
            drawBrace(title, -1, target);
            const double reduction = drawings.back().reduction;
            line(reduction == 1
                    ? QCoreApplication::translate("BuildSheet",
                        "Drawn at 1:1: lay the parts on it. Pins are filled, the 2-long "
                        "black, the 3-long blue.")
                    : QCoreApplication::translate("BuildSheet",
                        "Drawn at %1: one hole is %2 mm on paper. Pins are filled, the "
                        "2-long black, the 3-long blue.")
                          .arg(ratioText(reduction),
                              QLocale().toString(pitch * millimetresPerLdu / reduction, 'f', 1)),
                font(8));
        });
    }

    // Gives the words that writeSteps() sets after the step's number. With no default in the
    // switch, a compiler can warn when a new kind of step has no title yet.
    QString stepTitle(const BraceStep &step) const
    {
        switch (step.adds) {
        case BraceStep::Adds::BeamA:
            return QCoreApplication::translate("BuildSheet", "Lay beam A");
        case BraceStep::Adds::BeamB:
            return QCoreApplication::translate(
                "BuildSheet", "Pin beam B to it at the meeting hole");
        case BraceStep::Adds::LongPin:
            // The spacer has no step of its own; where the build has one, it goes on together with
            // the long pin, and the title has to say so.
            return build.spacer ? QCoreApplication::translate(
                       "BuildSheet", "Put in the long pin and the spacer round it")
                                : QCoreApplication::translate("BuildSheet", "Put in the long pin");
        case BraceStep::Adds::Brace:
            return QCoreApplication::translate("BuildSheet", "Put the brace onto its pins");
        case BraceStep::Adds::Bent: // no steps: the overview shows the one part
            break;
        }
        return {};
    }

    // The bottom layer goes onto the long pin's long end, put in before it.
    QStringList ontoLongPin(Member member) const
    {
        // Looks for the long pin's joint that has this liftarm in the bottom layer, and stops at
        // the first. Otherwise the list is empty, and appending it in stepTexts() adds no line.
        for (const BraceJoint &joint : build.joints) {
            // The pin is compared by address, so a joint must point at the very object longPin()
            // returns; a copy with the same number would not match. Layer 2 is the bottom one.
            if (joint.pin != &longPin() || build.layerOf(member) != 2)
                continue;
            if (joint.first != member && joint.second != member)
                continue;
            // The joint keeps a hole index for each of its two liftarms, counted from 0. The one
            // belonging to this member is taken and raised by one for the reader, so index 4 is
            // printed as hole 5.
            const int hole = (joint.first == member ? joint.firstHole : joint.secondHole) + 1;
            return { QCoreApplication::translate("BuildSheet",
                "Push hole %1 of %2 onto the long end of pin %3, up to the layer above.")
                         .arg(hole)
                         .arg(memberWords(member), joint.pin->number()) };
        }
        return {};
    }

    // The parts a step adds, a line each, and where each pin goes.
    QStringList stepTexts(const BraceStep &step) const
    {
        // Holds one text for each joint in the order of build.joints, which lets the loop below
        // use the same index for both.
        const QStringList places = pinPlaces(build);
        QStringList texts;
        for (const BracePart &part : step.parts) {
            texts << QStringLiteral("1 x %1 %2, %3")
                         .arg(part.number(), localPartName(part.name()),
                             localColourName(part.colour));
            if (part.liftarm)
                texts << ontoLongPin(part.member);
            // The test of part.pin stands in the loop's condition, so parts that are not pins skip
            // the search altogether.
            for (int joint = 0; part.pin && joint < 3; ++joint) {
                const QPointF at = build.joints[std::size_t(joint)].at;
                // A pin is matched to its joint by position. Seen from above, the joint's y is the
                // part's z. The margin of 0.5 LDU, or 0.2 mm, absorbs rounding and is far below
                // the 20 LDU between neighbouring holes.
                if (std::hypot(at.x() - part.x, at.y() - part.z) < 0.5)
                    texts << places[joint];
            }
        }
        return texts;
    }

    void writeSteps() override
    {
        // One part: the overview is all there is to build.
        if (build.bent)
            return;
        const int count = int(build.steps.size());
        for (int step = 0; step < count; ++step) {
            const BraceStep &current = build.steps[std::size_t(step)];
            const QString title = QCoreApplication::translate("BuildSheet", "Step %1 of %2: %3")
                                      .arg(step + 1)
                                      .arg(count)
                                      .arg(stepTitle(current));
            // Made before the slot is asked for, because the number of lines decides how much room
            // the step needs.
            QStringList texts = stepTexts(current);
            // Room for a line on the scale the drawing is made at too.
            stepSlot(
                step, title, int(texts.size()) + 2,
                [&](const QRectF &target) {
                    // The step's index counts from 0 while drawBrace() takes a number of steps, so
                    // step + 1 includes the current one. The reduction is known only after this
                    // call, which is why the line on the scale is added here.
                    drawBrace(title, step + 1, target);
                    if (drawings.back().reduction != 1)
                        texts << QCoreApplication::translate("BuildSheet", "Drawn at %1.")
                                     .arg(ratioText(drawings.back().reduction));
                    return texts;
                },
                braceDepthParts(build, step + 1));
        }
    }

    // A reference, not a copy: the build has to outlive the sheet.
    const BraceBuild &build;
    // Worked out once from the complete figure and shared by the overview and the drawings of the
    // steps.
    const QRectF frame; // the whole brace's, LDU
};

// Used for the layout as well as the printed PDF, so both carry the words of the sheet's heading.
QString sheetTitle(const BraceBuild &build)
{
    return sheetHeading(build);
}

} // namespace

// Writes exactly one sentence for each joint, in the order of build.joints; stepTexts() looks them
// up by that index, so a joint must not be skipped or split in two. Hole indexes start at 0 and
// are printed from 1.
QStringList pinPlaces(const BraceBuild &build)
{
    QStringList places;
    for (const BraceJoint &joint : build.joints) {
        // Other pins are described in the joint's own order, first then second, since only the
        // long pin's sentence tells top from bottom.
        if (joint.pin != &longPin()) {
            //: %3 and %5 name liftarms: beam A, beam B or the brace C.
            places << QCoreApplication::translate(
                "BuildSheet", "Pin %1 through hole %2 of %3 and hole %4 of %5.")
                          .arg(joint.pin->number())
                          .arg(joint.firstHole + 1)
                          .arg(memberWords(joint.first))
                          .arg(joint.secondHole + 1)
                          .arg(memberWords(joint.second));
            continue;
        }
        // The long pin's short end (one hole beyond its collar) is in the
        // top layer, its long end through the middle one into the bottom.
        const bool firstOnTop = build.layerOf(joint.first) < build.layerOf(joint.second);
        // The lower layer index lies higher. Liftarm and hole must be swapped together: with
        // joint.first in layer 2 and joint.second in layer 0, the top is second with secondHole,
        // the bottom first with firstHole.
        const Member top = firstOnTop ? joint.first : joint.second;
        const Member bottom = firstOnTop ? joint.second : joint.first;
        const int topHole = (firstOnTop ? joint.firstHole : joint.secondHole) + 1;
        const int bottomHole = (firstOnTop ? joint.secondHole : joint.firstHole) + 1;
        // What the long pin passes in the middle layer decides the sentence: the spacer, or else
        // the liftarm in layers[1]. %3 and %5 occur more than once, and a single arg() call fills
        // all the places with the same number.
        if (build.spacer) {
            //: %3 and %5 name liftarms (beam A, beam B, the brace C), %6 the 1-hole
            //: liftarm that fills the middle layer round the pin; the collar is the
            //: ring round the pin, one hole from its short end.
            places << QCoreApplication::translate("BuildSheet",
                "Long pin %1 through hole %2 of %3 and hole %4 of %5: push its short end (one "
                "hole long, beyond the collar) into %3 from underneath, up to the collar; its "
                "long end (two holes long) goes through the spacer %6 in the middle layer, then "
                "into %5 at the bottom.")
                          .arg(joint.pin->number())
                          .arg(topHole)
                          .arg(memberWords(top))
                          .arg(bottomHole)
                          .arg(memberWords(bottom))
                          .arg(spacer().number());
        } else {
            //: %3 and %5 name liftarms (beam A, beam B, the brace C), %6 the one the pin
            //: passes in the middle layer; the collar is the ring round the pin, one hole
            //: from its short end.
            places << QCoreApplication::translate("BuildSheet",
                "Long pin %1 through hole %2 of %3 and hole %4 of %5: push its short end (one "
                "hole long, beyond the collar) into %3 from underneath, up to the collar; its "
                "long end (two holes long) passes %6 in the middle layer, then goes into %5 at "
                "the bottom.")
                          .arg(joint.pin->number())
                          .arg(topHole)
                          .arg(memberWords(top))
                          .arg(bottomHole)
                          .arg(memberWords(bottom))
                          .arg(memberWords(build.layers[1]));
        }
    }
    return places;
}

// Uses the same title and the same BraceSheet writer as writeBraceSheet(), so the places reported
// come from the code that also draws the printed pages.
std::vector<SheetDrawing> braceSheetLayout(const BraceBuild &build, const QPageSize &pageSize)
{
    return sheetLayout(pageSize, sheetTitle(build), sheetWriter<BraceSheet>(build));
}

// Passes on the result of printSheet() unchanged. With build and page size bound, it has the shape
// that saveWhole() expects of its write callback.
Check writeBraceSheet(QIODevice &device, const BraceBuild &build, const QPageSize &pageSize)
{
    return printSheet(device, pageSize, sheetTitle(build), sheetWriter<BraceSheet>(build));
}

} // namespace Trigonix::Brace
