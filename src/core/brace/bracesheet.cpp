/*
 * Draws a brace build as a PDF: the facts, a figure and the parts list come first, then each build
 * step starts a new page. writeBraceSheet() sets up the writer and the painter, then lets a Sheet
 * do the drawing. The Sheet's methods share one height, y, which each moves down past what it
 * drew, so the order of calls is the order on the page. pinPlaces() words the joints for both the
 * facts and the steps.
 */
#include "core/brace/bracesheet.h"

#include "core/brace/bracedrawing.h"
#include "core/brace/braceldraw.h"
#include "core/search/shownrow.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace Trigonix::Brace {

namespace {

constexpr double millimetresPerLdu = 0.4;

// Pins and spacers give an empty text, so a caller that may meet them has to name them itself, as
// writeStep() does.
QString memberWords(Member member)
{
    switch (member) {
    case Member::BeamA:
        return QStringLiteral("beam A");
    case Member::BeamB:
        return QStringLiteral("beam B");
    case Member::Brace:
        return QStringLiteral("the brace C");
    default:
        return {};
    }
}

// "hole 3 of beam A (counted from the meeting hole, which is hole 0)"
QString holeWords(Member member, int hole)
{
    if (member == Member::Brace)
        return QStringLiteral("hole %1 of the brace C").arg(hole);
    return QStringLiteral("hole %1 of %2").arg(hole).arg(memberWords(member));
}

// Holds references to the writer, painter and build, which must outlive it. The scale and the page
// rectangle are read once on construction, so later changes to the writer's layout or resolution
// would not be seen.
class Sheet
{
public:
    Sheet(QPdfWriter &writer, QPainter &painter, const BraceBuild &build)
        : writer(writer)
        , painter(painter)
        , build(build)
        , unitsPerMm(writer.resolution() / 25.4)
        , page(writer.pageLayout().paintRectPixels(writer.resolution()))
    {
    }

    void write()
    {
        writeFacts();
        writeOverview();
        writePartsList();
        // A new page does not touch y, so it has to be reset by hand, or the step would start at
        // the height where the last page ended.
        for (std::size_t step = 0; step < build.steps.size(); ++step) {
            writer.newPage();
            y = 0;
            writeStep(step);
        }
    }

private:
    // Millimetres to device units: at 600 units to the inch, 1 mm is 600 / 25.4, about 23.6 units.
    double mm(double value) const { return value * unitsPerMm; }

    QFont font(double points, bool bold = false) const
    {
        QFont f(QStringLiteral("sans-serif"));
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    }

    // A paragraph at the current height, wrapped to the page, which then
    // moves down.
    void line(const QString &text, const QFont &f, double indent = 0)
    {
        painter.setFont(f);
        painter.setPen(Qt::black);
        const QRectF room(indent, y, page.width() - indent, page.height());
        QRectF used;
        // Qt reports in used the room the text really took, so a paragraph wrapped to two lines
        // moves y down by two lines. No page break is made here.
        painter.drawText(room, Qt::TextWordWrap, text, &used);
        y += used.height();
    }

    // The holes are a distance, not a liftarm's length: 3 means three pitches from centre to
    // centre, which takes a liftarm of at least 4 holes.
    QString lengthWords(int holes) const
    {
        return QStringLiteral("%1 holes, %2 mm")
            .arg(holes)
            .arg(shownNumber(holes * pitch * millimetresPerLdu));
    }

    void writeFacts()
    {
        const BraceTriangle &t = build.triangle;
        line(QStringLiteral("Trigonix build sheet: brace %1").arg(braceTitle(t)), font(15, true));
        y += mm(2);
        const QFont text = font(10);
        line(QStringLiteral("Angle between beam A and beam B: %1\u00b0")
                 .arg(shownNumber(t.angleDegrees)),
            text);
        line(QStringLiteral("p, meeting hole to the brace's pin on A: ") + lengthWords(t.p), text);
        line(QStringLiteral("q, meeting hole to the brace's pin on B: ") + lengthWords(t.q), text);
        line(QStringLiteral("c, between the brace's pins: ") + lengthWords(t.c), text);
        line(QStringLiteral("Layers from the top: %1, %2, %3")
                 .arg(memberWords(build.layers[0]), memberWords(build.layers[1]),
                     memberWords(build.layers[2])),
            text);
        y += mm(1);
        line(QStringLiteral("Pins, holes counted from the meeting hole (hole 0 of A and B) and "
                            "from the brace's end on A:"),
            font(10, true));
        for (const QString &place : pinPlaces(build))
            line(place, text, mm(3));
        y += mm(3);
    }

