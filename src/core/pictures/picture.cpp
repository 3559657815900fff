// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pictures/picture.h"

#include "core/geometry/units.h"
#include "core/input/searchtext.h"
#include "core/pictures/shapepainting.h"

#include <QBuffer>
#include <QImageWriter>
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

Result<QSize> pictureSize(const Picture &picture)
{
    if (const std::optional<QSize> size = pictureSize(picture.bounds, picture.pixelsPerLdu))
        return *size;
    const QString text = picture.scale < 1
        ? Search::tr("at scale %1 the drawing of %2 x %3 LDU would be smaller than a pixel")
        : Search::tr("at scale %1 the drawing of %2 x %3 LDU would be too large");
    return Result<QSize>::refused(
        text.arg(picture.scale).arg(picture.bounds.width()).arg(picture.bounds.height()));
}

namespace {

// The painter as a target of addShapes, as the window's scene is.
class ShapePainter
{
public:
    ShapePainter(QPainter &onto, const std::atomic<bool> *cancelled)
        : painter(onto)
        , cancel(cancelled)
    {
    }
    void addRect(const QRectF &rect, const QPen &pen, const QBrush &brush)
    {
        if (use(pen, brush))
            painter.drawRect(rect);
    }
    void addEllipse(const QRectF &rect, const QPen &pen, const QBrush &brush)
    {
        if (use(pen, brush))
            painter.drawEllipse(rect);
    }
    void addLine(const QLineF &line, const QPen &pen)
    {
        if (use(pen, Qt::NoBrush))
            painter.drawLine(line);
    }

private:
    bool use(const QPen &pen, const QBrush &brush)
    {
        // The flag is looked at every thousand shapes or so.
        if (cancel && ++painted % 1024 == 0 && cancel->load(std::memory_order_relaxed))
            stopped = true;
        if (stopped)
            return false;
        if (painter.pen() != pen)
            painter.setPen(pen);
        painter.setBrush(brush);
        return true;
    }

    QPainter &painter;
    const std::atomic<bool> *cancel;
    std::size_t painted = 0;
    bool stopped = false;
};

// A buffer that takes no more bytes once cancel is set, which ends an
// encoder writing into it.
class CancellableBuffer : public QBuffer
{
public:
    CancellableBuffer(QByteArray *bytes, const std::atomic<bool> *cancelled)
        : QBuffer(bytes)
        , cancel(cancelled)
    {
    }

protected:
    qint64 writeData(const char *data, qint64 length) override
    {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return -1;
        return QBuffer::writeData(data, length);
    }

private:
    const std::atomic<bool> *cancel;
};

} // namespace

void paintShapes(QPainter &painter, const std::vector<Shape> &shapes, const QRectF &source,
    const QRectF &target, const std::atomic<bool> *cancel)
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
    ShapePainter shapePainter(painter, cancel);
    addShapes(shapePainter, shapes);
    painter.restore();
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

Check writePngImage(
    QIODevice &device, QImage image, double pixelsPerLdu, const std::atomic<bool> *cancel)
{
    // Moved in, so that marking it copies no pixels.
    const int perMetre = std::max(1, int(std::lround(pixelsPerMetreAtScale1 * pixelsPerLdu)));
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    // Encoded in memory first: a line drawing packs small, and a failed write
    // is then the device's alone, with nothing for libpng to complain of.
    QByteArray png;
    CancellableBuffer buffer(&png, cancel);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return Check::refused(writer.errorString());
    if (device.write(png) != png.size())
        return Check::refused(device.errorString());
    return Check::passed();
}

Check writePng(QIODevice &device, const Picture &picture)
{
    const Result<QSize> sized = pictureSize(picture);
    if (!sized.ok())
        return sized.check();
    const QSize size = sized.value();
    if (qint64(size.width()) * size.height() > largestImagePixels) {
        // Rounded down to three digits, so that the scale named fits.
        const double fits = fittingScale(picture.bounds) * (picture.scale / picture.pixelsPerLdu);
        const double step = std::pow(10.0, std::floor(std::log10(fits)) - 2);
        return Check::refused(
            Search::tr("a PNG of %1 x %2 pixels is too large: at most %3 pixels; a scale of %4 "
                       "or less fits, or use .svg")
                .arg(size.width())
                .arg(size.height())
                .arg(largestImagePixels)
                .arg(std::floor(fits / step) * step));
    }
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return Check::refused(Search::tr("not enough memory for %1 x %2 pixels")
                                  .arg(size.width())
                                  .arg(size.height()));
    const QRectF target(QPointF(0, 0), QSizeF(size));
    paintImage(image,
        [&picture, &target](QPainter &painter, const QRect &) { picture.paint(painter, target); });
    if (picture.description && !picture.description->isEmpty())
        image.setText(QStringLiteral("Description"), *picture.description);
    return writePngImage(device, std::move(image), picture.pixelsPerLdu);
}

Check writeSvg(QIODevice &device, const Picture &picture)
{
    const Result<QSize> sized = pictureSize(picture);
    if (!sized.ok())
        return sized.check();
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    // The size attributes come out in millimetres: the model's own, at any
    // scale; the scale sets the units inside.
    generator.setResolution(svgDotsPerInch);
    generator.setSize(QSize(int(svgDotsPerLdu * std::trunc(picture.bounds.width())),
        int(svgDotsPerLdu * std::trunc(picture.bounds.height()))));
    generator.setViewBox(QRect(QPoint(0, 0), sized.value()));
    generator.setTitle(picture.title);
    if (picture.description)
        generator.setDescription(*picture.description);
    QPainter painter;
    if (!painter.begin(&generator))
        return Check::refused(device.errorString());
    picture.paint(painter, QRectF(QPointF(0, 0), QSizeF(sized.value())));
    painter.end();
    return Check::passed();
}

} // namespace Trigonix
