// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"
#include "cli/commandline.h"
#include "cli/listing.h"
#include "cli/output.h"
#include "core/fileformats/drawingfile.h"
#include "core/models/trianglemodel.h"
#include "core/triangles/shownrow.h"
#include "core/version.h"
#include "dialogs/about.h"
#include "fullfolder.h"
#include "quietmessages.h"
#include "windowwidgets.h"

#include <QCheckBox>
#include <QGraphicsView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Trigonix::ListingFormat)

namespace {

float angleOf(double heightLdu, double lengthLdu)
{
    return float(std::atan(heightLdu / lengthLdu));
}

// (3, 10/3, 5) as the search finds it: 60 LDU long, 80 LDU high.
const Trigonix::TriangleRow workedExample = { 3, 10 / 3.0f, 5, angleOf(80, 60) };

struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The built binary, on a machine with no display and no platform chosen:
// every run here shows that it needs neither.
CliRun runCli(const QStringList &arguments, const QString &workDir,
    const QString &locale = QStringLiteral("C"))
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // As from a plain shell: no display, no session's runtime directory.
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR" })
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LC_ALL"), locale);
    environment.insert(QStringLiteral("LANG"), locale);

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(TRIGONIX_CLI), arguments);
    CliRun run;
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit) {
        qWarning("trigonix-cli did not finish: %s", qPrintable(process.errorString()));
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// English words that are no German or French word, found in a message once
// the options, file names and the user's own quoted values are taken out.
QStringList englishWordsIn(const QString &message)
{
    static const QRegularExpression quoted(
        QStringLiteral("\u201e[^\u201c]*\u201c|\u00ab[^\u00bb]*\u00bb|\"[^\"]*\"|'[^']*'"));
    static const QRegularExpression token(QStringLiteral("\\S+"));
    static const QRegularExpression notLetters(QStringLiteral("[^a-z]+"));
    static const QStringList english { "above", "and", "are", "at", "be", "below", "between",
        "brick", "bricks", "candidate", "candidates", "cannot", "degrees", "denied", "device",
        "directory", "expected", "file", "from", "given", "hole", "holes", "is", "it", "its",
        "large", "least", "left", "lower", "many", "must", "name", "no", "not", "number", "of",
        "off", "once", "only", "or", "row", "rows", "such", "than", "that", "the", "there", "this",
        "times", "too", "turn", "use", "when", "which", "whole", "with" };
    QString plain = message;
    plain.remove(quoted);
    QStringList found;
    QRegularExpressionMatchIterator tokens = token.globalMatch(plain);
    while (tokens.hasNext()) {
        const QString word = tokens.next().captured();
        if (word.startsWith(QLatin1Char('-')) || word.contains(QLatin1Char('.'))
            || word.contains(QLatin1Char('/')) || word == word.toUpper())
            continue; // an option, a file name or a value's name, as --help writes them
        for (const QString &part : word.toLower().split(notLetters, Qt::SkipEmptyParts)) {
            if (english.contains(part))
                found << part;
        }
    }
    return found;
}

QStringList directoryEntries(const QString &path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

struct SvgContents
{
    QString parseError;
    QSize viewBox;
    QString width; // as declared, with its unit
    QString height;
    int rects = 0;
    int circles = 0;
    int polylines = 0;
    int filledRects = 0; // inside a group with a white fill
    int unfilledOutlines = 0; // circles and polylines inside a group without fill
    int blackPenShapes = 0; // shapes inside a group stroking black, 1 wide
};

SvgContents readSvg(const QByteArray &svg)
{
    SvgContents contents;
    QXmlStreamReader xml(svg);
    QString fill;
    bool blackPen = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = xml.name().toString();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (name == QLatin1String("svg")) {
            const QStringList box =
                attributes.value(QLatin1String("viewBox")).toString().split(' ');
            if (box.size() == 4)
                contents.viewBox = QSize(box[2].toInt(), box[3].toInt());
            contents.width = attributes.value(QLatin1String("width")).toString();
            contents.height = attributes.value(QLatin1String("height")).toString();
        } else if (name == QLatin1String("g")) {
            fill = attributes.value(QLatin1String("fill")).toString();
            blackPen = attributes.value(QLatin1String("stroke")) == QLatin1String("#000000")
                && attributes.value(QLatin1String("stroke-width")) == QLatin1String("1");
        } else if (name == QLatin1String("rect") || name == QLatin1String("circle")
            || name == QLatin1String("polyline")) {
            const bool isRect = name == QLatin1String("rect");
            contents.rects += isRect;
            contents.circles += name == QLatin1String("circle");
            contents.polylines += name == QLatin1String("polyline");
            contents.filledRects += isRect && fill == QLatin1String("#ffffff");
            contents.unfilledOutlines += !isRect && fill == QLatin1String("none");
            contents.blackPenShapes += blackPen;
        }
    }
    if (xml.hasError())
        contents.parseError = xml.errorString();
    return contents;
}

// The smallest rectangle holding every pixel that is not white.
QRect inkRect(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

class CliTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void sameRowsAsWindow_data();
    void sameRowsAsWindow();
    void listingIgnoresLocale();
    void speaksTheUsersLanguage_data();
    void speaksTheUsersLanguage();
    void countsInTheUsersLanguage_data();
    void countsInTheUsersLanguage();
    void listingFormats_data();
    void listingFormats();
    void emptyListing_data();
    void emptyListing();

    void drawingMatchesWindowExport_data();
    void drawingMatchesWindowExport();
    void svgHoldsTheShapes_data();
    void svgHoldsTheShapes();
    void pngIsScaledOnWhite_data();
    void pngIsScaledOnWhite();
    void drawsTheListedRow_data();
    void drawsTheListedRow();
    void writesAnLDrawModel_data();
    void writesAnLDrawModel();
    void listsTheParts_data();
    void listsTheParts();

    void angleFrontInEveryFormat_data();
    void angleFrontInEveryFormat();
    void angleSaysWhatItSearches();
    void anyKindAllowsEveryKind();
    void drawsACandidate();
    void turnedCandidatesStandInTheBox();
    void fewerParts();

    void rejectsBadInput_data();
    void rejectsBadInput();
    void reportsTheFirstFault_data();
    void reportsTheFirstFault();
    void refusesAsTheWindowDoes_data();
    void refusesAsTheWindowDoes();
    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void helpAndVersion();
    void writeErrorsAreReported_data();
    void writeErrorsAreReported();
    void refusedCommandReplacesNoFile_data();
    void refusedCommandReplacesNoFile();
    void needsNoDisplay_data();
    void needsNoDisplay();
    void fileNameKeepsItsBytes();
    void latin1Locale_data();
    void latin1Locale();
    void noRuntimeFolderLeftBehind_data();
    void noRuntimeFolderLeftBehind();
    void readOnlyFileIsKept();
    void readOnlyFileNeedsForce_data();
    void readOnlyFileNeedsForce();
    void fileSizeLimitIsARefusal();
    void sheetsReadInTwoLanguages_data();
    void sheetsReadInTwoLanguages();

private:
    static std::vector<Trigonix::TriangleRow> fixtureRows();
    QString newWorkDir();
    // A folder holding the locale fr_FR.ISO-8859-1 for LOCPATH; empty, with
    // the reason in why, where the system cannot make one.
    QString latin1Locales(QString &why);

    QTemporaryDir tempDir;
    int workDirs = 0;
};

void CliTest::initTestCase()
{
    qInstallMessageHandler(dropExpectedMessages);
    QVERIFY(tempDir.isValid());
    QVERIFY(QFileInfo(QStringLiteral(TRIGONIX_CLI)).isExecutable());
}

QString CliTest::newWorkDir()
{
    const QString path = tempDir.filePath(QString::number(++workDirs));
    if (!QDir().mkpath(path))
        qFatal("cannot make %s", qPrintable(path));
    return path;
}

// Three rows as the search hands them over: two exact, one that only the
// tolerance admits (14 holes by 1 brick, 1.03 LDU above 14 holes).
std::vector<Trigonix::TriangleRow> CliTest::fixtureRows()
{
    return { { 8, 5, 10, angleOf(120, 160) }, workedExample,
        { 14, 1, float(std::sqrt(280.0 * 280 + 24 * 24) / 20), angleOf(24, 280) } };
}

void CliTest::sameRowsAsWindow_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lengthText");
    QTest::addColumn<QString>("heightText");
    QTest::addColumn<QString>("toleranceText");
    QTest::addColumn<bool>("half");
    QTest::addColumn<bool>("multiples");
    QTest::addColumn<bool>("studless");
    QTest::addColumn<int>("rowCount");

    QTest::newRow("defaults") << QStringList() << ""
                              << ""
                              << "" << false << false << false << 3;
    QTest::newRow("maxima 4 and 4")
        << QStringList { "--max-length", "4", "--max-height", "4" } << "4"
        << "4"
        << "" << false << false << false << 1;
    QTest::newRow("half offsets, maxima 50")
        << QStringList { "--half-offsets", "--max-length", "50", "--max-height", "50" } << "50"
        << "50"
        << "" << true << false << false << 24;
    QTest::newRow("multiples") << QStringList { "--multiples" } << ""
                               << ""
                               << "" << false << true << false << 5;
    QTest::newRow("studless with half offsets")
        << QStringList { "--studless", "--half-offsets" } << ""
        << ""
        << "" << true << false << true << 10;
    QTest::newRow("tolerance 10") << QStringList { "--tolerance", "10" } << ""
                                  << ""
                                  << "10" << false << false << false << 24;
    QTest::newRow("smallest tolerance that matters: the exact rows")
        << QStringList { "--tolerance", "3e-14" } << ""
        << ""
        << "3e-14" << false << false << false << 3;
}

