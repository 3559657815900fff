// SPDX-License-Identifier: GPL-3.0-or-later
// The window in German and French: every text a user reads is translated,
// none is cut off, and the window keeps its size. A pseudo-translation,
// which brackets every translated text, shows what never went through tr().
// In the C locale the texts stay as written, with English's counts.

#include "app/trigonix.h"
#include "core/sheets/trianglesheet.h"
#include "core/triangles/shownrow.h"
#include "windowfixture.h"
#include "windowwidgets.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <map>
#include <memory>

namespace {

// Texts the same in every language: names, single letters (the brace's
// p, q and c), units and signs.
bool isLanguageFree(const QString &text)
{
    static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*[A-Za-z]?[^A-Za-z]*$"));
    static const QStringList names = { QStringLiteral("LEGO TRIGONIX"),
        QStringLiteral("LEGO Trigonix"), QStringLiteral("Trigonix") };
    return noWords.match(text).hasMatch() || names.contains(text)
        || QKeySequence::fromString(text, QKeySequence::PortableText).toString() == text;
}

// Every text a user reads in the window and its open dialogs, by where it
// is: object path and role.
std::map<QString, QString> shownTexts(QWidget &window)
{
    std::map<QString, QString> texts;
    auto path = [](const QObject *object) {
        QString name;
        for (; object; object = object->parent())
            name.prepend(QLatin1Char('/') + object->objectName());
        return name;
    };
    auto add = [&texts](const QString &where, const QString &text) {
        if (!text.isEmpty())
            texts[where] = text;
    };
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (QWidget *widget : widgets) {
        const QString where = path(widget) + QLatin1Char(':') + widget->metaObject()->className();
        if (widget->isWindow())
            add(where + QStringLiteral(" title"), widget->windowTitle());
        add(where + QStringLiteral(" tooltip"), widget->toolTip());
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // The readouts show numbers and what was found, not words of ours.
            if (widget->objectName() != QLatin1String("toleranceError"))
                add(where, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(where, button->text());
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            add(where, box->title());
        } else if (auto *field = qobject_cast<QLineEdit *>(widget)) {
            add(where + QStringLiteral(" placeholder"), field->placeholderText());
        } else if (auto *table = qobject_cast<QTableWidget *>(widget)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                if (QTableWidgetItem *header = table->horizontalHeaderItem(column))
                    add(where + QStringLiteral(" column %1").arg(column), header->text());
            }
        } else if (auto *menu = qobject_cast<QMenu *>(widget)) {
            add(where, menu->title());
        }
    }
    for (QAction *action : window.findChildren<QAction *>()) {
        const QString where = path(action) + QStringLiteral(":action");
        add(where, action->text());
        if (action->toolTip() != QString(action->text()).remove(QLatin1Char('&')))
            add(where + QStringLiteral(" tooltip"), action->toolTip());
    }
    return texts;
}

} // namespace

class LanguagesTest : public QObject, protected WindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void nothingCutOff_data();
    void nothingCutOff();
    void numbersFollowTheLanguage();
    void englishCountsInWords();

private:
    // The window with every dialog open and a row drawn, in the language
    // installed now.
    std::map<QString, QString> openEverything();
    bool installLanguage(const QString &language);

    std::map<QString, QString> english;
    std::map<QString, int> englishWidths; // what each text needs, as written
    std::unique_ptr<QTranslator> translator;
    QTemporaryDir pseudoDir;
};

