// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A printable build sheet of one brace, laid out as a triangle's sheet is
// (core/sheets/trianglesheet.h) on the same pages: the facts (the distances in
// holes and millimetres, the brace's size, the angle, the layers, which
// holes each pin goes through counted from 1, which way the long pin goes),
// the parts list, the whole brace seen from above at 1:1 where it fits the
// page (else at a scale the sheet states), then one drawing per building
// step, its new parts in their colours and the earlier ones grey, with its
// view in depth.

#include "core/brace/bracebuild.h"
#include "core/sheets/sheetpages.h"

#include <QPageSize>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

namespace Trigonix::Brace {

// The sheet's lines on where each pin goes, one per joint.
QStringList pinPlaces(const BraceBuild &build);

// The drawings of the brace's sheet on this paper, as writeBraceSheet()
// prints them.
std::vector<SheetDrawing> braceSheetLayout(const BraceBuild &build, const QPageSize &pageSize);

// Writes the sheet as PDF.
Check writeBraceSheet(QIODevice &device, const BraceBuild &build, const QPageSize &pageSize);

} // namespace Trigonix::Brace
