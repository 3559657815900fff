// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"
#include "core/version.h"
#include "dialogs/about.h"
#include "dialogs/help.h"
#include "windowwidgets.h"
#include "workingdirectory.h"

#include <QAction>
#include <QBuffer>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Pixmaps keep premultiplied colours, so compare everything in that form.
QImage comparable(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage iconImage(const QWidget *window)
{
    return comparable(window->windowIcon().pixmap(64, 64).toImage());
}

QImage resourceImage(const QString &path)
{
    return comparable(QImage(path));
}

// Every pixel of the window's icon (at whatever size it comes) is colour.
bool iconIsOfColour(const QWidget *window, QRgb colour)
{
    const QImage image =
        window->windowIcon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Hands a picture to whoever opens the pipe for reading, until stopped: a
// start that waits on the pipe gets the picture instead of hanging the test.
class PipeFeeder
{
public:
    PipeFeeder(const QString &path, const QByteArray &bytes)
        : thread([this, path = QFile::encodeName(path), bytes] {
            while (!stopped) {
                // Succeeds only while a reader has the pipe open.
                const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    fed = true;
                    if (::write(fd, bytes.constData(), std::size_t(bytes.size())) < 0)
                        qWarning("could not feed the pipe");
                    ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        })
    {
    }
    ~PipeFeeder()
    {
        stopped = true;
        thread.join();
    }
    std::atomic<bool> fed { false };

private:
    std::atomic<bool> stopped { false };
    std::thread thread;
};

QList<QWidget *> layoutWidgets(const QWidget *dialog)
{
    QList<QWidget *> widgets;
    for (int i = 0; i < dialog->layout()->count(); ++i)
        widgets << dialog->layout()->itemAt(i)->widget();
    return widgets;
}

QDialog *createDialog(const QString &kind, QWidget *parent)
{
    if (kind == QLatin1String("about"))
        return new about(parent);
    return new help(parent);
}

} // namespace

class DialogsTest : public QObject
{
    Q_OBJECT

public:
    // Set up as the program is, for the run under QT_SCALE_FACTOR.
    static void initMain() { trigonix::prepareHighDpi(); }

private slots:
    void aboutForm();
    void aboutText_data();
    void aboutText();
    void aboutIcon_data();
    void aboutIcon();
    void iconFileIsReadWithCare_data();
    void iconFileIsReadWithCare();
    void helpForm();
    void helpTextIsTheResource();
    void helpTextWraps();
    void helpTextIsReadOnlyButSelectable();
    void closingHides_data();
    void closingHides();
    void severalDialogsAtOnce();
};

void DialogsTest::aboutForm()
{
    QWidget parent;
    auto *dialog = new about(&parent);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    QCOMPARE(dialog->objectName(), QStringLiteral("about"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("About"));
    QCOMPARE(dialog->size(), QSize(400, 300));
    QCOMPARE(dialog->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(dialog->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    QVERIFY(!dialog->isModal());

    auto *appIcon = windowChild<QLabel>(*dialog, "appIcon");
    auto *aboutText = windowChild<QLabel>(*dialog, "aboutText");
    auto *buttonBox = windowChild<QDialogButtonBox>(*dialog, "buttonBox");
    QVERIFY(appIcon && aboutText && buttonBox);
    QCOMPARE(layoutWidgets(dialog), (QList<QWidget *> { appIcon, aboutText, buttonBox }));

    // The form's 128 px picture; on a denser screen (CTest runs this file
    // again at 200 %) the one drawn at 256 px, shown at the same size.
    const QPixmap picture = appIcon->pixmap(Qt::ReturnByValue);
    const bool dense = dialog->devicePixelRatioF() > 1;
    QCOMPARE(picture.size(), dense ? QSize(256, 256) : QSize(128, 128));
    QCOMPARE(picture.devicePixelRatio(), dense ? 2.0 : 1.0);
    QCOMPARE(comparable(picture.toImage()),
        resourceImage(dense ? ":/trigonix_128@2x.png" : ":/trigonix_128.png"));
    QCOMPARE(appIcon->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(aboutText->textFormat(), Qt::PlainText);
    QCOMPARE(aboutText->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(!aboutText->wordWrap());
    QCOMPARE(buttonBox->standardButtons(), QDialogButtonBox::Close);
    // Top to bottom: picture, text, button.
    QVERIFY(appIcon->geometry().bottom() < aboutText->geometry().top());
    QVERIFY(aboutText->geometry().bottom() < buttonBox->geometry().top());
}

void DialogsTest::aboutText_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("program name") << 0 << QStringLiteral("LEGO Trigonix");
    QTest::newRow("credit")
        << 1 << QStringLiteral("Version %1 (c) 2026 the Trigonix authors").arg(Trigonix::version);
    QTest::newRow("empty line") << 2 << QString();
    QTest::newRow("build number") << 3 << QStringLiteral("build r280");
}

void DialogsTest::aboutText()
{
    QFETCH(int, line);
    QFETCH(QString, expected);

    QWidget parent;
    about dialog(&parent);
    const QStringList lines = windowChild<QLabel>(dialog, "aboutText")->text().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(line), expected);
}

void DialogsTest::aboutIcon_data()
{
    QTest::addColumn<bool>("fileInWorkingDirectory");

    QTest::newRow("file in the working directory wins") << true;
    QTest::newRow("embedded picture without the file") << false;
}

void DialogsTest::aboutIcon()
{
    QFETCH(bool, fileInWorkingDirectory);

    WorkingDirectory directory;
    // A picture unlike the artwork, so that its origin shows.
    QImage red(64, 64, QImage::Format_ARGB32_Premultiplied);
    red.fill(Qt::red);
    if (fileInWorkingDirectory)
        QVERIFY(red.save(directory.filePath("trigonix_64.png")));

    QWidget parent;
    about dialog(&parent);
    QCOMPARE(iconImage(&dialog), fileInWorkingDirectory ? red : resourceImage(":/trigonix_64.png"));
}

void DialogsTest::iconFileIsReadWithCare_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("taken"); // the windows show the file's picture

    QTest::newRow("a 64-pixel picture") << "picture" << true;
    QTest::newRow("1024 x 1024 pixels") << "largest picture" << true;
    QTest::newRow("1025 x 1024 pixels") << "wider picture" << false;
    QTest::newRow("5000 x 5000 pixels in a few kilobytes") << "huge picture" << false;
    QTest::newRow("a picture with a megabyte after its end") << "large file" << false;
    QTest::newRow("a pipe") << "pipe" << false;
    QTest::newRow("a link to an endless device") << "device" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("a broken picture") << "broken" << false;
}

// The main window and the about box start, with the picture as their icon or
// without it (the about box then takes the program's own), whatever lies in
// the working folder under the icon's name: a pipe there held the start for
// good, a small file of huge pixels took gigabytes.
void DialogsTest::iconFileIsReadWithCare()
{
    QFETCH(QString, kind);
    QFETCH(bool, taken);

    WorkingDirectory directory;
    QVERIFY(directory.isValid());
    const QString name = QStringLiteral("trigonix_64.png");
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    std::unique_ptr<PipeFeeder> feeder;
    if (kind == "picture") {
        QVERIFY(red.save(name));
    } else if (kind == "largest picture" || kind == "wider picture") {
        QImage picture(kind == "largest picture" ? 1024 : 1025, 1024, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(name));
    } else if (kind == "huge picture") {
        QImage huge(5000, 5000, QImage::Format_Mono);
        huge.fill(1);
        QVERIFY(huge.save(name));
        QVERIFY(QFileInfo(name).size() < 20'000);
    } else if (kind == "large file") {
        // The decoder stops at the picture's end; the file's size tells.
        QVERIFY(red.save(name));
        QFile file(name);
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write(QByteArray(1 << 20, 'x')), qint64(1 << 20));
    } else if (kind == "pipe") {
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0644), 0);
        feeder = std::make_unique<PipeFeeder>(name, pngBytes(red));
    } else if (kind == "device") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkdir(name));
    } else if (kind == "broken") {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngBytes(red).left(100));
    }

    trigonix window;
    QWidget parent;
    about box(&parent);
    if (feeder)
        QVERIFY2(!feeder->fed, "the pipe was opened for reading");
    if (taken) {
        QVERIFY(iconIsOfColour(&window, qRgb(255, 0, 0)));
        QVERIFY(iconIsOfColour(&box, qRgb(255, 0, 0)));
    } else {
        QVERIFY(window.windowIcon().availableSizes().isEmpty());
        QCOMPARE(iconImage(&box), resourceImage(":/trigonix_64.png"));
    }
}

