#include "app/trigonix.h"
#include "core/version.h"
#include "dialogs/about.h"
#include "dialogs/help.h"
#include "windowwidgets.h"
#include "workingdirectory.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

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
    QCOMPARE(layoutWidgets(dialog), (QList<QWidget *> { helpText, buttonBox }));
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
