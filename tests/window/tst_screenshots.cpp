// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures a software centre shows of Trigonix, rendered here the way a
// user sees the window, and the ones kept in docs/ that the metainfo names.
// `cmake --build BUILD --target update_screenshots` renders them into docs/.

#include "app/trigonix.h"
#include "windowfixture.h"
#include "windowwidgets.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <set>

namespace {

// The size a software centre asks for, 16:9.
constexpr QSize pictureSize(1248, 702);

// The ink on a picture: pixels unlike the one at its top left corner.
double inkShare(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb background = image.pixel(0, 0);
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ink += line[x] != background;
    }
    return double(ink) / (qint64(image.width()) * image.height());
}

// The file names of the metainfo's screenshots.
QStringList metainfoScreenshots()
{
    QFile file(QStringLiteral(TRIGONIX_METAINFO));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression image(QStringLiteral("<image[^>]*>[^<]*/docs/([^<]+)</image>"));
    QStringList names;
    QRegularExpressionMatchIterator matches = image.globalMatch(QString::fromUtf8(file.readAll()));
    while (matches.hasNext())
        names << matches.next().captured(1);
    return names;
}

} // namespace

class ScreenshotsTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    // The font a desktop without settings of its own gives Qt programs (the
    // offscreen platform's is larger), so the window looks as users see it.
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9)); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void rendersEachScreenshot_data();
    void rendersEachScreenshot();
    void metainfoNamesTheKeptOnes();

private:
    QDialog *openDialog(Qt::Key key, const char *name);
    QImage render(const QString &scene);
};

QDialog *ScreenshotsTest::openDialog(Qt::Key key, const char *name)
{
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        return nullptr;
    widgets->lengthField->setFocus();
    QTest::keyClick(widgets->lengthField, key, Qt::ControlModifier);
    auto *dialog = window->findChild<QDialog *>(QLatin1String(name));
    if (dialog && !QTest::qWaitForWindowExposed(dialog))
        return nullptr;
    return dialog;
}

// Each picture as a user gets there: the window's own search with a row
// chosen, or a finder with an angle typed and its closest answer drawn.
QImage ScreenshotsTest::render(const QString &scene)
{
    window->resize(pictureSize);
    if (scene == QLatin1String("main-window")) {
        QTest::mouseClick(widgets->calculateButton, Qt::LeftButton);
        widgets->itemList->selectRow(1);
        QTest::qWait(50);
        return window->grab().toImage();
    }
    const bool angle = scene == QLatin1String("find-angle");
    QDialog *dialog =
        angle ? openDialog(Qt::Key_F, "findAngle") : openDialog(Qt::Key_B, "findBrace");
    if (!dialog)
        return {};
    QTest::keyClicks(windowChild<QLineEdit>(*dialog, "targetField"),
        angle ? QStringLiteral("30") : QStringLiteral("150"));
    auto *list = windowChild<QTableWidget>(*dialog, "candidateList");
    if (list->currentRow() < 0)
        list->selectRow(list->rowCount() - 1);
    if (angle) { // a triangle is built in the main window when asked
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("&Show in Main Window"))
                button->click();
        }
    }
    QTest::qWait(50);
    // The dialog over the drawing, where it opens on a screen larger than
    // the window (the offscreen screen is smaller), as one picture.
    QImage picture = window->grab().toImage();
    const QImage finder = dialog->grab().toImage();
    QPainter painter(&picture);
    painter.drawImage(QPoint(picture.width() - finder.width() - 16, 56), finder);
    painter.end();
    return picture;
}

void ScreenshotsTest::rendersEachScreenshot_data()
{
    QTest::addColumn<QString>("scene");
    for (const char *scene : { "main-window", "find-angle", "find-brace" })
        QTest::newRow(scene) << QString::fromLatin1(scene);
}

void ScreenshotsTest::rendersEachScreenshot()
{
    QFETCH(QString, scene);
    const QImage picture = render(scene);
    QCOMPARE(picture.size(), pictureSize);
    // A window with its table filled and a drawing made, not a blank frame.
    const double ink = inkShare(picture);
    QVERIFY2(ink > 0.05, qPrintable(QString::number(ink)));

    const QString folder = qEnvironmentVariable("TRIGONIX_SCREENSHOTS");
    if (!folder.isEmpty())
        QVERIFY(picture.save(QDir(folder).filePath(scene + QStringLiteral(".png"))));
}

// Every screenshot the metainfo names is one this test renders, kept in
// docs/ at the size it renders.
void ScreenshotsTest::metainfoNamesTheKeptOnes()
{
    const QStringList names = metainfoScreenshots();
    QCOMPARE(std::set<QString>(names.begin(), names.end()),
        (std::set<QString> { "main-window.png", "find-angle.png", "find-brace.png" }));
    for (const QString &name : names) {
        const QImage kept(QDir(QStringLiteral(TRIGONIX_DOCS_DIR)).filePath(name));
        QVERIFY2(!kept.isNull(), qPrintable(name));
        QCOMPARE(kept.size(), pictureSize);
    }
}

QTEST_MAIN(ScreenshotsTest)
#include "tst_screenshots.moc"
