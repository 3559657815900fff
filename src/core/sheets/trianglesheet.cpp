// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheets/trianglesheet.h"

#include "core/geometry/units.h"
#include "core/triangles/shownrow.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Trigonix {

namespace {

constexpr double lduPerHole = Units::pitch;
constexpr double holeRadius = Units::holeDiameter / 2.0; // a pin is drawn as its hole
constexpr double studHeight = Units::studHeight;
using Units::pi;

// A point given in a part's own coordinates, in the drawing's plane.
QPointF onPart(const PlacedPart &part, double x, double y)
{
    const auto &m = part.matrix;
    return QPointF(part.x + m[0] * x + m[1] * y, part.y + m[3] * x + m[4] * y);
}

QPolygonF box(const PlacedPart &part, double left, double top, double right, double bottom)
{
    return QPolygonF({ onPart(part, left, top), onPart(part, right, top),
        onPart(part, right, bottom), onPart(part, left, bottom) });
}

QPolygonF body(const PlacedPart &part)
{
    const double half = part.part->width() / 2;
    return box(part, -half, 0, half, part.part->bodyHeight());
}

QRectF partBounds(const PlacedPart &part)
{
    if (part.part->isPin())
        return QRectF(part.x - holeRadius, part.y - holeRadius, 2 * holeRadius, 2 * holeRadius);
    const double half = part.part->width() / 2;
    return box(part, -half, -studHeight, half, part.part->bodyHeight()).boundingRect();
}

QPointF centreOf(const PlacedPart &part)
{
    return part.part->isPin() ? QPointF(part.x, part.y)
                              : onPart(part, 0, part.part->bodyHeight() / 2);
}

// "3700 1 x 2", or for a run of equal parts "23 x 3700 1 x 2": the number a
// shop sells it under and the size a builder counts.
QString partLabel(const LDrawPart &part, int count)
{
    const QString one = part.shopNumber() + QLatin1Char(' ') + part.sizeText();
    return count > 1 ? QStringLiteral("%1 x %2").arg(count).arg(one) : one;
}

// Equal parts one after the other in a step, touching: one label.
std::vector<std::vector<const PlacedPart *>> runs(const std::vector<const PlacedPart *> &parts)
{
    std::vector<std::vector<const PlacedPart *>> result;
    for (const PlacedPart *part : parts) {
        if (!result.empty()) {
            const PlacedPart *last = result.back().back();
            const QRectF a = partBounds(*last).adjusted(-0.5, -0.5, 0.5, 0.5);
            if (last->part == part->part && last->colour == part->colour && !part->part->isPin()
                && a.intersects(partBounds(*part))) {
                result.back().push_back(part);
                continue;
            }
        }
        result.push_back({ part });
    }
    return result;
}

struct DrawnPart
{
    const PlacedPart *part;
    bool fresh; // added in this step: in colour and labelled
};

struct PlacedLabel
{
    QString text;
    QRectF box;
    QPointF anchor; // the middle of its parts
};

// Earlier parts and fresh ones, the farthest first so that the nearer lie
// over them.
std::vector<DrawnPart> drawingOrder(
    const std::vector<const PlacedPart *> &earlier, const std::vector<const PlacedPart *> &fresh)
{
    std::vector<DrawnPart> order;
    for (const PlacedPart *part : earlier)
        order.push_back({ part, false });
    for (const PlacedPart *part : fresh)
        order.push_back({ part, true });
    std::stable_sort(order.begin(), order.end(),
        [](const DrawnPart &a, const DrawnPart &b) { return a.part->z > b.part->z; });
    return order;
}

// Each part's outline on the page, in drawing order; a pin as its hole's
// square.
std::vector<QPainterPath> partOutlines(
    const std::vector<DrawnPart> &order, const PageMapping &toPage)
{
    const double r = holeRadius * toPage.scale;
    std::vector<QPainterPath> bodies;
    for (const DrawnPart &d : order) {
        QPainterPath path;
        path.addPolygon(
            d.part->part->isPin() ? QPolygonF(
                QRectF(toPage(QPointF(d.part->x, d.part->y)) - QPointF(r, r), QSizeF(2 * r, 2 * r)))
                                  : toPage(body(*d.part)));
        path.closeSubpath();
        bodies.push_back(path);
    }
    return bodies;
}

// Whether a label's box covers a part other than its own.
bool covers(const std::vector<QPainterPath> &bodies, const std::vector<std::size_t> &own,
    const QRectF &candidate)
{
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        if (std::find(own.begin(), own.end(), i) == own.end() && bodies[i].intersects(candidate))
            return true;
    }
    return false;
}

