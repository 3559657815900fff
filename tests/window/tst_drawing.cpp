// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/myscene.h"
#include "app/trigonix.h"
#include "core/geometry/brickgeometry.h"
#include "exactrows.h"
#include "windowwidgets.h"

#include <QAction>
#include <QCheckBox>
#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include <cmath>

using namespace Trigonix;

// Checks the triangle drawings by reading the items back from the scene of a real main window. A
// Window fixture feeds rows to the table and selects them, since a selection is what triggers a
// drawing; figure tests instead empty the scene and call the drawing members directly. What lands
// there is compared with the shapes the geometry core computes, with rendered pixels, or with the
// point where two holes must coincide. The free helpers turn items into strings, pens and counts,
// so that the tests need no knowledge of how the window draws. The metatype lets a whole figure
// call travel as one test data column.
Q_DECLARE_METATYPE(Trigonix::FigureCall)

namespace {

// About 0.9273 radians or 53.13 degrees, the base angle of a 3-4-5 triangle. The row 3, 10/3, 5
// has this shape because 3 studs of 20 units make 60 and 10/3 bricks of 24 units make 80.
const float a53 = float(std::atan(4.0 / 3));

// The main window and its widgets, for drawing on.
class Window
{
public:
    void select(int row) { widgets.itemList->setCurrentCell(row, 0); }

    // The window shows its scene only once it has drawn a triangle; draw one
    // and empty the scene again, for the figures to be drawn on their own.
    QGraphicsScene *emptyScene()
    {
        window.addRow(3, 10.0f / 3, 5, a53);
        select(widgets.itemList->rowCount() - 1);
        // Deletes the items but keeps the scene object, so the pointer returned next is still the
        // one the window draws into.
        widgets.scene()->clear();
        return widgets.scene();
    }

    // Must stay declared before widgets, which is initialised from it; members are built in
    // declaration order and destroyed in reverse.
    trigonix window;
    WindowWidgets widgets { window };
};

// Pen equality covers width, style, cap, join and brush, so a drawing that differs in just one of
// these fails the comparison in figureItems.
QPen outlinePen()
{
    return QPen(
        QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QString describe(const QGraphicsItem *item)
{
    // Seventeen significant digits identify a double exactly, so two descriptions match only if
    // the coordinates are equal to the last bit.
    auto n = [](double v) { return QString::number(v, 'g', 17); };
    auto brush = [](const QBrush &b) {
        return QString("brush %1 %2").arg(b.style()).arg(b.color().name());
    };
    if (auto *rect = qgraphicsitem_cast<const QGraphicsRectItem *>(item)) {
        const QRectF r = rect->rect();
        return QString("rect(%1, %2, %3, %4) %5")
            .arg(n(r.x()), n(r.y()), n(r.width()), n(r.height()), brush(rect->brush()));
    }
    if (auto *ellipse = qgraphicsitem_cast<const QGraphicsEllipseItem *>(item)) {
        const QRectF r = ellipse->rect();
        return QString("ellipse(%1, %2, %3, %4) %5")
            .arg(n(r.x()), n(r.y()), n(r.width()), n(r.height()), brush(ellipse->brush()));
    }
    if (auto *line = qgraphicsitem_cast<const QGraphicsLineItem *>(item)) {
        const QLineF l = line->line();
        return QString("line(%1, %2, %3, %4)").arg(n(l.x1()), n(l.y1()), n(l.x2()), n(l.y2()));
    }
    return QString("other item of type %1").arg(item->type());
}

// Keeps the order of the given list, so comparing two results also compares the stacking order
// when the items were fetched in ascending order.
QStringList describe(const QList<QGraphicsItem *> &items)
{
    QStringList list;
    for (const QGraphicsItem *item : items)
        list << describe(item);
    return list;
}

QPen penOf(const QGraphicsItem *item)
{
    // The abstract shape base has no item type of its own for qgraphicsitem_cast, hence
    // dynamic_cast. Lines do not derive from it and need the branch below.
    if (auto *shape = dynamic_cast<const QAbstractGraphicsShapeItem *>(item))
        return shape->pen();
    if (auto *line = qgraphicsitem_cast<const QGraphicsLineItem *>(item))
        return line->pen();
    // Any other item yields a pen that never equals outlinePen, so an unexpected kind of item
    // fails the pen check.
    return QPen(Qt::NoPen);
}

// Maps a figure call to the matching member. The angle is passed on for the two rotated figures
// alone, and the leg is not used.
void drawThroughMember(trigonix &window, const FigureCall &call)
{
    switch (call.figure) {
    case Figure::Brick:
        window.drawBrick(call.x, call.y, call.n, call.studs);
        break;
    case Figure::OffsetBrick:
        window.drawOffsetBrick(call.x, call.y, call.n, call.studs);
        break;
    case Figure::RotatedBrick:
        window.drawRotatedBrick(call.x, call.y, call.n, call.angle, call.studs);
        break;
    case Figure::RotatedOffsetBrick:
        window.drawRotatedOffsetBrick(call.x, call.y, call.n, call.angle, call.studs);
        break;
    case Figure::Plate:
        window.drawPlate(call.x, call.y, call.n, call.studs);
        break;
    }
}

// Looks at the 3 by 3 block around the pixel, because a one-unit line may be rasterised a pixel to
// either side. The pixel must lie at least one pixel inside the image.
bool darkNear(const QImage &image, QPoint pixel)
{
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (qGray(image.pixel(pixel + QPoint(dx, dy))) < 128)
                return true;
        }
    }
    return false;
}

// Counts circles exactly 12 wide whose centre is within the tolerance of the point. Centres are
// taken from the item's own rectangle, so this relies on items being drawn in scene coordinates,
// without a position or transform. A result of 2 means that holes of two bricks coincide.
int coreCirclesAt(const QGraphicsScene &scene, QPointF point, double tolerance)
{
    int count = 0;
    for (const QGraphicsItem *item : scene.items()) {
        auto *ellipse = qgraphicsitem_cast<const QGraphicsEllipseItem *>(item);
        if (!ellipse || ellipse->rect().width() != 12)
            continue;
        const QPointF d = ellipse->rect().center() - point;
        if (std::hypot(d.x(), d.y()) <= tolerance)
            ++count;
    }
    return count;
}

} // namespace

