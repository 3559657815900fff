// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/saving/savefile.h"

#include "core/input/searchtext.h"
#include "core/l10n/localencoding.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#ifdef Q_OS_UNIX
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QSaveFile>
#endif

namespace Trigonix {

namespace {

// A refusal's words for the save's own; one without any is still a failure.
QString reasonOf(const Check &check)
{
    if (check.ok())
        return QString();
    return check.reason().isEmpty() ? systemErrorText(EIO) : check.reason();
}

} // namespace

QString systemErrorText(int error)
{
    // The reasons a save meets most often, in the program's language even
    // where the C library's messages for the locale are not installed.
    switch (error) {
    case ENOENT:
        return Search::tr("No such file or directory");
    case EACCES:
        return Search::tr("Permission denied");
    case EPERM:
        return Search::tr("Operation not permitted");
    case ENOSPC:
        return Search::tr("No space left on device");
#ifdef EDQUOT
    case EDQUOT:
        return Search::tr("Disk quota exceeded");
#endif
    case EROFS:
        return Search::tr("Read-only file system");
    case EFBIG:
        return Search::tr("File too large");
    case EISDIR:
        return Search::tr("Is a directory");
    case ENOTDIR:
        return Search::tr("Not a directory");
    case ENAMETOOLONG:
        return Search::tr("File name too long");
#ifdef ELOOP
    case ELOOP:
        return Search::tr("Too many levels of symbolic links");
#endif
    case EIO:
        return Search::tr("Input/output error");
    default:
        break;
    }
    const QByteArray text(std::strerror(error));
    return fromLocalBytes(text).value_or(QString::fromLatin1(text));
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

// A name from the system as the locale reads it, for messages.
QString shownName(const QByteArray &name)
{
    return fromLocalBytes(name).value_or(QFile::decodeName(name));
}

QString unwritableName()
{
    return Search::tr("its name cannot be written in the system's character encoding");
}

QString notRegular(mode_t mode)
{
    if (S_ISDIR(mode))
        return systemErrorText(EISDIR);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return Search::tr("it is a device, not a regular file");
    if (S_ISFIFO(mode))
        return Search::tr("it is a pipe, not a regular file");
    if (S_ISSOCK(mode))
        return Search::tr("it is a socket, not a regular file");
    return Search::tr("it is not a regular file");
}

struct Target
{
    QByteArray path; // absolute, through real folders only
    bool exists = false;
    bool readOnly = false;
    struct stat status = {};
};

QString suffixOf(const QByteArray &path)
{
    return QFileInfo(shownName(nameOf(path))).suffix().toLower();
}

// A link named as a drawing must not turn some other file into one.
QString otherType(const QByteArray &fileName, const QByteArray &target)
{
    const QString suffix = suffixOf(fileName);
    if (suffixOf(target) == suffix)
        return {};
    return suffix.isEmpty()
        ? Search::tr("it is a link to %1, a file of another type").arg(shownName(target))
        : Search::tr("it is a link to %1, which is not a .%2 file").arg(shownName(target), suffix);
}

// The kernel's protected-symlinks rule, kept where the kernel does not keep
// it: a link in a shared folder is followed only for its owner or the
// folder's.
bool foreignLinkInSharedFolder(const QByteArray &folder, const struct stat &link)
{
    struct stat status;
    return ::stat(folder.isEmpty() ? "/" : folder.constData(), &status) == 0
        && (status.st_mode & S_ISVTX) && (status.st_mode & S_IWOTH) && link.st_uid != ::geteuid()
        && link.st_uid != status.st_uid;
}

// The parts of a path that name something: no empty ones, no ".".
QList<QByteArray> partsOf(const QByteArray &path)
{
    QList<QByteArray> parts = path.split('/');
    parts.removeAll(QByteArray());
    parts.removeAll(QByteArrayLiteral("."));
    return parts;
}

// Follows the path one name at a time, each link as it comes, to the file
// the save would replace; every folder on the way is then a real one.
QString resolve(const QByteArray &fileName, Target &target)
{
    if (fileName.endsWith('/'))
        return systemErrorText(EISDIR);
    QByteArray resolved; // the real folders so far; empty for the root
    if (!fileName.startsWith('/')) {
        QByteArray here(PATH_MAX, '\0');
        if (!::getcwd(here.data(), std::size_t(here.size())))
            return systemErrorText(errno);
        resolved = here.left(int(std::strlen(here.constData())));
        if (resolved == "/")
            resolved.clear();
    }
    QList<QByteArray> rest = partsOf(fileName);
    int links = 0;
    while (!rest.isEmpty()) {
        const QByteArray part = rest.takeFirst();
        if (part == "..") {
            resolved.truncate(int(std::max<qsizetype>(0, resolved.lastIndexOf('/'))));
            continue;
        }
        const QByteArray path = resolved + '/' + part;
        const bool last = rest.isEmpty();
        struct stat status;
        if (::lstat(path.constData(), &status) != 0) {
            if (errno != ENOENT || !last)
                return systemErrorText(errno);
            if (links > 0)
                if (QString error = otherType(fileName, path); !error.isEmpty())
                    return error;
            target.path = path;
            target.exists = false;
            return {};
        }
        if (S_ISLNK(status.st_mode)) {
            if (++links > maxLinks)
                return systemErrorText(ELOOP);
            if (foreignLinkInSharedFolder(resolved, status)) {
                return Search::tr(
                    "it is a link in a shared folder that belongs to another user; not followed");
            }
            QByteArray link(PATH_MAX, '\0');
            const ssize_t size = ::readlink(path.constData(), link.data(), link.size());
            if (size < 0)
                return systemErrorText(errno);
            if (size >= link.size())
                return systemErrorText(ENAMETOOLONG);
            link.truncate(int(size));
            if (link.startsWith('/'))
                resolved.clear();
            rest = partsOf(link) + rest;
            continue;
        }
        if (!last) {
            if (!S_ISDIR(status.st_mode))
                return systemErrorText(ENOTDIR);
            resolved = path;
            continue;
        }
        if (!S_ISREG(status.st_mode))
            return notRegular(status.st_mode);
        // Replacing needs only the folder's permission; a file its owner
        // made read-only is kept as it is, as QSaveFile keeps it, and so is
        // one that nobody may write, which root could.
        if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0) {
            if (errno != EACCES)
                return systemErrorText(errno);
            target.readOnly = true;
        }
        if ((status.st_mode & 0222) == 0)
            target.readOnly = true;
        if (links > 0)
            if (QString error = otherType(fileName, path); !error.isEmpty())
                return error;
        target.path = path;
        target.exists = true;
        target.status = status;
        return {};
    }
    // The root itself, or a name that leads back up to it.
    return systemErrorText(EISDIR);
}

// Writes every byte it is given or fails, and remembers why: a short write
// that a text stream would drop is retried, and the first error sticks.
class DescriptorDevice : public QIODevice
{
public:
    explicit DescriptorDevice(int descriptor)
        : fd(descriptor)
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

// A new name in folder, made by make(name), which returns 0 or an error
// number. The target's name with a random ending, or a short name where
// that would be too long for the file system. Returns the error number.
int makeTemporary(const QByteArray &folder, const QByteArray &targetName, QByteArray &temporary,
    const std::function<int(const QByteArray &)> &make)
{
    const QByteArray prefixes[] = { '.' + targetName + '.', QByteArrayLiteral(".trigonix.") };
    int error = 0;
    for (const QByteArray &prefix : prefixes) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const QByteArray suffix =
                QByteArray::number(QRandomGenerator::global()->generate64(), 36).right(8);
            temporary = folder + '/' + prefix + suffix;
            error = make(temporary);
            if (error != EEXIST)
                break;
        }
        if (error != ENAMETOOLONG)
            break;
    }
    return error;
}