// The window's table, cell by cell, with the readout of each row selected,
// against the command line's csv.
void CliTest::sameRowsAsWindow()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lengthText);
    QFETCH(QString, heightText);
    QFETCH(QString, toleranceText);
    QFETCH(bool, half);
    QFETCH(bool, multiples);
    QFETCH(bool, studless);
    QFETCH(int, rowCount);

    trigonix window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const WindowWidgets widgets(window);
    widgets.studlessSelector->setChecked(studless);
    widgets.halfSelector->setChecked(half);
    widgets.multipleSelector->setChecked(multiples);
    widgets.toleranceSelector->setChecked(!toleranceText.isEmpty());
    widgets.lengthField->setText(lengthText);
    widgets.heightField->setText(heightText);
    widgets.toleranceField->setText(toleranceText);
    widgets.calculate();

    QTableWidget *table = widgets.itemList;
    QCOMPARE(table->rowCount(), rowCount);
    QStringList windowLines { "length,height,hypotenuse,angle,deviation_um" };
    for (int row = 0; row < table->rowCount(); ++row) {
        table->selectRow(row);
        QString readout = widgets.toleranceError->text();
        QVERIFY(readout.endsWith("um"));
        readout.chop(2);
        windowLines.append(QStringList { table->item(row, 0)->text(), table->item(row, 1)->text(),
            table->item(row, 2)->text(),
            QString::number(table->item(row, 3)->data(Qt::DisplayRole).toDouble(), 'g', 6),
            readout }
                               .join(','));
    }

    const CliRun run = runCli(arguments + QStringList { "--format", "csv" }, newWorkDir());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts), windowLines);
}

// A decimal-comma locale changes nothing: csv stays parseable.
void CliTest::speaksTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("helpWord");
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "--max-length: ganze Zahl von 1 bis 9999 erwartet, nicht „ten“"
                            << "Löcher";
    QTest::newRow("French") << "fr_FR.UTF-8"
                            << "--max-length\u00a0: nombre entier de 1 à 9999 attendu, et non "
                               "«\u00a0ten\u00a0»"
                            << "trous";
    QTest::newRow("unknown language: as written") << "tlh_XX.UTF-8"
                                                  << "--max-length: expected a whole number from "
                                                     "1 to 9999, not \"ten\""
                                                  << "holes";
}

// Messages and help in the user's language; the listing never changes.
void CliTest::speaksTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, message);
    QFETCH(QString, helpWord);
    const CliRun refused = runCli({ "--max-length", "ten" }, newWorkDir(), locale);
    QCOMPARE(refused.exitCode, 2);
    QCOMPARE(QString::fromUtf8(refused.err), "trigonix-cli: " + message + '\n');
    const CliRun help = runCli({ "--help" }, newWorkDir(), locale);
    QVERIFY(QString::fromUtf8(help.out).contains(helpWord));
    QCOMPARE(runCli({ "--format", "csv" }, newWorkDir(), locale).out,
        runCli({ "--format", "csv" }, newWorkDir()).out);
}

void CliTest::countsInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QStringList oneRow { "--max-length", "4", "--max-height", "4", "--draw", "2", "-o",
        "out.png" };
    // 30 degrees in 60 holes by 40 bricks: four, the last 33 x 46.67 x 65
    // turned (46.67 bricks lie 56 holes long).
    const QStringList fourCandidates { "--angle", "30", "--draw", "5", "-o", "out.png" };
    QTest::newRow("C, one") << "C" << oneRow << "--draw: there is no row 2; the listing has 1 row";
    QTest::newRow("C, four") << "C" << fourCandidates
                             << "--draw: there is no candidate 5; the front has 4 candidates";
    QTest::newRow("English, one") << "en_GB.UTF-8" << oneRow
                                  << "--draw: there is no row 2; the listing has 1 row";
    QTest::newRow("unknown language, one")
        << "tlh_XX.UTF-8" << oneRow << "--draw: there is no row 2; the listing has 1 row";
    QTest::newRow("German, one") << "de_DE.UTF-8" << oneRow
                                 << "--draw: Zeile 2 gibt es nicht; die Liste hat 1 Zeile";
    QTest::newRow("German, four") << "de_DE.UTF-8" << fourCandidates
                                  << "--draw: Kandidat 5 gibt es nicht; es gibt nur 4 Kandidaten";
    QTest::newRow("French, one") << "fr_FR.UTF-8" << oneRow
                                 << "--draw\u00a0: pas de ligne 2\u00a0; la liste compte 1 ligne";
}

// A count and its noun as the language has them, one and several.
void CliTest::countsInTheUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = runCli(arguments, newWorkDir(), locale);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(QString::fromUtf8(run.err), "trigonix-cli: " + message + '\n');
}

void CliTest::listingIgnoresLocale()
{
    const QStringList arguments { "--format", "csv", "--tolerance", "10" };
    const CliRun plain = runCli(arguments, newWorkDir());
    const CliRun german = runCli(arguments, newWorkDir(), QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(plain.exitCode, 0);
    QVERIFY(plain.out.contains("\n3,3.33333,5,53.1301,0\n"));
    QCOMPARE(german.out, plain.out);
}

void CliTest::listingFormats_data()
{
    QTest::addColumn<Trigonix::ListingFormat>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text: right-aligned under the names")
        << Trigonix::ListingFormat::Text
        << QStringLiteral("length   height  hypotenuse    angle  deviation_um\n"
                          "     8        5          10  36.8699             0\n"
                          "     3  3.33333           5  53.1301             0\n"
                          "    14        1     14.0513  4.89909         410.4\n");
    QTest::newRow("csv") << Trigonix::ListingFormat::Csv
                         << QStringLiteral("length,height,hypotenuse,angle,deviation_um\n"
                                           "8,5,10,36.8699,0\n"
                                           "3,3.33333,5,53.1301,0\n"
                                           "14,1,14.0513,4.89909,410.4\n");
    QTest::newRow("json: numbers bare, keys in column order")
        << Trigonix::ListingFormat::Json
        << QStringLiteral(
               "[\n"
               "  {\"length\": 8, \"height\": 5, \"hypotenuse\": 10, \"angle\": 36.8699, "
               "\"deviation_um\": 0},\n"
               "  {\"length\": 3, \"height\": 3.33333, \"hypotenuse\": 5, \"angle\": 53.1301, "
               "\"deviation_um\": 0},\n"
               "  {\"length\": 14, \"height\": 1, \"hypotenuse\": 14.0513, \"angle\": 4.89909, "
               "\"deviation_um\": 410.4}\n"
               "]\n");
}

// The rows as the table shows them, in each format.
void CliTest::listingFormats()
{
    QFETCH(Trigonix::ListingFormat, format);
    QFETCH(QString, expected);

    Trigonix::Cli::Output out;
    Trigonix::Cli::writeListing(out, fixtureRows(), format);
    QVERIFY(out.flush());
    const QString text = QString::fromStdString(out.text());
    QCOMPARE(text, expected);
    if (format == Trigonix::ListingFormat::Json) {
        QJsonParseError error;
        QJsonDocument::fromJson(text.toUtf8(), &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    }
}

void CliTest::emptyListing_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("text: the header")
        << "text" << QByteArray("length  height  hypotenuse  angle  deviation_um\n");
    QTest::newRow("csv: the header")
        << "csv" << QByteArray("length,height,hypotenuse,angle,deviation_um\n");
    QTest::newRow("json: an empty array") << "json" << QByteArray("[]\n");
}

// No triangle fits 3 by 3: a listing with no row, and no error.
void CliTest::emptyListing()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, output);

    const CliRun run =
        runCli({ "--max-length", "3", "--max-height", "3", "--format", format }, newWorkDir());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, output);
}

void CliTest::drawingMatchesWindowExport_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<float>("height");
    QTest::addColumn<float>("hypotenuse");
    QTest::addColumn<float>("angle");
    QTest::addColumn<bool>("studless");

    QTest::newRow("worked example, bricks and a plate")
        << workedExample.length << workedExample.height << workedExample.hypotenuse
        << workedExample.angle << false;
    QTest::newRow("half-hole hypotenuse, two plates")
        << 1.5f << 5 / 3.0f << 2.5f << angleOf(40, 30) << false;
    QTest::newRow("studless upright brick") << 3.0f << 4.0f << 5.0f << angleOf(80, 60) << true;
    QTest::newRow("two base bricks, 16-stud hypotenuse")
        << 15.0f << 25 / 3.0f << 17.0f << angleOf(200, 300) << false;
    // Its float lies a hair under 10.25, a whole-hole row; its cell text
    // 10.25 is a half-hole row, and the window draws that.
    QTest::newRow("hypotenuse drawn from its cell text")
        << 10.0f << 1.0f << std::nextafter(10.25f, 0.0f) << angleOf(24, 200) << false;
    // Beyond 32,767 pixels both paint in tiles.
    QTest::newRow("2000 holes long, painted in tiles")
        << 2000.0f << 1.0f << float(std::hypot(40000.0, 24.0) / 20) << angleOf(24, 40000) << false;
}

// The PNG at scale 1 is the very image the window's Save writes for the row.
void CliTest::drawingMatchesWindowExport()
{
    QFETCH(float, length);
    QFETCH(float, height);
    QFETCH(float, hypotenuse);
    QFETCH(float, angle);
    QFETCH(bool, studless);

    const QString workDir = newWorkDir();
    const QString previousDir = QDir::currentPath();
    QDir::setCurrent(workDir);
    trigonix window;
    const WindowWidgets widgets(window);
    widgets.studlessSelector->setChecked(studless);
    window.addRow(length, height, hypotenuse, angle);
    widgets.itemList->selectRow(0);
    window.saveImage();
    QDir::setCurrent(previousDir);
    const QStringList saved = QDir(workDir).entryList(QDir::Files);
    QCOMPARE(saved.size(), 1);
    const QImage windowImage(QDir(workDir).filePath(saved.first()));
    QVERIFY(!windowImage.isNull());

    const Trigonix::ShownRow shown =
        Trigonix::shownRow({ length, height, hypotenuse, angle }, studless);
    QCOMPARE(Trigonix::shapesBoundingRect(Trigonix::triangleShapes(shown.triangle())),
        widgets.scene()->sceneRect());
    const QString cliFile = QDir(workDir).filePath("cli.png");
    QCOMPARE(Trigonix::writeDrawingFile(cliFile, shown, 1).reason(), QString());
    const QImage cliImage(cliFile);
    QCOMPARE(cliImage.convertToFormat(QImage::Format_ARGB32),
        windowImage.convertToFormat(QImage::Format_ARGB32));
    if (cliImage.width() > 32767) {
        // Outlines all the way, not only up to the painter's 16-bit limit.
        const QImage right = cliImage.copy(cliImage.width() - 1000, 0, 1000, cliImage.height());
        QVERIFY(inkRect(right).isValid());
    }
}

