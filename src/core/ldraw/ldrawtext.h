// SPDX-License-Identifier: GPL-3.0-or-later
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

// One part's line and the side of the model it belongs to ("base",
// "beam-a"); a part of no side, such as a pin, has none.
struct LDrawLine
{
    QString side;
    QString line;
};
using LDrawSteps = std::vector<std::vector<LDrawLine>>;

// One file, or a multi-part document whose main model holds the pins and
// one submodel (a "0 FILE" block) for each side, which LDraw programs open
// as one file and list side by side.
enum class LDrawLayout { SingleFile, MultiPart };

// What a model file's header says of its licence: the models are the
// builder's to share and change without condition.
QString ldrawLicenceLine();

// A model file's text: the header LDraw recommends for models outside the
// library (title, name, author, "!LDRAW_ORG Unofficial_Model", licence),
// any comment lines, then each step's part lines with "0 STEP" between the
// steps; every line ends in CR LF, as the library's own files end theirs.
QString ldrawFileText(const QString &titleLine, const QString &fileName,
    const QStringList &comments, const LDrawSteps &steps,
    LDrawLayout layout = LDrawLayout::SingleFile);

// The name of a side's submodel in a multi-part file named fileName.
QString ldrawSubmodelName(const QString &fileName, const QString &side);

// Each step's part lines, of a model whose steps hold their placed parts.
template<typename Steps, typename SideOf>
LDrawSteps ldrawStepLines(const Steps &steps, SideOf sideOf)
{
    LDrawSteps lines;
    for (const auto &step : steps) {
        std::vector<LDrawLine> parts;
        for (const auto &part : step.parts)
            parts.push_back({ sideOf(step, part), part.line() });
        lines.push_back(parts);
    }
    return lines;
}

} // namespace Trigonix
