// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/listing/listingwriter.h"
#include "core/models/trianglemodel.h"

#include <QString>

#include <array>
#include <vector>

class QTextStream;

namespace Trigonix {

// The parts list of a model, one line per part and colour: the number a
// shop sells it under, the name as the parts library gives it, the colour's
// name and code, and the count.
void writePartsList(
    QTextStream &out, const std::vector<PartsListLine> &lines, ListingFormat format);

// One line of any parts list in those columns, as texts; every parts list
// (a triangle's, a brace's) is written by writeFields.
using PartsListFields = std::array<QString, 5>;
void writeFields(QTextStream &out, const std::vector<PartsListFields> &rows, ListingFormat format);

} // namespace Trigonix