void CliTest::svgHoldsTheShapes_data()
{
    QTest::addColumn<bool>("studless");
    QTest::addColumn<double>("scale");

    QTest::newRow("worked example") << false << 1.0;
    QTest::newRow("worked example at scale 2") << false << 2.0;
    QTest::newRow("studless 3, 4, 5") << true << 1.0;
}

void CliTest::svgHoldsTheShapes()
{
    QFETCH(bool, studless);
    QFETCH(double, scale);

    const Trigonix::TriangleRow row =
        studless ? Trigonix::TriangleRow { 3, 4, 5, angleOf(80, 60) } : workedExample;
    const Trigonix::ShownRow shown = Trigonix::shownRow(row, studless);
    const Trigonix::TriangleValues values = shown.triangle();
    const QString file = QDir(newWorkDir()).filePath("drawing.svg");
    QCOMPARE(Trigonix::writeDrawingFile(file, shown, scale).reason(), QString());
    QFile svgFile(file);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const SvgContents svg = readSvg(svgFile.readAll());
    QCOMPARE(svg.parseError, QString());

    int rectangles = 0, ellipses = 0, lines = 0;
    const std::vector<Trigonix::Shape> shapes = Trigonix::triangleShapes(values);
    for (const Trigonix::Shape &shape : shapes) {
        rectangles += shape.kind == Trigonix::Shape::Kind::Rectangle;
        ellipses += shape.kind == Trigonix::Shape::Kind::Ellipse;
        lines += shape.kind == Trigonix::Shape::Kind::Line;
    }
    if (!studless) // the scene holds 107 items for this row
        QCOMPARE(rectangles + ellipses + lines, 107);

    // One more rectangle: the white background under everything.
    QCOMPARE(svg.rects, rectangles + 1);
    QCOMPARE(svg.circles, ellipses);
    QCOMPARE(svg.polylines, lines);
    QCOMPARE(svg.filledRects, rectangles + 1);
    QCOMPARE(svg.unfilledOutlines, ellipses + lines);
    QCOMPARE(svg.blackPenShapes, int(shapes.size()));
    const QRectF bounds = Trigonix::shapesBoundingRect(shapes);
    QCOMPARE(
        svg.viewBox, QSize(int(int(bounds.width()) * scale), int(int(bounds.height()) * scale)));
    // The model's true size at any scale: 0.4 mm an LDU.
    QCOMPARE(svg.width, QString::number(int(bounds.width()) * 0.4) + "mm");
    QCOMPARE(svg.height, QString::number(int(bounds.height()) * 0.4) + "mm");
}

void CliTest::pngIsScaledOnWhite_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QSize>("size");

    // The window saves the worked example as 322 x 143.
    QTest::newRow("scale 1, the window's size") << "1" << QSize(322, 143);
    QTest::newRow("scale 3") << "3" << QSize(966, 429);
    QTest::newRow("scale 0.5, truncated") << "0.5" << QSize(161, 71);
}

void CliTest::pngIsScaledOnWhite()
{
    QFETCH(QString, scale);
    QFETCH(QSize, size);

    const QString workDir = newWorkDir();
    const CliRun run = runCli({ "--draw", "2", "-o", "drawing.png", "--scale", scale }, workDir);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray());

    const QImage image(QDir(workDir).filePath("drawing.png"));
    QCOMPARE(image.size(), size);
    // It declares the model's true size: an LDU is 0.4 mm, 2500 of them a
    // metre, so many pixels a metre at scale 1.
    QCOMPARE(image.dotsPerMeterX(), int(std::lround(2500 * scale.toDouble())));
    QCOMPARE(image.dotsPerMeterY(), image.dotsPerMeterX());
    for (const QPoint corner : { QPoint(0, 0), QPoint(size.width() - 1, 0),
             QPoint(0, size.height() - 1), QPoint(size.width() - 1, size.height() - 1) })
        QCOMPARE(image.pixel(corner), qRgb(255, 255, 255));
    // The drawing fills the picture at every scale: it starts at the top
    // left, and keeping the aspect ratio may leave a strip of a few pixels
    // at the right or the bottom.
    const QRect ink = inkRect(image);
    QVERIFY2(ink.left() <= 1 && ink.top() <= 1 && ink.width() >= 0.97 * size.width()
            && ink.height() >= 0.97 * size.height(),
        qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                       .arg(ink.x())
                       .arg(ink.y())
                       .arg(ink.width())
                       .arg(ink.height())));
}

void CliTest::drawsTheListedRow_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("scale");

    QTest::newRow("second default row, SVG") << QStringList() << 2 << "row.svg" << 1.0;
    QTest::newRow("last studless row, PNG at scale 2")
        << QStringList { "--studless" } << 5 << "row.png" << 2.0;
    QTest::newRow("tolerance row, upper-case suffix")
        << QStringList { "--tolerance", "10" } << 1 << "row.SVG" << 1.0;
}

// ROW counts from 1 through the listing of the same options, and the
// studless switch reaches the drawing.
void CliTest::drawsTheListedRow()
{
    QFETCH(QStringList, options);
    QFETCH(int, row);
    QFETCH(QString, file);
    QFETCH(double, scale);

    const QString workDir = newWorkDir();
    const CliRun run = runCli(options
            + QStringList { "--draw", QString::number(row), "-o", file, "--scale",
                QString::number(scale) },
        workDir);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());

    Trigonix::SearchOptions search;
    search.studless = options.contains("--studless");
    search.tolerance = options.contains("--tolerance");
    search.tolerancePercent = 10;
    const std::vector<Trigonix::TriangleRow> rows = Trigonix::findTriangles(search);
    QVERIFY(int(rows.size()) >= row);
    const QString expectedFile = QDir(workDir).filePath("expected." + QFileInfo(file).suffix());
    QCOMPARE(Trigonix::writeDrawingFile(
                 expectedFile, Trigonix::shownRow(rows[row - 1], search.studless), scale)
                 .reason(),
        QString());

    QFile drawn(QDir(workDir).filePath(file));
    QFile expected(expectedFile);
    QVERIFY(drawn.open(QIODevice::ReadOnly));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QVERIFY(drawn.readAll() == expected.readAll());
}

void CliTest::writesAnLDrawModel_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("file");

    QTest::newRow("worked example") << QStringList() << 2 << "3_3.33333_5.ldr";
    QTest::newRow("studless") << QStringList { "--studless" } << 3 << "studless.ldr";
    QTest::newRow("tolerance row, upper-case suffix")
        << QStringList { "--tolerance", "10" } << 1 << "tolerance.LDR";
    QTest::newRow("multi-part") << QStringList { "--ldraw-mpd" } << 2 << "multi.ldr";
}

