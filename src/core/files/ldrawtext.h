#pragma once

#include <QString>

#include <array>

namespace Trigonix {

// A part's line of an .ldr file (type 1): colour, origin (LDU, four
// decimals) and matrix (row by row, six decimals), without trailing zeros
// and never "-0", so that the same model is the same text everywhere.
QString ldrawPartLine(int colour, double x, double y, double z, const std::array<double, 9> &matrix,
    const QString &fileName);

// Text from outside (a file name, a title) made safe for one line of an
// LDraw header: every control character and line or paragraph separator
// becomes "_", so that nothing it holds can start a line of its own.
QString ldrawLineText(const QString &text);

} // namespace Trigonix
