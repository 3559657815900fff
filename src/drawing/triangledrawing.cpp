// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"

#include "core/files/shapepainting.h"
#include "core/geometry/brickgeometry.h"
#include "core/search/shownrow.h"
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

} // namespace

void trigonix::drawTriangle()
{
    drawnBrace.reset();
    scene.clear();
    scene.setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));

    const Trigonix::TriangleValues values = selectedTriangle();
    Trigonix::addShapes(scene, Trigonix::triangleShapes(values));
    // A turned triangle says so over its drawing, with both its angles.
    ui->rightBox->setTitle(values.turned
            ? tr("Drawing: the row's triangle of %1\u00b0 turned a quarter, standing at %2\u00b0")
                  .arg(Trigonix::shownNumber(turnedRowDegrees),
                      Trigonix::shownNumber(*turnedDegrees))
            : tr("Drawing"));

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
    // The keys zoom as the wheel does; Ctrl+= is Ctrl++ without Shift.
    ui->actionZoom_In->setShortcuts(
        { QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal) });
    connect(ui->actionZoom_In, &QAction::triggered, this, [this] {
        scene.zoomFactor = myScene::zoomInFactor;
        zoom_View();
    });
    connect(ui->actionZoom_Out, &QAction::triggered, this, [this] {
        scene.zoomFactor = myScene::zoomOutFactor;
        zoom_View();
    });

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
    values.turned = turnedDegrees.has_value();
    return values;
}

void trigonix::drawBrick(int x, int y, int n, int studs)
{
    Trigonix::addShapes(scene, Trigonix::brickShapes(x, y, n, studs));
}

void trigonix::drawOffsetBrick(int x, int y, int n, int studs)
{
    Trigonix::addShapes(scene, Trigonix::offsetBrickShapes(x, y, n, studs));
}

void trigonix::drawRotatedBrick(int x, int y, int n, float angle, int studs)
{
    Trigonix::addShapes(scene, Trigonix::rotatedBrickShapes(x, y, n, angle, studs));
}

void trigonix::drawRotatedOffsetBrick(int x, int y, int n, float angle, int studs)
{
    Trigonix::addShapes(scene, Trigonix::rotatedOffsetBrickShapes(x, y, n, angle, studs));
}

void trigonix::drawPlate(int x, int y, int n, int studs)
{
    Trigonix::addShapes(scene, Trigonix::plateShapes(x, y, n, studs));
}