// The model of the listed row, named after its file, with the deviation
// the listing shows; the worked example is the one checked by hand.
void CliTest::writesAnLDrawModel()
{
    QFETCH(QStringList, options);
    QFETCH(int, row);
    QFETCH(QString, file);

    const QString workDir = newWorkDir();
    const CliRun run =
        runCli(options + QStringList { "--draw", QString::number(row), "-o", file }, workDir);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QFile written(QDir(workDir).filePath(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray model = written.readAll();

    Trigonix::SearchOptions search;
    search.studless = options.contains("--studless");
    search.tolerance = options.contains("--tolerance");
    search.tolerancePercent = 10;
    const std::vector<Trigonix::TriangleRow> rows = Trigonix::findTriangles(search);
    QVERIFY(int(rows.size()) >= row);
    const Trigonix::ShownRow shown = Trigonix::shownRow(rows[row - 1], search.studless);
    const auto layout = options.contains("--ldraw-mpd") ? Trigonix::LDrawLayout::MultiPart
                                                        : Trigonix::LDrawLayout::SingleFile;
    QCOMPARE(QString::fromUtf8(model), Trigonix::ldrawModel(shown, file, layout));
    QCOMPARE(model.count("\r\n0 FILE "), layout == Trigonix::LDrawLayout::MultiPart ? 3 : 0);
    QCOMPARE(model.contains("0 // Deviation: " + shown.deviation.toUtf8() + "um"),
        shown.deviationMicrometres != 0);

    if (file == "3_3.33333_5.ldr") {
        QFile fixture(QStringLiteral(TRIGONIX_TEST_FIXTURES "/3_3.33333_5.ldr"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        QVERIFY(model == fixture.readAll());
    }
}

void CliTest::listsTheParts_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("expected");

    QTest::newRow("text")
        << QStringList()
        << "part   name                                  colour             ldraw_colour  count\n"
           "3894   Technic Brick  1 x  6 with Holes      Light Bluish Grey            71      1\n"
           "3666   Plate  1 x  6                         Light Bluish Grey            71      2\n"
           "3023   Plate  1 x  2                         Red                           4      1\n"
           "3245c  Brick  1 x  2 x  2 without Understud  Red                           4      1\n"
           "3700   Technic Brick  1 x  2 with Hole       Red                           4      1\n"
           "2780   Technic Pin with Friction and Slots   Black                         0      2\n"
           "3702   Technic Brick  1 x  8 with Holes      Yellow                       14      1\n";
    QTest::newRow("csv") << QStringList { "--format", "csv" }
                         << "part,name,colour,ldraw_colour,count\n"
                            "3894,Technic Brick  1 x  6 with Holes,Light Bluish Grey,71,1\n"
                            "3666,Plate  1 x  6,Light Bluish Grey,71,2\n"
                            "3023,Plate  1 x  2,Red,4,1\n"
                            "3245c,Brick  1 x  2 x  2 without Understud,Red,4,1\n"
                            "3700,Technic Brick  1 x  2 with Hole,Red,4,1\n"
                            "2780,Technic Pin with Friction and Slots,Black,0,2\n"
                            "3702,Technic Brick  1 x  8 with Holes,Yellow,14,1\n";
    QTest::newRow("json, with the drawing written too")
        << QStringList { "--format", "json", "-o", "model.ldr" }
        << "[\n"
           "  {\"part\": \"3894\", \"name\": \"Technic Brick  1 x  6 with Holes\", \"colour\": "
           "\"Light Bluish Grey\", \"ldraw_colour\": 71, \"count\": 1},\n"
           "  {\"part\": \"3666\", \"name\": \"Plate  1 x  6\", \"colour\": \"Light Bluish Grey\", "
           "\"ldraw_colour\": 71, \"count\": 2},\n"
           "  {\"part\": \"3023\", \"name\": \"Plate  1 x  2\", \"colour\": \"Red\", "
           "\"ldraw_colour\": 4, \"count\": 1},\n"
           "  {\"part\": \"3245c\", \"name\": \"Brick  1 x  2 x  2 without Understud\", "
           "\"colour\": \"Red\", \"ldraw_colour\": 4, \"count\": 1},\n"
           "  {\"part\": \"3700\", \"name\": \"Technic Brick  1 x  2 with Hole\", \"colour\": "
           "\"Red\", \"ldraw_colour\": 4, \"count\": 1},\n"
           "  {\"part\": \"2780\", \"name\": \"Technic Pin with Friction and Slots\", "
           "\"colour\": \"Black\", \"ldraw_colour\": 0, \"count\": 2},\n"
           "  {\"part\": \"3702\", \"name\": \"Technic Brick  1 x  8 with Holes\", \"colour\": "
           "\"Yellow\", \"ldraw_colour\": 14, \"count\": 1}\n"
           "]\n";
}

// The worked example's parts in building order, pins included, names as the
// parts library gives them; with -o the model is written as well.
void CliTest::listsTheParts()
{
    QFETCH(QStringList, options);
    QFETCH(QString, expected);

    const QString workDir = newWorkDir();
    const CliRun run = runCli(QStringList { "--draw", "2", "--parts" } + options, workDir);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(QString::fromUtf8(run.out), expected);
    if (options.contains("-o")) {
        QJsonParseError error;
        QVERIFY(QJsonDocument::fromJson(run.out, &error).isArray());
        QFile model(QDir(workDir).filePath("model.ldr"));
        QVERIFY(model.open(QIODevice::ReadOnly));
        QVERIFY(model.readAll().contains("3702.dat"));
    }
}

void CliTest::rejectsBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("inTheWay"); // "", "file" or "directory" at out.png
    QTest::addColumn<QString>("message");

    const QString existing;
    QTest::newRow("maximum not a number")
        << QStringList { "--max-length", "ten" } << existing << "--max-length";
    QTest::newRow("maximum 0") << QStringList { "--max-height", "0" } << existing << "--max-height";
    QTest::newRow("maximum negative")
        << QStringList { "--max-length", "-4" } << existing << "--max-length";
    QTest::newRow("maximum above 9999")
        << QStringList { "--max-length", "10000" } << existing << "9999";
    QTest::newRow("maximum not whole")
        << QStringList { "--max-height", "2.5" } << existing << "--max-height";
    QTest::newRow("tolerance 0") << QStringList { "--tolerance", "0" } << existing << "--tolerance";
    QTest::newRow("tolerance negative")
        << QStringList { "--tolerance", "-1" } << existing << "--tolerance";
    QTest::newRow("tolerance not a number")
        << QStringList { "--tolerance", "5%" } << existing << "--tolerance";
    QTest::newRow("tolerance with a comma")
        << QStringList { "--tolerance", "2,5" } << existing << "--tolerance";
    const QString tooSmall("Tolerance too small to matter: use at least 3e-14% or turn it off");
    QTest::newRow("tolerance 4.9e-324, the smallest double")
        << QStringList { "--tolerance", "4.9e-324" } << existing << tooSmall;
    QTest::newRow("tolerance 2e-322")
        << QStringList { "--tolerance", "2e-322" } << existing << tooSmall;
    QTest::newRow("tolerance 1e-300")
        << QStringList { "--tolerance", "1e-300" } << existing << tooSmall;
    QTest::newRow("tolerance just below the smallest step, drawing, existing file kept")
        << QStringList { "--tolerance", "2.96e-14", "--draw", "1", "-o", "out.png" } << "file"
        << tooSmall;
    QTest::newRow("too many triangles, drawing, existing file kept")
        << QStringList { "--max-length", "9999", "--max-height", "9999", "--tolerance", "10",
               "--draw", "1", "-o", "out.png" }
        << "file"
        << "Too many triangles (about 18 million): lower the maxima or the tolerance";
    QTest::newRow("unknown format") << QStringList { "--format", "xml" } << existing << "--format";
    QTest::newRow("unknown option") << QStringList { "--colour" } << existing << "colour";
    QTest::newRow("stray argument") << QStringList { "10" } << existing << "10";
    QTest::newRow("row 0") << QStringList { "--draw", "0", "-o", "out.png" } << existing
                           << "--draw";
    QTest::newRow("row not a number")
        << QStringList { "--draw", "first", "-o", "out.png" } << existing << "--draw";
    QTest::newRow("row beyond the listing")
        << QStringList { "--draw", "4", "-o", "out.png" } << existing << "3 rows";
    QTest::newRow("row beyond the listing, existing file kept")
        << QStringList { "--draw", "4", "-o", "out.png" } << "file"
        << "3 rows";
    QTest::newRow("unknown suffix")
        << QStringList { "--draw", "1", "-o", "out.bmp" } << existing << "out.bmp";
    QTest::newRow("no suffix") << QStringList { "--draw", "1", "-o", "out" } << existing << ".svg";
    QTest::newRow("draw without a file") << QStringList { "--draw", "1" } << existing << "-o";
    QTest::newRow("file without draw") << QStringList { "-o", "out.png" } << existing << "--draw";
    QTest::newRow("scale without draw") << QStringList { "--scale", "2" } << existing << "--draw";
    QTest::newRow("parts without draw") << QStringList { "--parts" } << existing << "--draw";
    QTest::newRow("multi-part picture, existing file kept")
        << QStringList { "--draw", "1", "-o", "out.png", "--ldraw-mpd" } << "file"
        << ".ldr";
    QTest::newRow("parts with a scale but no file")
        << QStringList { "--draw", "1", "--parts", "--scale", "2" } << existing << "--scale";
    QTest::newRow("scale 0") << QStringList { "--draw", "1", "-o", "out.png", "--scale", "0" }
                             << existing << "--scale";
    QTest::newRow("PNG too large, existing file kept")
        << QStringList { "--draw", "1", "-o", "out.png", "--scale", "100" } << "file"
        << "a PNG of 32300 x 16500 pixels is too large: at most 100000000 pixels; a scale of 43.3 "
           "or less fits";
    QTest::newRow("directory in the way")
        << QStringList { "--draw", "1", "-o", "out.png" } << "directory"
        << "out.png";
    QTest::newRow("missing directory")
        << QStringList { "--draw", "1", "-o", "missing/out.svg" } << existing << "missing/out.svg";
    for (const char *angle : { "0", "90", "-30", "thirty", "nan", "inf", "" }) {
        QTest::addRow("angle \"%s\"", angle)
            << QStringList { "--angle", angle } << existing << "--angle";
    }
    QTest::newRow("any kind without an angle")
        << QStringList { "--any-kind" } << existing << "--angle";
    QTest::newRow("two outputs") << QStringList { "--draw", "1", "-o", "a.png", "-o", "b.svg" }
                                 << existing << "-o is given 2 times; give it once";
    QTest::newRow("two outputs, existing file kept")
        << QStringList { "--draw", "1", "--output", "out.png", "-o", "out.png" } << "file"
        << "-o is given 2 times";
    QTest::newRow("two maxima") << QStringList { "--max-length", "10", "--max-length", "20" }
                                << existing << "--max-length is given 2 times";
    QTest::newRow("three formats")
        << QStringList { "--format", "csv", "--format", "json", "--format", "text" } << existing
        << "--format is given 3 times";
    QTest::newRow("candidate beyond the front") << QStringList { "--angle", "30", "--draw", "5",
        "-o", "out.png" } << existing << "4 candidates";
}

// With several faults, the one the command depends on most is named: the
// kind of listing, then the search, the finder, the format, the drawing.
void CliTest::reportsTheFirstFault_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("maximum before angle") << QStringList { "--angle", "abc", "--max-length", "x" }
                                          << "--max-length: expected a whole number from 1 to "
                                             "9999, not \"x\"";
    QTest::newRow("triangle switch before liftarm") << QStringList { "--brace", "30", "--studless",
        "--max-liftarm", "99" } << "--studless does not apply to --brace";
    QTest::newRow("brace angle before triangle switch")
        << QStringList { "--brace", "x", "--studless" }
        << "--brace: expected an angle above 0 "
           "and below 180 degrees, not \"x\"";
    QTest::newRow("liftarm without brace before any kind")
        << QStringList { "--max-liftarm", "5", "--any-kind" } << "--max-liftarm needs --brace DEG";
    QTest::newRow("any kind without angle before format")
        << QStringList { "--any-kind", "--format", "xml" } << "--any-kind needs --angle DEG";
    QTest::newRow("format before row") << QStringList { "--format", "xml", "--draw", "x" }
                                       << "--format: expected text, csv or json, not \"xml\"";
    QTest::newRow("drawing without a file before scale")
        << QStringList { "--draw", "1", "--scale", "2" } << "--draw needs -o FILE or --parts";
    QTest::newRow("parts, scale, no file")
        << QStringList { "--draw", "1", "--parts", "--scale", "x" } << "--scale needs -o FILE";
    QTest::newRow("file's format before scale")
        << QStringList { "--draw", "1", "-o", "a.xyz", "--scale", "x" }
        << "-o: cannot tell the format of \"a.xyz\"; use a file name ending in one of .png, .svg, "
           ".ldr, .pdf";
    QTest::newRow("candidate, not row")
        << QStringList { "--brace", "30", "--draw", "zero", "-o", "a.png" }
        << "--draw: expected a candidate number from 1, not "
           "\"zero\"";
    QTest::newRow("parts before file")
        << QStringList { "--scale", "2", "-o", "a.xyz", "--parts" } << "--parts needs --draw ROW";
    QTest::newRow("twice before help") << QStringList { "--max-length", "1", "--max-length", "2",
        "--help" } << "--max-length is given 2 times; give it once";
    QTest::newRow("stray before maximum")
        << QStringList { "stray", "--max-length", "x" } << "unexpected argument \"stray\"";
    QTest::newRow("all well") << QStringList { "--angle", "30", "--any-kind", "--draw", "2",
        "--parts", "--format", "csv" }
                              << "";
}

void CliTest::reportsTheFirstFault()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Trigonix::Result<Trigonix::Cli::Command> command =
        Trigonix::Cli::parseCommandLine(QStringList { "trigonix-cli" } + arguments);
    QCOMPARE(command.ok(), message.isEmpty());
    QCOMPARE(command.reason(), message);
}

