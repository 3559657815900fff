#include "app/trigonix.h"

#include "core/geometry/brickgeometry.h"
#include "ui_trigonix.h"

#include <functional>

namespace {

// Hands the events of one widget to a function first; true keeps an event
// from the widget.
class EventWatcher : public QObject
{
public:
    EventWatcher(QObject *watched, std::function<bool(QEvent *)> handle)
        : QObject(watched)
        , handle(std::move(handle))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override { return handle(event); }

private:
    std::function<bool(QEvent *)> handle;
};

// Every figure is drawn with one black outline pen; bodies and studs of the
// unrotated figures are white so that they hide what lies behind them, while
// holes and rotated outlines hide nothing.
void addShapes(QGraphicsScene &scene, const std::vector<Trigonix::Shape> &shapes)
{
    const QPen pen(
        QBrush(Qt::black, Qt::SolidPattern), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    const QBrush fill(Qt::white, Qt::SolidPattern);
    const QBrush empty;
    for (const Trigonix::Shape &shape : shapes) {
        switch (shape.kind) {
        case Trigonix::Shape::Kind::Rectangle:
            scene.addRect(shape.rect, pen, shape.filled ? fill : empty);
            break;
        case Trigonix::Shape::Kind::Ellipse:
            scene.addEllipse(shape.rect, pen, shape.filled ? fill : empty);
            break;
        case Trigonix::Shape::Kind::Line:
            scene.addLine(shape.line, pen);
            break;
        }
    }
}

} // namespace

void trigonix::drawTriangle()
{
    scene.clear();
    scene.setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));

    addShapes(scene, Trigonix::triangleShapes(selectedTriangle()));

    ui->graphicsView->setScene(&scene);
    scene.setSceneRect(scene.itemsBoundingRect());
    fitDrawing();

    ui->saveButton->setEnabled(true);
    ui->actionSave_Image->setEnabled(true);
}

void trigonix::fitDrawing()
{
    drawingMoved = false;
    if (ui->graphicsView->scene() && !scene.items().isEmpty())
        ui->graphicsView->fitInView(scene.sceneRect(), Qt::KeepAspectRatio);
}

void trigonix::setUpDrawingView()
{
    connect(ui->actionFit_Drawing, &QAction::triggered, this, &trigonix::fitDrawing);

    // A fitted drawing leaves nothing to drag or scroll, so only a zoom
    // (noted by zoom_View) can move it off its fit.
    new EventWatcher(ui->graphicsView->viewport(), [this](QEvent *event) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            fitDrawing();
            return true;
        }
        // The viewport has its new size here; the view's own resize handling
        // that follows leaves a drawing that fits where it is.
        if (event->type() == QEvent::Resize && !drawingMoved)
            fitDrawing();
        return false;
    });
}

Trigonix::TriangleValues trigonix::selectedTriangle() const
{
    Trigonix::TriangleValues values;
    values.length = selectedValues[0];
    values.height = selectedValues[1];
    values.hypotenuse = selectedValues[2];
    values.angle = selectedValues[3];
    values.studless = ui->studlessSelector->isChecked();
    return values;
}

void trigonix::drawBrick(int x, int y, int n, int studs)
{
    addShapes(scene, Trigonix::brickShapes(x, y, n, studs));
}

void trigonix::drawOffsetBrick(int x, int y, int n, int studs)
{
    addShapes(scene, Trigonix::offsetBrickShapes(x, y, n, studs));
}

void trigonix::drawRotatedBrick(int x, int y, int n, float angle, int studs)
{
    addShapes(scene, Trigonix::rotatedBrickShapes(x, y, n, angle, studs));
}

void trigonix::drawRotatedOffsetBrick(int x, int y, int n, float angle, int studs)
{
    addShapes(scene, Trigonix::rotatedOffsetBrickShapes(x, y, n, angle, studs));
}

void trigonix::drawPlate(int x, int y, int n, int studs)
{
    addShapes(scene, Trigonix::plateShapes(x, y, n, studs));
}
