// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

// A small file system of its own (tmpfs) that can be filled up, for saving
// into a full or nearly full folder. Mounting needs root, or an ordinary
// user's namespace (enterOwnNamespace()); where it is not permitted,
// isMounted() is false and reason() says why.
class FullFolder
{
public:
    explicit FullFolder(qint64 size = 256 * 1024)
    {
        const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0777";
        if (!directory.isValid())
            why = QStringLiteral("no temporary folder");
        else if (::mount("tmpfs", QFile::encodeName(directory.path()).constData(), "tmpfs", 0,
                     options.constData())
            != 0)
            why = QStringLiteral("cannot mount a tmpfs here (%1)")
                      .arg(QString::fromLocal8Bit(std::strerror(errno)));
        else
            mounted = true;
    }
    ~FullFolder()
    {
        if (mounted)
            ::umount2(QFile::encodeName(directory.path()).constData(), MNT_DETACH);
    }

    FullFolder(const FullFolder &) = delete;
    FullFolder &operator=(const FullFolder &) = delete;

    bool isMounted() const { return mounted; }
    QString reason() const { return why; }
    QString path() const { return directory.path(); }
    QString filePath(const QString &name) const { return directory.filePath(name); }

    // Takes up all the room but about freeBytes (whole pages).
    bool fill(qint64 freeBytes)
    {
        const QByteArray filler = QFile::encodeName(filePath(fillerName));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(64 * 1024, '\0');
        qint64 size = 0;
        for (;;) {
            const ssize_t n = ::write(fd, block.constData(), std::size_t(block.size()));
            if (n <= 0)
                break;
            size += n;
        }
        const qint64 page = 4096;
        const qint64 keep = std::max<qint64>(0, size - (freeBytes + page - 1) / page * page);
        const bool done = ::ftruncate(fd, off_t(keep)) == 0;
        ::close(fd);
        return done;
    }

    qint64 freeBytes() const
    {
        struct statvfs status;
        if (::statvfs(QFile::encodeName(path()).constData(), &status) != 0)
            return -1;
        return qint64(status.f_bavail) * qint64(status.f_frsize);
    }

    // Every entry, hidden ones too, but the filler.
    QStringList entries() const
    {
        QStringList names = QDir(path()).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        names.removeAll(QString::fromLatin1(fillerName));
        return names;
    }

    // Makes this process root of a user and mount namespace of its own, where
    // it may mount, as `unshare -rm` does. Only a process with one thread may
    // (a child just forked); returns why not, or an empty text.
    static QString enterOwnNamespace()
    {
        const uid_t user = ::geteuid();
        const gid_t group = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("no user namespace here (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        const bool mapped = writeWhole("/proc/self/setgroups", "deny")
            && writeWhole("/proc/self/uid_map", "0 " + QByteArray::number(user) + " 1")
            && writeWhole("/proc/self/gid_map", "0 " + QByteArray::number(group) + " 1");
        if (!mapped)
            return QStringLiteral("cannot map the user into a namespace (%1)")
                .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }

    // The file that takes up the room; it is no saved file.
    static constexpr const char *fillerName = ".filler";

private:
    static bool writeWhole(const char *fileName, const QByteArray &text)
    {
        const int fd = ::open(fileName, O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool written = ::write(fd, text.constData(), std::size_t(text.size())) == text.size();
        ::close(fd);
        return written;
    }

    QTemporaryDir directory;
    bool mounted = false;
    QString why;
};