// The first place for a label's box that fits: on the anchor, then on rings
// about it, each farther out, in sixteen directions; first where it covers no
// other part (fits(box, true)), then anywhere it may go (fits(box, false)).
template<typename Fits>
std::optional<QRectF> labelSpot(const QRectF &box, QPointF anchor, const QRectF &target, Fits fits)
{
    const double step = box.height() * 0.75;
    const int rings = int(std::max(target.width(), target.height()) / step) + 1;
    for (const bool strict : { true, false }) {
        for (int ring = 0; ring <= rings; ++ring) {
            const int directions = ring == 0 ? 1 : 16;
            for (int k = 0; k < directions; ++k) {
                const double angle = 2 * pi * k / directions;
                QRectF candidate = box;
                candidate.moveCenter(anchor
                    + QPointF(std::cos(angle) * (ring * step + box.width() / 2 * (ring > 0)),
                        std::sin(angle) * ring * step));
                if (fits(candidate, strict))
                    return candidate;
            }
        }
    }
    return std::nullopt;
}

class Sheet : public SheetPages
{
public:
    Sheet(QPdfWriter &pdf, QPainter *pagePainter, const SheetPlan &sheetPlan,
        const ShownRow &shownRow)
        : SheetPages(pdf, pagePainter, sheetPlan)
        , row(shownRow)
        , model(triangleModel(shownRow.triangle()))
    {
    }

private:
    // Which member lies in front of which, as the model lays them: the
    // hypotenuse in front; a studless upright a layer behind the base, a
    // stack on the base in its layer.
    QString layersText() const
    {
        //: Which side of the triangle lies in front of which, seen from the front.
        return row.studless ? QCoreApplication::translate("BuildSheet",
                   "Seen as drawn, from the front: the hypotenuse in front, the base behind it, "
                   "the upright at the back. The views in depth beside the steps show the "
                   "layers; the steps say which face each pin goes into.")
                            //: Which side of the triangle lies in front of which, seen from
                            //: the front; the stack is the vertical leg of bricks and plates.
                            : QCoreApplication::translate("BuildSheet",
                                "Seen as drawn, from the front: the hypotenuse in front, the base "
                                "and the stack at the back. The views in depth beside the steps "
                                "show the layers; the steps say which face each pin goes into.");
    }

    // A member a pin passes through: the step it is built in, its layer, its
    // side's colour, and the brick and hole the pin is in.
    struct PinMember
    {
        std::size_t step;
        double z;
        int colour;
        const PlacedPart *brick;
        QPointF hole;
    };

    // The members whose holes the pin is in, in building order.
    std::vector<PinMember> membersOf(const PlacedPart &pin) const
    {
        std::vector<PinMember> members;
        for (std::size_t t = 0; t < model.steps.size(); ++t) {
            for (const PlacedPart &part : model.steps[t].parts) {
                if (part.part->isPin() || std::abs(part.z - pin.z) > pin.part->width() / 2)
                    continue;
                for (double x : part.part->holes()) {
                    const QPointF hole =
                        onPart(part, x, Units::brickHeight - Units::holeCentreHeight);
                    // Nearer than half a pitch: the hole the pin is in,
                    // off it by a tolerance row's deviation at most.
                    if (QLineF(hole, QPointF(pin.x, pin.y)).length() < Units::halfPitch)
                        members.push_back({ t, part.z, part.colour, &part, hole });
                }
            }
        }
        std::sort(members.begin(), members.end(),
            [](const PinMember &a, const PinMember &b) { return a.step < b.step; });
        return members;
    }

    // Which of the triangle's corners a pin is at.
    QString cornerWords(QPointF at) const
    {
        return QLineF(at, model.firstHole).length() < 1
            ? QCoreApplication::translate("BuildSheet", "At the first hole")
            : QLineF(at, model.corner).length() < 1
            ? QCoreApplication::translate("BuildSheet", "At the right angle")
            : QCoreApplication::translate("BuildSheet", "At the top");
    }

    // Where a side's holes and bricks are counted from: the first hole for
    // the base and the hypotenuse, the right angle for the vertical leg.
    QPointF sideStart(int colour) const
    {
        return colour == LDrawColour::height ? model.corner : model.firstHole;
    }

    // The bricks with holes of a side, counted from its start.
    std::vector<const PlacedPart *> bricksOf(int colour) const
    {
        std::vector<const PlacedPart *> bricks;
        for (const BuildStep &step : model.steps) {
            for (const PlacedPart &part : step.parts) {
                if (part.colour == colour && !part.part->holes().empty())
                    bricks.push_back(&part);
            }
        }
        const QPointF start = sideStart(colour);
        std::stable_sort(bricks.begin(), bricks.end(), [&](const auto *a, const auto *b) {
            return QLineF(start, centreOf(*a)).length() < QLineF(start, centreOf(*b)).length();
        });
        return bricks;
    }

    // "hole 6 of the hypotenuse's brick 4 of 4 (1 x 8)", counted as a
    // builder counts: from 1, from the side's start.
    QString holeWords(const PinMember &member) const
    {
        const PlacedPart &brick = *member.brick;
        const QPointF start = sideStart(member.colour);
        std::vector<double> distances;
        for (double x : brick.part->holes()) {
            const QPointF hole = onPart(brick, x, Units::brickHeight - Units::holeCentreHeight);
            distances.push_back(QLineF(start, hole).length());
        }
        const double own = QLineF(start, member.hole).length();
        const int hole = 1
            + int(std::count_if(distances.begin(), distances.end(),
                [own](double distance) { return distance < own - 0.5; }));
        const std::vector<const PlacedPart *> bricks = bricksOf(member.colour);
        if (bricks.size() < 2)
            return QCoreApplication::translate("BuildSheet", holePhrase(member.colour, false))
                .arg(hole);
        const auto at = std::find(bricks.begin(), bricks.end(), &brick);
        return QCoreApplication::translate("BuildSheet", holePhrase(member.colour, true))
            .arg(hole)
            .arg(int(at - bricks.begin()) + 1)
            .arg(int(bricks.size()))
            .arg(brick.part->sizeText());
    }

