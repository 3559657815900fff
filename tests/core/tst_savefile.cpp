// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileformats/drawingfile.h"
#include "core/saving/savefile.h"
#include "fullfolder.h"

#include <QtTest>

#include <csignal>
#include <cstddef>
#include <dirent.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Trigonix;

namespace {

const QByteArray oldContent = "an earlier drawing, to be kept whole";

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Writes size bytes in pieces, as an encoder does; says so if a piece fails.
std::function<QString(QIODevice &)> bytes(qint64 size, char fill = 'x')
{
    return [size, fill](QIODevice &device) {
        const QByteArray piece(1000, fill);
        for (qint64 done = 0; done < size; done += piece.size()) {
            if (device.write(piece.constData(), std::min<qint64>(piece.size(), size - done)) < 0)
                return QStringLiteral("the writer's own words");
        }
        return QString();
    };
}

// The save with a writer that says why it failed in words, an empty text
// for success; the outcome likewise.
QString save(const QString &fileName, const std::function<QString(QIODevice &)> &write,
    const SaveOptions &options = {})
{
    const Check saved = saveWhole(
        fileName,
        [&write](QIODevice &device) {
            const QString why = write(device);
            return why.isEmpty() ? Check::passed() : Check::refused(why);
        },
        options);
    return saved.ok() ? QString() : saved.reason();
}

QStringList allEntries(const QString &path)
{
    return QDir(path).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The folder's entries as the system lists them, without Qt's file engine.
QStringList rawEntries(const QString &path)
{
    QStringList names;
    if (DIR *folder = ::opendir(QFile::encodeName(path).constData())) {
        while (const dirent *entry = ::readdir(folder)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names << QFile::decodeName(entry->d_name);
        }
        ::closedir(folder);
    }
    names.sort();
    return names;
}

uid_t nobody()
{
    const passwd *entry = ::getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}

// Runs body in a child process and returns how the child ended (waitpid's
// status). The child ends with body's result.
int inChild(const std::function<int()> &body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = -1;
    if (child > 0)
        ::waitpid(child, &status, 0);
    return status;
}

// Like inChild(), and what body returns comes back through a pipe: an empty
// text when all went well.
int inChildTelling(QString *told, const std::function<QString()> &body)
{
    int ends[2];
    if (::pipe(ends) != 0) {
        *told = QStringLiteral("no pipe to the child");
        return -1;
    }
    const int status = inChild([&] {
        ::close(ends[0]);
        const QByteArray text = body().toUtf8();
        const bool sent =
            ::write(ends[1], text.constData(), std::size_t(text.size())) == text.size();
        return sent ? 0 : 1;
    });
    ::close(ends[1]);
    QByteArray text;
    char buffer[4096];
    ssize_t n;
    while ((n = ::read(ends[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, int(n));
    ::close(ends[0]);
    *told = QString::fromUtf8(text);
    return status;
}

// A child's text that starts so is the reason its test cannot run here.
const QString skipped = QStringLiteral("skip: ");

// What fullDiskKeepsTheOldFile() checks, in words: empty when the file with
// freeKb left on the disk was written whole, or refused with the old one kept.
QString fullDiskFailure(
    FullFolder &full, const QString &suffix, int freeKb, const QString &reference)
{
    const QString target = full.filePath("t." + suffix);
    if (!writeFile(target, oldContent) || !full.fill(freeKb * 1024))
        return QStringLiteral("cannot prepare the full disk");

    // The 16-hole hypotenuse row at scale 2: some 20 KB in each format.
    const ShownRow row = shownRow({ 15, 25 / 3.0f, 17, float(std::atan(200 / 300.0)) }, false);
    const QString error = writeDrawingFile(target, row, 2).reason();
    if (error.isEmpty()) {
        if (readAll(target) == oldContent)
            return QStringLiteral("reported written, but the old file is still there");
        const QString written = writeDrawingFile(reference, row, 2).reason();
        if (!written.isEmpty())
            return QStringLiteral("the reference is not written: ") + written;
        if (readAll(target) != readAll(reference))
            return QStringLiteral("written, but not as on a disk with room");
    } else {
        if (error != QString::fromLocal8Bit(std::strerror(ENOSPC)))
            return QStringLiteral("refused in other words: ") + error;
        if (readAll(target) != oldContent)
            return QStringLiteral("refused, and the old file is lost");
    }
    if (full.entries() != QStringList("t." + suffix))
        return QStringLiteral("left beside it: ") + full.entries().join(", ");
    // The small cases must fail, or the test shows nothing.
    if (freeKb == 0 && error.isEmpty())
        return QStringLiteral("a disk with no room took the file");
    return QString();
}

// Root may write any file; an ordinary user may not write a read-only one.
// As root, the child becomes nobody for good before it saves.
bool becomeOrdinaryUser()
{
    if (::geteuid() != 0)
        return true;
    const passwd *entry = ::getpwnam("nobody");
    const gid_t group = entry ? entry->pw_gid : 65534;
    return ::setgroups(0, nullptr) == 0 && ::setresgid(group, group, group) == 0
        && ::setresuid(nobody(), nobody(), nobody()) == 0;
}

// Where the kernel cannot give an anonymous file: every open() asking for
// one fails as on a file system without them. For this process and its
// children, for good.
QString withoutAnonymousFiles()
{
#if defined(__x86_64__) || defined(__aarch64__)
    // The flags are openat's third argument; their low word comes first.
    // O_TMPFILE is this bit with O_DIRECTORY, which opendir() needs.
    constexpr __u32 anonymousBit = 020000000;
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args) + 2 * sizeof(__u64)),
        BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, anonymousBit, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EOPNOTSUPP & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program = { static_cast<unsigned short>(std::size(filter)), filter };
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0
        || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
        return QStringLiteral("no seccomp filter here (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
#else
    return QStringLiteral("no seccomp filter for this processor in the test");
#endif
}

// A folder of the kind a save may meet, made in the calling child: kind is
// "test folder", "tmpfs", "ramfs" or "no anonymous files" (the test folder
// with the kernel's anonymous files refused). Returns why it cannot be had,
// or an empty text; the mount goes with the child's namespace or stays
// until the folder is removed.
QString prepareFolder(const QString &kind, const QString &folder)
{
    if (kind == "no anonymous files")
        return withoutAnonymousFiles();
    if (kind == "test folder")
        return QString();
    if (::geteuid() != 0) {
        if (QString why = FullFolder::enterOwnNamespace(); !why.isEmpty())
            return why;
    } else if (::unshare(CLONE_NEWNS) != 0
        || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return QStringLiteral("no mount namespace here (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    const QByteArray type = kind.toLatin1();
    if (::mount(type.constData(), QFile::encodeName(folder).constData(), type.constData(), 0,
            "mode=0777")
        != 0)
        return QStringLiteral("cannot mount a %1 here (%2)")
            .arg(kind, QString::fromLocal8Bit(std::strerror(errno)));
    return QString();
}

} // namespace

class SaveFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void refusesWhatIsNotARegularFile_data();
    void refusesWhatIsNotARegularFile();
    void followsLinksItMay_data();
    void followsLinksItMay();
    void keepsPermissions_data();
    void keepsPermissions();
    void longestNameCanBeReplaced();
    void failedWriterChangesNothing();
    void replacesOnlyOnceTheRestIsDone_data();
    void replacesOnlyOnceTheRestIsDone();
    void fileSizeLimitIsAFailureInWords();
    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void readOnlyFileIsKept_data();
    void readOnlyFileIsKept();
    void signalRemovesTheTemporary_data();
    void signalRemovesTheTemporary();
    void killedSaveLeavesNoName_data();
    void killedSaveLeavesNoName();
    void fileSizeLimitDoesNotEndTheProgram();
    void fileNobodyMayWriteIsKept_data();
    void fileNobodyMayWriteIsKept();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString &name) const { return dir->filePath(name); }
};

void SaveFileTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

void SaveFileTest::refusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("device node") << "device"
                                 << "it is a device, not a regular file";
    QTest::newRow("link to a device node") << "link to device"
                                           << "it is a device";
    QTest::newRow("pipe") << "fifo"
                          << "it is a pipe, not a regular file";
    QTest::newRow("folder") << "folder"
                            << "Is a directory";
    QTest::newRow("link loop") << "loop"
                               << "Too many levels of symbolic links";
    QTest::newRow(".png link to a .txt file") << "link to txt"
                                              << "notes.txt, which is not a .png file";
    QTest::newRow(".png link to a missing .txt file") << "link to missing txt"
                                                      << "missing.txt, which is not a .png file";
    QTest::newRow("someone else's link in a shared folder")
        << "foreign link"
        << "a link in a shared folder that belongs to another user";
    QTest::newRow("someone else's folder link in a shared folder")
        << "foreign folder link"
        << "a link in a shared folder that belongs to another user";
    QTest::newRow("someone else's folder link in a shared folder, reached by a link")
        << "foreign folder link reached by a link"
        << "a link in a shared folder that belongs to another user";
}

// Nothing is written, the thing in the way is as it was, and nothing is
// left beside it.
void SaveFileTest::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    const QString target = path("t.png");
    const QByteArray targetName = QFile::encodeName(target);
    QString kept; // a file that must keep oldContent
    QString shared; // the folder that must stay as it was
    if (kind == "device" || kind == "link to device") {
        // A node of its own: a mistake must not reach the real /dev/null.
        const QString node = kind == "device" ? target : path("null");
        if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("cannot make a device node here (needs root)");
        if (kind == "link to device")
            QVERIFY(QFile::link("null", target));
    } else if (kind == "fifo") {
        QCOMPARE(::mkfifo(targetName.constData(), 0666), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(target));
    } else if (kind == "loop") {
        QVERIFY(QFile::link("u.png", target));
        QVERIFY(QFile::link("t.png", path("u.png")));
    } else if (kind == "link to txt") {
        kept = path("notes.txt");
        QVERIFY(writeFile(kept, oldContent));
        QVERIFY(QFile::link("notes.txt", target));
    } else if (kind == "link to missing txt") {
        QVERIFY(QFile::link("missing.txt", target));
    } else if (kind.startsWith("foreign")) {
        // The victim's file, reached through a link that someone else put
        // into a shared folder: to the file itself, or to its folder.
        const bool folderLink = kind != "foreign link";
        QVERIFY(QDir().mkdir(path("victim")));
        kept = path("victim/t.png");
        QVERIFY(writeFile(kept, oldContent));
        shared = path("shared");
        QVERIFY(QDir().mkdir(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString link = shared + (folderLink ? "/d" : "/t.png");
        QVERIFY(QFile::link(folderLink ? path("victim") : kept, link));
        QString saved = folderLink ? link + "/t.png" : link;
        if (kind.endsWith("reached by a link")) {
            QVERIFY(QFile::link(shared + "/d", path("mine")));
            saved = path("mine/t.png");
        }
        const uid_t someoneElse = ::geteuid() == nobody() ? 0 : nobody();
        if (::lchown(QFile::encodeName(link).constData(), someoneElse, -1) != 0) {
            QSKIP(qPrintable(QStringLiteral("cannot give a link to another user here (%1)")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        }
        const QString error = save(saved, bytes(100));
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(readAll(kept), oldContent);
        QCOMPARE(allEntries(shared), QStringList(QFileInfo(link).fileName()));
        QCOMPARE(allEntries(path("victim")), QStringList("t.png"));
        QVERIFY(QFileInfo(link).isSymLink());
        return;
    }
    struct stat before;
    QCOMPARE(::lstat(targetName.constData(), &before), 0);
    const QStringList entries = allEntries(dir->path());

    const QString error = save(target, bytes(100));
    QVERIFY2(error.contains(message), qPrintable(error));

    struct stat after;
    QCOMPARE(::lstat(targetName.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(allEntries(dir->path()), entries);
    if (!kept.isEmpty())
        QCOMPARE(readAll(kept), oldContent);
}

void SaveFileTest::followsLinksItMay_data()
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("relative");

    QTest::addColumn<bool>("folderLink");

    QTest::newRow("own link in a plain folder") << false << true << false;
    QTest::newRow("own link in a shared folder") << true << false << false;
    QTest::newRow("own folder link in a shared folder") << true << false << true;
    QTest::newRow("own relative folder link in a plain folder") << false << true << true;
}

// The file the link leads to is replaced; the link stays a link.
void SaveFileTest::followsLinksItMay()
{
    QFETCH(bool, shared);
    QFETCH(bool, relative);
    QFETCH(bool, folderLink);

    const QString folder = path("links");
    QVERIFY(QDir().mkdir(folder));
    if (shared)
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    const QString real = path("real.png");
    QVERIFY(writeFile(real, oldContent));
    const QString link = folder + (folderLink ? "/d" : "/t.png");
    if (folderLink)
        QVERIFY(QFile::link(relative ? ".." : dir->path(), link));
    else
        QVERIFY(QFile::link(relative ? "../real.png" : real, link));

    QCOMPARE(save(folderLink ? link + "/real.png" : link, bytes(5000, 'n')), QString());
    QCOMPARE(readAll(real), QByteArray(5000, 'n'));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(allEntries(folder), QStringList(QFileInfo(link).fileName()));
    QCOMPARE(allEntries(dir->path()), QStringList({ "links", "real.png" }));
}

void SaveFileTest::keepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("0640") << 0640;
    QTest::newRow("0604") << 0604;
    QTest::newRow("0755") << 0755;
}

void SaveFileTest::keepsPermissions()
{
    QFETCH(int, mode);
    const QString target = path("t.png");
    QVERIFY(writeFile(target, oldContent));
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), mode_t(mode)), 0);

    QCOMPARE(save(target, bytes(10)), QString());
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), mode);
    QCOMPARE(readAll(target), QByteArray(10, 'x'));

