// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheets/sheetpages.h"

#include "core/input/searchtext.h"
#include "core/ldraw/ldrawparts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace Trigonix {

// Lays out a build sheet page by page and prints it as PDF, running the same writing code with or
// without a painter. A SheetWriter is first run against a throwaway buffer to find the page count
// and the steps' common scale, a second time if the steps turn out to need a page each, and then
// once more with the finished plan, to collect the drawings or to paint. Within a pass, the
// current height y moves down as lines and drawings are placed, and fitOnPage() records what each
// step needs, which result() turns into the plan. Measuring and printing must therefore take the
// same path, with only the painting calls depending on the painter.
void setUpSheet(QPdfWriter &writer, const QPageSize &pageSize, const QString &title)
{
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(sheetMarginMm, sheetMarginMm, sheetMarginMm, sheetMarginMm),
        QPageLayout::Millimeter);
    // Has to be set before a SheetPages is made on this writer, as its constructor reads the
    // resolution once for unitsPerMm: 600 / 25.4, about 23.6 device units to a millimetre.
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Trigonix"));
    writer.setTitle(title);
}

double statedReduction(double reduction)
{
    if (reduction <= 1)
        return 1;
    // Rounding up keeps the drawing within its room: 1.463 becomes 1.47, never 1.46. The small
    // subtraction keeps floating point noise from adding a hundredth: 1.1 * 100 comes out just
    // above 110 and would otherwise give 1.11.
    return std::ceil(reduction * 100 - 1e-9) / 100;
}

QString ratioText(double reduction)
{
    // The exact comparison holds because statedReduction() returns exactly 1 for whatever fits at
    // full size. Other ratios use the locale's decimal sign.
    return reduction == 1 ? QStringLiteral("1:1")
                          : QStringLiteral("1:") + QLocale().toString(reduction, 'g', 6);
}

SheetPartsRow sheetPartsRow(int count, const QString &number, const QString &name, int colour)
{
    return { count, number, localPartName(name), ldrawColourValue(colour),
        QStringLiteral("%1 (%2)").arg(localColourName(colour)).arg(colour) };
}

QPolygonF PageMapping::operator()(const QPolygonF &polygon) const
{
    QPolygonF mapped;
    for (QPointF p : polygon)
        mapped << (*this)(p);
    return mapped;
}

namespace {

// The sheet laid out without printing, following the plan.
SheetResult measureSheet(const QPageSize &pageSize, const QString &title, const SheetWriter &write,
    const SheetPlan &plan)
{
    // Declared before the writer so that it outlives it. The writer is there for its page layout
    // and font metrics, which match the printed sheet's because setUpSheet() prepares both.
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    setUpSheet(writer, pageSize, title);
    return write(writer, nullptr, plan);
}

// The plan: the first pass chooses the layout, the second counts its
// pages.
SheetPlan sheetPlan(const QPageSize &pageSize, const QString &title, const SheetWriter &write)
{
    // The empty plan has a page count of 0, which is how result() knows that it may still choose
    // the layout.
    const SheetPlan first = measureSheet(pageSize, title, write, {}).plan;
    if (!first.stepPerPage)
        return first;
    // The first pass counted pages with two steps on each, so its count is wrong once each step
    // has its own.
    return measureSheet(pageSize, title, write, first).plan;
}

} // namespace

std::vector<SheetDrawing> sheetLayout(
    const QPageSize &pageSize, const QString &title, const SheetWriter &write)
{
    const SheetPlan plan = sheetPlan(pageSize, title, write);
    // A further pass is needed because the earlier drawings were placed before the common step
    // scale was known.
    return measureSheet(pageSize, title, write, plan).drawings;
}

Check printSheet(
    QIODevice &device, const QPageSize &pageSize, const QString &title, const SheetWriter &write)
{
    const SheetPlan plan = sheetPlan(pageSize, title, write);
    QPdfWriter writer(&device);
    // Page size and margins must be in place before the painter begins, or the first page would
    // not have them.
    setUpSheet(writer, pageSize, title);
    QPainter painter;
    if (!painter.begin(&writer))
        return Check::refused(Search::tr("cannot start the PDF"));
    write(writer, &painter, plan);
    if (!painter.end())
        return Check::refused(Search::tr("cannot finish the PDF"));
    return Check::passed();
}