    // The figure into the box: at true size where it fits, else as large as
    // fits; returns the scale, device units per LDU.
    double drawFigure(const std::vector<FigureItem> &items, const QRectF &frame, const QRectF &box)
    {
        const double trueSize = mm(millimetresPerLdu);
        // The smallest of the three, so a small figure is never blown up past true size. At 600
        // units to the inch, true size is about 9.45 units per LDU; a frame of 200 by 100 LDU in a
        // box of 1500 by 1500 units allows 7.5 and 15, so the scale is 7.5.
        const double scale = std::min(
            { trueSize, box.width() / frame.width(), box.height() / frame.height() });
        // Centred across the box but set against its top, so the text that follows sits right
        // under the figure.
        const QRectF target(box.left() + (box.width() - frame.width() * scale) / 2, box.top(),
            frame.width() * scale, frame.height() * scale);
        paintFigure(painter, items, frame, target);
        y = target.bottom() + mm(2);
        return scale;
    }

    void writeOverview()
    {
        const std::vector<FigureItem> items = braceFigure(build);
        const QRectF frame = figureBounds(items);
        // The box is made 60 mm shorter to keep room below a tall figure for the scale note and
        // the parts list.
        const double scale =
            drawFigure(items, frame, QRectF(0, y, page.width(), page.bottom() - y - mm(60)));
        // 1 at true size, less when shrunk; the test against 0.999 allows for rounding. A scale of
        // 7.5 where true size is 9.45 gives about 0.79, written as 1:1.26.
        const double ratio = scale / mm(millimetresPerLdu);
        line(ratio > 0.999 ? QStringLiteral("Drawn at true size (1:1): lay the parts on it.")
                           : QStringLiteral("Drawn at 1:%1: one hole is %2 mm on paper.")
                                 .arg(QString::number(1 / ratio, 'f', 2),
                                     QString::number(pitch * scale / unitsPerMm, 'f', 1)),
            font(8));
        y += mm(3);
    }

    void writePartsList()
    {
        line(QStringLiteral("Parts"), font(12, true));
        const QFont text = font(9);
        // Measured for the writer, not the screen, so that ascent and line spacing come out in the
        // same device units as y.
        const QFontMetricsF metrics(text, &writer);
        const double columns[] = { 0, mm(14), mm(32), mm(110) };
        int total = 0;
        for (const BracePartsLine &entry : braceParts(build)) {
            // Drawing text at a point places its baseline there, so the ascent is added to keep
            // the row below y.
            const double base = y + metrics.ascent();
            painter.setFont(text);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(columns[0], base), QString::number(entry.count));
            painter.drawText(QPointF(columns[1], base), entry.number);
            painter.drawText(QPointF(columns[2], base), entry.name);
            const double swatch = metrics.ascent() * 0.8;
            // The swatch stands on the text's baseline. Its thin pen must be followed by the plain
            // black one before the colour's name is drawn.
            painter.setBrush(braceColourValue(entry.colour));
            painter.setPen(QPen(Qt::black, mm(0.1)));
            painter.drawRect(QRectF(columns[3], base - swatch, swatch, swatch));
            painter.setPen(Qt::black);
            painter.drawText(QPointF(columns[3] + swatch + mm(1.5), base),
                QStringLiteral("%1 (%2)").arg(braceColourName(entry.colour)).arg(entry.colour));
            y += metrics.lineSpacing();
            total += entry.count;
        }
        y += mm(1);
        line(QStringLiteral("%1 parts in all").arg(total), font(9));
    }