    // A new file gets what the umask allows, as any other.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    QCOMPARE(save(path("new.png"), bytes(10)), QString());
    QCOMPARE(::stat(QFile::encodeName(path("new.png")).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), int(0666 & ~mask));
}

// No room in the folder's names for the usual temporary name beside it.
void SaveFileTest::longestNameCanBeReplaced()
{
    const QString name = QString(251, 'a') + ".png";
    QCOMPARE(QFile::encodeName(name).size(), 255);
    QVERIFY(writeFile(path(name), oldContent));
    QCOMPARE(save(path(name), bytes(10)), QString());
    QCOMPARE(readAll(path(name)), QByteArray(10, 'x'));
    QCOMPARE(allEntries(dir->path()), QStringList(name));
}

void SaveFileTest::failedWriterChangesNothing()
{
    const QString target = path("t.png");
    QVERIFY(writeFile(target, oldContent));
    const QString error = save(target, [](QIODevice &device) {
        device.write("half a picture");
        return QStringLiteral("the encoder gave up");
    });
    QCOMPARE(error, QString("the encoder gave up"));
    QCOMPARE(readAll(target), oldContent);
    QCOMPARE(allEntries(dir->path()), QStringList("t.png"));
}

void SaveFileTest::replacesOnlyOnceTheRestIsDone_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("refusal"); // from the step before replacing

    QTest::newRow("earlier file, step refused") << true << "standard output is full";
    QTest::newRow("new file, step refused") << false << "standard output is full";
    QTest::newRow("earlier file, step done") << true << "";
    QTest::newRow("new file, step done") << false << "";
}

