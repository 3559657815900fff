#include "core/files/savefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>
#include <iterator>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace Trigonix {

QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

namespace {

#ifndef Q_OS_UNIX
// What Qt reports as "Unknown error" the system can often name.
QString deviceError(const QFileDevice &file, int systemError)
{
    const QString text = file.errorString();
    if (systemError != 0 && (text.isEmpty() || text == QLatin1String("Unknown error")))
        return systemErrorText(systemError);
    return text;
}
#endif

} // namespace

#ifdef Q_OS_UNIX

namespace {

// Links followed at most, as the kernel allows.
constexpr int maxLinks = 40;

QByteArray folderOf(const QByteArray &path)
{
    const int slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray nameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return systemErrorText(EISDIR);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device, not a regular file");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a pipe, not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket, not a regular file");
    return QStringLiteral("it is not a regular file");
}

struct Target
{
    QByteArray path;
    bool exists = false;
    struct stat status = {};
};

QString suffixOf(const QByteArray &path)
{
    return QFileInfo(QFile::decodeName(nameOf(path))).suffix().toLower();
}

// A link named as a drawing must not turn some other file into one.
QString otherType(const QByteArray &fileName, const QByteArray &target)
{
    const QString suffix = suffixOf(fileName);
    if (suffixOf(target) == suffix)
        return {};
    return suffix.isEmpty() ? QStringLiteral("it is a link to %1, a file of another type")
                                  .arg(QFile::decodeName(target))
                            : QStringLiteral("it is a link to %1, which is not a .%2 file")
                                  .arg(QFile::decodeName(target), suffix);
}

// Follows links one at a time to the file the save would replace.
QString resolve(const QByteArray &fileName, Target &target)
{
    QByteArray path = fileName;
    for (int links = 0;; ++links) {
        struct stat status;
        if (::lstat(path.constData(), &status) != 0) {
            if (errno != ENOENT)
                return systemErrorText(errno);
            if (links > 0)
                if (QString error = otherType(fileName, path); !error.isEmpty())
                    return error;
            target.path = path;
            target.exists = false;
            return {};
        }
        if (!S_ISLNK(status.st_mode)) {
            if (!S_ISREG(status.st_mode))
                return notRegular(status.st_mode);
            // Replacing needs only the folder's permission; a file its owner
            // made read-only is kept as it is, as QSaveFile keeps it.
            if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
                return errno == EACCES ? QStringLiteral("it is not writable")
                                       : systemErrorText(errno);
            if (links > 0)
                if (QString error = otherType(fileName, path); !error.isEmpty())
                    return error;
            target.path = path;
            target.exists = true;
            target.status = status;
            return {};
        }

        if (links == maxLinks)
            return systemErrorText(ELOOP);
        const QByteArray folder = folderOf(path);
        struct stat folderStatus;
        if (::stat(folder.constData(), &folderStatus) == 0 && (folderStatus.st_mode & S_ISVTX)
            && (folderStatus.st_mode & S_IWOTH) && status.st_uid != ::geteuid()
            && status.st_uid != folderStatus.st_uid) {
            return QStringLiteral(
                "it is a link in a shared folder that belongs to another user; not followed");
        }
        QByteArray link(PATH_MAX, '\0');
        const ssize_t size = ::readlink(path.constData(), link.data(), link.size());
        if (size < 0)
            return systemErrorText(errno);
        if (size >= link.size())
            return systemErrorText(ENAMETOOLONG);
        link.truncate(int(size));
        path = link.startsWith('/') ? link : folder + '/' + link;
    }
}

// Writes every byte it is given or fails, and remembers why: a short write
// that a text stream would drop is retried, and the first error sticks.
class DescriptorDevice : public QIODevice
{
public:
    explicit DescriptorDevice(int fd)
        : fd(fd)
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    int failure() const { return error; }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *, qint64) override { return -1; }

    qint64 writeData(const char *data, qint64 size) override
    {
        if (error != 0)
            return -1;
        qint64 written = 0;
        while (written < size) {
            const ssize_t n =
                ::write(fd, data + written, std::size_t(std::min<qint64>(size - written, 1 << 30)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                error = n < 0 ? errno : EIO;
                setErrorString(systemErrorText(error));
                return -1;
            }
            written += n;
        }
        return written;
    }

private:
    int fd;
    int error = 0;
};

// A new file in folder, opened for writing; its name in temporary. The
// target's name with a random ending, or a short name where that would be
// too long for the file system.
int createTemporary(const QByteArray &folder, const QByteArray &targetName, QByteArray &temporary)
{
    const QByteArray prefixes[] = { '.' + targetName + '.', QByteArrayLiteral(".trigonix.") };
    int error = 0;
    for (const QByteArray &prefix : prefixes) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray suffix =
                QByteArray::number(QRandomGenerator::global()->generate64(), 36).right(8);
            temporary = folder + '/' + prefix + suffix;
            const int fd = ::open(
                temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (fd >= 0)
                return fd;
            error = errno;
            if (error != EEXIST)
                break;
        }
        if (error != ENAMETOOLONG)
            break;
    }
    errno = error;
    return -1;
}

