// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled-in resources: present without any set-up call, the pictures
// in the stated formats, the help text's layout, the icon file's layout, and
// the artwork tool reproducing every committed picture.

#include <QImage>
#include <QProcess>
#include <QResource>
#include <QtEndian>
#include <QtTest>

namespace {

// An unreadable file comes back as an empty array, the same as an empty one, so a caller comparing
// two results first checks that one of them has content. Paths starting with ":/" read the
// compiled-in resources, others the disk.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Reads sizeof(T) bytes at any alignment and without a bounds check, so the data's size has to be
// checked beforehand, as icoLayout() does.
template<typename T>
T littleEndian(const QByteArray &data, int offset)
{
    return qFromLittleEndian<T>(data.constData() + offset);
}

// Empty parts are kept, so blank lines count as entries, and a text ending in "\n\n" yields two
// empty strings at the end of the list.
QStringList helpLines()
{
    return QString::fromLatin1(readAll(":/helpText.txt")).split('\n');
}

// The names the artwork tool must write into its output folder. A further file written there would
// go unnoticed.
const QStringList artworkFiles { "trigonix.png", "trigonix_64.png", "trigonix_128.png",
    "trigonix_128@2x.png", "trigonix_128.ico", "trigonix.svg" };

} // namespace

// Qt Test runs a slot once for each row that its _data partner adds. The slots share no state:
// each reads its bytes anew, so their order does not matter.
class ResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void registeredWithoutSetUp_data();
    void registeredWithoutSetUp();
    void pictures_data();
    void pictures();
    void helpTextIsPlainAscii();
    void helpTextHeadings_data();
    void helpTextHeadings();
    void helpTextSpacing();
    void icoLayout_data();
    void icoLayout();
    void icoImage();
    void artworkToolReproducesTheFiles();
};

void ResourcesTest::registeredWithoutSetUp_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("packed");

    QTest::newRow("help text") << "helpText.txt" << false;
    QTest::newRow("64 px picture") << "trigonix_64.png" << false;
    QTest::newRow("128 px picture") << "trigonix_128.png" << false;
    QTest::newRow("128 px picture at 200 %") << "trigonix_128@2x.png" << false;
    QTest::newRow("32 px picture") << "trigonix.png" << false;
    QTest::newRow("icon file, packed with zlib") << "trigonix_128.ico" << true;
}

void ResourcesTest::registeredWithoutSetUp()
{
    QFETCH(QString, name);
    QFETCH(bool, packed);

    // No Q_INIT_RESOURCE anywhere: static initialisation registered them.
    const QResource resource(":/" + name);
    QVERIFY(resource.isValid());
    // The algorithm has to be asked of QResource, because QFile unpacks while reading: the byte
    // comparison below would pass for either storage.
    QCOMPARE(resource.compressionAlgorithm(),
        packed ? QResource::ZlibCompression : QResource::NoCompression);
    const QByteArray committed = readAll(QStringLiteral(TRIGONIX_RESOURCES_DIR "/") + name);
    // Without this check two failed reads, both empty, would compare as equal.
    QVERIFY(!committed.isEmpty());
    QCOMPARE(readAll(":/" + name), committed);
}

void ResourcesTest::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");

    QTest::newRow("trigonix.png") << ":/trigonix.png" << 32;
    QTest::newRow("trigonix_64.png") << ":/trigonix_64.png" << 64;
    QTest::newRow("trigonix_128.png") << ":/trigonix_128.png" << 128;
    // The "@2x" file has twice the pixels its name states: 2 * 128 = 256.
    QTest::newRow("trigonix_128@2x.png") << ":/trigonix_128@2x.png" << 256;
}

void ResourcesTest::pictures()
{
    QFETCH(QString, path);
    QFETCH(int, size);

    // The header itself: PNG signature, then IHDR with width, height, bit
    // depth 8, colour type 6 (RGBA) and no interlacing.
    const QByteArray png = readAll(path);
    // The signature takes 8 bytes and the chunk's length 4, which puts the chunk type at 12, the
    // width at 16, the height at 20, and the single-byte fields from 24 on.
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    // PNG stores its numbers big-endian, unlike the icon file, so littleEndian() does not serve
    // here.
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + 16), quint32(size));
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + 20), quint32(size));
    QCOMPARE(int(png.at(24)), 8);
    QCOMPARE(int(png.at(25)), 6);
    QCOMPARE(int(png.at(28)), 0);

    // A blue brick on a transparent background.
    const QImage image = QImage::fromData(png).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
    const QRgb middle = image.pixel(size / 2, size / 2);
    QCOMPARE(qAlpha(middle), 255);
    // Blue must be strictly more than twice red: red 40 with blue 100 passes, red 50 with blue 100
    // does not.
    QVERIFY(qBlue(middle) > 2 * qRed(middle) && qBlue(middle) > qGreen(middle));
}