// The step before replacing runs once, when the new content is complete
// but the target still as it was; its refusal is the save's, and leaves
// the folder as it found it.
void SaveFileTest::replacesOnlyOnceTheRestIsDone()
{
    QFETCH(bool, existing);
    QFETCH(QString, refusal);

    const QString target = path("t.ldr");
    if (existing)
        QVERIFY(writeFile(target, oldContent));
    const QStringList before = allEntries(dir->path());
    int steps = 0;
    QByteArray seen;
    SaveOptions options;
    options.beforeReplacing = [&] {
        ++steps;
        seen = QFile::exists(target) ? readAll(target) : QByteArray("none");
        return refusal.isEmpty() ? Check::passed() : Check::refused(refusal);
    };
    const QString error = save(target, bytes(3000, 'n'), options);

    QCOMPARE(steps, 1);
    QCOMPARE(seen, existing ? oldContent : QByteArray("none"));
    QCOMPARE(error, refusal);
    if (refusal.isEmpty()) {
        QCOMPARE(readAll(target), QByteArray(3000, 'n'));
        QCOMPARE(allEntries(dir->path()), QStringList("t.ldr"));
    } else {
        QCOMPARE(allEntries(dir->path()), before);
        if (existing)
            QCOMPARE(readAll(target), oldContent);
    }

    // A writer that fails ends the save before the step.
    steps = 0;
    QVERIFY(!save(
        target, [](QIODevice &) { return QStringLiteral("no"); }, options)
                 .isEmpty());
    QCOMPARE(steps, 0);
}