// A signal that ends the program while a file is written must not leave the
// temporary file behind: the handlers remove it, then let the signal do what
// it did before (end the program, as a rule). Saves do not overlap, so one
// name is enough; it is complete before it is marked pending.
constexpr int endingSignals[] = { SIGINT, SIGTERM, SIGHUP };
char pendingTemporary[PATH_MAX];
volatile std::sig_atomic_t temporaryPending = 0;
struct sigaction earlierActions[std::size(endingSignals)];
bool handled[std::size(endingSignals)];

extern "C" void removeTemporaryAndResignal(int signal)
{
    if (temporaryPending)
        ::unlink(pendingTemporary);
    temporaryPending = 0;
    for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
        if (endingSignals[i] == signal)
            ::sigaction(signal, &earlierActions[i], nullptr);
    }
    // Blocked until this handler returns, then handled as before.
    ::raise(signal);
}

class TemporaryOnSignal
{
public:
    TemporaryOnSignal()
    {
        struct sigaction action = {};
        action.sa_handler = removeTemporaryAndResignal;
        ::sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
            ::sigaction(endingSignals[i], nullptr, &earlierActions[i]);
            // A signal the program ignores (nohup) stays ignored.
            handled[i] = earlierActions[i].sa_handler != SIG_IGN;
            if (handled[i])
                ::sigaction(endingSignals[i], &action, nullptr);
        }
    }
    ~TemporaryOnSignal()
    {
        temporaryPending = 0;
        for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
            if (handled[i])
                ::sigaction(endingSignals[i], &earlierActions[i], nullptr);
        }
    }
    TemporaryOnSignal(const TemporaryOnSignal &) = delete;
    TemporaryOnSignal &operator=(const TemporaryOnSignal &) = delete;

    void watch(const QByteArray &temporary)
    {
        temporaryPending = 0;
        if (temporary.size() < int(sizeof pendingTemporary)) {
            std::memcpy(pendingTemporary, temporary.constData(), std::size_t(temporary.size()) + 1);
            temporaryPending = 1;
        }
    }
    void release() { temporaryPending = 0; }
};

// Best effort: a folder's entries are safe once the folder is synced, but
// not every file system can sync one.
void syncFolder(const QByteArray &folder)
{
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString saveWhole(const QString &fileName, const std::function<QString(QIODevice &)> &write,
    const SaveOptions &options)
{
    if (fileName.isEmpty())
        return systemErrorText(ENOENT);
    Target target;
    if (QString error = resolve(QFile::encodeName(fileName), target); !error.isEmpty())
        return error;

    const QByteArray folder = folderOf(target.path);
    QByteArray temporary;
    TemporaryOnSignal cleanUp;
    const int fd = createTemporary(folder, nameOf(target.path), temporary);
    if (fd < 0)
        return systemErrorText(errno);
    cleanUp.watch(temporary);

    QString error;
    if (target.exists) {
        // Owner first: changing it may clear the set-id bits that the mode
        // then restores. Neither is possible everywhere; the content is.
        if (target.status.st_uid != ::geteuid() || target.status.st_gid != ::getegid())
            (void)::fchown(fd, target.status.st_uid, target.status.st_gid);
        (void)::fchmod(fd, target.status.st_mode & 07777);
    }

    {
        DescriptorDevice device(fd);
        error = write(device);
        // The device's own failure says more than the writer's, and a
        // writer may not notice it at all.
        if (device.failure() != 0)
            error = systemErrorText(device.failure());
    }
    if (error.isEmpty() && ::fsync(fd) != 0)
        error = systemErrorText(errno);
    if (::close(fd) != 0 && error.isEmpty() && errno != EINTR)
        error = systemErrorText(errno);
    if (error.isEmpty() && options.beforeReplacing)
        error = options.beforeReplacing();
    if (error.isEmpty() && ::rename(temporary.constData(), target.path.constData()) != 0)
        error = systemErrorText(errno);
    if (error.isEmpty())
        cleanUp.release();

    if (!error.isEmpty()) {
        ::unlink(temporary.constData());
        return error;
    }
    syncFolder(folder);
    return {};
}

#else

QString saveWhole(const QString &fileName, const std::function<QString(QIODevice &)> &write,
    const SaveOptions &options)
{
    QFileInfo info(fileName);
    if (info.isSymLink()) {
        info = QFileInfo(info.symLinkTarget());
        if (info.suffix().compare(QFileInfo(fileName).suffix(), Qt::CaseInsensitive) != 0)
            return QStringLiteral("it is a link to %1, a file of another type")
                .arg(info.filePath());
    }
    if (info.exists() && !info.isFile())
        return info.isDir() ? QStringLiteral("it is a folder")
                            : QStringLiteral("it is not a regular file");

    QSaveFile file(info.filePath());
    if (!file.open(QIODevice::WriteOnly))
        return deviceError(file, 0);
    if (QString error = write(file); !error.isEmpty()) {
        if (file.error() != QFileDevice::NoError)
            error = deviceError(file, 0);
        file.cancelWriting();
        return error;
    }
    if (options.beforeReplacing) {
        if (QString error = options.beforeReplacing(); !error.isEmpty()) {
            file.cancelWriting();
            return error;
        }
    }
    if (!file.commit())
        return deviceError(file, 0);
    return {};
}

#endif

} // namespace Trigonix
