// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"

#include "ui_trigonix.h"

#include "core/fileformats/drawingfile.h"
#include "core/input/searchtext.h"
#include "core/pictures/bracepicture.h"
#include "core/triangles/shownrow.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <utility>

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
            saveLongWork(fileName, *options,
                [fileName, brace = drawnBrace](
                    const Trigonix::SaveOptions &withCancel, const std::atomic<bool> &) {
                    return Trigonix::Brace::writeBraceFile(fileName, *brace, 1, withCancel);
                });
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

    const QString fileName = rowFileName(QStringLiteral(".png"));
    const std::optional<Trigonix::SaveOptions> options = saveOptionsFor(fileName);
    if (!options)
        return;
    // The picture is painted from the drawing's shapes, as the scene renders
    // them (scaled uniformly to fit, its top-left corner on the image's), on
    // a worker thread: a large one takes seconds to paint and encode.
    const Trigonix::TriangleValues values = selectedTriangle();
    // A turned triangle's picture says so in its text, as the files do.
    const QString note = Trigonix::turnedNote(selectedRow());
    const bool saved = saveLongWork(fileName, *options,
        [&](const Trigonix::SaveOptions &withCancel, const std::atomic<bool> &cancel) {
            QImage image(width, height, QImage::Format_ARGB32);
            if (image.isNull()) {
                return Trigonix::Check::refused(
                    Trigonix::Search::tr("not enough memory for %1 x %2 pixels")
                        .arg(width)
                        .arg(height));
            }
            const std::vector<Trigonix::Shape> shapes = Trigonix::triangleShapes(values);
            const QRectF target(0, 0, width, height);
            // The render may fall short of the truncated size by a pixel
            // strip; that strip shows the white background too.
            Trigonix::paintImage(image, [&](QPainter &painter, const QRect &) {
                Trigonix::paintShapes(painter, shapes, sceneRect, target, &cancel);
            });
            if (!note.isEmpty())
                image.setText(QStringLiteral("Description"), note);
            return Trigonix::saveWhole(
                fileName,
                [&image, scale, &cancel](QIODevice &device) {
                    return Trigonix::writePngImage(device, std::move(image), scale, &cancel);
                },
                withCancel);
        });
    if (saved && scale < 1) {
        ui->statusBar->showMessage(
            tr("Saved %1, scaled down to %2%").arg(fileName).arg(scale * 100, 0, 'g', 3));
    }
}
