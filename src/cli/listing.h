#pragma once

#include "core/geometry/brickgeometry.h"
#include "cli/commandline.h"
#include "core/search/trianglesearch.h"

#include <QString>

#include <vector>

class QTextStream;

namespace Trigonix::Cli {

// One row as the window shows it.
struct ListedRow
{
    QString length; // the table's cell texts: 6 significant digits
    QString height;
    QString hypotenuse;
    QString angle; // degrees, 6 significant digits, always a decimal point
    QString deviation; // micrometres, as the deviation readout shows it
};

ListedRow listedRow(const TriangleRow &row);

// What selecting the row in the window hands to the drawing: the lengths
// read back from their cell texts and the angle from its degrees.
TriangleValues selectedValues(const TriangleRow &row, bool studless);

// Writes the rows row by row: a search can list a million of them.
void writeListing(QTextStream &out, const std::vector<TriangleRow> &rows, ListingFormat format);

} // namespace Trigonix::Cli
