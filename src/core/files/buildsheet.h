#pragma once

// A printable build sheet of one triangle: the model drawn to scale with its
// parts labelled and its pins marked, the sides in holes and millimetres,
// the angle and any deviation, the parts list, then one drawing per
// building step.

#include "core/files/ldrawmodel.h"

#include <QPageSize>
#include <QString>

class QIODevice;
class QLocale;

namespace Trigonix {

// Letter where the locale measures in inches (the US), A4 elsewhere.
QPageSize buildSheetPageSize(const QLocale &locale);

// Writes the sheet as PDF; returns why it could not, or an empty text.
QString writeBuildSheet(QIODevice &device, const ShownRow &row, const QPageSize &pageSize);

} // namespace Trigonix
