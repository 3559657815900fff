// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileformats/bracefile.h"

#include "core/input/searchtext.h"
#include "core/models/bracemodel.h"
#include "core/pictures/bracepicture.h"
#include "core/pictures/picture.h"
#include "core/sheets/bracesheet.h"
#include "core/sheets/sheetpages.h"
#include "core/sheets/trianglesheet.h"

#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>

namespace Trigonix::Brace {

namespace {

// What both picture writers draw from, so that PNG and SVG share one layout and one size limit.
struct Picture
{
    std::vector<FigureItem> items;
    QRectF bounds;
    QSize size;
};

// Lays the figure out and settles its pixel size. size is set only when the returned text is
// empty, so callers must return on an error before they use it.
QString preparePicture(const BraceBuild &build, double scale, Picture &picture)
{
    picture.items = braceFigure(build, -1);
    picture.bounds = figureBounds(picture.items);
    const std::optional<QSize> size = pictureSize(picture.bounds, scale * braceImageScale);
    // Widened to 64 bits before multiplying: 50000 x 50000 is 2.5 thousand million, more than an
    // int holds. The error below is given the caller's scale, without braceImageScale.
    if (!size || qint64(size->width()) * size->height() > largestImagePixels) {
        return pictureSizeError(picture.bounds, scale);
    }
    picture.size = *size;
    return {};
}

QString writePng(QIODevice &device, const BraceBuild &build, double scale)
{
    Picture picture;
    if (QString error = preparePicture(build, scale, picture); !error.isEmpty())
        return error;
    QImage image(picture.size, QImage::Format_ARGB32);
    // QImage reports a failed allocation by being null, and nothing can be painted on a null
    // image.
    if (image.isNull())
        return Search::tr("not enough memory for %1 x %2 pixels")
            .arg(picture.size.width())
            .arg(picture.size.height());
    // The rectangle handed in is ignored: the whole figure is painted into the whole picture at
    // each call.
    paintImage(image, [&picture](QPainter &painter, const QRect &) {
        paintFigure(
            painter, picture.items, picture.bounds, QRectF(QPointF(0, 0), QSizeF(picture.size)));
    });
    return writePngImage(device, std::move(image), scale * braceImageScale);
}

QString writeSvg(QIODevice &device, const BraceBuild &build, double scale)
{
    Picture picture;
    if (QString error = preparePicture(build, scale, picture); !error.isEmpty())
        return error;
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    // The size attributes give the brace's true size in millimetres, as a
    // triangle's SVG does: at 127 dots per inch a dot is half an LDU.
    generator.setResolution(127);
    // Truncated before doubling, so the size is a whole number of LDU: a width of 100.7 gives 200
    // dots of 0.2 mm, 40 mm in all.
    generator.setSize(QSize(
        int(2 * std::trunc(picture.bounds.width())), int(2 * std::trunc(picture.bounds.height()))));
    // The view box is in scaled pixels while the size above is not, so scale changes the
    // coordinates but not the printed size.
    generator.setViewBox(QRect(QPoint(0, 0), picture.size));
    generator.setTitle(
        (build.bent ? QStringLiteral("Trigonix bent liftarm ") : QStringLiteral("Trigonix brace "))
        + buildTitle(build));
    QPainter painter;
    if (!painter.begin(&generator))
        return device.errorString();
    paintFigure(
        painter, picture.items, picture.bounds, QRectF(QPointF(0, 0), QSizeF(picture.size)));
    // The generator writes out the drawing when the painter ends, so this comes before the
    // function reports success.
    painter.end();
    return {};
}

} // namespace

// Picks the writer from the last suffix in lower case, so "a.b.PNG" is a PNG. An unknown suffix
// returns before saveWhole is called. The lambdas hold the parameters and name by reference, so
// they must not outlive this call.
QString writeBraceFile(const QString &fileName, const BraceBuild &build, double scale,
    const SaveOptions &options, LDrawLayout layout)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    const QString name = QFileInfo(fileName).fileName();
    std::function<QString(QIODevice &)> write;
    if (suffix == QLatin1String("png")) {
        write = [&](QIODevice &device) { return writePng(device, build, scale); };
    } else if (suffix == QLatin1String("svg")) {
        write = [&](QIODevice &device) { return writeSvg(device, build, scale); };
    } else if (suffix == QLatin1String("ldr")) {
        write = [&](QIODevice &device) {
            // Encoded first, because write() counts bytes and not characters; a short write counts
            // as a failure.
            const QByteArray text = braceLDraw(build, name, layout).toUtf8();
            return device.write(text) == text.size() ? QString() : device.errorString();
        };
    } else if (suffix == QLatin1String("pdf")) {
        write = [&](QIODevice &device) {
            return writeBraceSheet(device, build, buildSheetPageSize(QLocale()));
        };
    } else {
        return Search::tr("unknown file type");
    }
    return saveWhole(fileName, write, options);
}

} // namespace Trigonix::Brace
