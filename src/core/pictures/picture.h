// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What every picture the program writes is made with: its size in pixels
// from its bounds and scale, the painting of shapes and images, the PNG.

#include "core/geometry/brickgeometry.h"
#include "core/input/result.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;
class QPainter;

namespace Trigonix {

// The largest PNG the program writes: beyond it a picture needs gigabytes.
// The window scales its picture down to fit; the command line refuses and
// says which scale fits. The vector format has no such limit.
constexpr qint64 largestImagePixels = 100'000'000;

// The largest scale at which the picture of these bounds (LDU) stays within
// pixelLimit; may be above 1.
double fittingScale(const QRectF &bounds, qint64 pixelLimit = largestImagePixels);

// The rectangle the window's scene reports as the bounding rectangle of these
// shapes' items: every outline widened by its pen of 1 LDU with square caps.
QRectF shapesBoundingRect(const std::vector<Shape> &shapes);

// The picture in pixels: the bounding rectangle truncated to whole LDU, as the
// window's export sizes its image, times scale. Empty when a side would be
// under one pixel or beyond what a picture can hold.
std::optional<QSize> pictureSize(const QRectF &bounds, double scale);

// Paints the shapes as the window's scene renders them: a white background,
// then every shape in order with a black pen 1 LDU wide, white inside where
// the shape is filled. source (LDU) goes into target (device units) with the
// aspect ratio kept, anchored at the top left. Once cancel is set (from any
// thread) the rest of the shapes are left out.
void paintShapes(QPainter &painter, const std::vector<Shape> &shapes, const QRectF &source,
    const QRectF &target, const std::atomic<bool> *cancel = nullptr);

// Paints a picture into image, which is first filled white. paint gets a
// painter in the image's pixel coordinates and the part of the image it
// paints: the whole image, or, for an image beyond the 32,767 pixels the
// painter's line drawing reaches, one tile of it at a time.
using ImagePainter = std::function<void(QPainter &painter, const QRect &area)>;
void paintImage(QImage &image, const ImagePainter &paint);

// Writes image to device as PNG, declaring the true size of what it shows
// at pixelsPerLdu (an LDU is 0.4 mm), as the SVG does. Setting cancel stops
// the encoding, which then fails and writes nothing.
Check writePngImage(QIODevice &device, QImage image, double pixelsPerLdu,
    const std::atomic<bool> *cancel = nullptr);

// A picture for a file, a triangle's or a brace's: what it shows (LDU), how
// it is painted, and its words.
struct Picture
{
    QRectF bounds; // LDU
    double scale = 1; // as asked
    double pixelsPerLdu = 1; // the scale times the kind of picture's own
    // Paints bounds into target (device units) on white, aspect ratio kept.
    std::function<void(QPainter &painter, const QRectF &target)> paint;
    QString title; // the SVG's
    // The PNG's and the SVG's words, where the kind of picture has any; the
    // SVG's is Qt's own where it has none.
    std::optional<QString> description;
};

// The picture's size in pixels, or why none can be made at its scale.
Result<QSize> pictureSize(const Picture &picture);

// The picture as PNG at its pixels per LDU; over largestImagePixels it says
// which scale fits.
Check writePng(QIODevice &device, const Picture &picture);
// The picture as SVG: its size the model's true size in millimetres, the
// pixels inside as the PNG's.
Check writeSvg(QIODevice &device, const Picture &picture);

} // namespace Trigonix