    // One phrase a side, so that each language can decline its own noun.
    const char *holePhrase(int colour, bool ofSeveralBricks) const
    {
        if (colour == LDrawColour::base) {
            return ofSeveralBricks
                ? QT_TRANSLATE_NOOP("BuildSheet", "hole %1 of the base's brick %2 of %3 (%4)")
                : QT_TRANSLATE_NOOP("BuildSheet", "hole %1 of the base");
        }
        if (colour == LDrawColour::hypotenuse) {
            return ofSeveralBricks
                ? QT_TRANSLATE_NOOP("BuildSheet", "hole %1 of the hypotenuse's brick %2 of %3 (%4)")
                : QT_TRANSLATE_NOOP("BuildSheet", "hole %1 of the hypotenuse");
        }
        if (row.studless)
            return QT_TRANSLATE_NOOP("BuildSheet", "hole %1 of the upright");
        return ofSeveralBricks
            ? QT_TRANSLATE_NOOP("BuildSheet", "hole %1 of the stack's brick %2 of %3 (%4)")
            : QT_TRANSLATE_NOOP("BuildSheet", "hole %1 of the stack");
    }

    // Where the pin goes: the hole of the member built first, from which
    // face, and the hole of the member that goes on it; nothing for a pin
    // that joins no two.
    QString pinText(const PlacedPart &pin) const
    {
        const std::vector<PinMember> members = membersOf(pin);
        if (members.size() < 2)
            return {};
        const PinMember &first = members.front();
        const PinMember &last = members.back();
        const bool inFront = last.z < first.z;
        const bool layerApart = std::abs(last.z - first.z) > 1.5 * Units::pitch;
        const QString corner = cornerWords(QPointF(pin.x, pin.y));
        const QString number = pin.part->shopNumber();
        if (layerApart) {
            // The long pin: its short end (one hole beyond the collar) lies
            // along its own -x, which the model turns along z.
            const bool shortEndFirst = (first.z - pin.z) * -pin.matrix[6] > 0;
            if (inFront) {
                return (shortEndFirst
                        ? QCoreApplication::translate("BuildSheet",
                            "%1: pin %2 into %3 from the front, its short end first (one "
                            "hole long, beyond the collar); %4 goes onto its long end, a "
                            "layer in front.")
                        : QCoreApplication::translate("BuildSheet",
                            "%1: pin %2 into %3 from the front, its long end first (two "
                            "holes long, beyond the collar), past the layer between; %4 "
                            "goes onto its short end, a layer in front."))
                    .arg(corner, number, holeWords(first), holeWords(last));
            }
            return (shortEndFirst ? QCoreApplication::translate("BuildSheet",
                        "%1: pin %2 into %3 from the back, its short end first (one hole long, "
                        "beyond the collar); %4 goes onto its long end, a layer behind.")
                                  : QCoreApplication::translate("BuildSheet",
                                      "%1: pin %2 into %3 from the back, its long end first (two "
                                      "holes long, beyond the collar), past the layer between; %4 "
                                      "goes onto its short end, a layer behind."))
                .arg(corner, number, holeWords(first), holeWords(last));
        }
        return (inFront ? QCoreApplication::translate(
                    "BuildSheet", "%1: pin %2 into %3 from the front; %4 goes onto it in front.")
                        : QCoreApplication::translate("BuildSheet",
                            "%1: pin %2 into %3 from the back; %4 goes onto it behind."))
            .arg(corner, number, holeWords(first), holeWords(last));
    }

    // Where each pin goes, of one step's pins, or of all.
    QStringList pinTexts(std::optional<std::size_t> onlyStep = std::nullopt) const
    {
        QStringList texts;
        for (std::size_t s = 0; s < model.steps.size(); ++s) {
            if (onlyStep && s != *onlyStep)
                continue;
            for (const PlacedPart &pin : model.steps[s].parts) {
                if (!pin.part->isPin())
                    continue;
                const QString text = pinText(pin);
                if (!text.isEmpty())
                    texts << text;
            }
        }
        return texts;
    }

