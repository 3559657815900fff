#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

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

// A model file's text: its title line, its name and author, any comment
// lines, then each step's part lines with "0 STEP" between the steps; every
// line ends in CR LF, as the library's own files end theirs.
QString ldrawFileText(const QString &titleLine, const QString &fileName,
    const QStringList &comments, const std::vector<QStringList> &steps);

// Each step's part lines, of a model whose steps hold their parts.
template<typename Steps, typename PartLine>
std::vector<QStringList> ldrawStepLines(const Steps &steps, PartLine partLine)
{
    std::vector<QStringList> lines;
    for (const auto &step : steps) {
        QStringList parts;
        for (const auto &part : step.parts)
            parts << partLine(part);
        lines.push_back(parts);
    }
    return lines;
}

} // namespace Trigonix
