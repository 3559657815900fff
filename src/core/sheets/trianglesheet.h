// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A printable build sheet of one triangle: the facts (sides in holes and
// millimetres, the angle and any deviation or turn, which member lies in
// front and which face each pin goes in), the parts list, the whole model
// at 1:1 where it fits the page (else at a scale the sheet states), then one
// drawing per building step, a side of several bricks joined first in a
// sub-step of its own, each with its view in depth (core/pictures/depthview.h).
//
// Every drawing is a model seen from the front, laid out as labelled parts:
// a run of equal parts labelled once ("23 x 3700 1 x 2"), no label over
// another or over a joint. The layout is plain data, so that what a sheet
// prints can be checked without reading the PDF.

#include "core/models/trianglemodel.h"
#include "core/sheets/sheetpages.h"

#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QIODevice;
class QLocale;

namespace Trigonix {

// Letter where the locale measures in inches (the US), A4 elsewhere.
QPageSize buildSheetPageSize(const QLocale &locale);

// The drawings of the row's sheet on this paper, as writeBuildSheet()
// prints them.
std::vector<SheetDrawing> buildSheetLayout(const ShownRow &row, const QPageSize &pageSize);

// Writes the sheet as PDF.
Check writeBuildSheet(QIODevice &device, const ShownRow &row, const QPageSize &pageSize);

} // namespace Trigonix