    void writeFacts() override
    {
        line((row.turned ? QCoreApplication::translate(
                  "BuildSheet", "Trigonix build sheet: %1 x %2 x %3, turned a quarter")
                         : QCoreApplication::translate(
                             "BuildSheet", "Trigonix build sheet: %1 x %2 x %3"))
                 .arg(localText(row.length), localText(row.height), localText(row.hypotenuse)),
            font(16, true));
        y += mm(2);
        const QFont text = font(10);
        writeSides(text);
        writeAngle(text);
        line(row.studless ? QCoreApplication::translate(
                 "BuildSheet", "Studless: the vertical leg is an upright brick.")
                          : QCoreApplication::translate(
                              "BuildSheet", "The vertical leg is a stack of bricks and plates."),
            text);
        if (model.platesUnderBase > 0) {
            line(QCoreApplication::translate("BuildSheet",
                     "The base stands on %n row(s) of plates, so that the hypotenuse's lower "
                     "corner stays above the table and the triangle sits flat.",
                     nullptr, model.platesUnderBase),
                text);
        }
        y += mm(2);
        line(layersText(), text);
        line(row.studless ? QCoreApplication::translate("BuildSheet",
                 "Holes and bricks are counted from 1, as builders count: along the base and "
                 "the hypotenuse from the first hole, up the upright from the base.")
                          : QCoreApplication::translate("BuildSheet",
                              "Holes and bricks are counted from 1, as builders count: along "
                              "the base and the hypotenuse from the first hole, up the stack "
                              "from the base."),
            text);
        for (const QString &pin : pinTexts())
            line(pin, text);
        y += mm(3);
    }

    // The three sides in holes (the height in bricks too, unless studless)
    // and millimetres.
    void writeSides(const QFont &text)
    {
        const TriangleValues v = row.triangle();
        const double heightLdu = QLineF(model.corner, model.legTop).length();
        // One hole, one brick: the singular; any other count the plural.
        const auto form = [](float value) { return value == 1 ? 1 : 2; };
        const double heightHoles = heightLdu / lduPerHole;
        line(QCoreApplication::translate(
                 "BuildSheet", "Length: %1 hole(s), %2 mm", nullptr, form(v.length))
                 .arg(localText(row.length),
                     localNumber(double(v.length) * lduPerHole * millimetresPerLdu)),
            text);
        line(v.studless
                ? QCoreApplication::translate(
                    "BuildSheet", "Height: %1 hole(s), %2 mm", nullptr, form(v.height))
                      .arg(localText(row.height), localNumber(heightLdu * millimetresPerLdu))
                : QCoreApplication::translate("BuildSheet",
                    "Height: %1 brick(s) = %2 hole(s), %3 mm", nullptr, form(v.height))
                      .arg(localText(row.height), localNumber(heightHoles),
                          localNumber(heightLdu * millimetresPerLdu)),
            text);
        line(QCoreApplication::translate(
                 "BuildSheet", "Hypotenuse: %1 hole(s), %2 mm", nullptr, form(v.hypotenuse))
                 .arg(localText(row.hypotenuse),
                     localNumber(double(v.hypotenuse) * lduPerHole * millimetresPerLdu)),
            text);
        // The holes' distances are not the model's size: the bricks reach
        // beyond the holes they are measured between.
        const QRectF outline = modelBounds();
        line(QCoreApplication::translate(
                 "BuildSheet", "The whole model: %1 mm wide, %2 mm high, %3 mm deep")
                 .arg(localNumber(std::round(outline.width() * millimetresPerLdu)),
                     localNumber(std::round(outline.height() * millimetresPerLdu)),
                     localNumber(std::round(modelDepth() * millimetresPerLdu))),
            text);
    }

    // From the front face of the nearest part to the back of the furthest,
    // pins included (LDU).
    double modelDepth() const
    {
        double nearest = 0, furthest = 0;
        bool first = true;
        for (const BuildStep &step : model.steps) {
            for (const PlacedPart &part : step.parts) {
                const double half = part.part->isPin() ? part.part->width() / 2 : lduPerHole / 2;
                nearest = first ? part.z - half : std::min(nearest, part.z - half);
                furthest = first ? part.z + half : std::max(furthest, part.z + half);
                first = false;
            }
        }
        return furthest - nearest;
    }

    // The angle as built (a turned row's against the horizontal) and any
    // deviation.
    void writeAngle(const QFont &text)
    {
        if (row.turned) {
            line(QCoreApplication::translate("BuildSheet",
                     "Angle: %1\u00b0 against the horizontal, as built here; the row "
                     "lists %2\u00b0")
                     .arg(localText(row.turnedAngle), localText(row.angle)),
                text);
            line(turnedNote(row, NoteWords::Translated), text);
            line(QCoreApplication::translate("BuildSheet",
                     "The height leg lies level, the base stands up from the right angle."),
                text);
        } else {
            line(QCoreApplication::translate("BuildSheet", "Angle: %1\u00b0")
                     .arg(localText(row.angle)),
                text);
        }
        if (row.deviationMicrometres != 0)
            line(QCoreApplication::translate("BuildSheet",
                     "Deviation: %1 \u00b5m above the nearest whole or half hole; the "
                     "top pin sits in the hypotenuse's hole")
                     .arg(localText(row.deviation)),
                text);
    }

    void writePartsList() override
    {
        std::vector<SheetPartsRow> rows;
        for (const PartsListLine &entry : partsList(model))
            rows.push_back(sheetPartsRow(
                entry.count, entry.part->shopNumber(), entry.part->name, entry.colour));
        partsTable(rows);
    }