void ResourcesTest::helpTextIsPlainAscii()
{
    const QByteArray text = readAll(":/helpText.txt");
    // The minimum size keeps an empty read from passing, since the loop would then have nothing to
    // check.
    QVERIFY(text.size() > 2000);
    for (int i = 0; i < text.size(); ++i) {
        const char c = text.at(i);
        // Tabs and carriage returns fail too, so lines end in a bare newline. The cast to uchar
        // makes the message show a byte such as 0xC3 as 195 rather than as a negative number.
        QVERIFY2(c == '\n' || (c >= ' ' && c <= '~'),
            qPrintable(QString("character %1 at offset %2").arg(int(uchar(c))).arg(i)));
    }
}

// Each row names the heading before it in "follows", so the rows together fix the order of all
// ten. An empty "follows" marks the first.
void ResourcesTest::helpTextHeadings_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<int>("emptyLinesBefore");
    QTest::addColumn<QString>("follows");

    QTest::newRow("title") << "Trigonix Help" << true << 0 << QString();
    QTest::newRow("what it does") << "What does it do?" << false << 1 << "Trigonix Help";
    QTest::newRow("what it does not") << "What doesn't it do?" << false << 1 << "What does it do?";
    QTest::newRow("quickstart") << "Quickstart" << true << 2 << "What doesn't it do?";
    QTest::newRow("options") << "Options" << true << 2 << "Quickstart";
    QTest::newRow("maximum values") << "Specifying maximum values" << false << 1 << "Options";
    QTest::newRow("half offsets") << "Half offsets" << false << 1 << "Specifying maximum values";
    QTest::newRow("multiples") << "Multiples" << false << 1 << "Half offsets";
    QTest::newRow("studless") << "Studless" << false << 1 << "Multiples";
    QTest::newRow("tolerance") << "Tolerance" << false << 1 << "Studless";
}

void ResourcesTest::helpTextHeadings()
{
    QFETCH(QString, heading);
    QFETCH(bool, underlined);
    QFETCH(int, emptyLinesBefore);
    QFETCH(QString, follows);

    const QStringList lines = helpLines();
    const int at = lines.indexOf(heading);
    QVERIFY(at >= 0);
    // First and last position agree only if the heading stands on a line of its own exactly once;
    // a mention inside a longer line does not count.
    QCOMPARE(lines.lastIndexOf(heading), at);
    if (!follows.isEmpty())
        QVERIFY(lines.indexOf(follows) < at);

    int empty = 0;
    while (at - empty - 1 >= 0 && lines.at(at - empty - 1).isEmpty())
        ++empty;
    QCOMPARE(empty, emptyLinesBefore);
    if (emptyLinesBefore == 0)
        QCOMPARE(at, 0);

    // An underline must be as long as its heading, so "Options" takes seven hyphens. Exactly one
    // empty line follows, then text. value() gives an empty string past the end of the list, where
    // at() would assert.
    int next = at + 1;
    if (underlined) {
        QCOMPARE(lines.value(next), QString(heading.size(), '-'));
        ++next;
    }
    QCOMPARE(lines.value(next), QString());
    QVERIFY(!lines.value(next + 1).isEmpty());
}

void ResourcesTest::helpTextSpacing()
{
    const QByteArray text = readAll(":/helpText.txt");
    QVERIFY(text.endsWith("\n\n"));
    QVERIFY(!text.endsWith("\n\n\n"));

    // Only the three first-level headings are underlined, and only the two
    // before "Quickstart" and "Options" are double empty lines.
    const QStringList lines = helpLines();
    const QRegularExpression hyphens("^-+$");
    // helpTextHeadings() finds the three expected underlines; the total here rules out a fourth
    // line of hyphens elsewhere.
    QCOMPARE(lines.filter(hyphens).size(), 3);
    int doubleEmpty = 0;
    // The bound leaves out the last entry, which together with the one before it comes from the
    // final "\n\n" and would otherwise count as a double empty line. Three empty lines in a row
    // fail, as the line after the second is then no heading.
    for (int i = 1; i + 1 < lines.size(); ++i) {
        if (lines.at(i).isEmpty() && lines.at(i - 1).isEmpty()) {
            ++doubleEmpty;
            QVERIFY2(lines.at(i + 1) == "Quickstart" || lines.at(i + 1) == "Options",
                qPrintable("two empty lines before " + lines.at(i + 1)));
        }
    }
    QCOMPARE(doubleEmpty, 2);
}