class DrawingTest : public QObject
{
    Q_OBJECT

private slots:
    void figureItems_data();
    void figureItems();
    void onlyFilledFiguresHideEarlierOnes();
    void workedExample();
    void studlessSwitchReadWhenDrawing();
    void sameRowTwiceSameItems();
    void exactRowsMeetAtTopHole_data();
    void exactRowsMeetAtTopHole();
    void drawingFitsViewAndEnablesSave();
};

void DrawingTest::figureItems_data()
{
    QTest::addColumn<FigureCall>("call");

    // The value before the stud flag is the angle; the upright figures give 0 there.
    QTest::newRow("brick") << FigureCall { Figure::Brick, 0, 0, 16, 0, 1, Leg::Base };
    QTest::newRow("brick without studs")
        << FigureCall { Figure::Brick, 20, -8, 3, 0, 0, Leg::Base };
    QTest::newRow("offset brick") << FigureCall { Figure::OffsetBrick, 40, -40, 2, 0, 1,
        Leg::Base };
    QTest::newRow("plate") << FigureCall { Figure::Plate, 60, -24, 2, 0, 1, Leg::Base };
    QTest::newRow("rotated brick")
        << FigureCall { Figure::RotatedBrick, 0, 0, 8, a53, 1, Leg::Base };
    QTest::newRow("rotated offset brick")
        << FigureCall { Figure::RotatedOffsetBrick, 40, 0, 2, a53, 1, Leg::Base };
}