    // The whole model's extent: every drawing of the model shares its frame.
    QRectF modelBounds() const
    {
        QRectF bounds;
        for (const BuildStep &step : model.steps) {
            for (const PlacedPart &part : step.parts)
                bounds |= partBounds(part);
        }
        return bounds;
    }

    // The joints no label may hide, LDU: every pin's place, and where two
    // bricks of a side meet end to end.
    std::vector<QPointF> modelJoints() const
    {
        std::vector<QPointF> joints;
        std::vector<const PlacedPart *> bricks;
        for (const BuildStep &step : model.steps) {
            for (const PlacedPart &part : step.parts) {
                if (part.part->isPin())
                    joints.push_back(QPointF(part.x, part.y));
                else if (part.part->kind != LDrawPart::Kind::Plate)
                    bricks.push_back(&part);
            }
        }
        for (std::size_t i = 0; i < bricks.size(); ++i) {
            for (std::size_t j = i + 1; j < bricks.size(); ++j)
                addEndJoints(*bricks[i], *bricks[j], joints);
        }
        return joints;
    }

    // Where an end of one brick meets an end of another of its side.
    static void addEndJoints(const PlacedPart &a, const PlacedPart &b, std::vector<QPointF> &joints)
    {
        if (a.colour != b.colour)
            return;
        for (double ea : { -1.0, 1.0 }) {
            for (double eb : { -1.0, 1.0 }) {
                const QPointF pa = onPart(a, ea * a.part->width() / 2, a.part->bodyHeight() / 2);
                const QPointF pb = onPart(b, eb * b.part->width() / 2, b.part->bodyHeight() / 2);
                if (QLineF(pa, pb).length() < 0.5)
                    joints.push_back(pa);
            }
        }
    }

    // Whether a label's box lies in the target, clear of the labels placed
    // and of every joint.
    bool clearSpot(const QRectF &box, const std::vector<PlacedLabel> &placed, const QRectF &target,
        const std::vector<QPointF> &joints, double jointRadius) const
    {
        if (!target.contains(box))
            return false;
        const double pad = mm(0.5);
        const QRectF padded = box.adjusted(-pad, -pad, pad, pad);
        for (const PlacedLabel &other : placed) {
            if (padded.intersects(other.box))
                return false;
        }
        for (QPointF joint : joints) {
            const double dx = std::max({ box.left() - joint.x(), 0.0, joint.x() - box.right() });
            const double dy = std::max({ box.top() - joint.y(), 0.0, joint.y() - box.bottom() });
            if (std::hypot(dx, dy) < jointRadius)
                return false;
        }
        return true;
    }

    // The runs of equal fresh parts a label each: the bricks' and plates',
    // then the pins'.
    static std::vector<std::vector<const PlacedPart *>> labelledRuns(
        const std::vector<const PlacedPart *> &fresh)
    {
        std::vector<const PlacedPart *> freshBricks, freshPins;
        for (const PlacedPart *part : fresh)
            (part->part->isPin() ? freshPins : freshBricks).push_back(part);
        std::vector<std::vector<const PlacedPart *>> result = runs(freshBricks);
        for (std::vector<const PlacedPart *> &run : runs(freshPins))
            result.push_back(std::move(run));
        return result;
    }

    // Labels: one per run of equal fresh parts, placed nearest its parts
    // where it covers no other label and no joint, and if it can, no other
    // part either; away from its parts a thin line leads to them.
    std::vector<PlacedLabel> placeLabels(const std::vector<DrawnPart> &order,
        const std::vector<const PlacedPart *> &fresh, const PageMapping &toPage,
        const QRectF &target, const std::vector<QPointF> &joints, double jointRadius,
        const QFont &labelFont) const
    {
        const QFontMetricsF metrics(labelFont, &writer);
        const std::vector<QPainterPath> bodies = partOutlines(order, toPage);
        std::vector<PlacedLabel> placed;
        for (const std::vector<const PlacedPart *> &run : labelledRuns(fresh)) {
            QPointF anchor;
            std::vector<std::size_t> own;
            for (const PlacedPart *part : run) {
                anchor += toPage(centreOf(*part));
                for (std::size_t i = 0; i < order.size(); ++i) {
                    if (order[i].part == part)
                        own.push_back(i);
                }
            }
            anchor /= double(run.size());
            const QString text = partLabel(*run.front()->part, int(run.size()));
            QRectF box = metrics.boundingRect(text);
            box.adjust(-mm(0.5), -mm(0.2), mm(0.5), mm(0.2));
            auto fits = [&](const QRectF &candidate, bool strict) {
                return clearSpot(candidate, placed, target, joints, jointRadius)
                    && !(strict && covers(bodies, own, candidate));
            };
            if (const std::optional<QRectF> best = labelSpot(box, anchor, target, fits))
                placed.push_back({ text, *best, anchor });
        }
        return placed;
    }

    QPen partPen(bool fresh) const
    {
        return fresh ? QPen(Qt::black, mm(0.15)) : QPen(QColor(150, 150, 150), mm(0.1));
    }

