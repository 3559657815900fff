// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every build sheet (a triangle's, a brace's) is printed with: the
// paper and its margins, pages written top down in lines that wrap, the
// parts table, and the scale a drawing is stated at. A sheet class derives
// from SheetPages and lays out its own facts and drawings with it. With no
// painter nothing is drawn but every line is measured, so that a sheet's
// layout can be worked out without a PDF. A sheet supplies what it writes:
// its facts, its parts, its overview drawing and its steps' drawings; the
// pages themselves, where each drawing goes and at what scale, are here.

#include "core/geometry/units.h"
#include "core/input/result.h"
#include "core/pictures/depthview.h"

#include <QColor>
#include <QFont>
#include <QPageSize>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QIODevice;
class QPainter;
class QPdfWriter;

namespace Trigonix {

constexpr double sheetMarginMm = 15;
constexpr double pageNumberRoomMm = 6; // at the foot of every page
constexpr double millimetresPerLdu = Units::micrometresPerLdu / 1000.0;

// One drawing of a sheet as printed, in millimetres from the page's top
// left corner.
struct SheetDrawing
{
    int page; // from 0
    QString title; // the step's, or the overview's
    double reduction; // 1 at 1:1, 2 at 1:2
    QRectF frame; // the model's extent on the page
    struct Label
    {
        QString text;
        QRectF box;
    };
    std::vector<Label> labels;
    // The joints no label may hide: a pin's hole, or where two bricks of a
    // side meet; on a brace's drawing every hole drawn. A circle of this
    // radius about each.
    std::vector<QPointF> joints;
    double jointRadius;
    // A step's three-quarter view beside it: where it lies, and its parts
    // in the order painted, with the depth each takes (LDU away from the
    // face-on drawing's viewer). None on a whole model's overview, but on
    // a bent liftarm's, which has no steps.
    struct DepthItem
    {
        QString part;
        double nearDepth;
        double farDepth;
        bool fresh;
    };
    QRectF depthFrame;
    std::vector<DepthItem> depthParts;
};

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

// A parts table's line for parts of an LDraw colour.
SheetPartsRow sheetPartsRow(int count, const QString &number, const QString &name, int colour);

// A model's LDU on the page of one drawing.
struct PageMapping
{
    QRectF frame; // the model's extent, LDU
    double scale; // device units per LDU
    QPointF offset; // where the frame's top left lies on the page
    double reduction; // as the sheet states it, 1 for full size

    QPointF operator()(QPointF p) const { return offset + (p - frame.topLeft()) * scale; }
    QPolygonF operator()(const QPolygonF &polygon) const;
    // The frame on the page.
    QRectF placed() const { return QRectF(offset, frame.size() * scale); }
};

// What a sheet learns of itself by laying itself out, for the pass that
// prints it: how many pages it takes, the one scale every step is drawn at
// (the reduction the step with the least room needs), and whether a step
// takes a page of its own: where its view in depth beside it would cost
// the face-on drawing scale, the view goes under it instead.
struct SheetPlan
{
    int pageCount = 0; // 0 while unknown
    double stepReduction = 0; // 0 while unknown
    bool stepPerPage = false;
};

struct SheetResult
{
    std::vector<SheetDrawing> drawings; // as laid out, in order
    SheetPlan plan;
};

// Writes a whole sheet with these pages and painter (none: only measured),
// following the plan, and gives what it laid out.
using SheetWriter = std::function<SheetResult(QPdfWriter &, QPainter *, const SheetPlan &)>;

// The drawings a sheet lays out on this paper, printing nothing.
std::vector<SheetDrawing> sheetLayout(
    const QPageSize &pageSize, const QString &title, const SheetWriter &write);

// Prints the sheet as PDF.
Check printSheet(
    QIODevice &device, const QPageSize &pageSize, const QString &title, const SheetWriter &write);

class SheetPages
{
public:
    SheetPages(QPdfWriter &pdf, QPainter *pagePainter, const SheetPlan &sheetPlan);
    virtual ~SheetPages() = default;

    // The whole sheet: the facts, the parts, the overview, the steps.
    void write();
    // What this pass found: its pages and the steps' common reduction.
    SheetResult result() const;

    std::vector<SheetDrawing> drawings; // as laid out, in order

protected:
    virtual void writeFacts() = 0;
    virtual void writePartsList() = 0;
    virtual void writeOverview() = 0;
    virtual void writeSteps() = 0;

    static constexpr int drawingsPerPage = 2;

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

    // At 1:1 where a model's frame (LDU) fits the target, leaving room for
    // labels under it, else at the stated reduction; centred across, from
    // the top. Every step is drawn at one scale, the plan's.
    PageMapping fitOnPage(const QRectF &frame, const QRectF &target, double labelRoom = 0) const;

    // A page of its own for the whole model, turned landscape when that
    // draws its frame larger: the title, then `draw` fills the target below
    // it, leaving room for a few lines under the drawing.
    void overviewPage(const QRectF &frame, const QString &title,
        const std::function<void(const QRectF &target)> &draw);

    // Building step `index`'s slot, drawingsPerPage to a page: its title,
    // the face-on drawing `draw` makes in the target on the left, above room
    // for `listLines` lines; beside it the three-quarter view of the step's
    // parts, `depth`; then the lines `draw` gives.
    void stepSlot(int index, const QString &title, int listLines,
        const std::function<QStringList(const QRectF &target)> &draw,
        const std::vector<DepthPart> &depth);

    // The three-quarter view in the target, no larger than the face-on
    // drawing beside it (`reduction`), recorded with the last drawing, the
    // caption under it; returns where the caption ends.
    double depthView(const std::vector<DepthPart> &parts, const QRectF &target, double reduction,
        const QString &caption);

    // Device units on the page to millimetres from the paper's top left.
    QRectF toMm(const QRectF &device) const;
    QPointF toMm(QPointF device) const;

    QPdfWriter &writer;
    QPainter *painter;
    const double unitsPerMm;
    QRectF page; // the printable area, device units
    int pageIndex = 0;
    double y = 0;

private:
    // "Page 2 of 5" under the page's printable area.
    void paintPageNumber() const;

    const SheetPlan plan;
    bool inSteps = false;
    mutable double largestStepReduction = 1;
    // What the steps would need at the page's whole width.
    mutable double largestWideStepReduction = 1;

    // The parts table's headings, and one of its lines, on the base line.
    void paintPartsHeader(const QFont &bold, double base, const double columns[4]) const;
    void paintPartsRow(
        const SheetPartsRow &row, const QFont &text, double base, const double columns[4]) const;
};

// The sheet a SheetPages class writes of this subject (a row, a brace).
template<typename Sheet, typename Subject>
SheetWriter sheetWriter(const Subject &subject)
{
    return [&subject](QPdfWriter &writer, QPainter *painter, const SheetPlan &plan) {
        Sheet sheet(writer, painter, plan, subject);
        sheet.write();
        return sheet.result();
    };
}

} // namespace Trigonix
