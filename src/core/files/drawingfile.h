#pragma once

#include "core/geometry/brickgeometry.h"
#include "core/search/shownrow.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QIODevice;
class QPainter;

namespace Trigonix {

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
// aspect ratio kept, anchored at the top left.
void paintShapes(QPainter &painter, const std::vector<Shape> &shapes, const QRectF &source,
    const QRectF &target);

// Writes the drawing of one row, as the table shows it, to device; returns
// why it could not, or an empty text.
using DrawingWriter = QString (*)(QIODevice &device, const ShownRow &row, double scale);

struct DrawingFormat
{
    QString suffix; // without the dot, lower case
    DrawingWriter write;
};

// The output formats, one per file suffix. A new format is one more entry.
const std::vector<DrawingFormat> &drawingFormats();
const DrawingFormat *drawingFormatFor(const QString &fileName);
QStringList drawingSuffixes(); // ".png", ".svg", ...

// Writes the file whole or not at all: on any failure an existing file keeps
// its content and no new one appears. Returns why it failed, or an empty text.
QString writeDrawingFile(const QString &fileName, const ShownRow &row, double scale);

} // namespace Trigonix
