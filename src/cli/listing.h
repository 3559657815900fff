#pragma once

#include "cli/commandline.h"
#include "core/search/trianglesearch.h"

#include <vector>

namespace Trigonix::Cli {

class Output;

// Writes the rows with the texts the table shows; a search can list a
// million of them, so they are formatted in blocks on all cores. Stops at
// the first failed write (out says why).
void writeListing(Output &out, const std::vector<TriangleRow> &rows, ListingFormat format);

} // namespace Trigonix::Cli