    // Bricks and plates with their studs and holes, see-through so that the
    // ones behind show.
    void paintBricks(const std::vector<DrawnPart> &order, const PageMapping &toPage) const
    {
        for (const DrawnPart &d : order) {
            const PlacedPart &part = *d.part;
            if (part.part->isPin())
                continue;
            QColor fill = d.fresh ? ldrawColourValue(part.colour) : QColor(225, 225, 225);
            fill.setAlpha(170);
            painter->setPen(partPen(d.fresh));
            painter->setBrush(fill);
            const double half = part.part->width() / 2;
            for (int k = 0; k < part.part->size; ++k) {
                const double x = -half + Units::halfPitch + Units::pitch * k;
                const double studHalf = Units::studWidth / 2.0;
                painter->drawPolygon(toPage(box(part, x - studHalf, -studHeight, x + studHalf, 0)));
            }
            painter->drawPolygon(toPage(body(part)));
            painter->setBrush(QColor(255, 255, 255, 200));
            for (double x : part.part->holes()) {
                const double r = holeRadius * toPage.scale;
                const double holeY = Units::brickHeight - Units::holeCentreHeight;
                painter->drawEllipse(toPage(onPart(part, x, holeY)), r, r);
            }
        }
    }

    void paintPins(const std::vector<DrawnPart> &order, const PageMapping &toPage) const
    {
        for (const DrawnPart &d : order) {
            const PlacedPart &part = *d.part;
            if (!part.part->isPin())
                continue;
            painter->setPen(partPen(d.fresh));
            painter->setBrush(d.fresh ? ldrawColourValue(part.colour) : QColor(190, 190, 190));
            const double r = holeRadius * toPage.scale;
            painter->drawEllipse(toPage(QPointF(part.x, part.y)), r, r);
            painter->setBrush(Qt::white);
            painter->drawEllipse(toPage(QPointF(part.x, part.y)), r / 3, r / 3);
        }
    }

    void paintLabels(const std::vector<PlacedLabel> &placed, const QFont &labelFont) const
    {
        painter->setFont(labelFont);
        for (const PlacedLabel &label : placed) {
            if (!label.box.contains(label.anchor)) {
                painter->setPen(QPen(Qt::black, mm(0.1)));
                const QPointF from(
                    std::clamp(label.anchor.x(), label.box.left(), label.box.right()),
                    std::clamp(label.anchor.y(), label.box.top(), label.box.bottom()));
                painter->drawLine(from, label.anchor);
                painter->setBrush(Qt::black);
                painter->drawEllipse(label.anchor, mm(0.3), mm(0.3));
            }
            painter->setPen(QPen(Qt::black, mm(0.1)));
            painter->setBrush(QColor(255, 255, 255, 235));
            painter->drawRect(label.box);
            painter->drawText(label.box, Qt::AlignCenter, label.text);
        }
    }

    // The model in the target box, fresh parts in colour and labelled,
    // earlier ones grey: at 1:1 where it fits, else at the stated scale.
    void drawModel(const QString &title, const std::vector<const PlacedPart *> &earlier,
        const std::vector<const PlacedPart *> &fresh, const QRectF &target, bool triangleLines,
        double labelRoom = 0)
    {
        const PageMapping toPage = fitOnPage(modelBounds(), target, labelRoom);
        const double jointRadius = holeRadius * toPage.scale + mm(0.4);
        std::vector<QPointF> joints;
        for (QPointF joint : modelJoints())
            joints.push_back(toPage(joint));

        const std::vector<DrawnPart> order = drawingOrder(earlier, fresh);
        const QFont labelFont = font(6.5);
        const std::vector<PlacedLabel> placed =
            placeLabels(order, fresh, toPage, target, joints, jointRadius, labelFont);
        if (painter)
            paintModel(order, toPage, placed, labelFont, triangleLines);
        drawings.push_back(drawingRecord(title, toPage, joints, jointRadius, placed));
        y = target.top() + toPage.frame.height() * toPage.scale + labelRoom + mm(2);
        line(toPage.reduction == 1
                ? QCoreApplication::translate(
                    "BuildSheet", "Drawn at 1:1: lay the parts on the print.")
                : QCoreApplication::translate(
                    "BuildSheet", "Drawn at %1: one hole is %2 mm on paper.")
                      .arg(ratioText(toPage.reduction),
                          QLocale().toString(
                              lduPerHole * millimetresPerLdu / toPage.reduction, 'g', 3)),
            font(8));
    }

