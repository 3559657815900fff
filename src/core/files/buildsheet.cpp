/*
 * Prints a triangle's building instructions as a PDF: measures, a labelled drawing and the parts
 * list on the first page, then two building steps to a page. writeBuildSheet sets up the writer
 * and painter and hands them to a Sheet, which builds the model from the row once and draws it
 * from top to bottom. The Sheet's methods share a running height y, which each one moves down past
 * what it has drawn, so the order of calls is the order on paper. Lengths are in LDU until
 * drawParts scales them to device units; mm() converts paper distances.
 */
#include "core/files/buildsheet.h"

#include "core/geometry/units.h"
#include "core/search/shownrow.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace Trigonix {

namespace {

constexpr double millimetresPerLdu = Units::micrometresPerLdu / 1000.0;
constexpr double lduPerHole = Units::pitch;
constexpr double holeRadius = Units::holeDiameter / 2.0; // a pin is drawn as its hole
constexpr double studHeight = Units::studHeight;
constexpr int stepsPerPage = 2;

// A point given in a part's own coordinates, in the drawing's plane.
QPointF onPart(const ModelPart &part, double x, double y)
{
    // The x and y rows of the part's 3x3 matrix, stored row by row. The z terms are left out
    // because the model is seen side on. y grows downwards in LDraw as in QPainter, so nothing is
    // flipped.
    const auto &m = part.matrix;
    return QPointF(part.x + m[0] * x + m[1] * y, part.y + m[3] * x + m[4] * y);
}

// A polygon and not a rectangle, because a turned part's edges are not parallel to the page. The
// corners go round in order, so the outline does not cross itself.
QPolygonF box(const ModelPart &part, double left, double top, double right, double bottom)
{
    return QPolygonF({ onPart(part, left, top), onPart(part, right, top),
        onPart(part, right, bottom), onPart(part, left, bottom) });
}

// A part's origin is the middle of its top face: the body reaches half its width to either side
// and runs down from y = 0, with the studs above at negative y.
QPolygonF body(const ModelPart &part)
{
    const double half = part.part->width() / 2;
    return box(part, -half, 0, half, part.part->bodyHeight());
}

// The upright rectangle round a part, studs included. A turned part's corners are mapped first and
// then enclosed, so its bounds are larger than its own width and height.
QRectF partBounds(const ModelPart &part)
{
    if (part.part->isPin())
        return QRectF(part.x - holeRadius, part.y - holeRadius, 2 * holeRadius, 2 * holeRadius);
    const double half = part.part->width() / 2;
    return box(part, -half, -studHeight, half, part.part->bodyHeight()).boundingRect();
}

// "3703 1x16": the number and the length in studs a builder counts.
QString partLabel(const LDrawPart &part)
{
    return QStringLiteral("%1 1x%2").arg(part.number).arg(part.size);
}

// Readable text along a part: turned with it, never upside down.
double labelAngle(const ModelPart &part)
{
    // The angle of the part's own x axis on the page. 120 degrees becomes -60, and -120 becomes
    // 60. The small margins absorb rounding: 90 stays 90 and -90 becomes 90, so upright parts are
    // all labelled in the same direction.
    double degrees = std::atan2(part.matrix[3], part.matrix[0]) * 180 / 3.141592653589793;
    if (degrees > 90.001)
        degrees -= 180;
    if (degrees < -89.999)
        degrees += 180;
    return degrees;
}

// Draws one sheet, for a single call of write(). It keeps references to the writer, painter and
// row, which must outlive it, and owns the model that the part pointers in its methods point into.
class Sheet
{
public:
    // Resolution and printable area are read once, here, so the writer's page size, margins and
    // resolution must be set before. At 600 dots per inch a millimetre is about 23.6 units.
    Sheet(QPdfWriter &writer, QPainter &painter, const ShownRow &row)
        : writer(writer)
        , painter(painter)
        , row(row)
        , model(triangleModel(row.triangle()))
        , unitsPerMm(writer.resolution() / 25.4)
        , page(writer.pageLayout().paintRectPixels(writer.resolution()))
    {
    }