// The write that fails is the device's: its reason, in words, wins over
// the writer's, and nothing of it remains. Needs no mount.
void SaveFileTest::fileSizeLimitIsAFailureInWords()
{
    const QString target = path("t.png");
    QVERIFY(writeFile(target, oldContent));

    rlimit previous;
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous;
    limited.rlim_cur = 4096;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString error = save(target, bytes(10000));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(readAll(target), oldContent);
    QCOMPARE(allEntries(dir->path()), QStringList("t.png"));
}

void SaveFileTest::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("freeKb");

    // From no room at all to room for all but the last block of the file.
    for (const QString suffix : { "png", "svg", "ldr" }) {
        for (int freeKb : { 0, 4, 8, 12, 16, 20 }) {
            QTest::newRow(qPrintable(QString("%1, %2 KB free").arg(suffix).arg(freeKb)))
                << suffix << freeKb;
        }
    }
}

// The drawing either is written whole or fails with the system's words,
// and the earlier file stays byte for byte, with nothing beside it. An
// ordinary user gets a file system of their own in a user and mount
// namespace, which only a process with one thread may enter: so each row
// runs in a child, as root too, and the child tells what went wrong.
void SaveFileTest::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, suffix);
    QFETCH(int, freeKb);

    const QString reference = dir->filePath("t." + suffix);
    QString failure;
    const int status = inChildTelling(&failure, [&]() -> QString {
        if (::geteuid() != 0) {
            const QString why = FullFolder::enterOwnNamespace();
            if (!why.isEmpty())
                return skipped + why;
        }
        FullFolder full;
        if (!full.isMounted())
            return skipped + full.reason();
        return fullDiskFailure(full, suffix, freeKb, reference);
    });
    QVERIFY2(WIFEXITED(status), "the saving process did not end by itself");
    if (failure.startsWith(skipped))
        QSKIP(qPrintable(failure.mid(skipped.size())));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void SaveFileTest::readOnlyFileIsKept_data()
{
    QTest::addColumn<QString>("suffix");
    for (const QString suffix : { "png", "svg", "ldr", "pdf" })
        QTest::newRow(qPrintable(suffix)) << suffix;
}