    QString stepTitle(const BraceStep &step) const
    {
        switch (step.adds) {
        case BraceStep::Adds::BeamA:
            return QStringLiteral("Lay beam A");
        case BraceStep::Adds::BeamB:
            return QStringLiteral("Pin beam B to it at the meeting hole");
        case BraceStep::Adds::LongPin:
            return build.spacer ? QStringLiteral("Put in the long pin and the spacer round it")
                                : QStringLiteral("Put in the long pin");
        case BraceStep::Adds::Brace:
            return QStringLiteral("Put the brace onto its pins");
        }
        return {};
    }

    void writeStep(std::size_t step)
    {
        line(QStringLiteral("Step %1 of %2: %3")
                 .arg(step + 1)
                 .arg(build.steps.size())
                 .arg(stepTitle(build.steps[step])),
            font(12, true));
        y += mm(1);
        // In the order of build.joints, so one index serves both in the loop below.
        const QStringList places = pinPlaces(build);
        for (const PlacedPart &part : build.steps[step].parts) {
            // Pins and spacers are sorted out first, because memberWords() has no words for them.
            const QString role = part.pin ? QStringLiteral("pin")
                : part.member == Member::Spacer ? QStringLiteral("spacer")
                                                : memberWords(part.member);
            line(QStringLiteral("%1: %2 %3, %4")
                     .arg(role, part.number(), part.name(), braceColourName(part.colour)),
                font(9), mm(2));
            // Where a pin goes.
            for (int joint = 0; part.pin && joint < 3; ++joint) {
                // A joint lies in the plane of the beams, so its y is matched with the part's z;
                // the part's own y, the vertical axis in LDraw, plays no part. The tolerance of
                // 0.5 absorbs rounding in the positions.
                const QPointF at = build.joints[std::size_t(joint)].at;
                if (std::hypot(at.x() - part.x, at.y() - part.z) < 0.5)
                    line(places[joint], font(9), mm(6));
            }
        }
        y += mm(2);
        // Every step in the whole brace's frame, so the pages line up.
        const QRectF frame = figureBounds(braceFigure(build));
        drawFigure(braceFigure(build, int(step) + 1), frame,
            QRectF(0, y, page.width(), page.bottom() - y));
    }

    QPdfWriter &writer;
    QPainter &painter;
    const BraceBuild &build;
    const double unitsPerMm;
    const QRectF page;
    // The height at which the next item goes, in device units, growing downwards.
    double y = 0;
};

} // namespace

// One text for each joint, in the order of build.joints, which writeStep() relies on to look them
// up by index.
QStringList pinPlaces(const BraceBuild &build)
{
    QStringList places;
    for (const BraceJoint &joint : build.joints) {
        QString text = QStringLiteral("%1 (%2) through %3 and %4")
                           .arg(joint.pin->number(), QString::fromLatin1(joint.pin->name),
                               holeWords(joint.first, joint.firstHole),
                               holeWords(joint.second, joint.secondHole));
        // Compares addresses, so a joint's pin must point at the very object longPin() returns; a
        // copy with equal values would lose the words about the middle layer.
        if (joint.pin == &longPin()) {
            text += build.spacer
                ? QStringLiteral(", with a spacer %1 round it in the middle layer")
                      .arg(spacer().number())
                : QStringLiteral(", passing %1 in the middle layer")
                      .arg(memberWords(build.layers[1]));
        }
        places << text;
    }
    return places;
}

QString writeBraceSheet(QIODevice &device, const BraceBuild &build, const QPageSize &pageSize)
{
    QPdfWriter writer(&device);
    // Page size, margins and resolution must be set before the Sheet is made, as it reads them on
    // construction. On A4, 210 mm wide, the margins leave 180 mm to draw on.
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Trigonix"));
    writer.setTitle(QStringLiteral("Trigonix build sheet, brace ") + braceTitle(build.triangle));
    QPainter painter;
    if (!painter.begin(&writer))
        return QStringLiteral("cannot start the PDF");
    Sheet(writer, painter, build).write();
    // Ended by hand rather than left to the destructor, so that a failure can be reported. An
    // empty text means success; after a failure the device may already hold part of a PDF.
    if (!painter.end())
        return QStringLiteral("cannot finish the PDF");
    return {};
}

} // namespace Trigonix::Brace
