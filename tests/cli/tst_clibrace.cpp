// SPDX-License-Identifier: GPL-3.0-or-later
// trigonix-cli --brace: the front in every format, each candidate drawn
// into every file type and its parts listed, and bad input refused.

#include "core/brace/bracebuild.h"
#include "core/brace/bracefront.h"
#include "core/models/bracemodel.h"
#include "core/sheets/bracesheet.h"
#include "core/triangles/shownrow.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace Trigonix::Brace;

namespace {

struct CliRun
{
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The built binary, with no display.
CliRun runCli(const QStringList &arguments, const QString &workDir)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY" })
        environment.remove(QLatin1String(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(TRIGONIX_CLI), arguments);
    CliRun run;
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QString pinsText()
{
    return QStringLiteral("2x2780+6558");
}

} // namespace

class CliBraceTest : public QObject
{
    Q_OBJECT

private slots:
    void frontInEveryFormat_data();
    void frontInEveryFormat();
    void drawsEveryFormat_data();
    void drawsEveryFormat();
    void listsTheParts();
    void readsSlopes_data();
    void readsSlopes();
    void rejectsBadInput_data();
    void rejectsBadInput();

private:
    QTemporaryDir dir;
};

void CliBraceTest::frontInEveryFormat_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("maxLiftarm");
    QTest::newRow("30") << QStringList { "--brace", "30" } << 30.0 << 15;
    QTest::newRow("90 exact") << QStringList { "--brace", "90" } << 90.0 << 15;
    QTest::newRow("near 180, up to 7 holes")
        << QStringList { "--brace", "179.5", "--max-liftarm", "7" } << 179.5 << 7;
    QTest::newRow("150 through") << QStringList { "--brace", "150" } << 150.0 << 15;
    QTest::newRow("135 through, up to 5 holes")
        << QStringList { "--brace", "135", "--max-liftarm", "5" } << 135.0 << 5;
    QTest::newRow("53.13 bent") << QStringList { "--brace", "53.13" } << 53.13 << 15;
    QTest::newRow("126.87 bent, up to 6 holes")
        << QStringList { "--brace", "126.87", "--max-liftarm", "6" } << 126.87 << 6;
    QTest::newRow("45 bent") << QStringList { "--brace", "45" } << 45.0 << 15;
}

void CliBraceTest::frontInEveryFormat()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, target);
    QFETCH(int, maxLiftarm);
    const std::vector<BraceCandidate> front = findBraceList({ target, maxLiftarm }).value();
    QVERIFY(!front.empty());

    const CliRun csv = runCli(arguments + QStringList { "--format", "csv" }, dir.path());
    QCOMPARE(csv.exitCode, 0);
    const QStringList lines = QString::fromUtf8(csv.out).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(),
        QStringLiteral("p,q,c,angle,angle_error,size,beam_a,beam_b,brace,pins,spacer,side,kind"));
    QCOMPARE(lines.size(), int(front.size()) + 1);
    int bentRows = 0;
    for (std::size_t i = 0; i < front.size(); ++i) {
        const QString side = front[i].side == Side::Through ? "through" : "inside";
        if (front[i].bent) {
            // Above every brace.
            QCOMPARE(bentRows, int(i));
            ++bentRows;
            const QString expected =
                QStringList { "", "", "", Trigonix::shownNumber(front[i].angleDegrees),
                    Trigonix::shownNumber(front[i].errorDegrees),
                    QString::number(front[i].bent->size()), front[i].bent->number(), "", "", "", "",
                    side, "bent" }
                    .join(',');
            QCOMPARE(lines[int(i) + 1], expected);
            continue;
        }
        const BraceTriangle &t = front[i].triangle;
        const QString expected = QStringList { QString::number(t.p), QString::number(t.q),
            QString::number(t.c), Trigonix::shownNumber(front[i].angleDegrees),
            Trigonix::shownNumber(front[i].errorDegrees), QString::number(t.size()),
            liftarmWithHoles(t.beamAHoles).value()->number(),
            liftarmWithHoles(t.beamBHoles).value()->number(),
            liftarmWithHoles(t.braceHoles).value()->number(), pinsText(),
            braceBuild(t).spacer ? "true" : "false", side, "brace" }
                                     .join(',');
        QCOMPARE(lines[int(i) + 1], expected);
    }
    // Worked by hand: 3 4 5 is square; 7 8 4 has cos 97/112, 29.995 degrees
    // beside 150; 4 4 3 has cos 23/32, 44.05 beside 135. The bent liftarms:
    // the 53.13 parts bend atan(4/3) = 53.130102 degrees, 126.869898 between
    // their arms; square, 32140, 32526 and the double 45's ends; at 45 the
    // double 45 beside its 135.
    if (target == 90) {
        QCOMPARE(lines.last(),
            QStringLiteral("3,4,5,90,0,7,32316,32316,32524,2x2780+6558,true,"
                           "inside,brace"));
        QCOMPARE(lines.mid(1, 3),
            QStringList({ ",,,90,0,4,32140,,,,,inside,bent", ",,,90,0,5,32526,,,,,inside,bent",
                ",,,90,0,7,32009,,,,,inside,bent" }));
    }
    if (target == 150)
        QCOMPARE(lines.last(),
            QStringLiteral("7,8,4,150.005,0.00527447,9,40490,40490,32316,"
                           "2x2780+6558,true,through,brace"));
    if (target == 135)
        QVERIFY(lines.last().startsWith(QStringLiteral("4,4,3,135.951,0.951374,5,")));
    if (target == 53.13)
        QCOMPARE(lines.mid(1, 3),
            QStringList({ ",,,53.1301,0.000102354,4,32348,,,,,through,bent",
                ",,,53.1301,0.000102354,6,6629,,,,,through,bent",
                ",,,53.1301,0.000102354,7,32271,,,,,through,bent" }));
    if (target == 126.87)
        QCOMPARE(lines.mid(1, 3),
            QStringList({ ",,,126.87,-0.000102354,4,32348,,,,,inside,bent",
                ",,,126.87,-0.000102354,6,6629,,,,,inside,bent",
                "1,1,1,120,-6.87,2,43857,43857,"
                "43857,2x2780+6558,false,"
                "through,brace" }));
    if (target == 45)
        QCOMPARE(lines[1], QStringLiteral(",,,45,0,7,32009,,,,,through,bent"));
    if (target == 150 || target == 30 || target == 179.5)
        QCOMPARE(bentRows, 0);

    const CliRun json = runCli(arguments + QStringList { "--format", "json" }, dir.path());
    QCOMPARE(json.exitCode, 0);
    QJsonParseError error;
    const QJsonArray rows = QJsonDocument::fromJson(json.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(rows.size(), int(front.size()));
    QVERIFY(rows.last().toObject().value("spacer").isBool());
    QCOMPARE(rows.last().toObject().value("side").toString(),
        front.back().side == Side::Through ? "through" : "inside");
    QCOMPARE(rows.last().toObject().value("kind").toString(), QStringLiteral("brace"));
    QCOMPARE(rows[bentRows].toObject().value("beam_a").toString(),
        liftarmWithHoles(front[std::size_t(bentRows)].triangle.beamAHoles).value()->number());
    QCOMPARE(rows.last().toObject().value("angle_error").toDouble(),
        Trigonix::shownNumber(front.back().errorDegrees).toDouble());
    // What does not apply to a bent liftarm is null; what does is there.
    for (int i = 0; i < bentRows; ++i) {
        const QJsonObject row = rows[i].toObject();
        for (const char *empty : { "p", "q", "c", "beam_b", "brace", "pins", "spacer" })
            QVERIFY2(row.value(empty).isNull(), empty);
        QCOMPARE(row.value("kind").toString(), QStringLiteral("bent"));
        QCOMPARE(row.value("beam_a").toString(), front[std::size_t(i)].bent->number());
        QVERIFY(row.value("angle_error").isDouble());
        QVERIFY(row.value("size").isDouble());
    }

    const CliRun text = runCli(arguments, dir.path());
    QCOMPARE(text.exitCode, 0);
    const QStringList textLines = QString::fromUtf8(text.out).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(textLines.size(), int(front.size()) + 1);
    QCOMPARE(textLines.first().simplified(),
        QStringLiteral("p q c angle angle_error size beam_a beam_b brace pins spacer side kind"));
}