// Status 2, one message on standard error, nothing on standard output, and
// the working directory exactly as it was.
void CliTest::rejectsBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, inTheWay);
    QFETCH(QString, message);

    const QString workDir = newWorkDir();
    const QString target = QDir(workDir).filePath("out.png");
    const QByteArray oldContent("an earlier drawing");
    if (inTheWay == "file") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oldContent);
    } else if (inTheWay == "directory") {
        QVERIFY(QDir().mkdir(target));
    }
    const QStringList before = directoryEntries(workDir);

    const CliRun run = runCli(arguments, workDir);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.startsWith("trigonix-cli: ") && err.endsWith('\n') && err.count('\n') == 1,
        qPrintable(err));
    QVERIFY2(err.contains(message), qPrintable(err));

    // The same refusal in German and French, with no English inside.
    for (const char *locale : { "de_DE.UTF-8", "fr_FR.UTF-8" }) {
        const CliRun translated = runCli(arguments, workDir, QLatin1String(locale));
        QCOMPARE(translated.exitCode, 2);
        const QString words = QString::fromUtf8(translated.err);
        QVERIFY2(words.count('\n') == 1 && words != err, qPrintable(words));
        QVERIFY2(englishWordsIn(words).isEmpty(),
            qPrintable(words + " has " + englishWordsIn(words).join(", ")));
    }

    QCOMPARE(directoryEntries(workDir), before);
    if (inTheWay == "file") {
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), oldContent);
    } else if (inTheWay == "directory") {
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(directoryEntries(target), QStringList());
    }
}

void CliTest::refusesAsTheWindowDoes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lengthText");
    QTest::addColumn<QString>("heightText");
    QTest::addColumn<QString>("toleranceText");
    QTest::addColumn<bool>("half");
    QTest::addColumn<bool>("multiples");
    QTest::addColumn<QString>("message");

    QTest::newRow("every triangle of the largest range")
        << QStringList { "--max-length", "9999", "--max-height", "9999", "--half-offsets",
               "--multiples", "--tolerance", "99999" }
        << "9999"
        << "9999"
        << "99999" << true << true
        << "Too many triangles (about 600 million): lower the maxima or the tolerance";
    QTest::newRow("tolerance 1 with half offsets")
        << QStringList { "--max-length", "9999", "--max-height", "9999", "--half-offsets",
               "--tolerance", "1" }
        << "9999"
        << "9999"
        << "1" << true << false
        << "Too many triangles (about 7 million): lower the maxima or the tolerance";
    QTest::newRow("tolerance too small to tell")
        << QStringList { "--tolerance", "1e-99" } << ""
        << ""
        << "1e-99" << false << false
        << "Tolerance too small to matter: use at least 3e-14% or turn it off";
}

// The limits are the window's, in the window's words: its status bar says
// what the command line writes to standard error, with status 2 and no
// listing.
void CliTest::refusesAsTheWindowDoes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, lengthText);
    QFETCH(QString, heightText);
    QFETCH(QString, toleranceText);
    QFETCH(bool, half);
    QFETCH(bool, multiples);
    QFETCH(QString, message);

    trigonix window;
    const WindowWidgets widgets(window);
    widgets.halfSelector->setChecked(half);
    widgets.multipleSelector->setChecked(multiples);
    widgets.toleranceSelector->setChecked(true);
    widgets.lengthField->setText(lengthText);
    widgets.heightField->setText(heightText);
    widgets.toleranceField->setText(toleranceText);
    widgets.calculate();
    QCOMPARE(widgets.itemList->rowCount(), 0);
    QCOMPARE(widgets.statusText(), message);

    const CliRun run = runCli(arguments, newWorkDir());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err), "trigonix-cli: " + message + "\n");
}

namespace {

// The question a new builder asks, 30 degrees within 200 by 200 with half
// offsets, and the answer as run: the turned 16.5 by 23 1/3 bricks gives
// 30.51 degrees at a third of the size of the closest unturned one.
const QStringList thirtyDegrees { "--angle", "30", "--half-offsets", "--max-length", "200",
    "--max-height", "200" };
const char thirtyDegreesCsv[] = "length,height,hypotenuse,angle,angle_error,kind,turned,"
                                "deviation_um\n"
                                "1.5,1.66667,2.5,36.8699,6.8699,half-offsets,true,0\n"
                                "7.5,3.33333,8.5,28.0725,-1.92751,half-offsets,false,0\n"
                                "22.5,11.6667,26.5,31.8908,1.89079,half-offsets,false,0\n"
                                "16.5,23.3333,32.5,30.5102,0.510236,half-offsets,true,0\n"
                                "104.5,50,120.5,29.8628,-0.137166,half-offsets,false,0\n";

} // namespace

void CliTest::angleFrontInEveryFormat_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("text") << "text";
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
}

// Every format holds the same texts in the same columns; the csv is the one
// written out above.
void CliTest::angleFrontInEveryFormat()
{
    QFETCH(QString, format);
    const CliRun run = runCli(thirtyDegrees + QStringList { "--format", format }, newWorkDir());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());

    const QStringList expected =
        QString::fromLatin1(thirtyDegreesCsv).split('\n', Qt::SkipEmptyParts);
    const QStringList columns = expected.first().split(',');
    QList<QStringList> rows;
    if (format == "csv") {
        QCOMPARE(run.out, QByteArray(thirtyDegreesCsv));
        return;
    } else if (format == "text") {
        const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
        for (const QString &line : lines)
            rows << line.split(' ', Qt::SkipEmptyParts);
        QCOMPARE(rows.takeFirst(), columns);
        // Right-aligned: every line as long as the header.
        for (const QString &line : lines)
            QCOMPARE(line.size(), lines.first().size());
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(run.out, &error);
        QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
        for (const QJsonValue &value : document.array()) {
            const QJsonObject object = value.toObject();
            QCOMPARE(object.keys().size(), columns.size());
            QCOMPARE(object.value("kind").toString(), QStringLiteral("half-offsets"));
            QVERIFY(object.value("turned").isBool());
            QStringList fields;
            for (const QString &column : columns) {
                const QJsonValue field = object.value(column);
                fields << (field.isString() ? field.toString()
                        : field.isBool()    ? QString::fromLatin1(field.toBool() ? "true" : "false")
                                            : QString::number(field.toDouble(), 'g', 6));
            }
            rows << fields;
        }
    }
    QCOMPARE(rows.size(), expected.size() - 1);
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(rows[row], expected[row + 1].split(','));
}

// Without maxima it says which range it searched, on standard error, and
// lists what the finder gives for that range.
void CliTest::angleSaysWhatItSearches()
{
    const CliRun run = runCli({ "--angle", "12.5", "--studless", "--format", "csv" }, newWorkDir());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromUtf8(run.err),
        "trigonix-cli: searching up to 60 holes long and 40 bricks high (studless: 48 holes); "
        "--max-length and --max-height search further\n");
    // In the user's language, like every word of the command line's.
    const CliRun german = runCli(
        { "--angle", "12.5", "--format", "csv" }, newWorkDir(), QStringLiteral("de_DE.UTF-8"));
    QCOMPARE(QString::fromUtf8(german.err),
        "trigonix-cli: Suche bis 60 Löcher lang und 40 Steine hoch; --max-length und "
        "--max-height suchen weiter\n");

    Trigonix::AngleQuery query;
    query.targetDegrees = 12.5;
    query.studless = true;
    Trigonix::Cli::Output expected;
    Trigonix::Cli::writeCandidates(
        expected, Trigonix::findAngle(query), Trigonix::Cli::ListingFormat::Csv);
    QVERIFY(expected.flush());
    QCOMPARE(run.out, QByteArray::fromStdString(expected.text()));

    const CliRun bounded =
        runCli({ "--angle", "12.5", "--max-length", "20", "--max-height", "9" }, newWorkDir());
    QCOMPARE(bounded.exitCode, 0);
    QCOMPARE(bounded.err, QByteArray());
}

// --any-kind allows what --half-offsets and --studless allow together: its
// front mixes kinds and is no worse anywhere than the whole-hole one.
void CliTest::anyKindAllowsEveryKind()
{
    const QStringList maxima { "--max-length", "80", "--max-height", "50", "--format", "csv" };
    const CliRun any = runCli(QStringList { "--angle", "41", "--any-kind" } + maxima, newWorkDir());
    const CliRun both = runCli(
        QStringList { "--angle", "41", "--half-offsets", "--studless" } + maxima, newWorkDir());
    QCOMPARE(any.exitCode, 0);
    QCOMPARE(any.out, both.out);
    // Halved, a studless triangle stays on the grid, so a half-offset one
    // beats every whole-hole one.
    for (const char *kind : { ",half-offsets,", ",studless+half-offsets," })
        QVERIFY2(any.out.contains(kind), kind);

    const CliRun tolerant = runCli(
        QStringList { "--angle", "41", "--any-kind", "--tolerance", "4" } + maxima, newWorkDir());
    QVERIFY(tolerant.out.contains("+tolerance,"));
}

