// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"

#include "app/longwork.h"

#include "core/geometry/brickgeometry.h"
#include "core/pictures/shapepainting.h"
#include "core/triangles/shownrow.h"
#include "ui_trigonix.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGroupBox>

#include <algorithm>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Hands the events of one widget to a function first; true keeps an event
// from the widget.
class EventWatcher : public QObject
{
public:
    EventWatcher(QObject *watched, std::function<bool(QEvent *)> handler)
        : QObject(watched)
        , handle(std::move(handler))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override { return handle(event); }

private:
    std::function<bool(QEvent *)> handle;
};

// The scene's items of shapes as QGraphicsScene's addRect(), addEllipse()
// and addLine() make them, made off the scene (and off the window's thread)
// and added to it at once.
class ItemMaker
{
public:
    explicit ItemMaker(const std::atomic<bool> &cancelled)
        : cancel(cancelled)
    {
    }
    ~ItemMaker() { qDeleteAll(items); }
    ItemMaker(const ItemMaker &) = delete;
    ItemMaker &operator=(const ItemMaker &) = delete;

    void addRect(const QRectF &rect, const QPen &pen, const QBrush &brush)
    {
        if (stopped())
            return;
        auto *item = new QGraphicsRectItem(rect);
        item->setPen(pen);
        item->setBrush(brush);
        items.push_back(item);
    }
    void addEllipse(const QRectF &rect, const QPen &pen, const QBrush &brush)
    {
        if (stopped())
            return;
        auto *item = new QGraphicsEllipseItem(rect);
        item->setPen(pen);
        item->setBrush(brush);
        items.push_back(item);
    }
    void addLine(const QLineF &line, const QPen &pen)
    {
        if (stopped())
            return;
        auto *item = new QGraphicsLineItem(line);
        item->setPen(pen);
        items.push_back(item);
    }

    // The items in order, now the caller's.
    std::vector<QGraphicsItem *> take() { return std::exchange(items, {}); }

private:
    bool stopped()
    {
        // A look at the flag every few thousand shapes costs nothing.
        if (++made % 4096 == 0 && cancel.load(std::memory_order_relaxed))
            halted = true;
        return halted;
    }

    const std::atomic<bool> &cancel;
    std::vector<QGraphicsItem *> items;
    std::size_t made = 0;
    bool halted = false;
};

// Items added between two looks at the window.
constexpr std::size_t addBlock = 20000;
// Beyond this many items the scene keeps no index of where they lie.
constexpr std::size_t indexedItems = 20000;

} // namespace

void trigonix::drawTriangle()
{
    drawnBrace.reset();
    scene.clear();
    scene.setBackgroundBrush(QBrush(Qt::white, Qt::SolidPattern));

    // A row of thousands of holes has a hundred thousand shapes: they and
    // their items are made on a worker thread; only the scene takes them
    // here, which the window's thread alone may touch.
    const Trigonix::TriangleValues values = selectedTriangle();
    std::vector<QGraphicsItem *> items;
    LongWork work(*longWork, tr("Drawing..."));
    bool cancelled = !work.run([&values, &items](const std::atomic<bool> &cancel) {
        ItemMaker maker(cancel);
        Trigonix::addShapes(maker, Trigonix::triangleShapes(values));
        if (!cancel)
            items = maker.take();
    });
    if (items.size() > addBlock)
        ui->graphicsView->setScene(nullptr); // no half-drawn picture meanwhile
    // A scene's index of a hundred thousand items takes its first paint half
    // a second to build, with the window frozen; every paint of the whole
    // drawing visits them all anyway.
    scene.setItemIndexMethod(
        items.size() > indexedItems ? QGraphicsScene::NoIndex : QGraphicsScene::BspTreeIndex);
    for (std::size_t first = 0; first < items.size(); first += addBlock) {
        const std::size_t end = std::min(items.size(), first + addBlock);
        if (!cancelled) {
            for (std::size_t i = first; i < end; ++i)
                scene.addItem(items[i]);
            if (items.size() > addBlock)
                cancelled = !work.step(qint64(end), qint64(items.size()));
        } else {
            for (std::size_t i = first; i < end; ++i)
                delete items[i];
        }
    }
    if (cancelled) {
        scene.clear();
        ui->graphicsView->setScene(&scene);
        setDrawingTitle(QString());
        ui->saveButton->setDisabled(true);
        ui->actionSave_Image->setEnabled(false);
        enableDrawingExports();
        ui->statusBar->showMessage(tr("Drawing cancelled"));
        return;
    }
    setDrawingTitle(rowTitle(selectedRow()));

    ui->graphicsView->setScene(&scene);
    scene.setSceneRect(scene.itemsBoundingRect());
    fitDrawing();

    ui->saveButton->setEnabled(true);
    ui->actionSave_Image->setEnabled(true);
    // The File menu's exports and the parts list, by shortcut or menu alike.
    enableDrawingExports();
}

QString trigonix::rowTitle(const Trigonix::ShownRow &row)
{
    using Trigonix::localText;
    // The angle it stands at first, so that a narrow box cuts the lengths
    // rather than the angle.
    if (row.turned)
        return tr("Drawing: standing at %1\u00b0, the row's triangle of %2\u00b0 (%3 x %4 x %5) "
                  "turned a quarter")
            .arg(localText(row.turnedAngle), localText(row.angle), localText(row.length),
                localText(row.height), localText(row.hypotenuse));
    return (row.studless ? tr("Drawing: %1\u00b0, length %2, height %3, hypotenuse %4 holes")
                         : tr("Drawing: %1\u00b0, length %2 holes, height %3 bricks, "
                              "hypotenuse %4 holes"))
        .arg(localText(row.angle), localText(row.length), localText(row.height),
            localText(row.hypotenuse));
}

void trigonix::setDrawingTitle(const QString &title)
{
    drawingTitle = title;
    fitDrawingTitle();
}

void trigonix::fitDrawingTitle()
{
    QGroupBox *box = ui->rightBox;
    const QString whole = drawingTitle.isEmpty() ? tr("Drawing") : drawingTitle;
    // Room left by the frame's corners and the title's padding.
    const QFontMetrics metrics = box->fontMetrics();
    const int room = box->width() - 4 * metrics.horizontalAdvance(QLatin1Char('x')) - 20;
    QString shown = metrics.elidedText(whole, Qt::ElideRight, std::max(room, 0));
    // Never cut before the first angle: where even the words before it do
    // not fit, the angle alone.
    const int angleEnd = int(whole.indexOf(QChar(0x00b0))) + 1;
    if (shown != whole && angleEnd > 0 && shown.size() <= angleEnd) {
        const QString head = whole.left(angleEnd);
        const QChar ellipsis(0x2026);
        shown = (metrics.horizontalAdvance(head + ellipsis) <= room
                        ? head
                        : head.mid(head.lastIndexOf(QLatin1Char(' ')) + 1))
            + ellipsis;
    }
    box->setTitle(shown);
    box->setToolTip(shown == whole ? QString() : whole);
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
    new EventWatcher(ui->rightBox, [this](QEvent *event) {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            fitDrawingTitle();
        return false;
    });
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
