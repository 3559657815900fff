// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/ldrawmodel.h"
#include "core/files/savefile.h"
#include "core/geometry/brickgeometry.h"
#include "core/search/shownrow.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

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
// Why no picture of these bounds can be made at scale, in words.
QString pictureSizeError(const QRectF &bounds, double scale);

// Paints the shapes as the window's scene renders them: a white background,
// then every shape in order with a black pen 1 LDU wide, white inside where
// the shape is filled. source (LDU) goes into target (device units) with the
// aspect ratio kept, anchored at the top left.
void paintShapes(QPainter &painter, const std::vector<Shape> &shapes, const QRectF &source,
    const QRectF &target);

// Paints a picture into image, which is first filled white. paint gets a
// painter in the image's pixel coordinates and the part of the image it
// paints: the whole image, or, for an image beyond the 32,767 pixels the
// painter's line drawing reaches, one tile of it at a time.
using ImagePainter = std::function<void(QPainter &painter, const QRect &area)>;
void paintImage(QImage &image, const ImagePainter &paint);

// Writes image to device as PNG, declaring the true size of what it shows
// at pixelsPerLdu (an LDU is 0.4 mm), as the SVG does.
QString writePngImage(QIODevice &device, QImage image, double pixelsPerLdu);

// What a drawing file is made of.
struct Drawing
{
    ShownRow row; // the row as the table shows it
    double scale = 1; // pixels per LDU, for the pictures
    QString name; // the file's own name, which a model records
    LDrawLayout ldrawLayout = LDrawLayout::SingleFile; // a model's: one file, or a submodel a side
};

// Writes a drawing to device; returns why it could not, or an empty text.
using DrawingWriter = QString (*)(QIODevice &device, const Drawing &drawing);

struct DrawingFormat
{
    QString suffix; // without the dot, lower case
    DrawingWriter write;
};

// The output formats, one per file suffix. A new format is one more entry.
const std::vector<DrawingFormat> &drawingFormats();
const DrawingFormat *drawingFormatFor(const QString &fileName);
const DrawingFormat &drawingFormat(const QString &suffix); // one of drawingSuffixes()
QStringList drawingSuffixes(); // ".png", ".svg", ...

// A name chosen in a save dialog for a file of this suffix (without the
// dot): a name without a suffix gets it; a name with another format's
// suffix would give a file that is not what its name says, and is refused
// with the reason. Other endings are part of the name ("v2.final" ->
// "v2.final.pdf").
struct ChosenName
{
    QString fileName; // empty when refused
    QString error;
};
ChosenName nameForSuffix(const QString &chosen, const QString &suffix);

// Writes the file whole or not at all (see saveWhole): on any failure an
// existing file keeps its content and no new one appears. The drawing's name
// is the file's. Returns why it failed, in words, or an empty text.
QString writeDrawingFile(const QString &fileName, const DrawingFormat &format, Drawing drawing,
    const SaveOptions &options = {});
// The format from the file's suffix.
QString writeDrawingFile(const QString &fileName, const ShownRow &row, double scale,
    const SaveOptions &options = {}, LDrawLayout layout = LDrawLayout::SingleFile);

} // namespace Trigonix