// The folder would allow the replacement; the file's own mode says no.
void SaveFileTest::readOnlyFileIsKept()
{
    QFETCH(QString, suffix);
    const QString target = path("t." + suffix);
    QVERIFY(writeFile(target, oldContent));
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folderName = QFile::encodeName(dir->path());
    QCOMPARE(::chmod(targetName.constData(), 0444), 0);
    if (::geteuid() == 0) {
        QCOMPARE(::chown(targetName.constData(), nobody(), -1), 0);
        QCOMPARE(::chmod(folderName.constData(), 0777), 0);
    }

    const ShownRow row = shownRow({ 3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)) }, false);
    const int status = inChild([&] {
        if (!becomeOrdinaryUser())
            return 3;
        const QString error = writeDrawingFile(target, row, 1).reason();
        return error == QLatin1String("it is not writable") ? 0 : 4;
    });
    QVERIFY2(WIFEXITED(status), "the saving process did not end by itself");
    QVERIFY2(WEXITSTATUS(status) != 3, "cannot become an ordinary user here");
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readAll(target), oldContent);
    QCOMPARE(allEntries(dir->path()), QStringList("t." + suffix));

    // Its owner may make it writable again, and then it is replaced.
    QCOMPARE(::chmod(targetName.constData(), 0644), 0);
    QCOMPARE(writeDrawingFile(target, row, 1).reason(), QString());
    QVERIFY(readAll(target) != oldContent);
}

