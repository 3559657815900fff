// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/models/trianglemodel.h"
#include "core/pictures/picture.h"
#include "core/saving/savefile.h"
#include "core/triangles/shownrow.h"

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