SheetPages::SheetPages(QPdfWriter &pdf, QPainter *pagePainter, const SheetPlan &sheetPlan)
    : writer(pdf)
    , painter(pagePainter)
    , unitsPerMm(pdf.resolution() / 25.4)
    , plan(sheetPlan)
{
    // The writer's first page needs no newPage(), hence false. The call relies on unitsPerMm and
    // plan being initialised already.
    startPage(false);
}

void SheetPages::write()
{
    writeFacts();
    writePartsList();
    writeOverview();
    // Only drawings fitted while this is set count towards the steps' common scale, so the
    // overview's scale neither affects the steps nor is affected by them.
    inSteps = true;
    writeSteps();
    inSteps = false;
}

SheetResult SheetPages::result() const
{
    SheetPlan found { pageIndex + 1, largestStepReduction, plan.stepPerPage };
    // Laid out the first time with each view in depth beside its step: a
    // page a step where that gives the steps a larger scale.
    if (plan.pageCount == 0 && largestStepReduction > largestWideStepReduction) {
        // For example, steps that need 1:1.8 beside their views but 1:1.08 at full width get a
        // page each at 1:1.08. In later passes the page count is set and the layout is kept as
        // planned.
        found.stepPerPage = true;
        found.stepReduction = largestWideStepReduction;
    }
    return { drawings, found };
}