void CliTest::drawsACandidate()
{
    const QString workDir = newWorkDir();
    const CliRun run =
        runCli(thirtyDegrees + QStringList { "--draw", "4", "-o", "turned.svg" }, workDir);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());

    // The fourth candidate is 16.5 by 23 1/3 bricks turned a quarter: drawn
    // as the window draws its row turned, standing at 30.5102 degrees.
    const Trigonix::TriangleRow row = { 16.5f, 70 / 3.0f, 32.5f, angleOf(560, 330) };
    const Trigonix::ShownRow turned = Trigonix::turnedRow(
        Trigonix::shownRow(row, false), Trigonix::shownDegrees(angleOf(330, 560)));
    QCOMPARE(turned.turnedAngle, QString("30.5102"));
    const QString expectedFile = QDir(workDir).filePath("expected.svg");
    QCOMPARE(Trigonix::writeDrawingFile(expectedFile, turned, 1).reason(), QString());
    QFile drawn(QDir(workDir).filePath("turned.svg"));
    QFile expected(expectedFile);
    QVERIFY(drawn.open(QIODevice::ReadOnly));
    QVERIFY(expected.open(QIODevice::ReadOnly));
    QVERIFY(drawn.readAll() == expected.readAll());

    // Its model is titled at the angle asked for, with the row's own.
    const CliRun model =
        runCli(thirtyDegrees + QStringList { "--draw", "4", "-o", "turned.ldr" }, workDir);
    QCOMPARE(model.exitCode, 0);
    QFile ldraw(QDir(workDir).filePath("turned.ldr"));
    QVERIFY(ldraw.open(QIODevice::ReadOnly));
    const QString title = QString::fromUtf8(ldraw.readLine()).trimmed();
    QCOMPARE(title,
        QString("0 Triangle: length 16.5 holes, height 23.3333 bricks, hypotenuse 32.5 holes, "
                "turned a quarter to stand at 30.5102 degrees (the row's angle 59.4898 degrees)"));

    // The picture and the drawing say it in words too.
    QCOMPARE(
        runCli(thirtyDegrees + QStringList { "--draw", "4", "-o", "turned.png" }, workDir).exitCode,
        0);
    const QString note = "Turned a quarter: the triangle of the row 16.5 x 23.3333 x 32.5 (59.4898 "
                         "degrees), standing at 30.5102 degrees.";
    QCOMPARE(QImage(QDir(workDir).filePath("turned.png")).text("Description"), note);
    QFile svg(QDir(workDir).filePath("turned.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(svg.readAll()).contains("<desc>" + note + "</desc>"));
}

// 15 x 6.67 x 17 turned stands 15 holes, 12.5 bricks, high: within 10
// bricks it is not offered, within 13 it is.
void CliTest::turnedCandidatesStandInTheBox()
{
    const QStringList box { "--angle", "60", "--max-length", "15", "--format", "csv" };
    const CliRun low = runCli(box + QStringList { "--max-height", "10" }, newWorkDir());
    QCOMPARE(low.exitCode, 0);
    QCOMPARE(QString::fromUtf8(low.out),
        QString("length,height,hypotenuse,angle,angle_error,kind,turned,deviation_um\n"
                "3,3.33333,5,53.1301,-6.8699,whole-holes,false,0\n"));
    const CliRun high = runCli(box + QStringList { "--max-height", "13" }, newWorkDir());
    QCOMPARE(high.exitCode, 0);
    QVERIFY2(high.out.contains("\n15,6.66667,17,61.9275,1.92752,whole-holes,true,0\n"),
        high.out.constData());
}

// 15 x 6.67 x 17: the stack's 1 x 4 bridges the base's joint on top, and the
// base stands on a row of three 1 x 6 plates, no 1 x 4 among them; tall
// bricks below the stack's top brick. 15 parts.
void CliTest::fewerParts()
{
    const CliRun run = runCli(
        { "--max-length", "40", "--max-height", "30", "--draw", "3", "--parts", "--format", "csv" },
        newWorkDir());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    int parts = 0;
    for (const QString &line : lines.mid(1))
        parts += line.section(',', -1).toInt();
    QCOMPARE(parts, 15);
    QVERIFY(lines.contains("3666,Plate  1 x  6,Light Bluish Grey,71,3"));
    QVERIFY(lines.contains("3710,Plate  1 x  4,Red,4,1"));
    QVERIFY(!lines.contains("3710,Plate  1 x  4,Light Bluish Grey,71,1"));
    QVERIFY(lines.contains("22886,Brick  1 x  2 x  3 without Understud,Red,4,1"));
}

void CliTest::fullDiskKeepsTheFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("PNG") << "t.png";
    QTest::newRow("SVG") << "t.svg";
    QTest::newRow("LDraw") << "t.ldr";
}

// Status 2 and the system's reason; the earlier file byte for byte, and no
// temporary file beside it.
void CliTest::fullDiskKeepsTheFile()
{
    QFETCH(QString, file);

    FullFolder full;
    if (!full.isMounted())
        QSKIP(qPrintable(full.reason()));
    const QByteArray oldContent("an earlier drawing");
    {
        QFile old(full.filePath(file));
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(oldContent), qint64(oldContent.size()));
    }
    QVERIFY(full.fill(0));

    const CliRun run = runCli({ "--draw", "2", "-o", file, "--scale", "2" }, full.path());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromUtf8(run.err),
        QString("trigonix-cli: cannot write \"%1\": No space left on device\n").arg(file));
    QFile kept(full.filePath(file));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), oldContent);
    QCOMPARE(full.entries(), QStringList(file));
}

void CliTest::helpAndVersion()
{
    const CliRun version = runCli({ "--version" }, newWorkDir());
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QByteArray("trigonix-cli ") + Trigonix::version + ", build r280\n");
    // The About box says the same.
    about box(nullptr);
    const QString aboutText = box.findChild<QLabel *>("aboutText")->text();
    QVERIFY(aboutText.contains(QStringLiteral("Version ") + Trigonix::version));
    QVERIFY(aboutText.endsWith(QStringLiteral("build r280")));

    const CliRun help = runCli({ "--help" }, newWorkDir());
    QCOMPARE(help.exitCode, 0);
    for (const char *option :
        { "--angle", "--any-kind", "--max-length", "--max-height", "--half-offsets", "--multiples",
            "--studless", "--tolerance", "--format", "--draw", "--output", "--scale", "--version" })
        QVERIFY2(help.out.contains(option), option);
    // The defaults as the search applies them; the help wraps its lines.
    const QString text = QString::fromUtf8(help.out).simplified();
    QVERIFY2(text.contains("(default 14, with --half-offsets 14.5)"), qPrintable(text));
    QVERIFY2(text.contains("(default 10, studless 15)"), qPrintable(text));
}

// Standard output that fails: a full device, a closed descriptor, a reader
// that goes away early while SIGPIPE is ignored (so the write fails instead
// of the signal ending the program).
void CliTest::writeErrorsAreReported_data()
{
    QTest::addColumn<QString>("shell"); // runs "$0" "$@", exits with its status
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");

    const QString full = QStringLiteral("exec \"$0\" \"$@\" > /dev/full");
    const QString closed = QStringLiteral("exec \"$0\" \"$@\" >&-");
    const QString pipe = QStringLiteral("trap '' PIPE; { \"$0\" \"$@\"; echo $? > status; }"
                                        " | head -c 10 > /dev/null; exit $(cat status)");
    // Several pipe buffers of text.
    const QStringList large { "--max-length", "2000", "--max-height", "2000", "--half-offsets",
        "--multiples" };
    const QString noSpace = QStringLiteral("No space left on device");

    QTest::newRow("text listing to a full device")
        << full << QStringList() << 2 << "cannot write the listing to standard output: " + noSpace;
    QTest::newRow("large csv listing to a full device")
        << full << large + QStringList { "--format", "csv" } << 2
        << "cannot write the listing to standard output: " + noSpace;
    QTest::newRow("help to a full device")
        << full << QStringList { "--help" } << 2
        << "cannot write the help to standard output: " + noSpace;
    QTest::newRow("version to a full device")
        << full << QStringList { "--version" } << 2
        << "cannot write the version to standard output: " + noSpace;
    QTest::newRow("parts list to a full device")
        << full << QStringList { "--draw", "1", "--parts" } << 2
        << "cannot write the parts list to standard output: " + noSpace;
    QTest::newRow("listing to a closed output")
        << closed << QStringList { "--format", "json" } << 2
        << QStringLiteral("cannot write the listing to standard output: Bad file descriptor");
    QTest::newRow("drawing with a closed output")
        << closed << QStringList { "--draw", "1", "-o", "t.png" } << 0 << QString();
    QTest::newRow("listing to a pipe closed early")
        << pipe << large << 2
        << QStringLiteral("cannot write the listing to standard output: Broken pipe");
}

