// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the program's icon and writes every file that resources/ holds of
// it: trigonix.png (32 px), trigonix_64.png, trigonix_128.png and its
// twice-as-dense trigonix_128@2x.png (256 px) for high-density screens, the Windows
// icon trigonix_128.ico (one 150 px, 32-bit DIB image) and trigonix.svg.
// Usage: trigonix-artwork <output directory>

#include "brickicon.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTextStream>

namespace {

bool writePng(const QImage &image, const QString &fileName, QString *error)
{
    QImageWriter writer(fileName, "png");
    if (writer.write(image))
        return true;
    *error = writer.errorString();
    return false;
}

// An .ico file with a single uncompressed 32-bit image: the directory, its
// one entry, then a BITMAPINFOHEADER of double height (colour plus mask),
// the BGRA rows bottom-up and the 1-bit transparency mask, rows padded to
// 32 bits. Windows reads its icon resources in this form.
QByteArray icoFile(const QImage &source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    const int maskStride = (width + 31) / 32 * 4;
    const quint32 colourBytes = quint32(width * height * 4);
    const quint32 maskBytes = quint32(maskStride * height);
    const quint32 imageBytes = 40 + colourBytes + maskBytes;

    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(1); // reserved, type icon, one image
    out << quint8(width) << quint8(height) << quint8(0) << quint8(0) << quint16(1) << quint16(32)
        << imageBytes << quint32(6 + 16);
    out << quint32(40) << qint32(width) << qint32(2 * height) << quint16(1) << quint16(32)
        << quint32(0) << colourBytes + maskBytes << qint32(0) << qint32(0) << quint32(0)
        << quint32(0);
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    for (int y = height - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), row.size());
    }
    return data;
}

bool writeFile(const QByteArray &data, const QString &fileName, QString *error)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit())
        return true;
    *error = file.errorString();
    return false;
}

bool writeSvg(const QString &fileName, QString *error)
{
    constexpr int size = 128;
    QByteArray data;
    QBuffer buffer(&data);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(size, size));
    generator.setViewBox(QRect(0, 0, size, size));
    generator.setResolution(96); // so that the drawing is 128 px wide
    generator.setTitle(QStringLiteral("Trigonix"));
    generator.setDescription(QStringLiteral("A one-stud LEGO Technic brick with one hole"));
    QPainter painter(&generator);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBrickIcon(painter, size);
    painter.end();
    return writeFile(data, fileName, error);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: trigonix-artwork <output directory>\n";
        return 2;
    }
    const QDir directory(arguments.at(1));
    QString error;
    bool ok = writePng(renderBrickIcon(32), directory.filePath("trigonix.png"), &error)
        && writePng(renderBrickIcon(64), directory.filePath("trigonix_64.png"), &error)
        && writePng(renderBrickIcon(128), directory.filePath("trigonix_128.png"), &error)
        && writePng(renderBrickIcon(256), directory.filePath("trigonix_128@2x.png"), &error)
        && writeFile(icoFile(renderBrickIcon(150)), directory.filePath("trigonix_128.ico"), &error)
        && writeSvg(directory.filePath("trigonix.svg"), &error);
    if (!ok) {
        QTextStream(stderr) << "trigonix-artwork: " << error << '\n';
        return 1;
    }
    return 0;
}
