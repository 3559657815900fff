#include "core/files/drawingfile.h"
#include "core/files/savefile.h"
#include "fullfolder.h"

#include <QtTest>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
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

QStringList allEntries(const QString &path)
{
    return QDir(path).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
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
    const QString error = writeDrawingFile(target, row, 2);
    if (error.isEmpty()) {
        if (readAll(target) == oldContent)
            return QStringLiteral("reported written, but the old file is still there");
        const QString written = writeDrawingFile(reference, row, 2);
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
    } else if (kind == "foreign link") {
        kept = path("victim.png");
        QVERIFY(writeFile(kept, oldContent));
        shared = path("shared");
        QVERIFY(QDir().mkdir(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString link = shared + "/t.png";
        QVERIFY(QFile::link(kept, link));
        const uid_t someoneElse = ::geteuid() == nobody() ? 0 : nobody();
        if (::lchown(QFile::encodeName(link).constData(), someoneElse, -1) != 0) {
            QSKIP(qPrintable(QStringLiteral("cannot give a link to another user here (%1)")
                                 .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        }
        const QString error = saveWhole(link, bytes(100));
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(readAll(kept), oldContent);
        QCOMPARE(allEntries(shared), QStringList("t.png"));
        QVERIFY(QFileInfo(link).isSymLink());
        return;
    }
    struct stat before;
    QCOMPARE(::lstat(targetName.constData(), &before), 0);
    const QStringList entries = allEntries(dir->path());

    const QString error = saveWhole(target, bytes(100));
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

    QTest::newRow("own link in a plain folder") << false << true;
    QTest::newRow("own link in a shared folder") << true << false;
}

// The file the link leads to is replaced; the link stays a link.
void SaveFileTest::followsLinksItMay()
{
    QFETCH(bool, shared);
    QFETCH(bool, relative);

    const QString folder = path("links");
    QVERIFY(QDir().mkdir(folder));
    if (shared)
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    const QString real = path("real.png");
    QVERIFY(writeFile(real, oldContent));
    const QString link = folder + "/t.png";
    QVERIFY(QFile::link(relative ? "../real.png" : real, link));

    QCOMPARE(saveWhole(link, bytes(5000, 'n')), QString());
    QCOMPARE(readAll(real), QByteArray(5000, 'n'));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(allEntries(folder), QStringList("t.png"));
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

    QCOMPARE(saveWhole(target, bytes(10)), QString());
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 07777), mode);
    QCOMPARE(readAll(target), QByteArray(10, 'x'));

    // A new file gets what the umask allows, as any other.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    QCOMPARE(saveWhole(path("new.png"), bytes(10)), QString());
    QCOMPARE(::stat(QFile::encodeName(path("new.png")).constData(), &status), 0);
    QCOMPARE(int(status.st_mode & 0777), int(0666 & ~mask));
}

// No room in the folder's names for the usual temporary name beside it.
void SaveFileTest::longestNameCanBeReplaced()
{
    const QString name = QString(251, 'a') + ".png";
    QCOMPARE(QFile::encodeName(name).size(), 255);
    QVERIFY(writeFile(path(name), oldContent));
    QCOMPARE(saveWhole(path(name), bytes(10)), QString());
    QCOMPARE(readAll(path(name)), QByteArray(10, 'x'));
    QCOMPARE(allEntries(dir->path()), QStringList(name));
}

void SaveFileTest::failedWriterChangesNothing()
{
    const QString target = path("t.png");
    QVERIFY(writeFile(target, oldContent));
    const QString error = saveWhole(target, [](QIODevice &device) {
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
        return refusal;
    };
    const QString error = saveWhole(target, bytes(3000, 'n'), options);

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
    QVERIFY(!saveWhole(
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
    const QString error = saveWhole(target, bytes(10000));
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
        const QString error = writeDrawingFile(target, row, 1);
        return error == QLatin1String("it is not writable") ? 0 : 4;
    });
    QVERIFY2(WIFEXITED(status), "the saving process did not end by itself");
    QVERIFY2(WEXITSTATUS(status) != 3, "cannot become an ordinary user here");
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readAll(target), oldContent);
    QCOMPARE(allEntries(dir->path()), QStringList("t." + suffix));

    // Its owner may make it writable again, and then it is replaced.
    QCOMPARE(::chmod(targetName.constData(), 0644), 0);
    QCOMPARE(writeDrawingFile(target, row, 1), QString());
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
        saveWhole(target, [signal](QIODevice &device) {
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
    QCOMPARE(saveWhole(target, bytes(10)), QString());
    struct sigaction after;
    QCOMPARE(::sigaction(signal, nullptr, &after), 0);
    QVERIFY(after.sa_handler == before.sa_handler);
}

QTEST_MAIN(SaveFileTest)
#include "tst_savefile.moc"
