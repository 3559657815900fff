// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"

#include "ui_trigonix.h"

#include "core/fileformats/bracefile.h"
#include "core/fileformats/drawingfile.h"
#include "core/pictures/bracepicture.h"
#include "core/triangles/shownrow.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// Paints the scene rectangle into the image as QGraphicsScene::render() with
// its default arguments does: scaled uniformly to fit, its top-left corner on
// the image's. A tile gets the same scale and only the items in its part.
void renderScene(QGraphicsScene &scene, QImage &image)
{
    Trigonix::paintImage(image, [&scene, &image](QPainter &painter, const QRect &area) {
        if (area == image.rect()) {
            scene.render(&painter);
            return;
        }
        const QRectF source = scene.sceneRect();
        const qreal scale =
            std::min(image.width() / source.width(), image.height() / source.height());
        painter.scale(scale, scale);
        painter.translate(-source.topLeft());
        const QRectF part(source.x() + area.x() / scale, source.y() + area.y() / scale,
            area.width() / scale, area.height() / scale);
        scene.render(&painter, part, part, Qt::IgnoreAspectRatio);
    });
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
    if (drawnBrace) {
        const QString fileName = braceFileName(QStringLiteral(".png"));
        if (const std::optional<Trigonix::SaveOptions> options = saveOptionsFor(fileName)) {
            showSaveResult(
                fileName, Trigonix::Brace::writeBraceFile(fileName, *drawnBrace, 1, *options));
        }
        return;
    }
    const QTableWidget *table = ui->itemList;
    if (table->rowCount() == 0 || table->currentRow() < 0)
        return;

    // Beyond the largest image the picture is scaled down to fit.
    const QRectF sceneRect = scene.sceneRect();
    int width = int(sceneRect.width());
    int height = int(sceneRect.height());
    const double scale = std::min(1.0, Trigonix::fittingScale(sceneRect, largestSavedPixels));
    if (scale < 1) {
        width = int(width * scale);
        height = int(height * scale);
    }

    if (width <= 0 || height <= 0) {
        ui->statusBar->showMessage(tr("Nothing to save: the drawing is empty"));
        return;
    }

    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull()) {
        ui->statusBar->showMessage(tr("Could not save %1: not enough memory for %2 x %3 pixels")
                                       .arg(rowFileName(QStringLiteral(".png")))
                                       .arg(width)
                                       .arg(height));
        return;
    }
    // The render may fall short of the truncated size by a pixel strip;
    // that strip shows the scene's white background too.
    renderScene(scene, image);
    // A turned triangle's picture says so in its text, as the files do.
    if (const QString note = Trigonix::turnedNote(selectedRow()); !note.isEmpty())
        image.setText(QStringLiteral("Description"), note);

    const QString fileName = rowFileName(QStringLiteral(".png"));
    const bool saved = saveFile(fileName, [&image, scale](QIODevice &device) {
        return Trigonix::writePngImage(device, std::move(image), scale);
    });
    if (saved && scale < 1) {
        ui->statusBar->showMessage(
            tr("Saved %1, scaled down to %2%").arg(fileName).arg(scale * 100, 0, 'g', 3));
    }
}
