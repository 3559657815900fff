// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commandline.h"
#include "cli/output.h"
#include "cli/run.h"
#include "core/l10n/localencoding.h"
#include "core/l10n/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define TRIGONIX_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRIGONIX_LEAK_CHECK 1
#endif
#endif
#if defined(TRIGONIX_LEAK_CHECK)
#include <QScreen>
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Text in a PDF needs the font database, which comes with a GUI
// application; so does a brace's picture, which is labelled. Only they pay
// for it, and the offscreen platform keeps them free of a display.
bool writesPdf(int argc, char *argv[])
{
    bool brace = false, picture = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument = QByteArray(argv[i]).toLower();
        if (argument.endsWith(".pdf"))
            return true;
        brace = brace || argument == "--brace" || argument.startsWith("--brace=");
        picture = picture || argument.endsWith(".png") || argument.endsWith(".svg");
    }
    return brace && picture;
}

// Without a session's runtime directory (a plain shell, a service, a
// container) Qt says, while it starts, which one it takes instead. The
// command line keeps nothing there, and a build sheet written from a
// script should leave standard error empty; every other message passes.
QtMessageHandler startUpHandler = nullptr;

void withoutRuntimeDirNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("QStandardPaths: ")))
        return;
    if (startUpHandler)
        startUpHandler(type, context, text);
}

// A standard descriptor closed at start (">&-") would be handed to the next
// file opened, and the listing would land in it. Hold it with /dev/null
// instead; true if it was closed.
bool reserveIfClosed(int descriptor)
{
#if defined(Q_OS_UNIX)
    if (fcntl(descriptor, F_GETFD) != -1)
        return false;
    const int placeholder = open("/dev/null", O_RDWR);
    if (placeholder >= 0 && placeholder != descriptor) {
        dup2(placeholder, descriptor);
        close(placeholder);
    }
    return true;
#else
    Q_UNUSED(descriptor);
    return false;
#endif
}

// An argument that is not text in the locale's encoding (UTF-8, as a rule)
// would reach the program changed: a file name would name another file.
QString undecodableArgument(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        if (Trigonix::fromLocalBytes(raw))
            continue;
        QString shown;
        for (const char c : raw) {
            const auto byte = static_cast<unsigned char>(c);
            shown += byte >= 0x20 && byte < 0x7f
                ? QString(QLatin1Char(c))
                : QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        }
        return Trigonix::Cli::CommandLine::tr(
            "\"%1\" is not text in the system's character encoding; a file "
            "name must be, or another file would be written")
            .arg(shown);
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    reserveIfClosed(0);
    const bool outputClosed = reserveIfClosed(1);
    reserveIfClosed(2);

    // Declared before the application, so that it outlives it.
    std::unique_ptr<QTemporaryDir> runtimeDir;
    std::unique_ptr<QCoreApplication> app;
    if (writesPdf(argc, argv)) {
        // Whatever platform the environment names, the command line needs
        // no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Without a session's runtime directory Qt makes runtime-USER in the
        // temporary folder and leaves it there; a private one goes at the end.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtimeDir = std::make_unique<QTemporaryDir>(
                QDir::tempPath() + QStringLiteral("/trigonix-cli-runtime-XXXXXX"));
            if (runtimeDir->isValid())
                qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
        }
        startUpHandler = qInstallMessageHandler(withoutRuntimeDirNotes);
        app = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(startUpHandler);
#if defined(TRIGONIX_LEAK_CHECK)
        // The offscreen platform never deletes its screen (Qt 5.15); in a
        // sanitizer build that is not ours to report.
        for (QScreen *screen : QGuiApplication::screens())
            __lsan_ignore_object(screen);
#endif
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("trigonix-cli"));
    // Names and messages as the locale says (the application set it).
    Trigonix::useLocaleEncoding();
    Trigonix::installTranslations(*app);
    Trigonix::Cli::Output out(stdout, outputClosed);
    Trigonix::Cli::LocalTextFile errorFile(stderr);
    QTextStream err(&errorFile);
    Trigonix::Cli::setUtf8(err);
    if (const QString error = undecodableArgument(argc, argv); !error.isEmpty()) {
        err << "trigonix-cli: " << error << '\n';
        err.flush();
        return Trigonix::Cli::exitRejected;
    }
    // Qt reads arguments as UTF-8 whatever the locale says.
    QStringList arguments = QCoreApplication::arguments();
    if (Trigonix::localeHasOwnEncoding()) {
        arguments.clear();
        for (int i = 0; i < argc; ++i)
            arguments << Trigonix::fromLocalBytes(argv[i]).value_or(QString());
    }
    return Trigonix::Cli::run(arguments, out, err);
}