void DialogsTest::helpForm()
{
    // The help window ignores a picture in the working directory.
    WorkingDirectory directory;
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(directory.filePath("trigonix_64.png")));

    QWidget parent;
    auto *dialog = new help(&parent);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));

    QCOMPARE(dialog->objectName(), QStringLiteral("help"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Trigonix Help"));
    QCOMPARE(iconImage(dialog), resourceImage(":/trigonix_64.png"));
    QCOMPARE(dialog->size(), QSize(610, 610));
    QCOMPARE(dialog->maximumSize(), QSize(618, 610));
    QCOMPARE(dialog->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(dialog->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    QVERIFY(!dialog->isModal());

    auto *helpText = windowChild<QPlainTextEdit>(*dialog, "helpText");
    auto *buttonBox = windowChild<QDialogButtonBox>(*dialog, "buttonBox");
    QVERIFY(helpText && buttonBox);
    // The find field and what it found between the text and the button.
    auto *findBar = windowChild<QWidget>(*dialog, "findBar");
    QVERIFY(findBar->isAncestorOf(windowChild<QLineEdit>(*dialog, "findField")));
    QCOMPARE(layoutWidgets(dialog), (QList<QWidget *> { helpText, findBar, buttonBox }));
    QCOMPARE(buttonBox->standardButtons(), QDialogButtonBox::Close);

    dialog->resize(1000, 1000);
    QCOMPARE(dialog->size(), QSize(618, 610));
}

void DialogsTest::helpTextIsTheResource()
{
    QFile resource(":/helpText.txt");
    QVERIFY(resource.open(QIODevice::ReadOnly));
    const QString expected = QString::fromLatin1(resource.readAll());
    QVERIFY(expected.size() > 1000);

    QWidget parent;
    help dialog(&parent);
    QCOMPARE(windowChild<QPlainTextEdit>(dialog, "helpText")->toPlainText(), expected);
}

void DialogsTest::helpTextWraps()
{
    QWidget parent;
    auto *dialog = new help(&parent);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *helpText = windowChild<QPlainTextEdit>(*dialog, "helpText");

    QCOMPARE(helpText->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!helpText->horizontalScrollBar()->isVisible());
    // Paragraphs are single long lines: wrapped, they take more lines than
    // there are paragraphs, and nothing sticks out sideways.
    QTRY_VERIFY(helpText->document()->lineCount() > helpText->document()->blockCount());
    QCOMPARE(helpText->horizontalScrollBar()->maximum(), 0);
}

void DialogsTest::helpTextIsReadOnlyButSelectable()
{
    QWidget parent;
    auto *dialog = new help(&parent);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto *helpText = windowChild<QPlainTextEdit>(*dialog, "helpText");
    const QString before = helpText->toPlainText();

    QCOMPARE(helpText->textInteractionFlags(), Qt::TextSelectableByMouse);
    helpText->setFocus();
    QTest::keyClicks(helpText, "typed");
    QTest::keyClick(helpText, Qt::Key_Delete);
    QTest::keyClick(helpText, Qt::Key_Backspace);
    QTest::keyClick(helpText, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(helpText->toPlainText(), before);

    // Drag across the first line.
    QWidget *viewport = helpText->viewport();
    const QPoint from(5, 8);
    const QPoint to(200, 8);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    QVERIFY(helpText->textCursor().hasSelection());
    QVERIFY(before.startsWith(helpText->textCursor().selectedText()));
}

void DialogsTest::closingHides_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("action");

    for (const QString kind : { "about", "help" }) {
        for (const QString action : { "Close button", "Escape", "close box" }) {
            const QString name = kind + ", " + action;
            QTest::newRow(qPrintable(name)) << kind << action;
        }
    }
}

void DialogsTest::closingHides()
{
    QFETCH(QString, kind);
    QFETCH(QString, action);

    QWidget parent;
    QPointer<QDialog> dialog = createDialog(kind, &parent);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->isVisible());

    if (action == "Close button")
        windowChild<QDialogButtonBox>(*dialog, "buttonBox")
            ->button(QDialogButtonBox::Close)
            ->click();
    else if (action == "Escape")
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        QVERIFY(dialog->close());

    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog);
    QCOMPARE(dialog->parent(), &parent);
}

void DialogsTest::severalDialogsAtOnce()
{
    auto window = std::make_unique<trigonix>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const WindowWidgets widgets(*window);

    for (int i = 0; i < 3; ++i)
        widgets.actionHelp->trigger();
    widgets.actionAbout->trigger();
    widgets.actionAbout->trigger();

    const QList<help *> helps = window->findChildren<help *>();
    const QList<about *> abouts = window->findChildren<about *>();
    QCOMPARE(helps.size(), 3);
    QCOMPARE(abouts.size(), 2);
    QList<QPointer<QDialog>> dialogs;
    for (QDialog *dialog : helps)
        dialogs << dialog;
    for (QDialog *dialog : abouts)
        dialogs << dialog;
    for (const QPointer<QDialog> &dialog : dialogs) {
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
    }
    QVERIFY(!QApplication::activeModalWidget());

    // A closed one is freed at once; the others stay open, and go with
    // the main window.
    dialogs.takeFirst()->close();
    dialogs.takeLast()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(window->findChildren<QDialog *>().size(), 3);
    for (const QPointer<QDialog> &dialog : dialogs)
        QVERIFY(dialog && dialog->isVisible());
    window.reset();
    for (const QPointer<QDialog> &dialog : dialogs)
        QVERIFY(!dialog);
}

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