    void write()
    {
        y = 0;
        writeFacts();
        writeOverview();
        writePartsList();
        for (std::size_t step = 0; step < model.steps.size(); ++step) {
            // True for step 0 as well, so the steps start on a page of their own after the parts
            // list. Steps 0 and 1 share a page, step 2 opens the next.
            if (step % stepsPerPage == 0) {
                writer.newPage();
                y = 0;
            }
            writeStep(step);
        }
    }

private:
    double mm(double value) const { return value * unitsPerMm; }

    QFont font(double points, bool bold = false) const
    {
        QFont f(QStringLiteral("sans-serif"));
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    }

    // One line of text at the current height, which then moves down.
    void line(const QString &text, const QFont &f, double indent = 0)
    {
        painter.setFont(f);
        // Measured for the writer and not for the screen, whose resolution would give wrong
        // heights. drawText takes the baseline, hence the ascent added to y.
        const QFontMetricsF metrics(f, &writer);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(indent, y + metrics.ascent()), text);
        y += metrics.lineSpacing();
    }

    void writeFacts()
    {
        const TriangleValues v = row.triangle();
        line(QStringLiteral("Trigonix build sheet: %1 x %2 x %3")
                 .arg(row.length, row.height, row.hypotenuse),
            font(16, true));
        y += mm(2);
        // Corner minus top, because y grows downwards. A difference of 120 LDU reads as 6 holes,
        // 48 mm. A studless row's height is already counted in holes; otherwise it is in bricks
        // and is converted to holes.
        const double heightLdu = model.corner.y() - model.legTop.y();
        const QString heightText = v.studless
            ? QStringLiteral("%1 holes, %2 mm")
                  .arg(row.height, shownNumber(heightLdu * millimetresPerLdu))
            : QStringLiteral("%1 bricks = %2 holes, %3 mm")
                  .arg(row.height, shownNumber(heightLdu / lduPerHole),
                      shownNumber(heightLdu * millimetresPerLdu));
        const QFont text = font(10);
        line(QStringLiteral("Length: %1 holes, %2 mm")
                 .arg(row.length, shownNumber(double(v.length) * lduPerHole * millimetresPerLdu)),
            text);
        line(QStringLiteral("Height: ") + heightText, text);
        line(QStringLiteral("Hypotenuse: %1 holes, %2 mm")
                 .arg(row.hypotenuse,
                     shownNumber(double(v.hypotenuse) * lduPerHole * millimetresPerLdu)),
            text);
        line(QStringLiteral("Angle: %1\u00b0").arg(row.angle), text);
        if (row.deviationMicrometres != 0)
            line(QStringLiteral("Deviation: %1 \u00b5m above the nearest whole or half hole; the "
                                "top pin sits in the hypotenuse's hole")
                     .arg(row.deviation),
                text);
        line(v.studless ? QStringLiteral("Studless: the vertical leg is an upright brick.")
                        : QStringLiteral("The vertical leg is a stack of bricks and plates."),
            text);
        y += mm(3);
    }

    // The whole model's extent: every step is drawn in the same frame.
    QRectF modelBounds() const
    {
        // Starts as a null rectangle, which a union ignores, so the origin is not drawn into the
        // extent. drawParts divides by the result's width and height, so the model needs at least
        // one part.
        QRectF bounds;
        for (const BuildStep &step : model.steps) {
            for (const ModelPart &part : step.parts)
                bounds |= partBounds(part);
        }
        return bounds;
    }