void CliBraceTest::drawsEveryFormat_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("row");
    for (const char *suffix : { "png", "svg", "ldr", "pdf" }) {
        // At 45 the double 45 comes first: row 3 is the front's second brace.
        QTest::newRow(qPrintable(QStringLiteral("brace %1").arg(suffix)))
            << QString::fromLatin1(suffix) << 45.0 << 3;
        QTest::newRow(qPrintable(QStringLiteral("bent %1").arg(suffix)))
            << QString::fromLatin1(suffix) << 53.13 << 1;
    }
}

void CliBraceTest::drawsEveryFormat()
{
    QFETCH(QString, suffix);
    QFETCH(double, target);
    QFETCH(int, row);
    const QString file = dir.filePath(QStringLiteral("brace.") + suffix);
    const CliRun run =
        runCli({ "--brace", QString::number(target), "--draw", QString::number(row), "-o", file },
            dir.path());
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty() || !run.err.contains("trigonix-cli"), run.err.constData());
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    const BraceCandidate candidate = findBraceList({ target, 15 }).value()[std::size_t(row - 1)];
    const bool bent = candidate.kind == Kind::Bent;
    QCOMPARE(bent, target == 53.13);
    const BraceBuild build = braceBuild(candidate);
    if (suffix == "ldr") {
        QCOMPARE(QString::fromUtf8(bytes), braceLDraw(build, QStringLiteral("brace.ldr")));
        QCOMPARE(bytes.count("\n1 "), bent ? 1 : int(build.parts().size()));
    } else if (suffix == "png") {
        const QImage image = QImage::fromData(bytes, "png");
        QVERIFY(image.width() > 200 && image.height() > 100);
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        // The brace's yellow is in it; a bent liftarm is grey all over.
        bool yellow = false;
        for (int y = 0; y < image.height() && !yellow; y += 2)
            for (int x = 0; x < image.width() && !yellow; x += 2)
                yellow = image.pixelColor(x, y).red() > 240 && image.pixelColor(x, y).blue() < 190
                    && image.pixelColor(x, y).green() > 200;
        QCOMPARE(yellow, !bent);
    } else if (suffix == "svg") {
        QVERIFY(bytes.contains("<svg"));
        QVERIFY(bytes.contains(buildTitle(build).toUtf8()));
        // Its true size: 0.4 mm an LDU, the figure's margin included; a bent
        // liftarm's arm A lies across, as long as its holes.
        const QRegularExpressionMatch width =
            QRegularExpression(QStringLiteral("width=\"([0-9.]+)mm\""))
                .match(QString::fromUtf8(bytes));
        QVERIFY(width.hasMatch());
        const double holesAcross = width.captured(1).toDouble() / 0.4 / pitch;
        const int across = bent ? 4 : build.triangle.p;
        QVERIFY2(holesAcross > across && holesAcross < across + 12, qPrintable(width.captured(1)));
    } else {
        QVERIFY(bytes.startsWith("%PDF"));
        // As many pages as the sheet's layout has.
        const std::vector<Trigonix::SheetDrawing> layout =
            braceSheetLayout(build, QPageSize(QPageSize::A4));
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r")
                + bytes.count("/Type /Page "),
            layout.back().page + 1);
    }
}