void LanguagesTest::initTestCase()
{
    english = openEverything();
    QVERIFY(english.size() > 100);
    closeWindow();

    // The pseudo-translation: every message of the German file, translated
    // as its own text in brackets.
    QVERIFY(pseudoDir.isValid());
    QFile german(QStringLiteral(TRIGONIX_TS_DIR "/trigonix_de.ts"));
    QVERIFY(german.open(QIODevice::ReadOnly));
    QString ts = QString::fromUtf8(german.readAll());
    static const QRegularExpression message(
        QStringLiteral("(<source>(.*?)</source>.*?<translation)[^>]*>(.*?)</translation>"),
        QRegularExpression::DotMatchesEverythingOption);
    QString pseudo;
    int last = 0;
    for (auto match = message.globalMatch(ts); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        pseudo += ts.mid(last, found.capturedStart() - last);
        const QString bracketed = QStringLiteral("[[") + found.captured(2) + QStringLiteral("]]");
        const bool plural = found.captured(3).contains(QLatin1String("<numerusform>"));
        pseudo += found.captured(1) + QLatin1Char('>')
            + (plural ? QStringLiteral("<numerusform>%1</numerusform><numerusform>%1</numerusform>")
                            .arg(bracketed)
                      : bracketed)
            + QStringLiteral("</translation>");
        last = found.capturedEnd();
    }
    pseudo += ts.mid(last);
    QFile out(pseudoDir.filePath(QStringLiteral("trigonix_pseudo.ts")));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(pseudo.toUtf8());
    out.close();
    QProcess lrelease;
    lrelease.start(QStringLiteral(TRIGONIX_LRELEASE),
        { out.fileName(), QStringLiteral("-qm"), pseudoDir.filePath(QStringLiteral("pseudo.qm")) });
    QVERIFY(lrelease.waitForFinished(60'000));
    QCOMPARE(lrelease.exitCode(), 0);
}

void LanguagesTest::cleanup()
{
    closeWindow();
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    QLocale::setDefault(QLocale::c());
}

bool LanguagesTest::installLanguage(const QString &language)
{
    translator = std::make_unique<QTranslator>();
    const bool loaded = language == QLatin1String("pseudo")
        ? translator->load(pseudoDir.filePath(QStringLiteral("pseudo.qm")))
        : translator->load(QStringLiteral(":/i18n/trigonix_") + language);
    if (!loaded)
        return false;
    QCoreApplication::installTranslator(translator.get());
    if (language != QLatin1String("pseudo"))
        QLocale::setDefault(QLocale(language));
    return true;
}

std::map<QString, QString> LanguagesTest::openEverything()
{
    openWindow();
    widgets->calculate();
    widgets->itemList->selectRow(1);
    // The File menu, about to show, enables its entries as a click on it would.
    QMetaObject::invokeMethod(window->findChild<QMenu *>(QStringLiteral("menuFile")), "aboutToShow",
        Qt::DirectConnection);
    for (const char *action : { "actionAbout", "actionHelp", "actionFind_Angle", "actionFind_Brace",
             "actionParts_List" }) {
        if (auto *entry = window->findChild<QAction *>(QLatin1String(action)))
            entry->trigger();
    }
    // Every dialog is open, or its texts go unchecked.
    for (const char *dialog : { "about", "help", "findAngle", "findBrace", "partsList" }) {
        QTest::qVerify(window->findChild<QWidget *>(QLatin1String(dialog)) != nullptr, dialog,
            "a dialog did not open", __FILE__, __LINE__);
    }
    return shownTexts(*window);
}

void LanguagesTest::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("pseudo-translation") << "pseudo";
}

void LanguagesTest::everyTextTranslated()
{
    QFETCH(QString, language);
    QVERIFY(installLanguage(language));
    const std::map<QString, QString> shown = openEverything();
    QStringList untranslated;
    for (const auto &[where, text] : shown) {
        if (isLanguageFree(text))
            continue;
        // Words the language shares with English.
        static const std::map<QString, QStringList> shared = {
            { QStringLiteral("de"),
                { QStringLiteral("Hypotenuse"), QStringLiteral("Name"), QStringLiteral("Pins") } },
            { QStringLiteral("fr"),
                { QStringLiteral("Angle"), QStringLiteral("Angle (°)"), QStringLiteral("Triangles"),
                    QStringLiteral("Position") } },
        };
        const bool same = language == QLatin1String("pseudo")
            ? !text.contains(QLatin1String("[["))
            : english.count(where) && english.at(where) == text
                && !shared.at(language).contains(QString(text).simplified());
        if (same)
            untranslated << where + QStringLiteral(": ") + text.left(60);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    QVERIFY(shown.size() >= english.size());

    // The help comes in the language too.
    auto *help = window->findChild<QPlainTextEdit *>(QStringLiteral("helpText"));
    QVERIFY(help);
    if (language != QLatin1String("pseudo"))
        QVERIFY(!help->toPlainText().startsWith(QLatin1String("Trigonix Help")));
}

void LanguagesTest::nothingCutOff_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English, as written") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// Every label, button, check box and group title of the main window shows
// its whole text, and the window still fits its own 1210 x 643. The test
// screen's fonts are larger than a desktop's, and there the English texts
// need a little more than the form gives them: a translation may need as
// much, not more.
void LanguagesTest::nothingCutOff()
{
    QFETCH(QString, language);
    if (language != QLatin1String("en"))
        QVERIFY(installLanguage(language));
    openWindow();
    QVERIFY(window->minimumSizeHint().width() <= 1210);
    QVERIFY(window->minimumSizeHint().height() <= 643);
    QStringList cut;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        auto *label = qobject_cast<QLabel *>(widget);
        const bool text = (label && !label->wordWrap()) || qobject_cast<QAbstractButton *>(widget);
        int needed = text ? widget->sizeHint().width() : 0;
        // A group box's title, with room for the frame's corner.
        if (auto *box = qobject_cast<QGroupBox *>(widget))
            needed = box->fontMetrics().horizontalAdvance(box->title()) + 20;
        if (language == QLatin1String("en")) {
            englishWidths[widget->objectName()] = needed;
            continue;
        }
        const int room = std::max(widget->width(), englishWidths[widget->objectName()]);
        if (needed > room)
            cut << QStringLiteral("%1: %2 of %3 px")
                       .arg(widget->objectName())
                       .arg(needed)
                       .arg(room);
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    // Menu titles fit the menu bar.
    QVERIFY(window->menuBar()->sizeHint().width() <= window->width());
}

// Where a person reads a number, it has the language's decimal comma; the
// table's texts, files and listings keep the point.
void LanguagesTest::numbersFollowTheLanguage()
{
    QVERIFY(installLanguage(QStringLiteral("de")));
    openWindow();
    window->findChild<QAction *>(QStringLiteral("actionFind_Angle"))->trigger();
    auto *finder = window->findChild<QDialog *>(QStringLiteral("findAngle"));
    QVERIFY(finder);
    QTest::keyClicks(finder->findChild<QLineEdit *>(QStringLiteral("targetField")), "22.5");
    auto *list = finder->findChild<QTableWidget *>(QStringLiteral("candidateList"));
    QVERIFY(list->rowCount() > 0);
    const QString error = list->item(list->currentRow(), 1)->text();
    QVERIFY2(
        error.contains(QLatin1Char(',')) && !error.contains(QLatin1Char('.')), qPrintable(error));

    widgets->calculate();
    QCOMPARE(widgets->itemList->item(1, 1)->text(), QStringLiteral("3.33333"));

    // The build sheet, in words and numbers.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the sheet back");
    QTemporaryDir dir;
    QFile sheet(dir.filePath(QStringLiteral("sheet.pdf")));
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    const Trigonix::ShownRow row =
        Trigonix::shownRow({ 3, 10 / 3.0f, 5, float(std::atan(4 / 3.0)) }, false);
    QCOMPARE(Trigonix::writeBuildSheet(sheet, row, QPageSize(QPageSize::A4)).reason(), QString());
    sheet.close();
    QProcess reader;
    reader.start(pdftotext, { sheet.fileName(), QStringLiteral("-") });
    QVERIFY(reader.waitForFinished(60'000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("3,33333 Steine")), qPrintable(text.left(400)));
    QVERIFY2(text.contains(QStringLiteral("Winkel: 53,1301")), qPrintable(text.left(400)));
}

// The tests run in the C locale, where the program takes English's plural
// forms: a count reads "1 triangle", "5 parts", never "part(s)".
void LanguagesTest::englishCountsInWords()
{
    openWindow();
    widgets->lengthField->setText(QStringLiteral("4"));
    widgets->heightField->setText(QStringLiteral("4"));
    widgets->calculate();
    QCOMPARE(widgets->itemList->rowCount(), 1);
    QCOMPARE(widgets->statusText(), QStringLiteral("1 triangle"));

    widgets->itemList->selectRow(0);
    // The File menu, about to show, enables its entries as a click on it would.
    QVERIFY(QMetaObject::invokeMethod(
        windowChild<QMenu>(*window, "menuFile"), "aboutToShow", Qt::DirectConnection));
    windowChild<QAction>(*window, "actionParts_List")->trigger();
    auto *partsTable = windowChild<QTableWidget>(*window, "partsTable");
    auto *heading = windowChild<QLabel>(*window, "partsHeading");
    int parts = 0;
    for (int row = 0; row < partsTable->rowCount(); ++row)
        parts += partsTable->item(row, partsTable->columnCount() - 1)->text().toInt();
    QVERIFY(parts > 1);
    QVERIFY2(heading->text().endsWith(QStringLiteral(": %1 parts").arg(parts)),
        qPrintable(heading->text()));

    widgets->lengthField->clear();
    widgets->heightField->clear();
    widgets->calculate();
    QVERIFY(widgets->itemList->rowCount() > 1);
    QCOMPARE(
        widgets->statusText(), QStringLiteral("%1 triangles").arg(widgets->itemList->rowCount()));
}

QTEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