void CliTest::writeErrorsAreReported()
{
    QFETCH(QString, shell);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    const QString workDir = newWorkDir();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral("/bin/sh"),
        QStringList { "-c", shell, QStringLiteral(TRIGONIX_CLI) } + arguments);
    QVERIFY(process.waitForFinished(60'000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QCOMPARE(process.exitCode(), exitCode);
    if (message.isEmpty()) {
        QCOMPARE(err, QString());
        // Nothing meant for standard output went into the file instead.
        QImage image(QDir(workDir).filePath(QStringLiteral("t.png")));
        QVERIFY(!image.isNull());
    } else {
        QCOMPARE(err, QStringLiteral("trigonix-cli: ") + message + '\n');
    }
}

void CliTest::refusedCommandReplacesNoFile_data()
{
    QTest::addColumn<QString>("shell"); // runs "$0" "$@" with standard output broken
    QTest::addColumn<QStringList>("arguments"); // the file is "out.<suffix>"
    QTest::addColumn<bool>("existing"); // an earlier file is in the way
    QTest::addColumn<QString>("reason");

    const QString full = QStringLiteral("exec \"$0\" \"$@\" > /dev/full");
    const QString closed = QStringLiteral("exec \"$0\" \"$@\" >&-");
    const QString noSpace = QStringLiteral("No space left on device");
    const QString badDescriptor = QStringLiteral("Bad file descriptor");
    const QStringList triangle { "--draw", "1", "--parts" };
    const QStringList brace { "--brace", "45", "--draw", "2", "--parts" };
    for (const QString suffix : { "ldr", "pdf", "png", "svg" }) {
        const QStringList output { "-o", "out." + suffix };
        QTest::newRow(qPrintable(suffix + ", closed output, earlier file"))
            << closed << triangle + output << true << badDescriptor;
        QTest::newRow(qPrintable(suffix + ", full output, earlier file"))
            << full << triangle + output << true << noSpace;
        QTest::newRow(qPrintable(suffix + ", full output, new file"))
            << full << triangle + output << false << noSpace;
        QTest::newRow(qPrintable("brace " + suffix + ", closed output, new file"))
            << closed << brace + output << false << badDescriptor;
        QTest::newRow(qPrintable("brace " + suffix + ", full output, earlier file"))
            << full << brace + output << true << noSpace;
    }
}

// The parts list cannot be written: the command is refused, and the file it
// would have written is neither replaced nor made.
void CliTest::refusedCommandReplacesNoFile()
{
    QFETCH(QString, shell);
    QFETCH(QStringList, arguments);
    QFETCH(bool, existing);
    QFETCH(QString, reason);

    const QString workDir = newWorkDir();
    const QString fileName = arguments.constLast();
    const QByteArray earlier("an earlier drawing");
    if (existing) {
        QFile file(QDir(workDir).filePath(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(earlier), qint64(earlier.size()));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral("/bin/sh"),
        QStringList { "-c", shell, QStringLiteral(TRIGONIX_CLI) } + arguments);
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
        "trigonix-cli: cannot write the parts list to standard output: " + reason + '\n');
    if (existing) {
        QFile file(QDir(workDir).filePath(fileName));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), earlier);
        QCOMPARE(directoryEntries(workDir), QStringList(fileName));
    } else {
        QCOMPARE(directoryEntries(workDir), QStringList());
    }
}

void CliTest::needsNoDisplay_data()
{
    QTest::addColumn<QString>("platform");
    QTest::newRow("xcb without a display") << "xcb";
    QTest::newRow("empty") << "";
    QTest::newRow("unknown") << "nosuchplatform";
}

// A build sheet needs fonts, not a screen, whatever the environment asks
// for; and it says nothing on standard error, even without a session's
// runtime directory.
void CliTest::needsNoDisplay()
{
    QFETCH(QString, platform);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    const QString workDir = newWorkDir();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(TRIGONIX_CLI), { "--draw", "1", "-o", "x.pdf" });
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QVERIFY(QFile(QDir(workDir).filePath("x.pdf")).size() > 0);
}

void CliTest::noRuntimeFolderLeftBehind_data()
{
    QTest::addColumn<QStringList>("arguments"); // the file is the last
    QTest::newRow("build sheet") << QStringList { "--draw", "1", "-o", "x.pdf" };
    QTest::newRow("brace picture") << QStringList { "--brace", "30", "--draw", "1", "-o", "b.png" };
}

// Without a session's runtime directory, a command that needs fonts leaves
// nothing in the temporary folder (Qt's stand-in, runtime-USER, stayed).
void CliTest::noRuntimeFolderLeftBehind()
{
    QFETCH(QStringList, arguments);
    QTemporaryDir temporaries;
    QVERIFY(temporaries.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), temporaries.path());
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    const QString workDir = newWorkDir();
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(TRIGONIX_CLI), arguments);
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    QVERIFY(QFileInfo(QDir(workDir).filePath(arguments.constLast())).size() > 0);
    QCOMPARE(directoryEntries(temporaries.path()), QStringList());
}

// A name that is not UTF-8 is written under exactly its bytes or refused;
// never under another name.
void CliTest::fileNameKeepsItsBytes()
{
    const QString workDir = newWorkDir();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral("/bin/sh"),
        { "-c", "exec \"$0\" --draw 1 -o \"$(printf '\\351.ldr')\"",
            QStringLiteral(TRIGONIX_CLI) });
    QVERIFY(process.waitForFinished(60'000));
    const QByteArray raw("\xe9.ldr");
    const QStringList entries = directoryEntries(workDir);
    if (process.exitCode() == 0) {
        QCOMPARE(entries.size(), 1);
        QCOMPARE(QFile::encodeName(entries.constFirst()), raw);
    } else {
        QCOMPARE(process.exitCode(), 2);
        QVERIFY2(process.readAllStandardError().contains("\\xe9.ldr"), "the name is not shown");
        QCOMPARE(entries, QStringList());
    }
}

QString CliTest::latin1Locales(QString &why)
{
    const QString folder = tempDir.filePath(QStringLiteral("locales"));
    const QString locale = folder + QStringLiteral("/fr_FR.ISO-8859-1");
    if (!QFileInfo::exists(locale + QStringLiteral("/LC_CTYPE"))) {
        QDir().mkpath(folder);
        QProcess localedef;
        localedef.start(QStringLiteral("localedef"), { "-i", "fr_FR", "-f", "ISO-8859-1", locale });
        if (!localedef.waitForStarted(10'000)) {
            why = QStringLiteral("no localedef here to make an ISO-8859-1 locale");
            return {};
        }
        localedef.waitForFinished(60'000);
        if (!QFileInfo::exists(locale + QStringLiteral("/LC_CTYPE"))) {
            why = QStringLiteral("localedef cannot make fr_FR.ISO-8859-1 here (the locales "
                                 "package holds its sources): ")
                + QString::fromLocal8Bit(localedef.readAllStandardError()).trimmed();
            return {};
        }
    }
    return folder;
}

void CliTest::latin1Locale_data()
{
    QTest::addColumn<QStringList>("options"); // before -o NAME
    QTest::addColumn<QByteArray>("name"); // in ISO-8859-1
    QTest::addColumn<int>("exitCode");

    QTest::newRow("LDraw model") << QStringList() << QByteArray("caf\xe9.ldr") << 0;
    QTest::newRow("build sheet") << QStringList() << QByteArray("caf\xe9.pdf") << 0;
    QTest::newRow("brace picture")
        << QStringList { "--brace", "30" } << QByteArray("caf\xe9.png") << 0;
    QTest::newRow("refused, the name quoted") << QStringList() << QByteArray("caf\xe9.xyz") << 2;
}

// In an ISO-8859-1 locale a name is what that encoding says: "café" in one
// byte is written under exactly its bytes, and a message (in French there)
// comes out in that encoding: the words a UTF-8 locale gets, but in one byte
// a letter, and a character the encoding lacks in its plain form.
void CliTest::latin1Locale()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, name);
    QFETCH(int, exitCode);
    QString why;
    const QString locales = latin1Locales(why);
    if (locales.isEmpty())
        QSKIP(qPrintable(why));

    // The shell hands over the name's bytes (printf's octal escapes); QProcess
    // would encode an argument as UTF-8.
    const auto run = [&](const QString &locale, const QByteArray &bytes, const QString &workDir) {
        QString escaped;
        for (const char c : bytes)
            escaped += QStringLiteral("\\%1").arg(
                int(static_cast<unsigned char>(c)), 3, 8, QLatin1Char('0'));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (locale != QLatin1String("C.UTF-8"))
            environment.insert(QStringLiteral("LOCPATH"), locales);
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fr"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workDir);
        process.start(QStringLiteral("/bin/sh"),
            QStringList { "-c", "exec \"$0\" \"$@\" --draw 1 -o \"$(printf '" + escaped + "')\"",
                QStringLiteral(TRIGONIX_CLI) }
                + options);
        CliRun result;
        if (process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit) {
            result.exitCode = process.exitCode();
            result.err = process.readAllStandardError();
        }
        return result;
    };

    const QString workDir = newWorkDir();
    const CliRun latin1 = run(QStringLiteral("fr_FR.ISO-8859-1"), name, workDir);
    QCOMPARE(latin1.exitCode, exitCode);
    if (exitCode == 0) {
        QCOMPARE(latin1.err, QByteArray());
        // Qt cannot name the file (it takes names as UTF-8): the system's
        // calls can, and nothing else is there.
        const QByteArray path = QFile::encodeName(workDir) + '/' + name;
        struct stat status;
        QCOMPARE(::stat(path.constData(), &status), 0);
        QVERIFY(status.st_size > 0);
        QCOMPARE(::unlink(path.constData()), 0);
        QCOMPARE(directoryEntries(workDir), QStringList());
        return;
    }
    QCOMPARE(directoryEntries(workDir), QStringList());
    QVERIFY2(latin1.err.contains(name), latin1.err.constData());

    const CliRun utf8 =
        run(QStringLiteral("C.UTF-8"), QString::fromLatin1(name).toUtf8(), newWorkDir());
    QCOMPARE(utf8.exitCode, exitCode);
    QString words = QString::fromUtf8(utf8.err);
    // French words: letters and quotes beyond ASCII besides the name's.
    QVERIFY2(
        std::count_if(words.cbegin(), words.cend(), [](QChar c) { return c.unicode() > 0x7f; }) > 2,
        qPrintable(words));
    words.replace(QChar(0x2019), QLatin1Char('\''));
    QCOMPARE(QString::fromLatin1(latin1.err), words);
}

// The owner's "do not change this file" holds. Root may write anything, so
// as root the program runs as nobody.
void CliTest::readOnlyFileIsKept()
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/trigonix-readonly-XXXXXX"));
    QVERIFY(dir.isValid());
    QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777));
    const QString target = dir.filePath(QStringLiteral("out.png"));
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier drawing");
    }
    QFile::setPermissions(
        target, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    QString program = QStringLiteral(TRIGONIX_CLI);
    QStringList arguments = { "--draw", "1", "-o", target };
    if (::geteuid() == 0) {
        // A copy nobody may run, wherever the build lies.
        const QString copy = dir.filePath(QStringLiteral("trigonix-cli"));
        QVERIFY(QFile::copy(program, copy));
        QVERIFY(::chown(QFile::encodeName(target).constData(), 65534, 65534) == 0);
        arguments =
            QStringList { "--reuid=65534", "--regid=65534", "--clear-groups", copy } + arguments;
        program = QStringLiteral("setpriv");
        QProcess probe;
        probe.start(
            program, { "--reuid=65534", "--regid=65534", "--clear-groups", copy, "--version" });
        if (!probe.waitForFinished(60'000) || probe.exitCode() != 0)
            QSKIP("cannot run the program as an ordinary user here (setpriv)");
    }
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(program, arguments);
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY2(process.readAllStandardError().contains("it is read-only; --force replaces it"),
        "no reason given");
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an earlier drawing"));
    QCOMPARE(directoryEntries(dir.path()).filter(QStringLiteral("out")), QStringList("out.png"));
}

void CliTest::readOnlyFileNeedsForce_data()
{
    QTest::addColumn<QStringList>("arguments"); // the file is the last
    QTest::newRow("LDraw") << QStringList { "--draw", "1", "-o", "out.ldr" };
    QTest::newRow("PNG") << QStringList { "--draw", "2", "-o", "out.png" };
    QTest::newRow("brace PDF") << QStringList { "--brace", "30", "--draw", "2", "-o", "out.pdf" };
}

// Whoever runs it, root too: a file nobody may write is refused with the
// way out, and --force replaces it, keeping it read-only.
void CliTest::readOnlyFileNeedsForce()
{
    QFETCH(QStringList, arguments);
    const QString workDir = newWorkDir();
    const QString fileName = QDir(workDir).filePath(arguments.constLast());
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier drawing");
    }
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto writable =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    QVERIFY(QFile::setPermissions(fileName, readOnly));

    const CliRun refused = runCli(arguments, workDir);
    QCOMPARE(refused.exitCode, 2);
    QCOMPARE(QString::fromUtf8(refused.err),
        QString("trigonix-cli: cannot write \"%1\": it is read-only; --force replaces it\n")
            .arg(arguments.constLast()));
    QFile kept(fileName);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("an earlier drawing"));
    kept.close();

    const CliRun forced = runCli(arguments + QStringList("--force"), workDir);
    QCOMPARE(forced.exitCode, 0);
    QCOMPARE(forced.err, QByteArray());
    QFile replaced(fileName);
    QVERIFY(replaced.open(QIODevice::ReadOnly));
    QVERIFY(replaced.size() > 100);
    QCOMPARE(replaced.permissions() & writable, QFileDevice::Permissions());
    QCOMPARE(directoryEntries(workDir), QStringList(arguments.constLast()));

    const CliRun alone = runCli({ "--draw", "1", "--parts", "--force" }, workDir);
    QCOMPARE(alone.exitCode, 2);
    QCOMPARE(alone.err, QByteArray("trigonix-cli: --force needs -o FILE\n"));
}

