// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/drawingfile.h"

#include "core/files/buildsheet.h"
#include "core/files/ldrawmodel.h"
#include "core/files/savefile.h"
#include "core/files/shapepainting.h"
#include "core/geometry/units.h"
#include "core/input/searchtext.h"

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

// The painter's line drawing works in 16-bit pixel coordinates and leaves
// out whatever lies beyond 32767.
constexpr int maxPainterCoordinate = 32767;
constexpr int tileSize = 16384;

// Both formats declare the model's true size: an LDU is 0.4 mm, so a
// picture of one pixel per LDU has 2500 pixels a metre. Left alone, a PNG
// would carry whatever the screen (or its absence) suggests.
constexpr double pixelsPerMetreAtScale1 = 1000.0 / (Units::micrometresPerLdu / 1000.0);
// The SVG's size is whole units of its resolution: at 127 dots per inch a
// dot is 0.2 mm, half an LDU.
constexpr int svgDotsPerInch = 127;
constexpr int svgDotsPerLdu = 2;

// A graphics item's shape: its path stroked with its pen, plus the path.
QRectF strokedBounds(const QPainterPath &path)
{
    const QPen pen = outlinePen();
    QPainterPathStroker stroker;
    stroker.setCapStyle(pen.capStyle());
    stroker.setWidth(pen.widthF());
    stroker.setJoinStyle(pen.joinStyle());
    stroker.setMiterLimit(pen.miterLimit());
    QPainterPath shape = stroker.createStroke(path);
    shape.addPath(path);
    return shape.controlPointRect();
}

QRectF shapeBounds(const Shape &shape)
{
    switch (shape.kind) {
    case Shape::Kind::Rectangle: {
        const qreal half = outlinePen().widthF() / 2;
        return shape.rect.adjusted(-half, -half, half, half);
    }
    case Shape::Kind::Ellipse: {
        QPainterPath path;
        path.addEllipse(shape.rect);
        return strokedBounds(path);
    }
    case Shape::Kind::Line: {
        if (shape.line.isNull())
            return {};
        QPainterPath path(shape.line.p1());
        path.lineTo(shape.line.p2());
        return strokedBounds(path);
    }
    }
    return {};
}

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

QRectF shapesBoundingRect(const std::vector<Shape> &shapes)
{
    QRectF bounds;
    for (const Shape &shape : shapes)
        bounds |= shapeBounds(shape);
    return bounds;
}

std::optional<QSize> pictureSize(const QRectF &bounds, double scale)
{
    // Whole LDU first, as the window's export truncates its scene rectangle.
    const double width = std::trunc(std::trunc(bounds.width()) * scale);
    const double height = std::trunc(std::trunc(bounds.height()) * scale);
    constexpr double largestSide = 1 << 24;
    if (!(width >= 1 && height >= 1 && width <= largestSide && height <= largestSide))
        return std::nullopt;
    return QSize(int(width), int(height));
}

QString pictureSizeError(const QRectF &bounds, double scale)
{
    const QString text = scale < 1
        ? Search::tr("at scale %1 the drawing of %2 x %3 LDU would be smaller than a pixel")
        : Search::tr("at scale %1 the drawing of %2 x %3 LDU would be too large");
    return text.arg(scale).arg(bounds.width()).arg(bounds.height());
}

namespace {

// The painter as a target of addShapes, as the window's scene is.
class ShapePainter
{
public:
    explicit ShapePainter(QPainter &onto)
        : painter(onto)
    {
    }
    void addRect(const QRectF &rect, const QPen &pen, const QBrush &brush)
    {
        use(pen, brush);
        painter.drawRect(rect);
    }
    void addEllipse(const QRectF &rect, const QPen &pen, const QBrush &brush)
    {
        use(pen, brush);
        painter.drawEllipse(rect);
    }
    void addLine(const QLineF &line, const QPen &pen)
    {
        use(pen, Qt::NoBrush);
        painter.drawLine(line);
    }

private:
    void use(const QPen &pen, const QBrush &brush)
    {
        if (painter.pen() != pen)
            painter.setPen(pen);
        painter.setBrush(brush);
    }

    QPainter &painter;
};

} // namespace

void paintShapes(
    QPainter &painter, const std::vector<Shape> &shapes, const QRectF &source, const QRectF &target)
{
    // One ratio for both axes, as QGraphicsScene::render with
    // Qt::KeepAspectRatio: the truncated target shrinks the picture a hair
    // instead of cutting its right or bottom edge off.
    const qreal ratio =
        std::min(target.width() / source.width(), target.height() / source.height());

    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setTransform(QTransform()
                             .translate(target.left(), target.top())
                             .scale(ratio, ratio)
                             .translate(-source.left(), -source.top()),
        true);
    ShapePainter shapePainter(painter);
    addShapes(shapePainter, shapes);
    painter.restore();
}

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

double fittingScale(const QRectF &bounds, qint64 pixelLimit)
{
    const double pixels = std::trunc(bounds.width()) * std::trunc(bounds.height());
    return std::sqrt(double(pixelLimit) / pixels);
}

void paintImage(QImage &image, const ImagePainter &paint)
{
    image.fill(Qt::white);
    if (image.width() <= maxPainterCoordinate && image.height() <= maxPainterCoordinate) {
        QPainter painter(&image);
        paint(painter, image.rect());
        return;
    }
    // Each tile through a view onto its part of the image, shifted by whole
    // pixels; a pixel where an outline crosses exactly on a rounding edge may
    // come out one pixel off.
    for (int top = 0; top < image.height(); top += tileSize) {
        for (int left = 0; left < image.width(); left += tileSize) {
            const int width = std::min(tileSize, image.width() - left);
            const int height = std::min(tileSize, image.height() - top);
            QImage tile(image.bits() + std::ptrdiff_t(top) * image.bytesPerLine()
                    + std::ptrdiff_t(left) * (image.depth() / 8),
                width, height, image.bytesPerLine(), image.format());
            QPainter painter(&tile);
            painter.translate(-left, -top);
            paint(painter, QRect(left, top, width, height));
        }
    }
}

QString writePngImage(QIODevice &device, QImage image, double pixelsPerLdu)
{
    // Moved in, so that marking it copies no pixels.
    const int perMetre = std::max(1, int(std::lround(pixelsPerMetreAtScale1 * pixelsPerLdu)));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    // Encoded in memory first: a line drawing packs small, and a failed write
    // is then the device's alone, with nothing for libpng to complain of.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return writer.errorString();
    if (device.write(png) != png.size())
        return device.errorString();
    return {};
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