void CliBraceTest::listsTheParts()
{
    const CliRun run =
        runCli({ "--brace", "30", "--draw", "4", "--parts", "--format", "csv" }, dir.path());
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = QString::fromUtf8(run.out).split('\n', Qt::SkipEmptyParts);
    const BraceBuild build = braceBuild(findBraces({ 30, 15 }).value()[3].triangle);
    const std::vector<Trigonix::PartsListLine> parts = braceParts(build);
    QCOMPARE(lines.size(), int(parts.size()) + 1);
    QCOMPARE(lines.first(), QStringLiteral("part,name,colour,ldraw_colour,count"));
    int count = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        QVERIFY(lines[int(i) + 1].startsWith(parts[i].part->number + ','));
        count += parts[i].count;
    }
    // Three liftarms, three pins and the spacer.
    QCOMPARE(count, build.spacer ? 7 : 6);
    QVERIFY(QString::fromUtf8(run.out).contains(QStringLiteral("6558,Technic Pin Long")));

    // A bent liftarm is its one part.
    const CliRun bent =
        runCli({ "--brace", "90", "--draw", "2", "--parts", "--format", "csv" }, dir.path());
    QCOMPARE(bent.exitCode, 0);
    QCOMPARE(QString::fromUtf8(bent.out),
        QStringLiteral("part,name,colour,ldraw_colour,count\n"
                       "32526,Technic Beam  3 x  5 Bent 90,Light Bluish Grey,71,1\n"));
}

