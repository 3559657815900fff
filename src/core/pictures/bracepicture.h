// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A brace drawn as a builder sees it from above: each liftarm with all its
// holes (the lower layers through the upper ones), the pins marked and
// labelled, the angle and the three distances written on it. One list of
// items for the window's scene and for the files alike, in LDU with the
// plane's x to the right and z downward.

#include "core/brace/bracebuild.h"
#include "core/pictures/depthview.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QString>

#include <vector>

class QIODevice;
class QPainter;

namespace Trigonix::Brace {

// A brace's pictures are drawn this many pixels per LDU at scale 1, so
// that their labels read without zooming.
constexpr double braceImageScale = 4;

struct FigureItem
{
    enum class Kind { Path, Text };
    Kind kind;
    QPainterPath path; // Path
    QPen pen;
    QBrush brush;
    QString text; // Text: centred on `at`
    QPointF at;
    double textSize = 0; // LDU
    bool bold = false;

    QFont font() const;
};

// The whole brace, or what the first `steps` building steps have placed
// (without the measures written on it), the last step's parts in their
// colours and the earlier ones grey.
std::vector<FigureItem> braceFigure(const BraceBuild &build, int steps = -1);

// What the first `steps` building steps have placed (all of them when -1),
// in depth as seen from above: each liftarm its body's outline one layer
// thick, its holes through it; each pin its round end, as long as it is;
// the last step's parts fresh.
std::vector<DepthPart> braceDepthParts(const BraceBuild &build, int steps = -1);

// Where a text item lies, at its size (LDU).
QRectF figureTextRect(const FigureItem &item);

// Every item's extent, pens and texts included.
QRectF figureBounds(const std::vector<FigureItem> &items);

// Paints the items on white: source (LDU) into target (device units),
// aspect ratio kept, anchored at the top left.
void paintFigure(QPainter &painter, const std::vector<FigureItem> &items, const QRectF &source,
    const QRectF &target);

} // namespace Trigonix::Brace
