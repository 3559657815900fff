// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pictures/bracepicture.h"

#include "core/geometry/matrix3.h"
#include "core/geometry/units.h"
#include "core/input/searchtext.h"
#include "core/triangles/shownrow.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace Trigonix::Brace {

namespace {

using Units::pi;
constexpr double holeRadius = pinDiameter / 2;
constexpr double labelSize = 9; // LDU, about 3.6 mm on the model's scale
constexpr double lineWidth = 1;

QPointF perpendicular(const QPointF &d)
{
    return { -d.y(), d.x() };
}

QPointF unit(const QPointF &v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : v;
}

// A liftarm's body: its holes' line widened by half its width, round ends.
QPainterPath bodyPath(const QPointF &first, const QPointF &last)
{
    QPainterPath line(first);
    line.lineTo(last);
    QPainterPathStroker stroker;
    stroker.setWidth(bodyWidth);
    stroker.setCapStyle(Qt::RoundCap);
    QPainterPath body = stroker.createStroke(line);
    if (first == last) {
        body = QPainterPath();
        body.addEllipse(first, bodyWidth / 2, bodyWidth / 2);
    }
    return body.simplified();
}

QPainterPath circle(const QPointF &centre, double radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

FigureItem pathItem(
    const QPainterPath &path, const QColor &line, const QBrush &fill, double width = lineWidth)
{
    FigureItem item { FigureItem::Kind::Path, path, QPen(line, width), fill, {}, {}, 0, false };
    item.pen.setJoinStyle(Qt::RoundJoin);
    item.pen.setCapStyle(Qt::RoundCap);
    return item;
}

FigureItem textItem(
    const QString &text, const QPointF &at, bool bold = false, double size = labelSize)
{
    return { FigureItem::Kind::Text, {}, QPen(Qt::black), {}, text, at, size, bold };
}

QRectF textRect(const FigureItem &item)
{
    // Measured at a large size and scaled: a font of a few units rounds.
    QFont font = item.font();
    font.setPixelSize(100);
    const QFontMetricsF metrics(font);
    const double ratio = item.textSize / 100;
    const QSizeF size(metrics.horizontalAdvance(item.text) * ratio, metrics.height() * ratio);
    return QRectF(item.at - QPointF(size.width() / 2, size.height() / 2), size);
}

// The text put beside anchor in direction (a unit vector), its nearest
// edge `gap` away.
FigureItem textBeside(const QString &text, const QPointF &anchor, const QPointF &direction,
    double gap, bool bold = false)
{
    FigureItem item = textItem(text, anchor, bold);
    const QRectF rect = textRect(item);
    const double extent =
        std::fabs(direction.x()) * rect.width() / 2 + std::fabs(direction.y()) * rect.height() / 2;
    item.at = anchor + direction * (gap + extent);
    return item;
}

// Distance from a point to a rectangle, 0 inside it.
double distanceToRect(const QPointF &point, const QRectF &rect)
{
    const double dx = std::max({ rect.left() - point.x(), 0.0, point.x() - rect.right() });
    const double dy = std::max({ rect.top() - point.y(), 0.0, point.y() - rect.bottom() });
    return std::hypot(dx, dy);
}

// Distance from a segment to a rectangle, 0 where they meet.
double segmentToRect(const QPointF &from, const QPointF &to, const QRectF &rect)
{
    if (rect.contains(from) || rect.contains(to))
        return 0;
    const QPointF corners[4] = { rect.topLeft(), rect.topRight(), rect.bottomRight(),
        rect.bottomLeft() };
    double nearest = std::min(distanceToRect(from, rect), distanceToRect(to, rect));
    for (int i = 0; i < 4; ++i) {
        const QPointF &a = corners[i];
        const QPointF &b = corners[(i + 1) % 4];
        // The segment crosses this edge.
        const double d1 = cross(to - from, a - from), d2 = cross(to - from, b - from);
        const double d3 = cross(b - a, from - a), d4 = cross(b - a, to - a);
        if (((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)))
            return 0;
        nearest = std::min(nearest, distanceToSegment(a, from, to));
    }
    return nearest;
}

QPointF turned(const QPointF &d, double degrees)
{
    const double a = degrees * pi / 180;
    return { d.x() * std::cos(a) - d.y() * std::sin(a), d.x() * std::sin(a) + d.y() * std::cos(a) };
}

// The items of a brace's figure, added a kind at a time: the liftarms
// (bottom layer first), the pins, and on the whole brace its measures, its
// angle and a key to the letters.
class BraceFigure
{
public:
    BraceFigure(const BraceBuild &braceBuild, int steps)
        : build(braceBuild)
        , t(braceBuild.triangle)
        , placed(placedParts(braceBuild, steps))
        , meetingHole(toScreen(braceBuild.meeting))
        , holeOnA(toScreen(braceBuild.onA))
        , holeOnB(toScreen(braceBuild.onB))
        , middle((meetingHole + holeOnA + holeOnB) / 3)
        , halfAngle(t.angleDegrees / 2 * pi / 180)
        , bisector(std::cos(halfAngle), -std::sin(halfAngle))
    {
    }

    // Bottom layer first; the bodies half see-through, so every hole shows.
    void addLiftarms()
    {
        for (int layer = 2; layer >= 0; --layer) {
            const Member member = build.layers[std::size_t(layer)];
            const Liftarm &arm = liftarmOf(build, member);
            if (!isPlaced(member)) {
                if (layer == 1)
                    addSpacer();
                continue;
            }
            const QColor fill = colourOf(member == Member::BeamA ? BraceColour::beamA
                    : member == Member::BeamB                    ? BraceColour::beamB
                                                                 : BraceColour::brace,
                isFresh(member), 0.45);
            const QPointF first = hole(member, 0);
            const QPointF last = hole(member, arm.holes - 1);
            items.push_back(pathItem(bodyPath(first, last), Qt::black, fill));
            bodies.push_back({ first, last });
            for (int i = 0; i < arm.holes; ++i) {
                items.push_back(pathItem(circle(hole(member, i), holeRadius), QColor(60, 60, 60),
                    QBrush(Qt::white), 0.75));
                holes.push_back(hole(member, i));
            }
            if (layer == 1)
                addSpacer();
        }
    }

    // The pins: filled in their colour, labelled with their part and the
    // holes they pass.
    void addPins()
    {
        for (const BraceJoint &joint : build.joints) {
            const bool isLong = joint.pin == &longPin();
            const QPointF at = joint.at;
            const Placed *pin = find(isLong ? Member::LongPin : Member::ShortPin, &at);
            if (!pin)
                continue;
            const QColor colour =
                colourOf(isLong ? BraceColour::longPin : BraceColour::shortPin, pin->fresh, 1);
            items.push_back(pathItem(circle(screenOf(joint), holeRadius - 1), Qt::black, colour));
            QString label = joint.pin->number();
            if (isLong && build.spacer && isPlaced(Member::Spacer))
                label += QStringLiteral(" + ") + spacer().number();
            const bool meeting = screenOf(joint) == meetingHole;
            items.push_back(placeLabel(label, screenOf(joint),
                meeting ? -bisector : unit(screenOf(joint) - middle), bodyWidth / 2 + 2));
        }
    }

    // The distances beside the sides they measure, outside the triangle,
    // with the liftarms' letters.
    void addMeasures()
    {
        addSide(meetingHole, holeOnA, QStringLiteral("p = %1").arg(t.p), Member::BeamA);
        addSide(meetingHole, holeOnB, QStringLiteral("q = %1").arg(t.q), Member::BeamB);
        addSide(holeOnA, holeOnB, QStringLiteral("c = %1").arg(t.c), Member::Brace);
    }

    // The angle: an arc at the meeting hole from A round to B, its value
    // inside where it fits between the beams, else outside the meeting hole.
    void addAngle()
    {
        if (build.side == Side::Through) {
            addThroughAngle();
            return;
        }
        FigureItem angleText =
            textItem(localNumber(t.angleDegrees) + QChar(0x00b0), meetingHole, true);
        const QRectF angleRect = textRect(angleText);
        const double reach = std::hypot(angleRect.width(), angleRect.height()) / 2;
        const double inside = (bodyWidth / 2 + reach) / std::sin(halfAngle);
        // Along the bisector to the brace's line, and the brace's distance.
        const QPointF span = holeOnB - holeOnA;
        const double toBrace = cross(holeOnA - meetingHole, span) / cross(bisector, span);
        const double height =
            std::fabs(cross(holeOnA - meetingHole, span)) / std::hypot(span.x(), span.y());
        const double room = toBrace - bodyWidth;
        double radius = std::min(
            { 3.0 * pitch, std::min(t.p, t.q) * pitch * 0.6, 0.8 * height - bodyWidth / 2 });
        if (inside + reach < room) {
            angleText.at = meetingHole + bisector * inside;
            radius = std::min(radius, inside - reach);
            labels.push_back(textRect(angleText));
        } else {
            // Beyond the meeting pin's label.
            angleText = placeLabel(angleText.text, meetingHole, -bisector, bodyWidth / 2 + 4, true);
        }
        // Within a hole of the meeting pin the bodies hide it.
        if (radius >= pitch)
            addAngleArc(radius);
        items.push_back(angleText);
    }

    // Through: B's near side, where the builder's own beam goes on past the
    // meeting hole, as a dashed outline with its letter.
    void addNearSide()
    {
        if (build.side != Side::Through)
            return;
        const QPointF away = -unit(hole(Member::BeamB, 1) - meetingHole);
        const int beyond = build.bent ? build.bent->armHoles(corner().bCorner, corner().bEnd) : t.q;
        const QPointF end = meetingHole + away * (double(pitch) * std::clamp(beyond, 3, 5));
        FigureItem outline = pathItem(bodyPath(meetingHole, end),
            ldrawColourValue(BraceColour::beamB).darker(130), Qt::NoBrush);
        outline.pen.setStyle(Qt::DashLine);
        items.push_back(outline);
        bodies.push_back({ meetingHole, end });
        items.push_back(placeLabel(memberLabel(Member::BeamB), end, away, bodyWidth / 2 + 2));
    }

    // Through, the asked angle lies between A and B's near side: the arc
    // turns the other way from A, its value along the arc's middle.
    void addThroughAngle()
    {
        const double asked = build.askedDegrees();
        const double half = asked / 2 * pi / 180;
        const QPointF middleOfArc(std::cos(half), std::sin(half));
        FigureItem angleText = textItem(localNumber(asked) + QChar(0x00b0), meetingHole, true);
        const QRectF angleRect = textRect(angleText);
        const double reach = std::hypot(angleRect.width(), angleRect.height()) / 2;
        // The arc clear of the meeting pin's bodies, the value beyond it.
        const double radius = 2.5 * pitch;
        const double inside = (bodyWidth / 2 + reach) / std::sin(half);
        angleText.at = meetingHole + middleOfArc * std::max(inside, radius + reach + 2);
        labels.push_back(textRect(angleText));
        {
            QPainterPath arc;
            const QRectF box(meetingHole - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
            arc.arcMoveTo(box, 0);
            arc.arcTo(box, 0, -asked); // clockwise on screen: toward +z's far side
            items.push_back(pathItem(arc, QColor(0, 0, 160), Qt::NoBrush, 1.5));
            keepClearOf(arc);
        }
        items.push_back(angleText);
    }

    // A bent liftarm: its body along its holes, the holes (an axle's a
    // cross), and the double bend's slot.
    void addBent()
    {
        const BentLiftarm &bent = *build.bent;
        QPainterPath line(bentHole(0));
        for (int i = 1; i < int(bent.holes.size()); ++i)
            line.lineTo(bentHole(i));
        QPainterPathStroker stroker;
        stroker.setWidth(bodyWidth);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        items.push_back(pathItem(stroker.createStroke(line).simplified(), Qt::black,
            colourOf(BraceColour::bent, isFresh(Member::Bent), 0.45)));
        const QColor rim(60, 60, 60);
        for (int i = 0; i < int(bent.holes.size()); ++i) {
            const QPointF at = bentHole(i);
            holes.push_back(at);
            bodies.push_back({ i == 0 ? at : bentHole(i - 1), at });
            if (!bent.holes[std::size_t(i)].axle) {
                items.push_back(pathItem(circle(at, holeRadius), rim, QBrush(Qt::white), 0.75));
                continue;
            }
            // The cross along the arm it ends, as the part has it.
            const QPointF along = unit(at - bentHole(i == 0 ? 1 : i - 1));
            const QPointF across = perpendicular(along);
            const double arm = holeRadius;
            const double half = 1.4;
            // Two bars, along and across.
            QPainterPath cross;
            for (int bar = 0; bar < 2; ++bar) {
                const QPointF d = bar == 0 ? along : across;
                const QPointF n = bar == 0 ? across : along;
                QPainterPath path;
                path.addPolygon(QPolygonF(QVector<QPointF> { at - d * arm - n * half,
                    at + d * arm - n * half, at + d * arm + n * half, at - d * arm + n * half,
                    at - d * arm - n * half }));
                cross = cross.united(path);
            }
            items.push_back(pathItem(circle(at, holeRadius), rim, Qt::NoBrush, 0.75));
            items.push_back(pathItem(cross.simplified(), rim, QBrush(Qt::white), 0.5));
        }
        if (bent.slotFrom != bent.slotTo) {
            QPainterPath slot(toScreen(bentPlanePoint(build, bent.slotFrom)));
            slot.lineTo(toScreen(bentPlanePoint(build, bent.slotTo)));
            stroker.setWidth(pinDiameter);
            items.push_back(
                pathItem(stroker.createStroke(slot).simplified(), rim, QBrush(Qt::white), 0.75));
        }
    }

    // Where the arms' lines meet beside the part, thin dashed lines from
    // their corner holes; each arm's letter and holes beside it, on the side
    // away from the asked angle.
    void addArms()
    {
        const BentLiftarm &bent = *build.bent;
        const BentCorner &c = corner();
        for (int hole : { c.aCorner, c.bCorner }) {
            if (bentHole(hole) == meetingHole)
                continue;
            QPainterPath line(bentHole(hole));
            line.lineTo(meetingHole);
            FigureItem dashed = pathItem(line, QColor(0, 0, 160), Qt::NoBrush, 0.75);
            dashed.pen.setStyle(Qt::DashLine);
            items.push_back(dashed);
        }
        // Away from the asked angle: the labels keep clear of its arc.
        const double half = build.askedDegrees() / 2 * pi / 180;
        const QPointF centre = meetingHole
            + (build.side == Side::Through ? QPointF(std::cos(half), std::sin(half)) : bisector)
                * double(pitch);
        for (Member member : { Member::BeamA, Member::BeamB }) {
            const int from = member == Member::BeamA ? c.aCorner : c.bCorner;
            const int to = member == Member::BeamA ? c.aEnd : c.bEnd;
            const int armHoles = bent.armHoles(from, to);
            const QPointF middleOfArm = (bentHole(from) + bentHole(to)) / 2;
            QPointF normal = unit(perpendicular(bentHole(to) - bentHole(from)));
            if (QPointF::dotProduct(normal, middleOfArm - centre) < 0)
                normal = -normal;
            const QString text =
                QCoreApplication::translate("BraceDrawing", "%1: %n hole(s)", nullptr, armHoles);
            items.push_back(
                placeLabel(text.arg(memberLabel(member)), middleOfArm, normal, bodyWidth / 2 + 2));
        }
    }

    // The angle between the arms: an arc from A round to B, its value along
    // its middle; where the lines meet beside the part, a small arc there
    // and the value outside it.
    void addBentAngle()
    {
        if (build.side == Side::Through) {
            addThroughAngle();
            return;
        }
        FigureItem angleText =
            textItem(localNumber(t.angleDegrees) + QChar(0x00b0), meetingHole, true);
        const QRectF angleRect = textRect(angleText);
        const double reach = std::hypot(angleRect.width(), angleRect.height()) / 2;
        const bool onPart = bentHole(corner().aCorner) == meetingHole;
        const double radius = onPart ? 2.5 * pitch : 0.5 * pitch;
        if (onPart) {
            angleText.at = meetingHole + bisector * (radius + reach + 2);
            labels.push_back(textRect(angleText));
        } else {
            angleText = placeLabel(angleText.text, meetingHole, -bisector, 2, true);
        }
        addAngleArc(radius);
        items.push_back(angleText);
    }

    // The part's number and name under the drawing.
    void addBentKey()
    {
        QRectF drawn;
        for (const FigureItem &item : items)
            drawn |=
                item.kind == FigureItem::Kind::Text ? textRect(item) : item.path.boundingRect();
        const BentLiftarm &bent = *build.bent;
        FigureItem key = textItem(QCoreApplication::translate("BraceDrawing", "%1 %2, no brace")
                                      .arg(bent.number(), localPartName(bent.name())),
            QPointF(), false);
        const QRectF rect = textRect(key);
        key.at = QPointF(
            drawn.left() + rect.width() / 2, drawn.bottom() + labelSize + rect.height() / 2);
        items.push_back(key);
    }

    // A key to the letters under the drawing.
    void addKey()
    {
        QRectF drawn;
        for (const FigureItem &item : items)
            drawn |=
                item.kind == FigureItem::Kind::Text ? textRect(item) : item.path.boundingRect();
        double line = drawn.bottom() + labelSize;
        for (Member member : { Member::BeamA, Member::BeamB, Member::Brace }) {
            const Liftarm &arm = liftarmOf(build, member);
            FigureItem key =
                textItem(QCoreApplication::translate("BraceDrawing", "%1: %2 %3, %4 holes")
                             .arg(memberLabel(member), arm.number(), localPartName(arm.name()))
                             .arg(arm.holes),
                    QPointF(), false);
            const QRectF rect = textRect(key);
            key.at = QPointF(drawn.left() + rect.width() / 2, line + rect.height() / 2);
            line += rect.height() + 1; // apart by a hair
            items.push_back(key);
        }
    }

    std::vector<FigureItem> items;

private:
    // A part the drawn steps have placed (a pin by where), and whether the
    // last of those steps adds it: those are in their colours, the earlier
    // ones grey.
    struct Placed
    {
        Member member;
        QPointF at; // a pin's
        bool fresh;
    };

    static std::vector<Placed> placedParts(const BraceBuild &build, int steps)
    {
        const bool whole = steps < 0;
        std::vector<Placed> placed;
        for (int step = 0; step < int(build.steps.size()) && (whole || step < steps); ++step) {
            for (const BracePart &part : build.steps[std::size_t(step)].parts)
                placed.push_back(
                    { part.member, QPointF(part.x, part.z), whole || step == steps - 1 });
        }
        return placed;
    }

    const Placed *find(Member member, const QPointF *at) const
    {
        for (const Placed &p : placed) {
            if (p.member == member
                && (!at || std::hypot(p.at.x() - at->x(), p.at.y() - at->y()) < 0.5))
                return &p;
        }
        return nullptr;
    }

    bool isPlaced(Member member) const { return find(member, nullptr) != nullptr; }

    bool isFresh(Member member) const
    {
        const Placed *p = find(member, nullptr);
        return p && p->fresh;
    }

    static QColor colourOf(int colour, bool fresh, double alpha)
    {
        QColor c = fresh ? ldrawColourValue(colour) : QColor(200, 200, 200);
        c.setAlphaF(alpha);
        return c;
    }

    // The plane as seen from above: LDraw's z points up the page.
    static QPointF toScreen(const QPointF &plan) { return QPointF(plan.x(), -plan.y()); }
    QPointF hole(Member member, int index) const { return toScreen(holeAt(build, member, index)); }
    static QPointF screenOf(const BraceJoint &joint) { return toScreen(joint.at); }
    QPointF bentHole(int index) const { return toScreen(bentHoleAt(build, index)); }
    const BentCorner &corner() const { return build.bent->corners[std::size_t(build.corner)]; }

    // The spacer round the long pin, in the middle layer.
    void addSpacer()
    {
        if (!build.spacer || !isPlaced(Member::Spacer))
            return;
        for (const BraceJoint &joint : build.joints) {
            if (joint.pin == &longPin()) {
                items.push_back(pathItem(circle(screenOf(joint), bodyWidth / 2), Qt::black,
                    colourOf(BraceColour::spacer, isFresh(Member::Spacer), 0.45)));
                bodies.push_back({ screenOf(joint), screenOf(joint) });
            }
        }
    }

    void addSide(const QPointF &from, const QPointF &to, const QString &text, Member member)
    {
        const QPointF half = (from + to) / 2;
        QPointF normal = unit(perpendicular(to - from));
        if (QPointF::dotProduct(normal, half - middle) < 0)
            normal = -normal;
        items.push_back(placeLabel(
            memberLabel(member) + QStringLiteral(": ") + text, half, normal, bodyWidth / 2 + 2));
    }

    void addAngleArc(double radius)
    {
        QPainterPath arc;
        const QRectF box(meetingHole - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        arc.arcMoveTo(box, 0);
        arc.arcTo(box, 0, t.angleDegrees); // counter-clockwise on screen: toward -z
        items.push_back(pathItem(arc, QColor(0, 0, 160), Qt::NoBrush, 1.5));
        keepClearOf(arc);
    }

    const BraceBuild &build;
    const BraceTriangle &t;
    const std::vector<Placed> placed;
    const QPointF meetingHole;
    const QPointF holeOnA;
    const QPointF holeOnB;
    const QPointF middle; // the centroid: labels go outward from it
    const double halfAngle;
    const QPointF bisector;

    // What a label keeps clear of: the drawn liftarms' bodies (a line of
    // holes widened by half a body), their holes, and the labels placed.
    struct Body
    {
        QPointF from;
        QPointF to;
        double radius = bodyWidth / 2;
    };
    std::vector<Body> bodies;
    std::vector<QPointF> holes;
    std::vector<QRectF> labels;

    // A line no label may cross, as short straight pieces.
    void keepClearOf(const QPainterPath &path)
    {
        for (const QPolygonF &points : path.toSubpathPolygons()) {
            for (int i = 1; i < points.size(); ++i)
                bodies.push_back({ points[i - 1], points[i], 1.5 });
        }
    }

    bool clearOf(const QRectF &rect, bool ofBodies) const
    {
        for (const QRectF &label : labels) {
            if (rect.intersects(label))
                return false;
        }
        // A hair of white round each hole's rim.
        for (const QPointF &hole : holes) {
            if (distanceToRect(hole, rect) < holeRadius + 1)
                return false;
        }
        for (const Body &body : bodies) {
            if (ofBodies && segmentToRect(body.from, body.to, rect) < body.radius)
                return false;
        }
        return true;
    }

public:
    // A label beside anchor, as near the wanted direction and gap as it can
    // be clear of the bodies (else of the holes) and of the labels placed:
    // turned a step either way, or moved out a little, the least change
    // first.
    FigureItem placeLabel(const QString &text, const QPointF &anchor, const QPointF &direction,
        double gap, bool bold = false)
    {
        struct Try
        {
            int cost;
            double degrees;
            double out;
        };
        std::vector<Try> tries;
        for (int step = 0; step <= 12; ++step) {
            for (int out = 0; out <= 8; ++out) {
                for (int sign : { 1, -1 }) {
                    if (step == 0 && sign < 0)
                        continue;
                    tries.push_back({ step + out, sign * 15.0 * step, 3.0 * out });
                }
            }
        }
        std::stable_sort(
            tries.begin(), tries.end(), [](const Try &a, const Try &b) { return a.cost < b.cost; });
        for (bool ofBodies : { true, false }) {
            for (const Try &attempt : tries) {
                FigureItem item = textBeside(
                    text, anchor, turned(direction, attempt.degrees), gap + attempt.out, bold);
                const QRectF rect = textRect(item);
                if (clearOf(rect, ofBodies)) {
                    labels.push_back(rect);
                    return item;
                }
            }
        }
        FigureItem item = textBeside(text, anchor, direction, gap, bold);
        labels.push_back(textRect(item));
        return item;
    }
};

} // namespace

QFont FigureItem::font() const
{
    QFont f(QStringLiteral("sans-serif"));
    f.setPixelSize(100);
    f.setBold(bold);
    return f;
}

std::vector<FigureItem> braceFigure(const BraceBuild &build, int steps)
{
    BraceFigure figure(build, steps);
    if (build.bent) {
        figure.addBent();
        if (steps < 0) {
            figure.addBentAngle();
            figure.addNearSide();
            figure.addArms();
            figure.addBentKey();
        }
        return figure.items;
    }
    figure.addLiftarms();
    if (steps < 0) {
        figure.addAngle();
        figure.addNearSide();
    }
    figure.addPins();
    if (steps < 0) {
        figure.addMeasures();
        figure.addKey();
    }
    return figure.items;
}

std::vector<DepthPart> braceDepthParts(const BraceBuild &build, int steps)
{
    const int count = steps < 0 ? int(build.steps.size()) : steps;
    // Seen from above as the drawing is: LDraw's z up the page, y (down
    // through the layers) away from the viewer.
    const auto toScreen = [](double x, double z) { return QPointF(x, -z); };
    std::vector<DepthPart> parts;
    for (int step = 0; step < count && step < int(build.steps.size()); ++step) {
        for (const BracePart &part : build.steps[std::size_t(step)].parts) {
            DepthPart d;
            d.number = part.number();
            d.colour = ldrawColourValue(part.colour);
            d.fresh = steps < 0 || step == count - 1;
            const double half = part.pin ? part.pin->length() / 2 : layerThickness / 2.0;
            d.nearDepth = part.y - half;
            d.farDepth = part.y + half;
            d.holeRadius = holeRadius;
            if (part.pin) {
                d.outline = circleOutline(toScreen(part.x, part.z), holeRadius);
                d.pin = true;
            } else if (part.bent) {
                QPainterPath line;
                for (int i = 0; i < int(part.bent->holes.size()); ++i) {
                    const QPointF at = bentHoleAt(build, i);
                    d.holes.push_back(toScreen(at.x(), at.y()));
                    if (i == 0)
                        line.moveTo(d.holes.back());
                    else
                        line.lineTo(d.holes.back());
                }
                QPainterPathStroker stroker;
                stroker.setWidth(bodyWidth);
                stroker.setCapStyle(Qt::RoundCap);
                stroker.setJoinStyle(Qt::RoundJoin);
                d.outline = stroker.createStroke(line).simplified().toFillPolygon();
            } else if (part.member == Member::Spacer) {
                d.outline = circleOutline(toScreen(part.x, part.z), bodyWidth / 2);
                d.holes.push_back(toScreen(part.x, part.z));
            } else {
                const int holes = part.liftarm->holes;
                for (int i = 0; i < holes; ++i) {
                    const QPointF at = holeAt(build, part.member, i);
                    d.holes.push_back(toScreen(at.x(), at.y()));
                }
                d.outline = bodyPath(d.holes.front(), d.holes.back()).toFillPolygon();
            }
            parts.push_back(d);
        }
    }
    return parts;
}

QRectF figureTextRect(const FigureItem &item)
{
    return textRect(item);
}

QRectF figureBounds(const std::vector<FigureItem> &items)
{
    QRectF bounds;
    for (const FigureItem &item : items) {
        if (item.kind == FigureItem::Kind::Text) {
            bounds |= textRect(item);
        } else {
            const double half = item.pen.widthF() / 2;
            bounds |= item.path.controlPointRect().adjusted(-half, -half, half, half);
        }
    }
    // A margin of half a hole all round.
    return bounds.adjusted(-pitch / 2.0, -pitch / 2.0, pitch / 2.0, pitch / 2.0);
}

namespace {

// A text item, drawn at 100 units and scaled down, as measured.
void paintText(QPainter &painter, const FigureItem &item)
{
    painter.save();
    const QRectF rect = textRect(item);
    painter.translate(rect.topLeft());
    painter.scale(item.textSize / 100, item.textSize / 100);
    painter.setFont(item.font());
    painter.setPen(item.pen);
    painter.drawText(
        QRectF(QPointF(0, 0), rect.size() * (100 / item.textSize)), Qt::AlignCenter, item.text);
    painter.restore();
}

} // namespace

void paintFigure(QPainter &painter, const std::vector<FigureItem> &items, const QRectF &source,
    const QRectF &target)
{
    const qreal ratio =
        std::min(target.width() / source.width(), target.height() / source.height());
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(QTransform()
                             .translate(target.left(), target.top())
                             .scale(ratio, ratio)
                             .translate(-source.left(), -source.top()),
        true);
    for (const FigureItem &item : items) {
        if (item.kind == FigureItem::Kind::Path) {
            painter.setPen(item.pen);
            painter.setBrush(item.brush);
            painter.drawPath(item.path);
        } else {
            paintText(painter, item);
        }
    }
    painter.restore();
}

} // namespace Trigonix::Brace