// Each member adds its figure's shapes in order, every item with the black
// outline pen; rectangles (bodies, studs) are white, holes have no brush.
void DrawingTest::figureItems()
{
    QFETCH(FigureCall, call);
    Window w;
    QGraphicsScene *scene = w.emptyScene();
    drawThroughMember(w.window, call);

    const std::vector<Shape> shapes = figureShapes(call);
    // Ascending order lists the bottom item first. Among items of equal z value that is the order
    // of insertion, which is why the loop can pair item i with shape i and also checks that z is
    // 0.
    const QList<QGraphicsItem *> items = scene->items(Qt::AscendingOrder);
    // Has to come before the loop, which indexes both lists with the same i.
    QCOMPARE(items.size(), int(shapes.size()));
    const bool rotated =
        call.figure == Figure::RotatedBrick || call.figure == Figure::RotatedOffsetBrick;
    for (int i = 0; i < items.size(); ++i) {
        const QGraphicsItem *item = items[i];
        const Shape &shape = shapes[i];
        QCOMPARE(penOf(item), outlinePen());
        QCOMPARE(item->zValue(), 0.0);
        switch (shape.kind) {
        case Shape::Kind::Rectangle: {
            auto *rect = qgraphicsitem_cast<const QGraphicsRectItem *>(item);
            // A rotated figure must contain no rectangle items at all.
            QVERIFY(rect && !rotated);
            QCOMPARE(rect->rect(), shape.rect);
            QCOMPARE(rect->brush(), QBrush(Qt::white, Qt::SolidPattern));
            break;
        }
        case Shape::Kind::Ellipse: {
            auto *ellipse = qgraphicsitem_cast<const QGraphicsEllipseItem *>(item);
            QVERIFY(ellipse);
            QCOMPARE(ellipse->rect(), shape.rect);
            QCOMPARE(ellipse->brush().style(), Qt::NoBrush);
            break;
        }
        case Shape::Kind::Line: {
            auto *line = qgraphicsitem_cast<const QGraphicsLineItem *>(item);
            QVERIFY(line);
            QCOMPARE(line->line(), shape.line);
            break;
        }
        }
    }
}

