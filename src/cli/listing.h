#pragma once

#include "cli/commandline.h"
#include "core/search/trianglesearch.h"

#include <vector>

class QTextStream;

namespace Trigonix::Cli {

// Writes the rows row by row: a search can list a million of them.
void writeListing(QTextStream &out, const std::vector<TriangleRow> &rows, ListingFormat format);

} // namespace Trigonix::Cli
