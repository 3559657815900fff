// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileformats/drawingfile.h"

#include "core/geometry/units.h"
#include "core/input/searchtext.h"
#include "core/models/trianglemodel.h"
#include "core/pictures/shapepainting.h"
#include "core/saving/savefile.h"
#include "core/sheets/trianglesheet.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Trigonix {

namespace {

// The SVG's size is whole units of its resolution: at 127 dots per inch a
// dot is 0.2 mm, half an LDU.
constexpr int svgDotsPerInch = 127;
constexpr int svgDotsPerLdu = 2;

struct Picture
{
    std::vector<Shape> shapes;
    QRectF bounds;
    QSize size;
};

QString preparePicture(const TriangleValues &values, double scale, Picture &picture)
{
    picture.shapes = triangleShapes(values);
    picture.bounds = shapesBoundingRect(picture.shapes);
    const std::optional<QSize> size = pictureSize(picture.bounds, scale);
    if (!size) {
        return pictureSizeError(picture.bounds, scale);
    }
    picture.size = *size;
    return {};
}

QString writePng(QIODevice &device, const Drawing &drawing)
{
    Picture picture;
    if (QString error = preparePicture(drawing.row.triangle(), drawing.scale, picture);
        !error.isEmpty())
        return error;
    if (qint64(picture.size.width()) * picture.size.height() > largestImagePixels) {
        // Rounded down to three digits, so that the scale named fits.
        const double fits = fittingScale(picture.bounds);
        const double step = std::pow(10.0, std::floor(std::log10(fits)) - 2);
        return Search::tr("a PNG of %1 x %2 pixels is too large: at most %3 pixels; a scale of %4 "
                          "or less fits, or use .svg")
            .arg(picture.size.width())
            .arg(picture.size.height())
            .arg(largestImagePixels)
            .arg(std::floor(fits / step) * step);
    }

    QImage image(picture.size, QImage::Format_ARGB32);
    if (image.isNull())
        return Search::tr("not enough memory for %1 x %2 pixels")
            .arg(picture.size.width())
            .arg(picture.size.height());
    const QRectF target(QPointF(0, 0), picture.size);
    paintImage(image, [&picture, &target](QPainter &painter, const QRect &) {
        paintShapes(painter, picture.shapes, picture.bounds, target);
    });
    // A turned triangle says so, in the words every file uses.
    if (const QString note = turnedNote(drawing.row); !note.isEmpty())
        image.setText(QStringLiteral("Description"), note);
    return writePngImage(device, std::move(image), drawing.scale);
}

QString writeSvg(QIODevice &device, const Drawing &drawing)
{
    const TriangleValues values = drawing.row.triangle();
    Picture picture;
    if (QString error = preparePicture(values, drawing.scale, picture); !error.isEmpty())
        return error;

    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    // The size attributes come out in millimetres: the model's own, at any
    // scale; the scale sets the units inside.
    generator.setResolution(svgDotsPerInch);
    generator.setSize(QSize(int(svgDotsPerLdu * std::trunc(picture.bounds.width())),
        int(svgDotsPerLdu * std::trunc(picture.bounds.height()))));
    generator.setViewBox(QRect(QPoint(0, 0), picture.size));
    generator.setTitle(
        QStringLiteral("Trigonix triangle %1, %2, %3%4")
            .arg(drawing.row.length, drawing.row.height, drawing.row.hypotenuse,
                drawing.row.turned ? QStringLiteral(", turned a quarter") : QString()));
    generator.setDescription(turnedNote(drawing.row));
    QPainter painter;
    if (!painter.begin(&generator))
        return device.errorString();
    // The generator writes the painter's font into every group. Nothing is
    // written in it, but without an application font it would be a nameless
    // font of negative size.
    painter.setFont(QFont(QStringLiteral("sans-serif"), 12));
    paintShapes(painter, picture.shapes, picture.bounds, QRectF(QPointF(0, 0), picture.size));
    painter.end();
    return {};
}

// The scale means nothing to a model in LDU.
QString writeLDraw(QIODevice &device, const Drawing &drawing)
{
    const QByteArray text = ldrawModel(drawing.row, drawing.name, drawing.ldrawLayout).toUtf8();
    if (device.write(text) != text.size())
        return device.errorString();
    return {};
}

// The build sheet on the locale's paper; the scale means nothing to it.
QString writePdf(QIODevice &device, const Drawing &drawing)
{
    return writeBuildSheet(device, drawing.row, buildSheetPageSize(QLocale()));
}

} // namespace

const std::vector<DrawingFormat> &drawingFormats()
{
    static const std::vector<DrawingFormat> formats = {
        { QStringLiteral("png"), writePng },
        { QStringLiteral("svg"), writeSvg },
        { QStringLiteral("ldr"), writeLDraw },
        { QStringLiteral("pdf"), writePdf },
    };
    return formats;
}

const DrawingFormat *drawingFormatFor(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const DrawingFormat &format : drawingFormats()) {
        if (format.suffix == suffix)
            return &format;
    }
    return nullptr;
}

const DrawingFormat &drawingFormat(const QString &suffix)
{
    const DrawingFormat *format = drawingFormatFor(QStringLiteral("a.") + suffix);
    Q_ASSERT(format);
    return *format;
}

QStringList drawingSuffixes()
{
    QStringList suffixes;
    for (const DrawingFormat &format : drawingFormats())
        suffixes.append(QLatin1Char('.') + format.suffix);
    return suffixes;
}

ChosenName nameForSuffix(const QString &chosen, const QString &suffix)
{
    const QString given = QFileInfo(chosen).suffix().toLower();
    if (given == suffix)
        return { chosen, QString() };
    QStringList formats = drawingSuffixes();
    formats.append(QStringLiteral(".csv"));
    if (formats.contains(QLatin1Char('.') + given)) {
        return { QString(),
            QStringLiteral("a .%1 name for a .%2 file; name it .%2").arg(given, suffix) };
    }
    return { chosen + QLatin1Char('.') + suffix, QString() };
}

QString writeDrawingFile(const QString &fileName, const DrawingFormat &format, Drawing drawing,
    const SaveOptions &options)
{
    drawing.name = QFileInfo(fileName).fileName();
    return saveWhole(
        fileName, [&format, &drawing](QIODevice &device) { return format.write(device, drawing); },
        options);
}

QString writeDrawingFile(const QString &fileName, const ShownRow &row, double scale,
    const SaveOptions &options, LDrawLayout layout)
{
    const DrawingFormat *format = drawingFormatFor(fileName);
    if (!format)
        return Search::tr("unknown file type");
    return writeDrawingFile(fileName, *format, Drawing { row, scale, QString(), layout }, options);
}

} // namespace Trigonix