void SaveFileTest::signalRemovesTheTemporary_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// Interrupted halfway through, the program ends as the signal says, the old
// file is whole and nothing is left beside it.
void SaveFileTest::signalRemovesTheTemporary()
{
    QFETCH(int, signal);
    const QString target = path("t.png");
    QVERIFY(writeFile(target, oldContent));

    const int status = inChild([&] {
        ::signal(signal, SIG_DFL);
        save(target, [signal](QIODevice &device) {
            device.write(QByteArray(100000, 'x'));
            ::raise(signal);
            device.write(QByteArray(100000, 'y'));
            return QString();
        });
        return 0;
    });
    QVERIFY2(WIFSIGNALED(status), "the signal did not end the saving process");
    QCOMPARE(WTERMSIG(status), signal);
    QCOMPARE(readAll(target), oldContent);
    QCOMPARE(allEntries(dir->path()), QStringList("t.png"));

    // Once the save is over, the signal is handled as before it.
    struct sigaction before;
    QCOMPARE(::sigaction(signal, nullptr, &before), 0);
    QCOMPARE(save(target, bytes(10)), QString());
    struct sigaction after;
    QCOMPARE(::sigaction(signal, nullptr, &after), 0);
    QVERIFY(after.sa_handler == before.sa_handler);
}

void SaveFileTest::killedSaveLeavesNoName_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("signal");

    // Anonymous files: nothing has a name until the file is whole, so even
    // SIGKILL leaves none. Without them the named temporary file is removed
    // by every signal that can be caught.
    for (const QString folder : { "test folder", "tmpfs", "ramfs" }) {
        for (const int signal : { SIGKILL, SIGQUIT, SIGTERM }) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(folder, strsignal(signal))))
                << folder << signal;
        }
    }
    for (const int signal : { SIGQUIT, SIGPIPE, SIGINT }) {
        QTest::newRow(qPrintable(QStringLiteral("no anonymous files, %1").arg(strsignal(signal))))
            << "no anonymous files" << signal;
    }
}