// The directory takes 6 bytes and its one entry 16, so the bitmap header begins at 22.
void ResourcesTest::icoLayout_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("directory: reserved") << 0 << 2 << 0u;
    QTest::newRow("directory: type icon") << 2 << 2 << 1u;
    QTest::newRow("directory: one image") << 4 << 2 << 1u;
    QTest::newRow("entry: width 150") << 6 << 1 << 150u;
    QTest::newRow("entry: height 150") << 7 << 1 << 150u;
    QTest::newRow("entry: no palette") << 8 << 1 << 0u;
    QTest::newRow("entry: one plane") << 10 << 2 << 1u;
    QTest::newRow("entry: 32 bits") << 12 << 2 << 32u;
    // 40 bytes of header, 150 * 150 * 4 = 90000 of colour and 150 * 20 = 3000 of mask make 93040.
    QTest::newRow("entry: image bytes") << 14 << 4 << 93040u;
    QTest::newRow("entry: image offset") << 18 << 4 << 22u;
    QTest::newRow("bitmap header size, not PNG") << 22 << 4 << 40u;
    QTest::newRow("bitmap width") << 26 << 4 << 150u;
    // The header counts colour and mask rows together: 150 + 150.
    QTest::newRow("bitmap height, colour and mask") << 30 << 4 << 300u;
    QTest::newRow("bitmap planes") << 34 << 2 << 1u;
    QTest::newRow("bitmap 32 bits") << 36 << 2 << 32u;
    QTest::newRow("bitmap uncompressed") << 38 << 4 << 0u;
}

void ResourcesTest::icoLayout()
{
    QFETCH(int, offset);
    QFETCH(int, bytes);
    QFETCH(quint32, expected);

    const QByteArray ico = readAll(":/trigonix_128.ico");
    QCOMPARE(ico.size(), 93062);
    // The single byte goes through uchar because 150 would turn negative in a signed char. Widths
    // other than 1 and 2 are read as 4 bytes.
    const quint32 value = bytes == 1 ? quint32(uchar(ico.at(offset)))
        : bytes == 2                 ? quint32(littleEndian<quint16>(ico, offset))
                                     : littleEndian<quint32>(ico, offset);
    QCOMPARE(value, expected);
}

void ResourcesTest::icoImage()
{
    // The colour rows run bottom-up in BGRA order; the mask, rows of 20
    // bytes, marks exactly the fully transparent pixels. Qt's own reader
    // must see the same picture.
    const QByteArray ico = readAll(":/trigonix_128.ico");
    const int side = 150;
    const int colourStart = 22 + 40;
    const int maskStart = colourStart + side * side * 4;
    // 150 mask bits need 19 bytes, and rows are padded to a multiple of four.
    const int maskStride = 20;
    // 62 + 90000 + 3000 = 93062: the parts fill the file exactly, which also keeps the reads below
    // inside it.
    QCOMPARE(maskStart + side * maskStride, ico.size());

    const QImage decoded = QImage::fromData(ico, "ico").convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(decoded.size(), QSize(side, side));
    int transparent = 0;
    for (int y = 0; y < side; ++y) {
        // The top line of the picture, y = 0, is stored last, as row 149. Colour and mask share
        // this order.
        const int row = side - 1 - y;
        for (int x = 0; x < side; ++x) {
            const char *bgra = ico.constData() + colourStart + (row * side + x) * 4;
            const QRgb stored =
                qRgba(uchar(bgra[2]), uchar(bgra[1]), uchar(bgra[0]), uchar(bgra[3]));
            // The leftmost pixel is the highest bit: x = 10 is found in byte 1 under 0x80 >> 2 =
            // 0x20.
            const bool masked =
                uchar(ico.at(maskStart + row * maskStride + x / 8)) & (0x80 >> (x % 8));
            QCOMPARE(masked, qAlpha(stored) == 0);
            if (qAlpha(stored) == 0)
                ++transparent;
            // The reader goes through premultiplied colours: exact where opaque.
            QCOMPARE(qAlpha(decoded.pixel(x, y)), qAlpha(stored));
            if (qAlpha(stored) == 255)
                QCOMPARE(decoded.pixel(x, y), stored);
        }
    }
    // Transparent around the brick, but not all of it.
    QVERIFY(transparent > side * side / 4);
    QVERIFY(transparent < side * side * 3 / 4);
}

void ResourcesTest::artworkToolReproducesTheFiles()
{
    QTemporaryDir output;
    QVERIFY(output.isValid());
    QProcess tool;
    tool.start(QStringLiteral(TRIGONIX_ARTWORK_TOOL), { output.path() });
    // Also false if the tool could not be started or exceeds the default time limit.
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());

    for (const QString &name : artworkFiles) {
        const QByteArray made = readAll(output.filePath(name));
        // Checked before the comparison, so that a file missing on both sides does not count as
        // reproduced.
        QVERIFY2(!made.isEmpty(), qPrintable(name + " not written"));
        QVERIFY2(made == readAll(QStringLiteral(TRIGONIX_RESOURCES_DIR "/") + name),
            qPrintable(name + " differs from the committed file"));
    }
}

// Runs on a QCoreApplication, so no display is needed; QImage works without one. The moc file is
// included because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(ResourcesTest)
#include "tst_resources.moc"