    // The parts drawn side on, back layers first, each layer showing through
    // the one in front: fresh ones in their colours and labelled, earlier
    // ones grey, pins on top. The frame fills the box, up to three times
    // real size; returns the scale used, device units per LDU.
    double drawParts(const std::vector<const ModelPart *> &earlier,
        const std::vector<const ModelPart *> &fresh, const QRectF &target, bool triangleLines)
    {
        const QRectF frame = modelBounds();
        // The smallest of three limits wins. On A4, with 180 mm of printable width, a model 200
        // LDU (80 mm) wide can grow 2.25 times by width, so the limit of three does not come into
        // play.
        const double scale = std::min({ 3 * mm(millimetresPerLdu), target.width() / frame.width(),
            target.height() / frame.height() });
        // Centred across the box but kept at its top, so that the text after it can follow
        // closely.
        const QPointF offset(
            target.left() + (target.width() - frame.width() * scale) / 2, target.top());
        // One scale for both directions keeps angles true and lets holes be drawn as plain
        // circles.
        auto toPage = [&](QPointF p) { return offset + (p - frame.topLeft()) * scale; };
        auto polygonToPage = [&](const QPolygonF &polygon) {
            QPolygonF mapped;
            for (QPointF p : polygon)
                mapped << toPage(p);
            return mapped;
        };

        struct Drawn
        {
            const ModelPart *part;
            bool fresh;
        };
        std::vector<Drawn> order;
        for (const ModelPart *part : earlier)
            order.push_back({ part, false });
        for (const ModelPart *part : fresh)
            order.push_back({ part, true });
        // A larger z lies further back and is drawn first. The sort must be stable: parts in the
        // same layer keep the order they were added in, so earlier grey parts stay beneath fresh
        // ones.
        std::stable_sort(order.begin(), order.end(),
            [](const Drawn &a, const Drawn &b) { return a.part->z > b.part->z; });

        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const QPen outline(Qt::black, mm(0.15));
        const QPen faint(QColor(150, 150, 150), mm(0.1));
        for (const Drawn &d : order) {
            const ModelPart &part = *d.part;
            // Left for the last loop, or a body in front would cover them.
            if (part.part->isPin())
                continue;
            QColor fill = d.fresh ? ldrawColourValue(part.colour) : QColor(225, 225, 225);
            // 170 of 255 is two thirds opaque, enough to tell the layers apart while those behind
            // still show.
            fill.setAlpha(170);
            painter.setPen(d.fresh ? outline : faint);
            painter.setBrush(fill);
            const double half = part.part->width() / 2;
            for (int k = 0; k < part.part->size; ++k) {
                // The middle of stud k, counted from the part's left end. A part of size 4 and 80
                // LDU wide has its studs at -30, -10, 10 and 30.
                const double x = -half + Units::halfPitch + Units::pitch * k;
                const double studHalf = Units::studWidth / 2.0;
                painter.drawPolygon(
                    polygonToPage(box(part, x - studHalf, -studHeight, x + studHalf, 0)));
            }
            painter.drawPolygon(polygonToPage(body(part)));
            painter.setBrush(QColor(255, 255, 255, 200));
            for (double x : part.part->holes()) {
                const double r = holeRadius * scale;
                // The hole's height is measured from the brick's underside while y runs down from
                // its top, hence the subtraction. Only the centre needs turning with the part; the
                // circle looks the same at any angle.
                const double holeY = Units::brickHeight - Units::holeCentreHeight;
                painter.drawEllipse(toPage(onPart(part, x, holeY)), r, r);
            }
        }

        // Drawn over the bodies but under the labels and pins, which stay readable where the line
        // crosses them.
        if (triangleLines) {
            painter.setPen(QPen(QColor(30, 90, 168), mm(0.3), Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawPolygon(
                QPolygonF({ toPage(model.firstHole), toPage(model.corner), toPage(model.legTop) }));
        }

        // Labels on a white ground so that they read over any part, beside
        // the holes where the pins go.
        QFont labelFont = font(6.5);
        painter.setFont(labelFont);
        const QFontMetricsF metrics(labelFont, &writer);
        for (const Drawn &d : order) {
            // Earlier parts were labelled in their own step, so only the new ones are named.
            if (!d.fresh)
                continue;
            const ModelPart &part = *d.part;
            const QString text = part.part->isPin() ? part.part->number : partLabel(*part.part);
            QRectF textRect = metrics.boundingRect(text);
            textRect.adjust(-mm(0.4), -mm(0.1), mm(0.4), mm(0.1));
            // Each label moves, and may turn, the painter's origin; the matching restore keeps
            // that from adding up over the labels.
            painter.save();
            if (part.part->isPin()) {
                // Up and to the right of the ring, with half a millimetre between. The text's
                // lower left corner is put there, so it grows away from the pin.
                painter.translate(toPage(QPointF(part.x, part.y))
                    + QPointF(holeRadius * scale + mm(0.5), -holeRadius * scale - mm(0.5)));
                textRect.moveBottomLeft(QPointF(0, 0));
            } else {
                // Under a brick's holes, in the middle of a plate.
                const double down = part.part->kind == LDrawPart::Kind::Plate ? 4 : 20;
                painter.translate(toPage(onPart(part, 0, down)));
                // Turned after the move, so the label turns about its own centre and not about the
                // page's corner.
                painter.rotate(labelAngle(part));
                textRect.moveCenter(QPointF(0, 0));
            }
            painter.setPen(QPen(Qt::black, mm(0.1)));
            painter.setBrush(QColor(255, 255, 255, 230));
            painter.drawRect(textRect);
            painter.drawText(textRect, Qt::AlignCenter, text);
            painter.restore();
        }

        // Pins come last so that their rings lie whole over bodies, dashed line and labels.
        for (const Drawn &d : order) {
            const ModelPart &part = *d.part;
            if (!part.part->isPin())
                continue;
            painter.setPen(d.fresh ? outline : faint);
            painter.setBrush(d.fresh ? ldrawColourValue(part.colour) : QColor(190, 190, 190));
            const double r = holeRadius * scale;
            painter.drawEllipse(toPage(QPointF(part.x, part.y)), r, r);
            painter.setBrush(Qt::white);
            painter.drawEllipse(toPage(QPointF(part.x, part.y)), r / 3, r / 3);
        }
        painter.restore();
        // Uses the height really drawn and not the box's, so a wide, low model leaves no gap
        // before the next text.
        y = target.top() + frame.height() * scale + mm(2);
        return scale;
    }

    // The steps from fromStep up to but not including toStep: (0, step) is what is already built,
    // and empty for step 0; (step, step + 1) is that step alone. The pointers stay valid as long
    // as the Sheet, whose model does not change.
    std::vector<const ModelPart *> partsOf(std::size_t fromStep, std::size_t toStep) const
    {
        std::vector<const ModelPart *> parts;
        for (std::size_t step = fromStep; step < toStep; ++step) {
            for (const ModelPart &part : model.steps[step].parts)
                parts.push_back(&part);
        }
        return parts;
    }

    void writeOverview()
    {
        // Less than half the page, which leaves room below for the notes and the parts list.
        const QRectF target(0, y, page.width(), page.height() * 0.45);
        const double scale = drawParts({}, partsOf(0, model.steps.size()), target, true);
        // Tenths: a ruler checks it, not a calculator.
        const double enlargement = scale / mm(millimetresPerLdu);
        const QString ratio = enlargement >= 1
            ? QStringLiteral("%1:1").arg(QString::number(enlargement, 'f', 1))
            : QStringLiteral("1:%1").arg(QString::number(1 / enlargement, 'f', 1));
        line(QStringLiteral("Drawn at %1: one hole is %2 mm on paper.")
                 .arg(ratio, QString::number(lduPerHole * scale / unitsPerMm, 'f', 1)),
            font(8));
        line(QStringLiteral("Pins are the dark rings; the dashed line joins the holes the "
                            "triangle is measured between."),
            font(8));
        y += mm(3);
    }

    void writePartsList()
    {
        const std::vector<PartsListLine> lines = partsList(model);
        line(QStringLiteral("Parts"), font(12, true));
        const QFont text = font(9);
        const QFontMetricsF metrics(text, &writer);
        const double columns[] = { 0, mm(14), mm(32), mm(110) };
        painter.setFont(font(9, true));
        const QFontMetricsF boldMetrics(font(9, true), &writer);
        // The columns share one baseline, so line(), which moves down after each text, cannot be
        // used; y is advanced by hand once a row is complete.
        const double headerBase = y + boldMetrics.ascent();
        painter.drawText(QPointF(columns[0], headerBase), QStringLiteral("Count"));
        painter.drawText(QPointF(columns[1], headerBase), QStringLiteral("Part"));
        painter.drawText(QPointF(columns[2], headerBase), QStringLiteral("Name"));
        painter.drawText(QPointF(columns[3], headerBase), QStringLiteral("Colour"));
        y += boldMetrics.lineSpacing() + mm(0.5);
        int total = 0;
        for (const PartsListLine &entry : lines) {
            const double base = y + metrics.ascent();
            // Set again for each row, since the heading left the bold font in place.
            painter.setFont(text);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(columns[0], base), QString::number(entry.count));
            painter.drawText(QPointF(columns[1], base), entry.part->shopNumber());
            painter.drawText(QPointF(columns[2], base), entry.part->name);
            // A square a little lower than the capitals, standing on the text's baseline.
            const double swatch = metrics.ascent() * 0.8;
            painter.setBrush(ldrawColourValue(entry.colour));
            painter.setPen(QPen(Qt::black, mm(0.1)));
            painter.drawRect(QRectF(columns[3], base - swatch, swatch, swatch));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(columns[3] + swatch + mm(1.5), base),
                QStringLiteral("%1 (%2)").arg(ldrawColourName(entry.colour)).arg(entry.colour));
            y += metrics.lineSpacing();
            total += entry.count;
        }
        y += mm(1);
        line(QStringLiteral("%1 parts in all").arg(total), font(9));
    }

