// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/lightstart.h"
#include "app/trigonix.h"

#include <QFile>
#include <QtTest>

#include <csignal>
#include <string>

#include <poll.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A virtual X server for this process, started before the application so
// that the window meets Qt's X11 platform as a user's does.
pid_t xServer = 0;
QString noServer; // why there is none
bool userChoseOpenGl = false; // QT_XCB_GL_INTEGRATION given from outside
QByteArray userOpenGl; // and its value

[[maybe_unused]] void startXServer() // unused under the sanitizers
{
    int fds[2];
    if (::pipe(fds) != 0) {
        noServer = QStringLiteral("no pipe for Xvfb");
        return;
    }
    xServer = ::fork();
    if (xServer == 0) {
        ::close(fds[0]);
#if defined(__linux__)
        // Gone with the test, even when it crashes.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
#endif
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24",
            "-nolisten", "tcp", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    QByteArray display;
    pollfd wait { fds[0], POLLIN, 0 };
    char c = 0;
    while (xServer > 0 && ::poll(&wait, 1, 30'000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n')
        display += c;
    ::close(fds[0]);
    if (display.isEmpty()) {
        noServer = QStringLiteral("no Xvfb here to start the window on X11");
        return;
    }
    qputenv("DISPLAY", ':' + display);
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

void stopXServer()
{
    if (xServer > 0) {
        ::kill(xServer, SIGTERM);
        ::waitpid(xServer, nullptr, 0);
    }
}

// What the process has mapped of Qt's OpenGL: the X11 integration plugins
// and a Mesa driver. (libGL itself comes with Qt Gui, used or not.)
QStringList openGlMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList found;
    if (!maps.open(QIODevice::ReadOnly))
        return { QStringLiteral("/proc/self/maps unreadable") };
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        const QString path = slash < 0 ? QString() : QString::fromLocal8Bit(line.mid(slash));
        if ((path.contains(QLatin1String("xcbglintegrations/"))
                || path.contains(QLatin1String("_dri.so")))
            && !found.contains(path))
            found << path;
    }
    return found;
}

} // namespace

class LightStartTest : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
#if defined(TRIGONIX_SANITIZE)
        // X11's and Mesa's libraries are not ours to check for leaks.
        noServer = QStringLiteral("not under the sanitizers");
#else
        startXServer();
#endif
        userChoseOpenGl = qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION");
        userOpenGl = qgetenv("QT_XCB_GL_INTEGRATION");
        // As the program starts.
        trigonix::prepareHighDpi();
        startLight();
    }

private slots:
    void cleanupTestCase()
    {
        stopXServer();
    }
    void openGlOnlyWhenAsked();
};

// The window shown on X11 loads no OpenGL unless the user asks for it (run
// again by CTest with QT_XCB_GL_INTEGRATION=xcb_glx, where it must).
void LightStartTest::openGlOnlyWhenAsked()
{
    if (!noServer.isEmpty())
        QSKIP(qPrintable(noServer));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    trigonix window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(50); // the first paint
    const QStringList mapped = openGlMapped();
    if (userChoseOpenGl) {
        QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), userOpenGl);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        QSKIP("Qt 6 loads no OpenGL for a window drawn with QPainter, asked or not");
#endif
        QVERIFY2(!mapped.isEmpty(), "QT_XCB_GL_INTEGRATION=xcb_glx loaded no OpenGL");
    } else {
        QCOMPARE(mapped, QStringList());
        QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("none"));
    }
}

QTEST_MAIN(LightStartTest)
#include "tst_lightstart.moc"