void DrawingTest::onlyFilledFiguresHideEarlierOnes()
{
    Window w;
    QGraphicsScene *scene = w.emptyScene();
    // Scene point (x, y) lands on pixel (x + 10, y + 40).
    auto render = [scene] {
        QImage image(100, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Source and target have the same size, so the scale is 1 and no fitting blurs the
        // mapping: scene point (25, -24) becomes pixel (35, 16).
        scene->render(&painter, QRectF(0, 0, 100, 60), QRectF(-10, -40, 100, 60));
        return image;
    };
    const QPoint topEdge(25 + 10, -24 + 40); // on the brick's top edge, inside the rotated one

    w.window.drawBrick(0, 0, 2, 1);
    // Establishes that the edge is visible to begin with; without this the later checks could pass
    // or fail for the wrong reason.
    QVERIFY(darkNear(render(), topEdge));
    // A rotated figure consists of lines and unfilled holes, so the edge beneath it must still
    // show.
    w.window.drawRotatedBrick(0, 0, 2, 0.5f, 1);
    QVERIFY(darkNear(render(), topEdge));
    // Drawn without studs over the same point; its white body must now cover the edge.
    w.window.drawPlate(10, -20, 2, 0);
    QVERIFY(!darkNear(render(), topEdge));
}

void DrawingTest::workedExample()
{
    Window w;
    w.window.addRow(3, 10.0f / 3, 5, a53);
    w.select(0);
    const QGraphicsScene *scene = w.widgets.scene();
    QVERIFY(scene);
    QCOMPARE(scene->items().size(), 107);
    QCOMPARE(scene->backgroundBrush(), QBrush(Qt::white, Qt::SolidPattern));
    // The scene rectangle must be set anew for each drawing, as one that Qt grows by itself never
    // shrinks.
    QCOMPARE(scene->sceneRect(), scene->itemsBoundingRect());
    // The stack's top hole, met by the hypotenuse's sixth hole.
    QCOMPARE(coreCirclesAt(*scene, QPointF(80, -94), 0.05), 2);
}

void DrawingTest::studlessSwitchReadWhenDrawing()
{
    Window w;
    // Set before the row is added, because toggling the switch empties the table. The height then
    // counts in studs: 4 times 20 is 80 units, the same as 10/3 bricks, so the top hole is again
    // at (80, -94).
    w.widgets.studlessSelector->setChecked(true);
    w.window.addRow(3, 4, 5, a53);
    w.select(0);
    // A 5-stud base brick, a 6-stud upright brick and the 8-stud hypotenuse.
    QCOMPARE(w.widgets.scene()->items().size(), 14 + 32 + 42);
    QCOMPARE(coreCirclesAt(*w.widgets.scene(), QPointF(80, -94), 0.05), 2);
}

void DrawingTest::sameRowTwiceSameItems()
{
    Window w;
    w.window.addRow(1.5f, 5.0f / 3, 2.5f, a53);
    w.window.addRow(8, 5, 10, float(std::atan(120.0 / 160)));
    w.select(0);
    // Strings hold no pointers to items, so this list outlives the redrawing below.
    const QStringList first = describe(w.widgets.scene()->items(Qt::AscendingOrder));
    const QRectF firstRect = w.widgets.scene()->sceneRect();
    // Selecting another row in between is necessary: setting the current cell to the one already
    // current changes nothing and would redraw nothing.
    w.select(1);
    // Proves that the second row really replaced the drawing, so that the match below is not just
    // the old scene left alone.
    QVERIFY(describe(w.widgets.scene()->items(Qt::AscendingOrder)) != first);
    w.select(0);
    QCOMPARE(describe(w.widgets.scene()->items(Qt::AscendingOrder)), first);
    QCOMPARE(w.widgets.scene()->sceneRect(), firstRect);
}

void DrawingTest::exactRowsMeetAtTopHole_data()
{
    addExactRowModes();
}

// Every exact row, selected in the table: a hole of the hypotenuse lies on
// the vertical leg's top hole, and the scene is exactly as large as its items.
void DrawingTest::exactRowsMeetAtTopHole()
{
    QFETCH(bool, studless);
    QFETCH(bool, halfOffsets);
    const std::vector<ExactRow> rows = exactRows(studless, halfOffsets, 50, 40);
    // Guards against a nearly empty list, with which the loop below would pass without testing
    // much.
    QVERIFY(rows.size() >= 10);

    Window w;
    w.widgets.studlessSelector->setChecked(studless);
    // Rows go in by list order, so table row i shows rows[i] in the loop below.
    for (const ExactRow &row : rows)
        w.window.addRow(row.length, row.height, row.hypotenuse, row.angle);
    for (int i = 0; i < int(rows.size()); ++i) {
        w.select(i);
        const QGraphicsScene &scene = *w.widgets.scene();
        const QString name = rowName(rows[i]);
        // Scene y grows downwards, so height is subtracted. For legs of 60 and 80 units this gives
        // (20 + 60, -14 - 80) = (80, -94), the point used in workedExample.
        const QPointF top(20 + rows[i].lengthLdu, -14 - rows[i].heightLdu);
        // At least two, as more than one pair of holes may share the spot. QVERIFY2 is used to
        // name the failing row.
        QVERIFY2(coreCirclesAt(scene, top, 0.05) >= 2, qPrintable(name));
        QVERIFY2(scene.sceneRect() == scene.itemsBoundingRect(), qPrintable(name));
    }
}

void DrawingTest::drawingFitsViewAndEnablesSave()
{
    Window w;
    w.window.show();
    // The view has its final size only once the window is on screen, and the fit depends on that
    // size.
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    QVERIFY(!w.widgets.saveButton->isEnabled());
    QVERIFY(!w.widgets.actionSave_Image->isEnabled());

    w.window.addRow(3, 10.0f / 3, 5, a53);
    w.window.addRow(8, 5, 10, float(std::atan(120.0 / 160)));
    w.select(0);
    QVERIFY(w.widgets.saveButton->isEnabled());
    QVERIFY(w.widgets.actionSave_Image->isEnabled());
    QVERIFY(drawingFitsView(*w.widgets.graphicsView));
    // Kept as the reference scale for row 0, to be compared after zooming and drawing again.
    const QTransform fit = w.widgets.graphicsView->transform();

    // Zoom in with the wheel, as the user would, then draw again.
    auto *scene = qobject_cast<myScene *>(w.widgets.scene());
    QVERIFY(scene);
    for (int step = 0; step < 3; ++step) {
        scene->zoomFactor = 1.1f;
        emit scene->zoom_Scene();
    }
    // The zoom must have taken effect, or the return to the fitted scale below would prove
    // nothing.
    QVERIFY(!qFuzzyCompare(w.widgets.graphicsView->transform().m11(), fit.m11()));

    // Moves away from row 0 so that selecting it again counts as a change and draws.
    w.select(1);
    QVERIFY(drawingFitsView(*w.widgets.graphicsView));
    w.select(0);
    // A fit applied on top of the leftover zoom would give a different scale from the first one.
    QVERIFY(qFuzzyCompare(w.widgets.graphicsView->transform().m11(), fit.m11()));
    QVERIFY(qFuzzyCompare(w.widgets.graphicsView->transform().m22(), fit.m22()));
    // Zero off-diagonal terms mean that the view is neither rotated nor sheared.
    QCOMPARE(w.widgets.graphicsView->transform().m12(), 0.0);
    QCOMPARE(w.widgets.graphicsView->transform().m21(), 0.0);
    QVERIFY(drawingFitsView(*w.widgets.graphicsView));
}

QTEST_MAIN(DrawingTest)
#include "tst_drawing.moc"