    QString stepTitle(const BuildStep &step) const
    {
        // Each kind of step returns its own title; the empty text after the switch is reached only
        // by a value outside the enumeration.
        switch (step.adds) {
        case BuildStep::Adds::Base:
            return QStringLiteral("Lay the base");
        case BuildStep::Adds::Height:
            return row.studless ? QStringLiteral("Put the upright onto the corner pin")
                                : QStringLiteral("Stack the vertical leg on the base");
        case BuildStep::Adds::Pins:
            return QStringLiteral("Put in the pins");
        case BuildStep::Adds::Hypotenuse:
            return QStringLiteral("Put the hypotenuse onto its pins");
        }
        return {};
    }

    void writeStep(std::size_t step)
    {
        const BuildStep &current = model.steps[step];
        line(QStringLiteral("Step %1 of %2: %3")
                 .arg(step + 1)
                 .arg(model.steps.size())
                 .arg(stepTitle(current)),
            font(12, true));
        y += mm(1);
        // The 38 mm kept back hold the title, the step's parts and the gaps. On A4 half the
        // printable height is 133.5 mm, which leaves 95.5 mm for the drawing.
        const double boxHeight = page.height() / stepsPerPage - mm(38);
        drawParts(partsOf(0, step), partsOf(step, step + 1), QRectF(0, y, page.width(), boxHeight),
            false);
        // A model of this step alone, so that partsList counts only what is added now.
        TriangleModel single;
        single.steps.push_back(current);
        for (const PartsListLine &entry : partsList(single)) {
            line(QStringLiteral("%1 x %2 %3, %4")
                     .arg(entry.count)
                     .arg(entry.part->shopNumber(), entry.part->name, ldrawColourName(entry.colour)),
                font(9), mm(2));
        }
        // Moves down to the end of this step's half of the page, so the second step starts exactly
        // halfway however little the first one took. Text that already reaches lower is not moved
        // back up; the 4 mm taken off here are added again below.
        y = std::max(y, (step % stepsPerPage + 1) * page.height() / stepsPerPage - mm(4));
        y += mm(4);
    }

    QPdfWriter &writer;
    QPainter &painter;
    const ShownRow &row;
    // Declared in the order the constructor sets them; unitsPerMm and page depend on the writer
    // only.
    const TriangleModel model;
    const double unitsPerMm;
    const QRectF page;
    double y = 0;
};

} // namespace

// Letter only for the US system. A locale with the UK's imperial system gets A4 like the metric
// ones.
QPageSize buildSheetPageSize(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QString writeBuildSheet(QIODevice &device, const ShownRow &row, const QPageSize &pageSize)
{
    // Declared before the painter, so it is still there when the painter is destroyed. All page
    // settings come before Sheet is made, which reads them only once.
    QPdfWriter writer(&device);
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Trigonix"));
    writer.setTitle(QStringLiteral("Trigonix build sheet %1 x %2 x %3")
                        .arg(row.length, row.height, row.hypotenuse));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("cannot start the PDF");
    Sheet(writer, painter, row).write();
    // Ending the painter completes the PDF, so success is reported only after it.
    if (!painter.end())
        return QStringLiteral("cannot finish the PDF");
    return {};
}

} // namespace Trigonix