// A drawing beyond ulimit -f is refused with the reason; the limit's signal
// does not end the program, and nothing is left of the file.
void CliTest::fileSizeLimitIsARefusal()
{
    const QString workDir = newWorkDir();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    // Over a megabyte of SVG against a limit of 100 blocks of 512 bytes.
    process.start(QStringLiteral("/bin/sh"),
        { "-c", "trap - XFSZ; ulimit -f 100 && exec \"$0\" \"$@\"", QStringLiteral(TRIGONIX_CLI),
            "--max-length", "2000", "--max-height", "40", "--draw", "1", "-o", "big.svg" });
    QVERIFY(process.waitForFinished(60'000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 2);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
        QStringLiteral("trigonix-cli: cannot write \"big.svg\": File too large\n"));
    QCOMPARE(directoryEntries(workDir), QStringList());
}

void CliTest::sheetsReadInTwoLanguages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("phrases");

    // The 1 1 1 brace at 60 degrees: beams and brace of 2 holes, A on top,
    // B in the middle, the brace below; the long pin on A's second hole
    // passes B (no room for the spacer). Its outline is 38 x 35.3 LDU
    // (15 x 14 mm), its three layers 60 LDU (24 mm). The facts and parts,
    // the whole brace, then four steps two to a page: 4 pages.
    const QStringList brace { "--brace", "60", "--draw", "1", "-o", "sheet.pdf" };
    QTest::newRow("brace 1 1 1, English")
        << brace << "C" << 4
        << QStringList { "Pin 2780 through hole 1 of beam A and hole 1 of beam B.",
               "Long pin 6558 through hole 2 of beam A and hole 1 of the brace C: push its short "
               "end (one hole long, beyond the collar) into beam A from underneath, up to the "
               "collar; its long end (two holes long) passes beam B in the middle layer, then goes "
               "into the brace C at the bottom.",
               "Pin 2780 through hole 2 of beam B and hole 2 of the brace C.",
               "Push hole 1 of the brace C onto the long end of pin 6558",
               "The whole brace: 15 mm along beam A, 14 mm across it, 24 mm thick" };
    QTest::newRow("brace 1 1 1, German")
        << brace << "de_DE.UTF-8" << 4
        << QStringList { "Pin 2780 durch Loch 1 von Balken A und Loch 1 von Balken B.",
               "Langer Pin 6558 durch Loch 2 von Balken A und Loch 1 von Strebe C: Stecken Sie "
               "sein kurzes Ende (ein Loch lang, jenseits des Bunds) von unten in Balken A, bis an "
               "den Bund; sein langes Ende (zwei Löcher lang) führt in der mittleren Lage an "
               "Balken B vorbei, dann in Strebe C unten.",
               "Pin 2780 durch Loch 2 von Balken B und Loch 2 von Strebe C.",
               "Schieben Sie Loch 1 von Strebe C auf das lange Ende von Pin 6558",
               "Die ganze Strebe: 15 mm entlang Balken A, 14 mm quer dazu, 24 mm dick" };

    // 45 x 23.33 x 53 at 31.89 degrees: 560 LDU high, 28 holes, 224 mm;
    // the base three 1 x 16, the hypotenuse three 1 x 16 and a 1 x 8, its
    // top pin in the 1 x 8's sixth hole (hole 53 counted from the first
    // 1 x 16's first: 48 holes of three 1 x 16 and 5 more). The facts and
    // parts, the whole triangle, then 5 step drawings (4a and 4b), a page
    // each as the views in depth beside them would draw them smaller: 7.
    const QStringList triangle { "--angle", "30", "--draw", "3", "-o", "sheet.pdf" };
    QTest::newRow("53-hole triangle, English")
        << triangle << "C" << 7
        << QStringList { "Height: 23.3333 bricks = 28 holes, 224 mm",
               "Hypotenuse: 53 holes, 424 mm", "Angle: 31.8908\u00b0",
               "At the first hole: pin 2780 into hole 1 of the base's brick 1 of 3 (1 x 16) from "
               "the front; hole 1 of the hypotenuse's brick 1 of 4 (1 x 16) goes onto it in "
               "front.",
               "At the top: pin 2780 into hole 1 of the stack from the front; hole 6 of the "
               "hypotenuse's brick 4 of 4 (1 x 8) goes onto it in front.",
               "3 x 3703 Technic Brick 1 x 16 with Holes" };
    QTest::newRow("53-hole triangle, German")
        << triangle << "de_DE.UTF-8" << 7
        << QStringList { "Höhe: 23,3333 Steine = 28 Löcher, 224 mm",
               "Hypotenuse: 53 Löcher, 424 mm", "Winkel: 31,8908\u00b0",
               "Pin 2780 von vorn in Loch 1 des 1. von 3 Steinen der Grundseite (1 x 16)",
               "Loch 1 des 1. von 4 Steinen der Hypotenuse (1 x 16)",
               "Pin 2780 von vorn in Loch 1 des Stapels",
               "Loch 6 des 4. von 4 Steinen der Hypotenuse (1 x 8)",
               "3 x 3703 Technic-Stein 1 x 16 mit Löchern" };
}

// A sheet as a builder reads it, its words taken back out of the PDF: the
// page count and "Page 1 of N" on every page, the holes counted from 1, the
// long pin's way round; a German sheet without English words.
void CliTest::sheetsReadInTwoLanguages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, locale);
    QFETCH(int, pages);
    QFETCH(QStringList, phrases);
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the sheet back");
    const QString workDir = newWorkDir();
    const CliRun run = runCli(arguments, workDir, locale);
    QCOMPARE(run.exitCode, 0);
    QProcess reader;
    reader.start(pdftotext, { QDir(workDir).filePath(QStringLiteral("sheet.pdf")), "-" });
    QVERIFY(reader.waitForFinished(60'000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    const QStringList pageTexts = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pageTexts.size(), pages);
    const bool german = locale.startsWith(QLatin1String("de"));
    for (int page = 1; page <= pages; ++page) {
        const QString number =
            (german ? QStringLiteral("Seite %1 von %2") : QStringLiteral("Page %1 of %2"))
                .arg(page)
                .arg(pages);
        QVERIFY2(pageTexts[page - 1].contains(number), qPrintable(number));
    }
    // Lines wrap where the page ends them; the PDF's fonts join "fi".
    QString flat = text;
    flat.replace(QChar(0xfb01), QLatin1String("fi")).replace(QChar(0xfb02), QLatin1String("fl"));
    flat.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    for (const QString &phrase : phrases)
        QVERIFY2(flat.contains(phrase), qPrintable(phrase + QStringLiteral("\nnot in:\n") + flat));
    // Nothing counted from 0.
    QVERIFY(!flat.contains(QRegularExpression(QStringLiteral("\\b(hole|Loch) 0\\b"))));
    if (german) {
        for (const char *word : { "hole", "holes", "brick", "bricks", "beam", "Step", "Page",
                 "Drawn", "Parts", "Brick", "Plate", "with", "the", "and", "into", "onto",
                 "through", "from", "front", "step", "depth" }) {
            const QRegularExpression english(QStringLiteral("\\b%1\\b").arg(QLatin1String(word)));
            QVERIFY2(!flat.contains(english),
                qPrintable(QStringLiteral("\"%1\" in:\n%2").arg(QLatin1String(word), flat)));
        }
    }
}

QTEST_MAIN(CliTest)
#include "tst_cli.moc"
