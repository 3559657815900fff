#pragma once

#include "cli/commandline.h"
#include "core/brace/braceldraw.h"
#include "core/files/ldrawmodel.h"

#include <vector>

class QTextStream;

namespace Trigonix::Cli {

// The parts list of a model, one line per part and colour: the LDraw number,
// the name as the parts library gives it, the colour's name and code, and
// the count.
void writePartsList(
    QTextStream &out, const std::vector<PartsListLine> &lines, ListingFormat format);

// A brace's parts list, in the same columns.
void writePartsList(
    QTextStream &out, const std::vector<Brace::BracePartsLine> &lines, ListingFormat format);

} // namespace Trigonix::Cli