// A slope is its angle: the same front as the angle in degrees, and both
// named on standard error.
void CliBraceTest::readsSlopes_data()
{
    QTest::addColumn<QStringList>("slope");
    QTest::addColumn<QStringList>("degrees");
    QTest::addColumn<QString>("note");
    QTest::newRow("brace 3:4") << QStringList { "--brace", "3:4" }
                               << QStringList { "--brace", "36.86989764584402" }
                               << "3:4 = 36.8699 degrees";
    QTest::newRow("brace 1:1") << QStringList { "--brace", " 1:1 ", "--max-liftarm", "7" }
                               << QStringList { "--brace", "45", "--max-liftarm", "7" }
                               << "1:1 = 45 degrees";
    QTest::newRow("angle 1:2.5") << QStringList { "--angle", "1:2.5", "--max-length",
        "30" } << QStringList { "--angle", "21.80140948635181", "--max-length", "30" }
                                 << "1:2.5 = 21.8014 degrees";
}

void CliBraceTest::readsSlopes()
{
    QFETCH(QStringList, slope);
    QFETCH(QStringList, degrees);
    QFETCH(QString, note);
    const CliRun bySlope = runCli(slope, dir.path());
    const CliRun byDegrees = runCli(degrees, dir.path());
    QCOMPARE(bySlope.exitCode, 0);
    QCOMPARE(byDegrees.exitCode, 0);
    QVERIFY(!bySlope.out.isEmpty());
    QCOMPARE(bySlope.out, byDegrees.out);
    QVERIFY(QString::fromUtf8(bySlope.err).startsWith("trigonix-cli: " + note + '\n'));
    QVERIFY(!byDegrees.err.contains(" = "));
}

void CliBraceTest::rejectsBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString angle = "trigonix-cli: --brace: expected an angle above 0 and below 180 "
                          "degrees, not \"%1\"\n";
    for (const char *bad : { "0", "180", "-10", "abc", "nan", "" })
        QTest::newRow(qPrintable(QStringLiteral("angle '%1'").arg(bad)))
            << QStringList { "--brace", bad } << angle.arg(bad);
    const QString length =
        "trigonix-cli: --max-liftarm: expected a whole number from 2 to 15, not \"%1\"\n";
    for (const char *bad : { "1", "16", "0", "7.5", "x" })
        QTest::newRow(qPrintable(QStringLiteral("length '%1'").arg(bad)))
            << QStringList { "--brace", "30", "--max-liftarm", bad } << length.arg(bad);
    const QString slope = "trigonix-cli: %1: expected a slope RISE:RUN of two numbers above 0, "
                          "not \"%2\"\n";
    for (const char *option : { "--brace", "--angle" }) {
        for (const char *bad : { "0:4", "3:0", "-1:2", "a:b", "3:4:5", ":", "3:", "inf:1" })
            QTest::newRow(qPrintable(QStringLiteral("%1 slope '%2'").arg(option, bad)))
                << QStringList { option, bad } << slope.arg(option, bad);
    }
    QTest::newRow("length without brace") << QStringList { "--max-liftarm", "5" }
                                          << "trigonix-cli: --max-liftarm needs --brace DEG\n";
    QTest::newRow("triangle switch") << QStringList { "--brace", "30", "--studless" }
                                     << "trigonix-cli: --studless does not apply to --brace\n";
    QTest::newRow("no such candidate") << QStringList { "--brace", "60", "--draw", "2", "-o",
        "x.png" } << "trigonix-cli: --draw: there is no candidate 2; the front has 1 candidate\n";
}

void CliBraceTest::rejectsBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = runCli(arguments, dir.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(QString::fromUtf8(run.err).section('\n', -2), message);
    QVERIFY(!QFile::exists(dir.filePath("x.png")));
}

QTEST_MAIN(CliBraceTest)
#include "tst_clibrace.moc"
