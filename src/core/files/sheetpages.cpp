/*
 * Lays out text and a parts table on PDF pages from the top down. setUpSheet comes first, since
 * SheetPages takes its scale from the writer's resolution when constructed and its page area from
 * the writer's layout. Lines and tables move y down by their height with or without a painter, so
 * a pass without one measures the layout it would draw. Neither starts a new page; that is left to
 * startPage, which puts y back to the top.
 */
#include "core/files/sheetpages.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace Trigonix {

void setUpSheet(QPdfWriter &writer, const QPageSize &pageSize, const QString &title)
{
    writer.setPageSize(pageSize);
    writer.setPageMargins(QMarginsF(sheetMarginMm, sheetMarginMm, sheetMarginMm, sheetMarginMm),
        QPageLayout::Millimeter);
    writer.setResolution(600);
    writer.setCreator(QStringLiteral("Trigonix"));
    writer.setTitle(title);
}

double statedReduction(double reduction)
{
    if (reduction <= 1)
        return 1;
    // Rounds up to two decimals, so that 1.234 is stated as 1.24 rather than as less than it is.
    // The 1e-9 keeps floating-point error from adding a step: 1.1 * 100 comes out just above 110
    // and would otherwise give 1.11.
    return std::ceil(reduction * 100 - 1e-9) / 100;
}

QString ratioText(double reduction)
{
    // The exact comparison works for a result of statedReduction, which is the constant 1 for a
    // reduction up to 1.
    return reduction == 1 ? QStringLiteral("1:1")
                          : QStringLiteral("1:") + QLocale().toString(reduction, 'g', 6);
}

SheetPages::SheetPages(QPdfWriter &writer, QPainter *painter)
    : writer(writer)
    , painter(painter)
    , unitsPerMm(writer.resolution() / 25.4)
{
    // The writer already stands on its first page, so none is added here.
    startPage(false);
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
    page = writer.pageLayout().paintRectPixels(writer.resolution());
    y = 0;
}

void SheetPages::line(const QString &text, const QFont &f, double indent)
{
    const QFontMetricsF metrics(f, &writer);
    const QRectF area(indent, y, page.width() - indent, page.height());
    const QRectF used = metrics.boundingRect(area, Qt::TextWordWrap, text);
    if (painter) {
        painter->setFont(f);
        painter->setPen(Qt::black);
        painter->drawText(area, Qt::TextWordWrap, text);
    }
    // An empty text still takes one line's height.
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
    // drawText at a point takes the baseline, so the ascent is added to the row's top.
    const double headerBase = y + boldMetrics.ascent();
    if (painter) {
        painter->setFont(bold);
        painter->setPen(Qt::black);
        painter->drawText(
            QPointF(columns[0], headerBase), QCoreApplication::translate("BuildSheet", "Count"));
        painter->drawText(
            QPointF(columns[1], headerBase), QCoreApplication::translate("BuildSheet", "Part"));
        painter->drawText(
            QPointF(columns[2], headerBase), QCoreApplication::translate("BuildSheet", "Name"));
        painter->drawText(
            QPointF(columns[3], headerBase), QCoreApplication::translate("BuildSheet", "Colour"));
    }
    y += boldMetrics.lineSpacing() + mm(0.5);
    int total = 0;
    for (const SheetPartsRow &row : rows) {
        const double base = y + metrics.ascent();
        if (painter) {
            painter->setFont(text);
            painter->setPen(Qt::black);
            painter->drawText(QPointF(columns[0], base), QString::number(row.count));
            painter->drawText(QPointF(columns[1], base), row.number);
            painter->drawText(QPointF(columns[2], base), row.name);
            const double swatch = metrics.ascent() * 0.8;
            painter->setBrush(row.colour);
            painter->setPen(QPen(Qt::black, mm(0.1)));
            painter->drawRect(QRectF(columns[3], base - swatch, swatch, swatch));
            painter->setPen(Qt::black);
            painter->drawText(QPointF(columns[3] + swatch + mm(1.5), base), row.colourText);
        }
        y += metrics.lineSpacing();
        total += row.count;
    }
    y += mm(1);
    line(QCoreApplication::translate("BuildSheet", "%1 parts in all").arg(total), font(9));
}

QRectF SheetPages::toMm(const QRectF &device) const
{
    return QRectF(toMm(device.topLeft()), device.size() / unitsPerMm);
}

QPointF SheetPages::toMm(QPointF device) const
{
    // Device positions count from the corner inside the margins, so the margin is added to measure
    // from the paper's edge: at 600 units an inch, x = 600 is 25.4 mm plus the margin. The size of
    // a rectangle is scaled only.
    return device / unitsPerMm + QPointF(sheetMarginMm, sheetMarginMm);
}

} // namespace Trigonix