// A new named file in folder, opened for writing; its name in temporary.
int createTemporary(const QByteArray &folder, const QByteArray &targetName, QByteArray &temporary)
{
    int fd = -1;
    const int error = makeTemporary(folder, targetName, temporary, [&fd](const QByteArray &name) {
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        return fd >= 0 ? 0 : errno;
    });
    errno = error;
    return error == 0 ? fd : -1;
}

// The name under which the kernel lets an open file be linked to a folder.
QByteArray descriptorPath(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

// A file in folder that has no name until it is linked, or -1 where the
// file system (or a missing /proc) does not allow one.
int createAnonymous(const QByteArray &folder)
{
#ifdef O_TMPFILE
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd >= 0 && ::access(descriptorPath(fd).constData(), F_OK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#else
    Q_UNUSED(folder);
    return -1;
#endif
}

int linkAnonymous(int fd, const QByteArray &name)
{
    return ::linkat(AT_FDCWD, descriptorPath(fd).constData(), AT_FDCWD, name.constData(),
               AT_SYMLINK_FOLLOW)
            == 0
        ? 0
        : errno;
}

// A signal that ends the program while a file is written must not leave a
// named temporary file behind: the handlers remove it, then let the signal
// do what it did before. Only signals left to their default action (the end
// of the program) are watched; one the program handles or ignores (nohup)
// stays so. Saves do not overlap, so one name is enough; it is complete
// before it is marked pending. A write beyond the file size limit fails
// with EFBIG instead of ending the program.
constexpr int endingSignals[] = { SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE };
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

class SignalsDuringSave
{
public:
    SignalsDuringSave()
    {
        struct sigaction action = {};
        action.sa_handler = removeTemporaryAndResignal;
        ::sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
            ::sigaction(endingSignals[i], nullptr, &earlierActions[i]);
            handled[i] = !(earlierActions[i].sa_flags & SA_SIGINFO)
                && earlierActions[i].sa_handler == SIG_DFL;
            if (handled[i])
                ::sigaction(endingSignals[i], &action, nullptr);
        }
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        ::sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &earlierFileSize);
    }
    ~SignalsDuringSave()
    {
        temporaryPending = 0;
        for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
            if (handled[i])
                ::sigaction(endingSignals[i], &earlierActions[i], nullptr);
        }
        ::sigaction(SIGXFSZ, &earlierFileSize, nullptr);
    }
    SignalsDuringSave(const SignalsDuringSave &) = delete;
    SignalsDuringSave &operator=(const SignalsDuringSave &) = delete;

    void watch(const QByteArray &temporary)
    {
        temporaryPending = 0;
        if (temporary.size() < int(sizeof pendingTemporary)) {
            std::memcpy(pendingTemporary, temporary.constData(), std::size_t(temporary.size()) + 1);
            temporaryPending = 1;
        }
    }
    void release() { temporaryPending = 0; }

