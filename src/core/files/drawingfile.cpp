#include "core/files/drawingfile.h"

#include "core/files/buildsheet.h"
#include "core/files/ldrawmodel.h"

#include <QFileDevice>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>

namespace Trigonix {

namespace {

// The same limit as the window's export: beyond it a PNG would need
// gigabytes. The vector format has no such limit.
constexpr qint64 maxImagePixels = 100'000'000;

// Both formats claim 96 dots per inch, so that a PNG and an SVG of one
// drawing show at the same size. Left alone, the PNG would carry whatever
// the screen (or its absence) suggests.
constexpr int dotsPerInch = 96;

QPen outlinePen()
{
    return QPen(
        QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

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
        return QStringLiteral("at scale %1 the drawing of %2 x %3 LDU would be %4")
            .arg(scale)
            .arg(picture.bounds.width())
            .arg(picture.bounds.height())
            .arg(scale < 1 ? QStringLiteral("smaller than a pixel") : QStringLiteral("too large"));
    }
    picture.size = *size;
    return {};
}

QString writePng(QIODevice &device, const ShownRow &row, double scale)
{
    Picture picture;
    if (QString error = preparePicture(row.triangle(), scale, picture); !error.isEmpty())
        return error;
    if (qint64(picture.size.width()) * picture.size.height() > maxImagePixels) {
        return QStringLiteral("a PNG of %1 x %2 pixels is too large; use a smaller --scale or .svg")
            .arg(picture.size.width())
            .arg(picture.size.height());
    }

    QImage image(picture.size, QImage::Format_ARGB32);
    if (image.isNull())
        return QStringLiteral("not enough memory for %1 x %2 pixels")
            .arg(picture.size.width())
            .arg(picture.size.height());
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    {
        QPainter painter(&image);
        paintShapes(painter, picture.shapes, picture.bounds, QRectF(image.rect()));
    }
    QImageWriter writer(&device, "png");
    if (!writer.write(image))
        return writer.errorString();
    return {};
}

QString writeSvg(QIODevice &device, const ShownRow &row, double scale)
{
    Picture picture;
    if (QString error = preparePicture(row.triangle(), scale, picture); !error.isEmpty())
        return error;

    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    // The size attributes come out in millimetres, equal to the PNG's
    // pixels at the same resolution.
    generator.setResolution(dotsPerInch);
    generator.setSize(picture.size);
    generator.setViewBox(QRect(QPoint(0, 0), picture.size));
    generator.setTitle(
        QStringLiteral("Trigonix triangle %1, %2, %3").arg(row.length, row.height, row.hypotenuse));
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

// The model's Name line is the file's own name; the scale means nothing to
// a model in LDU.
QString writeLDraw(QIODevice &device, const ShownRow &row, double)
{
    QString name;
    if (const auto *file = qobject_cast<const QFileDevice *>(&device))
        name = QFileInfo(file->fileName()).fileName();
    const QByteArray text = ldrawModel(row, name).toUtf8();
    if (device.write(text) != text.size())
        return device.errorString();
    return {};
}

// The build sheet on the locale's paper; the scale means nothing to it.
QString writePdf(QIODevice &device, const ShownRow &row, double)
{
    return writeBuildSheet(device, row, buildSheetPageSize(QLocale()));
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
    const QBrush fill(Qt::white, Qt::SolidPattern);
    painter.setPen(outlinePen());
    for (const Shape &shape : shapes) {
        painter.setBrush(shape.filled ? fill : Qt::NoBrush);
        switch (shape.kind) {
        case Shape::Kind::Rectangle:
            painter.drawRect(shape.rect);
            break;
        case Shape::Kind::Ellipse:
            painter.drawEllipse(shape.rect);
            break;
        case Shape::Kind::Line:
            painter.drawLine(shape.line);
            break;
        }
    }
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

QStringList drawingSuffixes()
{
    QStringList suffixes;
    for (const DrawingFormat &format : drawingFormats())
        suffixes.append(QLatin1Char('.') + format.suffix);
    return suffixes;
}

QString writeDrawingFile(const QString &fileName, const ShownRow &row, double scale)
{
    const DrawingFormat *format = drawingFormatFor(fileName);
    if (!format)
        return QStringLiteral("unknown file type");

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (QString error = format->write(file, row, scale); !error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace Trigonix
