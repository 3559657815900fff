#include "app/trigonix.h"

#include "ui_trigonix.h"

#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Beyond this the picture is scaled down: a drawing at the largest inputs
// would otherwise ask for gigabytes of pixels.
constexpr qint64 maxImagePixels = 100'000'000;

// The painter's line drawing works in 16-bit pixel coordinates and leaves
// out whatever lies beyond 32767.
constexpr int maxPainterCoordinate = 32767;
constexpr int tileSize = 16384;

// Paints the scene rectangle into the image as QGraphicsScene::render() with
// its default arguments does: scaled uniformly to fit, its top-left corner on
// the image's. A long or tall image is painted in tiles, each through a view
// onto its part of the image with the same scale and an offset of whole
// pixels; a pixel where an outline crosses exactly on a rounding edge may
// come out one pixel off.
void renderScene(QGraphicsScene &scene, QImage &image)
{
    if (image.width() <= maxPainterCoordinate && image.height() <= maxPainterCoordinate) {
        QPainter painter(&image);
        scene.render(&painter);
        return;
    }

    const QRectF source = scene.sceneRect();
    const qreal scale = std::min(image.width() / source.width(), image.height() / source.height());
    for (int top = 0; top < image.height(); top += tileSize) {
        for (int left = 0; left < image.width(); left += tileSize) {
            const int width = std::min(tileSize, image.width() - left);
            const int height = std::min(tileSize, image.height() - top);
            QImage tile(image.bits() + std::ptrdiff_t(top) * image.bytesPerLine() + left * 4, width,
                height, image.bytesPerLine(), image.format());
            QPainter painter(&tile);
            painter.translate(-left, -top);
            painter.scale(scale, scale);
            painter.translate(-source.topLeft());
            // The tile's part of the scene onto itself: no further scaling,
            // and only the items there.
            const QRectF area(
                source.x() + left / scale, source.y() + top / scale, width / scale, height / scale);
            scene.render(&painter, area, area, Qt::IgnoreAspectRatio);
        }
    }
}

} // namespace

QString trigonix::rowFileName(const QString &suffix) const
{
    const QTableWidget *table = ui->itemList;
    const int row = table->currentRow();
    return table->item(row, 0)->text() + QLatin1Char('_') + table->item(row, 1)->text()
        + QLatin1Char('_') + table->item(row, 2)->text() + suffix;
}

void trigonix::saveImage()
{
    const QTableWidget *table = ui->itemList;
    if (table->rowCount() == 0 || table->currentRow() < 0)
        return;

    const QRectF sceneRect = scene.sceneRect();
    int width = int(sceneRect.width());
    int height = int(sceneRect.height());
    const qint64 pixels = qint64(width) * height;
    double scale = 1;
    if (pixels > maxImagePixels) {
        scale = std::sqrt(double(maxImagePixels) / double(pixels));
        width = int(width * scale);
        height = int(height * scale);
    }

    if (width <= 0 || height <= 0) {
        ui->statusBar->showMessage(tr("Nothing to save: the drawing is empty"));
        return;
    }

    QImage image(width, height, QImage::Format_ARGB32);
    // The render may fall short of the truncated size by a pixel strip;
    // that strip shows the scene's white background too.
    image.fill(Qt::white);
    renderScene(scene, image);

    const QString fileName = rowFileName(QStringLiteral(".png"));

    const bool saved = saveFile(fileName, [&image](QIODevice &device) {
        QImageWriter writer(&device, "png");
        return writer.write(image) ? QString() : writer.errorString();
    });
    if (saved && scale < 1) {
        ui->statusBar->showMessage(tr("Saved %1, scaled down to %2%")
                                       .arg(fileName)
                                       .arg(scale * 100, 0, 'g', 3));
    }
}