private:
    struct sigaction earlierFileSize = {};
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

// Puts the whole anonymous file in the target's place. A new target gets
// the file's name at once; an earlier one is replaced through a name beside
// it, which lives only between the link and the rename.
QString linkIntoPlace(int fd, const Target &target, SignalsDuringSave &signalWatch)
{
    if (!target.exists) {
        const int error = linkAnonymous(fd, target.path);
        if (error != EEXIST)
            return error == 0 ? QString() : systemErrorText(error);
        // Someone made the file meanwhile: it is replaced as an earlier one.
    }
    QByteArray temporary;
    const int error = makeTemporary(folderOf(target.path), nameOf(target.path), temporary,
        [fd](const QByteArray &name) { return linkAnonymous(fd, name); });
    if (error != 0)
        return systemErrorText(error);
    signalWatch.watch(temporary);
    if (::rename(temporary.constData(), target.path.constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        signalWatch.release();
        return systemErrorText(renameError);
    }
    signalWatch.release();
    return {};
}

} // namespace

bool isReadOnlyFile(const QString &fileName)
{
    Target target;
    const std::optional<QByteArray> name = localFileName(fileName);
    return !fileName.isEmpty() && name && resolve(*name, target).isEmpty() && target.exists
        && target.readOnly;
}

SaveWay saveWayIn(const QString &folder)
{
    const std::optional<QByteArray> name = localFileName(folder);
    const int fd = name ? createAnonymous(*name) : -1;
    if (fd < 0)
        return SaveWay::Named;
    ::close(fd);
    return SaveWay::Anonymous;
}

