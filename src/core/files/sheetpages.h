#pragma once

// What every build sheet (a triangle's, a brace's) is printed with: the
// paper and its margins, pages written top down in lines that wrap, the
// parts table, and the scale a drawing is stated at. A sheet class derives
// from SheetPages and lays out its own facts and drawings with it. With no
// painter nothing is drawn but every line is measured, so that a sheet's
// layout can be worked out without a PDF.

#include <QColor>
#include <QFont>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QPdfWriter;

namespace Trigonix {

constexpr double sheetMarginMm = 15;

// The paper, the margins, 600 dots per inch, and the document's title.
void setUpSheet(QPdfWriter &writer, const QPageSize &pageSize, const QString &title);

// A stated scale that is the scale drawn at: the reduction rounded up to
// hundredths; and how the sheet writes it ("1:1", "1:1.47").
double statedReduction(double reduction);
QString ratioText(double reduction);

// One line of a parts table.
struct SheetPartsRow
{
    int count;
    QString number;
    QString name;
    QColor colour; // the swatch
    QString colourText; // "Light Bluish Grey (71)"
};

class SheetPages
{
public:
    SheetPages(QPdfWriter &writer, QPainter *painter);

protected:
    double mm(double value) const { return value * unitsPerMm; }
    QFont font(double points, bool bold = false) const;

    // A new page (or the first, unless fresh), written from its top.
    void startPage(bool fresh);

    // One line of text at the current height, which then moves down; a long
    // one wraps at the page's width.
    void line(const QString &text, const QFont &f, double indent = 0);

    // "Parts", the table with counts, numbers, names and colour swatches,
    // and the total.
    void partsTable(const std::vector<SheetPartsRow> &rows);

    // Device units on the page to millimetres from the paper's top left.
    QRectF toMm(const QRectF &device) const;
    QPointF toMm(QPointF device) const;

    QPdfWriter &writer;
    QPainter *painter;
    const double unitsPerMm;
    QRectF page; // the printable area, device units
    int pageIndex = 0;
    double y = 0;
};

} // namespace Trigonix
