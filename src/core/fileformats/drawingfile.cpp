// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileformats/drawingfile.h"

#include "core/input/searchtext.h"
#include "core/models/bracemodel.h"
#include "core/models/trianglemodel.h"
#include "core/pictures/bracepicture.h"
#include "core/pictures/picture.h"
#include "core/sheets/bracesheet.h"
#include "core/sheets/trianglesheet.h"

#include <QFileInfo>
#include <QFont>
#include <QLocale>
#include <QPainter>

#include <utility>

namespace Trigonix {

namespace {

// Gathers everything the PNG and SVG writers need, so both show the same drawing. A brace is
// looked for first, as a Drawing that has one may carry an empty row.
Picture pictureOf(const Drawing &drawing)
{
    Picture picture;
    picture.scale = drawing.scale;
    if (const Brace::BraceBuild *build = drawing.brace) {
        std::vector<Brace::FigureItem> items = Brace::braceFigure(*build, -1);
        picture.bounds = Brace::figureBounds(items);
        picture.pixelsPerLdu = drawing.scale * Brace::braceImageScale;
        picture.title = (build->bent ? QStringLiteral("Trigonix bent liftarm ")
                                     : QStringLiteral("Trigonix brace "))
            + Brace::buildTitle(*build);
        const QRectF source = picture.bounds;
        // The closure takes over the items and a copy of their bounds, so the picture can be
        // painted after this function has returned. The bounds must be taken before the move,
        // which leaves items without its content.
        picture.paint = [items = std::move(items), source](
                            QPainter &painter, const QRectF &target) {
            Brace::paintFigure(painter, items, source, target);
        };
        return picture;
    }
    const ShownRow &row = drawing.row;
    std::vector<Shape> shapes = triangleShapes(row.triangle());
    picture.bounds = shapesBoundingRect(shapes);
    picture.pixelsPerLdu = drawing.scale;
    picture.title = QStringLiteral("Trigonix triangle %1, %2, %3%4")
                        .arg(row.length, row.height, row.hypotenuse,
                            row.turned ? QStringLiteral(", turned a quarter") : QString());
    // A turned triangle says so, in the words every file uses.
    picture.description = turnedNote(row);
    const QRectF source = picture.bounds;
    // Owns its shapes, as the brace's closure owns its items; again the bounds are read before the
    // move.
    picture.paint = [shapes = std::move(shapes), source](QPainter &painter, const QRectF &target) {
        // The SVG generator writes the painter's font into every group.
        // Nothing is written in it, but without an application font it would
        // be a nameless font of negative size.
        painter.setFont(QFont(QStringLiteral("sans-serif"), 12));
        paintShapes(painter, shapes, source, target);
    };
    return picture;
}

Check writePngFile(QIODevice &device, const Drawing &drawing)
{
    return writePng(device, pictureOf(drawing));
}

Check writeSvgFile(QIODevice &device, const Drawing &drawing)
{
    return writeSvg(device, pictureOf(drawing));
}

// The scale means nothing to a model in LDU.
Check writeLDraw(QIODevice &device, const Drawing &drawing)
{
    const QString model = drawing.brace
        ? Brace::braceLDraw(*drawing.brace, drawing.name, drawing.ldrawLayout)
        : ldrawModel(drawing.row, drawing.name, drawing.ldrawLayout);
    const QByteArray text = model.toUtf8();
    // Compared in UTF-8 bytes, so a partly written model is refused with the device's own reason.
    if (device.write(text) != text.size())
        return Check::refused(device.errorString());
    return Check::passed();
}

// The build sheet on the locale's paper; the scale means nothing to it.
Check writePdf(QIODevice &device, const Drawing &drawing)
{
    const QPageSize paper = buildSheetPageSize(QLocale());
    return drawing.brace ? Brace::writeBraceSheet(device, *drawing.brace, paper)
                         : writeBuildSheet(device, drawing.row, paper);
}

} // namespace

// Built once and kept until the program ends, so a pointer into it from drawingFormatFor stays
// valid. Its order is the order drawingSuffixes lists.
const std::vector<DrawingFormat> &drawingFormats()
{
    static const std::vector<DrawingFormat> formats = {
        { QStringLiteral("png"), writePngFile },
        { QStringLiteral("svg"), writeSvgFile },
        { QStringLiteral("ldr"), writeLDraw },
        { QStringLiteral("pdf"), writePdf },
    };
    return formats;
}

// The file's suffix is lowered to match the table's lower-case entries: "Plan.SVG" finds svg. A
// name without a suffix finds nothing and gives nullptr.
const DrawingFormat *drawingFormatFor(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const DrawingFormat &format : drawingFormats()) {
        if (format.suffix == suffix)
            return &format;
    }
    return nullptr;
}

QStringList drawingSuffixes()
{
    QStringList suffixes;
    for (const DrawingFormat &format : drawingFormats())
        suffixes.append(QLatin1Char('.') + format.suffix);
    return suffixes;
}

// For suffix "pdf": "Plan.PDF" comes back unchanged, capitals kept; "plan.png" is refused; "plan"
// becomes "plan.pdf". The suffix passed in must be lower case, since only the chosen name's is
// lowered.
Result<QString> nameForSuffix(const QString &chosen, const QString &suffix)
{
    const QString given = QFileInfo(chosen).suffix().toLower();
    if (given == suffix)
        return chosen;
    QStringList formats = drawingSuffixes();
    // A table's ending is not a drawing format, but a drawing under that name would mislead just
    // the same.
    formats.append(QStringLiteral(".csv"));
    if (formats.contains(QLatin1Char('.') + given)) {
        return Result<QString>::refused(
            QStringLiteral("a .%1 name for a .%2 file; name it .%2").arg(given, suffix));
    }
    return chosen + QLatin1Char('.') + suffix;
}

// Takes the drawing by value so that it can set the name on its own copy; a name set by the caller
// is overwritten. The format is found first, so an unknown suffix is refused before saveWhole is
// called.
Check writeDrawingFile(const QString &fileName, Drawing drawing, const SaveOptions &options)
{
    const DrawingFormat *format = drawingFormatFor(fileName);
    if (!format)
        return Check::refused(Search::tr("unknown file type"));
    drawing.name = QFileInfo(fileName).fileName();
    return saveWhole(
        fileName, [format, &drawing](QIODevice &device) { return format->write(device, drawing); },
        options);
}

Check writeDrawingFile(const QString &fileName, const ShownRow &row, double scale,
    const SaveOptions &options, LDrawLayout layout)
{
    // The empty name is filled in by the overload called here.
    return writeDrawingFile(fileName, Drawing { row, scale, QString(), layout }, options);
}

// The empty row is not drawn: pictureOf, writeLDraw and writePdf each test the brace first. The
// drawing holds only a pointer to build, which must live until this call returns.
Check Brace::writeBraceFile(const QString &fileName, const BraceBuild &build, double scale,
    const SaveOptions &options, LDrawLayout layout)
{
    return writeDrawingFile(
        fileName, Drawing { ShownRow(), scale, QString(), layout, &build }, options);
}

} // namespace Trigonix