static QString saveWholeText(const QString &fileName,
    const std::function<Check(QIODevice &)> &write, const SaveOptions &options)
{
    if (fileName.isEmpty())
        return systemErrorText(ENOENT);
    const std::optional<QByteArray> name = localFileName(fileName);
    if (!name)
        return unwritableName();
    Target target;
    if (QString error = resolve(*name, target); !error.isEmpty())
        return error;
    if (target.readOnly && !options.replaceReadOnly)
        return Search::tr("it is not writable");

    const QByteArray folder = folderOf(target.path);
    SignalsDuringSave signalWatch;
    QByteArray temporary; // empty while the file is anonymous
    int fd = createAnonymous(folder);
    if (fd < 0) {
        fd = createTemporary(folder, nameOf(target.path), temporary);
        if (fd < 0)
            return systemErrorText(errno);
        signalWatch.watch(temporary);
    }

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
        error = reasonOf(write(device));
        // The device's own failure says more than the writer's, and a
        // writer may not notice it at all.
        if (device.failure() != 0)
            error = systemErrorText(device.failure());
    }
    if (error.isEmpty() && ::fsync(fd) != 0)
        error = systemErrorText(errno);

    if (temporary.isEmpty()) {
        // Anonymous: nothing to remove on failure, and the file is linked
        // while it is still open.
        if (error.isEmpty() && options.beforeReplacing)
            error = reasonOf(options.beforeReplacing());
        if (error.isEmpty())
            error = linkIntoPlace(fd, target, signalWatch);
        ::close(fd);
    } else {
        if (::close(fd) != 0 && error.isEmpty() && errno != EINTR)
            error = systemErrorText(errno);
        if (error.isEmpty() && options.beforeReplacing)
            error = reasonOf(options.beforeReplacing());
        if (error.isEmpty() && ::rename(temporary.constData(), target.path.constData()) != 0)
            error = systemErrorText(errno);
        if (!error.isEmpty())
            ::unlink(temporary.constData());
        signalWatch.release();
    }
    if (!error.isEmpty())
        return error;
    syncFolder(folder);
    return {};
}

#else

static QString saveWholeText(const QString &fileName,
    const std::function<Check(QIODevice &)> &write, const SaveOptions &options)
{
    QFileInfo info(fileName);
    if (info.isSymLink()) {
        info = QFileInfo(info.symLinkTarget());
        if (info.suffix().compare(QFileInfo(fileName).suffix(), Qt::CaseInsensitive) != 0)
            return Search::tr("it is a link to %1, a file of another type").arg(info.filePath());
    }
    if (info.exists() && !info.isFile())
        return info.isDir() ? Search::tr("it is a folder") : Search::tr("it is not a regular file");
    if (info.exists() && !info.isWritable() && !options.replaceReadOnly)
        return Search::tr("it is not writable");

    QSaveFile file(info.filePath());
    if (!file.open(QIODevice::WriteOnly))
        return deviceError(file, 0);
    if (QString error = reasonOf(write(file)); !error.isEmpty()) {
        if (file.error() != QFileDevice::NoError)
            error = deviceError(file, 0);
        file.cancelWriting();
        return error;
    }
    if (options.beforeReplacing) {
        if (QString error = reasonOf(options.beforeReplacing()); !error.isEmpty()) {
            file.cancelWriting();
            return error;
        }
    }
    if (!file.commit())
        return deviceError(file, 0);
    return {};
}

bool isReadOnlyFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.isFile() && !info.isWritable();
}

SaveWay saveWayIn(const QString &)
{
    return SaveWay::Named;
}

#endif

Check saveWhole(const QString &fileName, const std::function<Check(QIODevice &)> &write,
    const SaveOptions &options)
{
    const QString error = saveWholeText(fileName, write, options);
    return error.isEmpty() ? Check::passed() : Check::refused(error);
}

} // namespace Trigonix
