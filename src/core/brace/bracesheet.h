#pragma once

// A printable build sheet of one brace: the distances and the angle, the
// brace drawn from above at true size where it fits, every part labelled,
// which hole each pin goes through counted from the meeting hole, the parts
// list, then one page per building step.

#include "core/brace/bracebuild.h"

#include <QPageSize>
#include <QString>

class QIODevice;

namespace Trigonix::Brace {

// Writes the sheet as PDF; returns why it could not, or an empty text.
QString writeBraceSheet(QIODevice &device, const BraceBuild &build, const QPageSize &pageSize);

// The sheet's lines on where each pin goes, as the sheet prints them.
QStringList pinPlaces(const BraceBuild &build);

} // namespace Trigonix::Brace