// Killed halfway through a 100 kB file, the save leaves the old file whole
// and no name beside it. Each row prepares its folder in a child, which
// runs the save in a grandchild of its own and tells what it found.
void SaveFileTest::killedSaveLeavesNoName()
{
    QFETCH(QString, folder);
    QFETCH(int, signal);

    const QString where = path("folder");
    QVERIFY(QDir().mkdir(where));
    QString way;
    QString failure;
    const int status = inChildTelling(&failure, [&]() -> QString {
        if (QString why = prepareFolder(folder, where); !why.isEmpty())
            return skipped + why;
        const bool anonymous = saveWayIn(where) == SaveWay::Anonymous;
        qInfo("%s: saves through %s", qPrintable(folder),
            anonymous ? "an anonymous file" : "a named temporary file");
        // The kernel has anonymous files on tmpfs and ramfs since 3.11.
        if (folder == "no anonymous files" && anonymous)
            return QStringLiteral("an anonymous file where the kernel refuses them");
        if ((folder == "tmpfs" || folder == "ramfs") && !anonymous)
            return QStringLiteral("a named temporary file where anonymous ones are at hand");
        if (signal == SIGKILL && !anonymous)
            return skipped + QStringLiteral("SIGKILL leaves a named temporary file behind");

        const QString target = where + "/t.svg";
        if (!writeFile(target, oldContent))
            return QStringLiteral("cannot write the old file");
        const int saver = inChild([&] {
            ::signal(signal, SIG_DFL);
            const rlimit noCore = { 0, 0 };
            ::setrlimit(RLIMIT_CORE, &noCore);
            save(target, [signal](QIODevice &device) {
                device.write(QByteArray(50000, 'x'));
                ::raise(signal);
                device.write(QByteArray(50000, 'y'));
                return QString();
            });
            return 0;
        });
        if (!WIFSIGNALED(saver) || WTERMSIG(saver) != signal)
            return QStringLiteral("the signal did not end the save");
        if (readAll(target) != oldContent)
            return QStringLiteral("the old file is not whole");
        const QStringList entries = rawEntries(where);
        if (entries != QStringList("t.svg"))
            return QStringLiteral("left beside it: ") + entries.join(", ");
        return QString();
    });
    QVERIFY2(WIFEXITED(status), "the checking process did not end by itself");
    if (failure.startsWith(skipped))
        QSKIP(qPrintable(failure.mid(skipped.size())));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// Beyond the file size limit the save fails with EFBIG in words, whichever
// way it goes; SIGXFSZ, which would end the program, does not come.
void SaveFileTest::fileSizeLimitDoesNotEndTheProgram()
{
    const QString target = path("t.svg");
    QVERIFY(writeFile(target, oldContent));
    for (const bool anonymous : { true, false }) {
        QString failure;
        const int status = inChildTelling(&failure, [&]() -> QString {
            if (!anonymous)
                if (QString why = withoutAnonymousFiles(); !why.isEmpty())
                    return skipped + why;
            ::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit = { 100 * 1024, RLIM_INFINITY };
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return QStringLiteral("cannot set a file size limit");
            const QString error = save(target, bytes(300 * 1024));
            if (error != QString::fromLocal8Bit(std::strerror(EFBIG)))
                return QStringLiteral("not refused as too large: ") + error;
            struct sigaction after;
            ::sigaction(SIGXFSZ, nullptr, &after);
            if (after.sa_handler != SIG_DFL)
                return QStringLiteral("SIGXFSZ is not as it was before the save");
            return QString();
        });
        QVERIFY2(WIFEXITED(status), "the file size limit ended the saving process");
        if (failure.startsWith(skipped))
            QSKIP(qPrintable(failure.mid(skipped.size())));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(readAll(target), oldContent);
        QCOMPARE(allEntries(dir->path()), QStringList("t.svg"));
    }
}

void SaveFileTest::fileNobodyMayWriteIsKept_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("readOnly");

    QTest::newRow("ldr 0444") << "ldr" << 0444 << true;
    QTest::newRow("png 0444") << "png" << 0444 << true;
    QTest::newRow("png 0400") << "png" << 0400 << true;
    QTest::newRow("ldr 0644") << "ldr" << 0644 << false;
    QTest::newRow("png 0200") << "png" << 0200 << false;
}

// Root could write it, the user who owns it could make it writable: either
// way a file without write permission stays as it is, until the save is
// told to replace it, and then it keeps its mode.
void SaveFileTest::fileNobodyMayWriteIsKept()
{
    QFETCH(QString, suffix);
    QFETCH(int, mode);
    QFETCH(bool, readOnly);

    const QString target = path("t." + suffix);
    QVERIFY(writeFile(target, oldContent));
    const QByteArray targetName = QFile::encodeName(target);
    QCOMPARE(::chmod(targetName.constData(), mode_t(mode)), 0);
    const ShownRow row = shownRow({ 3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)) }, false);

    QCOMPARE(isReadOnlyFile(target), readOnly);
    const QString error = writeDrawingFile(target, row, 1).reason();
    if (readOnly) {
        QCOMPARE(error, QString("it is not writable"));
        QCOMPARE(readAll(target), oldContent);
        SaveOptions force;
        force.replaceReadOnly = true;
        QCOMPARE(writeDrawingFile(target, row, 1, force).reason(), QString());
    } else {
        QCOMPARE(error, QString());
    }
    QVERIFY(readAll(target).size() > 100);
    struct stat status;
    QCOMPARE(::stat(targetName.constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), mode);
    QCOMPARE(allEntries(dir->path()), QStringList("t." + suffix));
}

QTEST_MAIN(SaveFileTest)
#include "tst_savefile.moc"
