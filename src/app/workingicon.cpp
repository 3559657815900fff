// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/workingicon.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
bool isIconSizedFile(const struct stat &status)
{
    return S_ISREG(status.st_mode) && status.st_size > 0
        && status.st_size <= WorkingIcon::largestFileBytes;
}
#endif

// The file's bytes, or nothing if it is no regular file of an icon's size.
// A pipe or a device is not even opened (opening a pipe waits for a writer,
// and a writer waiting for a reader would take it for one); should one take
// the name meanwhile, the open does not wait and the second look refuses it.
QByteArray iconFileBytes(const QString &fileName)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(fileName);
    struct stat status;
    if (::stat(path.constData(), &status) != 0 || !isIconSizedFile(status))
        return {};
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    if (::fstat(fd, &status) == 0 && isIconSizedFile(status)) {
        bytes.resize(int(status.st_size));
        qint64 done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, std::size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        bytes.truncate(int(done));
    }
    ::close(fd);
    return bytes;
#else
    const QFileInfo info(fileName);
    QFile file(fileName);
    if (!info.isFile() || info.size() > WorkingIcon::largestFileBytes
        || !file.open(QIODevice::ReadOnly))
        return {};
    return file.read(WorkingIcon::largestFileBytes);
#endif
}

} // namespace

QIcon workingFolderIcon()
{
    QByteArray bytes = iconFileBytes(QStringLiteral("trigonix_64.png"));
    if (bytes.isEmpty())
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // The decoder's own bound, in megabytes, for what the header hides.
    reader.setAllocationLimit(int(WorkingIcon::largestPixels * 4 >> 20) + 1);
#endif
    // The header's size first: a few kilobytes may unpack to gigabytes.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()
        || qint64(size.width()) * size.height() > WorkingIcon::largestPixels)
        return {};
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QIcon(QPixmap::fromImage(image));
}
