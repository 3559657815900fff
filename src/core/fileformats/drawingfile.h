// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files a drawing is written to, a triangle's and a brace's alike: one
// table of formats chosen by the file's suffix, each writer taking its
// picture, model or sheet from what is drawn.

#include "core/brace/bracebuild.h"
#include "core/input/result.h"
#include "core/ldraw/ldrawtext.h"
#include "core/pictures/picture.h"
#include "core/saving/savefile.h"
#include "core/triangles/shownrow.h"

#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

namespace Trigonix {

// What a drawing file is made of: a row's triangle, or a brace.
struct Drawing
{
    ShownRow row; // the row as the table shows it
    double scale = 1; // pixels per LDU, for the pictures (a brace's times its own)
    QString name; // the file's own name, which a model records
    LDrawLayout ldrawLayout = LDrawLayout::SingleFile; // a model's: one file, or a submodel a side
    const Brace::BraceBuild *brace = nullptr; // drawn instead of the row
};

using DrawingWriter = Check (*)(QIODevice &device, const Drawing &drawing);

struct DrawingFormat
{
    QString suffix; // without the dot, lower case
    DrawingWriter write;
};

// The output formats, one per file suffix. A new format is one more entry.
const std::vector<DrawingFormat> &drawingFormats();
const DrawingFormat *drawingFormatFor(const QString &fileName);
QStringList drawingSuffixes(); // ".png", ".svg", ...

// A name chosen in a save dialog for a file of this suffix (without the
// dot): a name without a suffix gets it; a name with another format's
// suffix would give a file that is not what its name says, and is refused
// with the reason. Other endings are part of the name ("v2.final" ->
// "v2.final.pdf").
Result<QString> nameForSuffix(const QString &chosen, const QString &suffix);

// Writes the file whole or not at all (see saveWhole), in the format its
// suffix names: on any failure an existing file keeps its content and no new
// one appears. The drawing's name is the file's.
Check writeDrawingFile(const QString &fileName, Drawing drawing, const SaveOptions &options = {});
Check writeDrawingFile(const QString &fileName, const ShownRow &row, double scale,
    const SaveOptions &options = {}, LDrawLayout layout = LDrawLayout::SingleFile);

namespace Brace {
// The brace's file, as a row's; scale multiplies braceImageScale for the
// pictures.
Check writeBraceFile(const QString &fileName, const BraceBuild &build, double scale = 1,
    const SaveOptions &options = {}, LDrawLayout layout = LDrawLayout::SingleFile);
} // namespace Brace

} // namespace Trigonix