    // The bricks, the triangle's lines if asked, the pins and the labels.
    void paintModel(const std::vector<DrawnPart> &order, const PageMapping &toPage,
        const std::vector<PlacedLabel> &placed, const QFont &labelFont, bool triangleLines) const
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        paintBricks(order, toPage);
        if (triangleLines) {
            painter->setPen(QPen(QColor(30, 90, 168), mm(0.3), Qt::DashLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawPolygon(
                QPolygonF({ toPage(model.firstHole), toPage(model.corner), toPage(model.legTop) }));
        }
        paintPins(order, toPage);
        paintLabels(placed, labelFont);
        painter->restore();
    }

    // The drawing as printed, in millimetres, for the sheet's layout.
    SheetDrawing drawingRecord(const QString &title, const PageMapping &toPage,
        const std::vector<QPointF> &joints, double jointRadius,
        const std::vector<PlacedLabel> &placed) const
    {
        const QRectF &frame = toPage.frame;
        SheetDrawing drawing;
        drawing.page = pageIndex;
        drawing.title = title;
        drawing.reduction = toPage.reduction;
        drawing.frame = toMm(QRectF(toPage(frame.topLeft()), toPage(frame.bottomRight())));
        drawing.jointRadius = jointRadius / unitsPerMm;
        for (QPointF joint : joints)
            drawing.joints.push_back(toMm(joint));
        for (const PlacedLabel &label : placed)
            drawing.labels.push_back({ label.text, toMm(label.box) });
        return drawing;
    }

    // The parts in depth: a brick or plate its body on the drawing, one stud
    // row deep, its holes through it; a pin its round end, as long as it is.
    static std::vector<DepthPart> depthParts(const std::vector<const PlacedPart *> &earlier,
        const std::vector<const PlacedPart *> &fresh)
    {
        std::vector<DepthPart> parts;
        for (const std::vector<const PlacedPart *> *list : { &earlier, &fresh }) {
            for (const PlacedPart *part : *list) {
                DepthPart d;
                d.number = part->part->shopNumber();
                d.colour = ldrawColourValue(part->colour);
                d.fresh = list == &fresh;
                const double half = part->part->isPin() ? part->part->width() / 2 : lduPerHole / 2;
                d.nearDepth = part->z - half;
                d.farDepth = part->z + half;
                if (part->part->isPin()) {
                    d.outline = circleOutline(QPointF(part->x, part->y), holeRadius);
                    d.pin = true;
                } else {
                    d.outline = body(*part);
                    // Studs 12 LDU round, drawn as their square in depth.
                    const double halfWidth = part->part->width() / 2;
                    const double studHalf = Units::studWidth / 2.0;
                    for (int k = 0; k < part->part->size; ++k) {
                        const double x = -halfWidth + Units::halfPitch + Units::pitch * k;
                        d.studs.push_back({ box(*part, x - studHalf, -studHeight, x + studHalf, 0),
                            part->z - studHalf, part->z + studHalf });
                    }
                    const double holeY = Units::brickHeight - Units::holeCentreHeight;
                    for (double x : part->part->holes())
                        d.holes.push_back(onPart(*part, x, holeY));
                    d.holeRadius = holeRadius;
                }
                parts.push_back(d);
            }
        }
        return parts;
    }

    std::vector<const PlacedPart *> partsOf(std::size_t fromStep, std::size_t toStep) const
    {
        std::vector<const PlacedPart *> parts;
        for (std::size_t step = fromStep; step < toStep; ++step) {
            for (const PlacedPart &part : model.steps[step].parts)
                parts.push_back(&part);
        }
        return parts;
    }

    // The whole model on a page of its own, turned landscape when that
    // draws it larger.
    void writeOverview() override
    {
        const QString title = QCoreApplication::translate("BuildSheet", "The whole triangle");
        overviewPage(modelBounds(), title, [&](const QRectF &target) {
            drawModel(title, {}, partsOf(0, model.steps.size()), target, true);
            line(QCoreApplication::translate("BuildSheet",
                     "Pins are the dark rings; the dashed line joins the holes the "
                     "triangle is measured between."),
                font(8));
        });
    }

    QString stepTitle(const BuildStep &step) const
    {
        switch (step.adds) {
        case BuildStep::Adds::Base:
            return QCoreApplication::translate("BuildSheet", "Lay the base");
        case BuildStep::Adds::Height:
            return row.studless
                ? QCoreApplication::translate("BuildSheet", "Put the upright onto the corner pin")
                : QCoreApplication::translate("BuildSheet", "Stack the vertical leg on the base");
        case BuildStep::Adds::Pins:
            return QCoreApplication::translate("BuildSheet", "Put in the pins");
        case BuildStep::Adds::Hypotenuse:
            return QCoreApplication::translate("BuildSheet", "Put the hypotenuse onto its pins");
        }
        return {};
    }

    // A side of several bricks with a plate across their joints, built
    // before it goes on: what joining it takes, or nothing.
    QString joiningText(const BuildStep &step) const
    {
        if (step.adds == BuildStep::Adds::Pins
            || (step.adds == BuildStep::Adds::Height && !row.studless))
            return {};
        int bricks = 0, plates = 0;
        for (const PlacedPart &part : step.parts) {
            if (part.part->kind == LDrawPart::Kind::Plate)
                ++plates;
            else if (!part.part->isPin())
                ++bricks;
        }
        if (bricks < 2 || plates < 1)
            return {};
        // Two bricks have one joint and the one plate across it; more have a
        // plate across each joint. The base's plates go under it, the
        // others' on their studs.
        const bool one = bricks == 2;
        switch (step.parts.front().colour) {
        case LDrawColour::base:
            return one ? QCoreApplication::translate("BuildSheet",
                       "Join the base's 2 bricks end to end, the plate across the joint under them")
                       : QCoreApplication::translate("BuildSheet",
                           "Join the base's %1 bricks end to end, a plate across each joint under "
                           "them")
                             .arg(bricks);
        case LDrawColour::hypotenuse:
            return one ? QCoreApplication::translate("BuildSheet",
                       "Join the hypotenuse's 2 bricks end to end, the plate across the joint on "
                       "their studs")
                       : QCoreApplication::translate("BuildSheet",
                           "Join the hypotenuse's %1 bricks end to end, a plate across each joint "
                           "on their studs")
                             .arg(bricks);
        default:
            //: The upright: the vertical leg of a studless triangle, technic bricks on end.
            return one ? QCoreApplication::translate("BuildSheet",
                       "Join the upright's 2 bricks end to end, the plate across the joint on "
                       "their studs")
                       //: The upright: the vertical leg of a studless triangle.
                       : QCoreApplication::translate("BuildSheet",
                           "Join the upright's %1 bricks end to end, a plate across each joint on "
                           "their studs")
                             .arg(bricks);
        }
    }

    // One drawing of the steps: a step, or a side by itself as it is joined.
    struct StepDrawing
    {
        QString title;
        std::size_t step;
        bool alone; // the side by itself, as it is joined
    };

    // A drawing a step; a side of several bricks that is not the first
    // is joined in a sub-step of its own before it goes on.
    std::vector<StepDrawing> stepDrawings() const
    {
        std::vector<StepDrawing> steps;
        int number = 0;
        const int count = int(model.steps.size());
        for (std::size_t step = 0; step < model.steps.size(); ++step) {
            ++number;
            const QString joining = joiningText(model.steps[step]);
            const QString title = stepTitle(model.steps[step]);
            if (joining.isEmpty()) {
                steps.push_back({ QCoreApplication::translate("BuildSheet", "Step %1 of %2: %3")
                                      .arg(number)
                                      .arg(count)
                                      .arg(title),
                    step, false });
            } else if (step == 0) {
                steps.push_back({ QCoreApplication::translate("BuildSheet", "Step %1 of %2: %3: %4")
                                      .arg(number)
                                      .arg(count)
                                      .arg(title, joining),
                    step, false });
            } else {
                steps.push_back({ QCoreApplication::translate("BuildSheet", "Step %1a of %2: %3")
                                      .arg(number)
                                      .arg(count)
                                      .arg(joining),
                    step, true });
                steps.push_back({ QCoreApplication::translate("BuildSheet", "Step %1b of %2: %3")
                                      .arg(number)
                                      .arg(count)
                                      .arg(title),
                    step, false });
            }
        }
        return steps;
    }

    // The parts a step adds, a line each kind, then where its pins go.
    QStringList stepTexts(std::size_t step) const
    {
        TriangleModel single;
        single.steps.push_back(model.steps[step]);
        QStringList texts;
        for (const PartsListLine &entry : partsList(single)) {
            texts << QStringLiteral("%1 x %2 %3, %4")
                         .arg(entry.count)
                         .arg(entry.part->shopNumber(), localPartName(entry.part->name),
                             localColourName(entry.colour));
        }
        texts += pinTexts(step);
        return texts;
    }

    void writeSteps() override
    {
        const std::vector<StepDrawing> stepList = stepDrawings();
        for (std::size_t i = 0; i < stepList.size(); ++i) {
            const StepDrawing &drawing = stepList[i];
            const QStringList texts = stepTexts(drawing.step);
            // The drawing's own line on its scale comes first.
            const std::vector<const PlacedPart *> earlier =
                drawing.alone ? std::vector<const PlacedPart *>() : partsOf(0, drawing.step);
            const std::vector<const PlacedPart *> fresh = partsOf(drawing.step, drawing.step + 1);
            stepSlot(
                int(i), drawing.title, int(texts.size()) + 1,
                [&](const QRectF &target) {
                    drawModel(drawing.title, earlier, fresh, target, false, mm(5));
                    return texts;
                },
                depthParts(earlier, fresh));
        }
    }

    const ShownRow &row;
    const TriangleModel model;
};

QString sheetTitle(const ShownRow &row)
{
    return (row.turned
            ? QCoreApplication::translate(
                "BuildSheet", "Trigonix build sheet %1 x %2 x %3, turned a quarter")
            : QCoreApplication::translate("BuildSheet", "Trigonix build sheet %1 x %2 x %3"))
        .arg(row.length, row.height, row.hypotenuse);
}

} // namespace

QPageSize buildSheetPageSize(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

std::vector<SheetDrawing> buildSheetLayout(const ShownRow &row, const QPageSize &pageSize)
{
    return sheetLayout(pageSize, sheetTitle(row), sheetWriter<Sheet>(row));
}

Check writeBuildSheet(QIODevice &device, const ShownRow &row, const QPageSize &pageSize)
{
    return printSheet(device, pageSize, sheetTitle(row), sheetWriter<Sheet>(row));
}

} // namespace Trigonix