QFont SheetPages::font(double points, bool bold) const
{
    QFont f(QStringLiteral("sans-serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

void SheetPages::startPage(bool fresh)
{
    if (fresh) {
        writer.newPage();
        ++pageIndex;
    }
    // The bottom lines of the printable area carry the page's number.
    page = writer.pageLayout().paintRectPixels(writer.resolution());
    page.setBottom(page.bottom() - mm(pageNumberRoomMm));
    y = 0;
    if (painter && plan.pageCount > 0)
        paintPageNumber();
}

void SheetPages::paintPageNumber() const
{
    const QFont f = font(8);
    const QRectF area(0, page.bottom(), page.width(), mm(pageNumberRoomMm));
    painter->setFont(f);
    painter->setPen(Qt::black);
    painter->drawText(area, Qt::AlignRight | Qt::AlignBottom,
        QCoreApplication::translate("BuildSheet", "Page %1 of %2")
            .arg(pageIndex + 1)
            .arg(plan.pageCount));
}

void SheetPages::line(const QString &text, const QFont &f, double indent)
{
    // Measured for the writer, not the screen, so that the height is in the page's device units.
    const QFontMetricsF metrics(f, &writer);
    const QRectF area(indent, y, page.width() - indent, page.height());
    const QRectF used = metrics.boundingRect(area, Qt::TextWordWrap, text);
    if (painter) {
        painter->setFont(f);
        painter->setPen(Qt::black);
        painter->drawText(area, Qt::TextWordWrap, text);
    }
    // At least one line's spacing, so that an empty text still moves down.
    y += std::max(used.height(), metrics.lineSpacing());
}

void SheetPages::partsTable(const std::vector<SheetPartsRow> &rows)
{
    line(QCoreApplication::translate("BuildSheet", "Parts"), font(12, true));
    const QFont text = font(9);
    const QFontMetricsF metrics(text, &writer);
    const double columns[] = { 0, mm(14), mm(32), mm(110) };
    const QFont bold = font(9, true);
    const QFontMetricsF boldMetrics(bold, &writer);
    if (painter)
        paintPartsHeader(bold, y + boldMetrics.ascent(), columns);
    // Moves down with or without a painter, which keeps the measured layout equal to the printed
    // one.
    y += boldMetrics.lineSpacing() + mm(0.5);
    int total = 0;
    for (const SheetPartsRow &row : rows) {
        if (painter)
            paintPartsRow(row, text, y + metrics.ascent(), columns);
        y += metrics.lineSpacing();
        // Sums the counts, not the rows: rows of 2 and 3 parts make 5.
        total += row.count;
    }
    y += mm(1);
    // A bent liftarm's sheet has one.
    line(QCoreApplication::translate("BuildSheet", "%n part(s) in all", nullptr, total), font(9));
}

void SheetPages::paintPartsHeader(const QFont &bold, double base, const double columns[4]) const
{
    painter->setFont(bold);
    painter->setPen(Qt::black);
    painter->drawText(
        QPointF(columns[0], base), QCoreApplication::translate("BuildSheet", "Count"));
    painter->drawText(QPointF(columns[1], base), QCoreApplication::translate("BuildSheet", "Part"));
    painter->drawText(QPointF(columns[2], base), QCoreApplication::translate("BuildSheet", "Name"));
    painter->drawText(
        QPointF(columns[3], base), QCoreApplication::translate("BuildSheet", "Colour"));
}

void SheetPages::paintPartsRow(
    const SheetPartsRow &row, const QFont &text, double base, const double columns[4]) const
{
    painter->setFont(text);
    painter->setPen(Qt::black);
    painter->drawText(QPointF(columns[0], base), QString::number(row.count));
    painter->drawText(QPointF(columns[1], base), row.number);
    painter->drawText(QPointF(columns[2], base), row.name);
    const double swatch = QFontMetricsF(text, &writer).ascent() * 0.8;
    // The brush stays set after the row, so later drawing of shapes has to choose its own.
    painter->setBrush(row.colour);
    painter->setPen(QPen(Qt::black, mm(0.1)));
    painter->drawRect(QRectF(columns[3], base - swatch, swatch, swatch));
    painter->setPen(Qt::black);
    painter->drawText(QPointF(columns[3] + swatch + mm(1.5), base), row.colourText);
}

PageMapping SheetPages::fitOnPage(const QRectF &frame, const QRectF &target, double labelRoom) const
{
    const double fullSize = mm(millimetresPerLdu);
    const double fit =
        std::min(target.width() / frame.width(), (target.height() - labelRoom) / frame.height());
    // Where the frame would fit larger than full size, the quotient is below 1 and becomes 1, so
    // nothing is enlarged.
    double reduction = statedReduction(fullSize / fit);
    if (inSteps) {
        // Noted before the plan's reduction is applied, so that a pass reports what the steps
        // themselves need. These members are mutable because this method is const.
        largestStepReduction = std::max(largestStepReduction, reduction);
        // The same height with the page's whole width: stepSlot() gives the drawing equal height
        // in both layouts, so this predicts the scale of a page per step.
        const double wide =
            std::min(page.width() / frame.width(), (target.height() - labelRoom) / frame.height());
        largestWideStepReduction =
            std::max(largestWideStepReduction, statedReduction(fullSize / wide));
        // The plan's reduction is 0 in the first pass, which leaves each step at its own scale
        // there.
        reduction = std::max(reduction, plan.stepReduction);
    }
    const double scale = fullSize / reduction;
    const QPointF offset(
        target.left() + (target.width() - frame.width() * scale) / 2, target.top());
    return { frame, scale, offset, reduction };
}

void SheetPages::overviewPage(const QRectF &frame, const QString &title,
    const std::function<void(const QRectF &target)> &draw)
{
    const QRectF portrait = writer.pageLayout().paintRectPixels(writer.resolution());
    const double textRoom = mm(22);
    auto fit = [&](double width, double height) {
        return std::min(width / frame.width(), (height - textRoom) / frame.height());
    };
    const double fullSize = mm(millimetresPerLdu);
    // Capped at full size, so a frame that fits upright at 1:1 is not turned. Landscape is tried
    // by swapping width and height, which works as all margins are equal.
    const double upright = std::min(fullSize, fit(portrait.width(), portrait.height()));
    const bool landscape =
        std::min(fullSize, fit(portrait.height(), portrait.width())) > upright * 1.0001;
    // The orientation has to change before startPage(), which begins the new page and reads its
    // size.
    if (landscape)
        writer.setPageOrientation(QPageLayout::Landscape);
    startPage(true);
    line(title, font(12, true));
    draw(QRectF(0, y, page.width(), page.height() - y - mm(12)));
    // Takes effect with the next page; the current one keeps its landscape measurements in `page`.
    if (landscape)
        writer.setPageOrientation(QPageLayout::Portrait);
}

void SheetPages::stepSlot(int index, const QString &title, int listLines,
    const std::function<QStringList(const QRectF &target)> &draw,
    const std::vector<DepthPart> &depth)
{
    const int perPage = plan.stepPerPage ? 1 : drawingsPerPage;
    // Steps must come in order from 0: with two to a page, steps 0 and 2 open pages and step 3
    // takes the lower half of the second.
    if (index % perPage == 0)
        startPage(true);
    // The face-on drawing has the room of half a page either way.
    const double slotTop = double(index % perPage) * page.height() / drawingsPerPage;
    y = slotTop;
    line(title, font(12, true));
    y += mm(1);
    // Room for the step's lines, 5 mm each and 8 mm over: three lines reserve 23 mm.
    const double listRoom = mm(5) * double(listLines) + mm(8);
    const double top = y;
    const double height = slotTop + page.height() / drawingsPerPage - y - listRoom;
    const QString caption =
        QCoreApplication::translate("BuildSheet", "The step in depth, from the front right");
    if (plan.stepPerPage) {
        // The whole width for the face-on drawing, the view under its lines.
        const QStringList texts = draw(QRectF(0, top, page.width(), height));
        for (const QString &text : texts)
            line(text, font(9), mm(2));
        y += mm(4);
        y = depthView(depth,
            QRectF(0, y, page.width(), std::max(mm(30), page.height() - y - mm(6))),
            drawings.back().reduction, caption);
        return;
    }
    // The face-on drawing on the left, the view in depth on the right.
    const double faceWidth = page.width() * 0.6;
    const double gap = mm(4);
    const QStringList texts = draw(QRectF(0, top, faceWidth, height));
    const double below = y;
    const double viewBottom = depthView(depth,
        QRectF(faceWidth + gap, top, page.width() - faceWidth - gap, height - mm(5)),
        drawings.back().reduction, caption);
    // The lines start under whichever of the two drawings reaches lower.
    y = std::max(below, viewBottom);
    for (const QString &text : texts)
        line(text, font(9), mm(2));
}

double SheetPages::depthView(const std::vector<DepthPart> &parts, const QRectF &target,
    double reduction, const QString &caption)
{
    const std::vector<DepthPart> ordered = paintingOrder(parts);
    const QRectF source = isometricBounds(ordered);
    // With nothing to show there is no caption either, and no height is used.
    if (source.isEmpty())
        return target.top();
    // The first limit is the face-on drawing's scale; the other two shrink the view further if the
    // target is too small.
    const double scale = std::min({ mm(millimetresPerLdu) / reduction,
        target.width() / source.width(), target.height() / source.height() });
    const QRectF placed(target.left() + (target.width() - source.width() * scale) / 2, target.top(),
        source.width() * scale, source.height() * scale);
    if (painter)
        paintDepthView(*painter, ordered, source, placed, mm(0.12));
    // Recorded when only measuring too, as sheetLayout() returns these entries.
    SheetDrawing &drawing = drawings.back();
    drawing.depthFrame = toMm(placed);
    for (const DepthPart &part : ordered)
        drawing.depthParts.push_back({ part.number, part.nearDepth, part.farDepth, part.fresh });
    // Its caption under it.
    const QFont captionFont = font(8);
    const QFontMetricsF metrics(captionFont, &writer);
    // Lies below the view and may pass the target's bottom, so callers keep some room there.
    const QRectF area(target.left(), placed.bottom() + mm(1), target.width(), metrics.height());
    if (painter) {
        painter->setFont(captionFont);
        painter->setPen(Qt::black);
        painter->drawText(area, Qt::AlignHCenter | Qt::AlignTop, caption);
    }
    return area.bottom() + mm(1);
}

QRectF SheetPages::toMm(const QRectF &device) const
{
    // The margin is added to the corner only; a size is just scaled.
    return QRectF(toMm(device.topLeft()), device.size() / unitsPerMm);
}

QPointF SheetPages::toMm(QPointF device) const
{
    // The painter's origin is the printable area's corner, not the paper's: at 600 dots per inch,
    // x = 600 is 25.4 mm, plus the 15 mm margin 40.4 mm from the paper's edge.
    return device / unitsPerMm + QPointF(sheetMarginMm, sheetMarginMm);
}

} // namespace Trigonix
