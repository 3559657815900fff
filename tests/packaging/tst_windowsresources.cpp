// SPDX-License-Identifier: GPL-3.0-or-later
// Compiles platform/windows/trigonix.rc with llvm-rc and reads the icon group,
// the icon and the version block back out of the .res file.

#include <QProcess>
#include <QtEndian>
#include <QtTest>

namespace {

constexpr quint16 iconType = 3; // RT_ICON
constexpr quint16 iconGroupType = 14; // RT_GROUP_ICON
constexpr quint16 versionType = 16; // RT_VERSION
// The same number as 0x0409, which opens the string table's key and the translation pair.
constexpr quint16 englishUnitedStates = 1033;

// Rounds up to the next multiple of four: 5 becomes 8, and 8 stays 8.
int align4(int offset)
{
    return (offset + 3) & ~3;
}

// Neither this nor dword() checks bounds; the caller makes sure that the bytes exist.
quint16 word(const QByteArray &data, int offset)
{
    return qFromLittleEndian<quint16>(data.constData() + offset);
}

quint32 dword(const QByteArray &data, int offset)
{
    return qFromLittleEndian<quint32>(data.constData() + offset);
}

// A NUL-terminated UTF-16 string; moves offset past the terminator.
QString utf16(const QByteArray &data, int &offset)
{
    QString text;
    // Ends at the terminator or when fewer than two bytes remain, so a text without a terminator
    // is returned as far as it goes.
    while (offset + 1 < data.size()) {
        const quint16 c = word(data, offset);
        offset += 2;
        if (c == 0)
            break;
        text += QChar(c);
    }
    return text;
}

// A resource's type or name: an ordinal (0xFFFF, number) or a string,
// written here as "#number" or the string.
QString typeOrName(const QByteArray &data, int &offset)
{
    if (word(data, offset) == 0xFFFF) {
        const quint16 ordinal = word(data, offset + 2);
        offset += 4;
        // find() builds the same "#number" form to look up a type, so the two must stay alike.
        return QString("#%1").arg(ordinal);
    }
    return utf16(data, offset);
}

// Type and name are in the form typeOrName() gives; data excludes the padding after it.
struct Resource
{
    QString type;
    QString name;
    quint16 language = 0;
    QByteArray data;
};

// A .res file is a row of entries: data size, header size, type, name,
// then version, flags and language, the data, each padded to 4 bytes.
QVector<Resource> parseRes(const QByteArray &file)
{
    QVector<Resource> resources;
    int offset = 0;
    // Both size fields must still fit, 8 bytes in all.
    while (offset + 8 <= file.size()) {
        const int dataSize = int(dword(file, offset));
        const int headerSize = int(dword(file, offset + 4));
        Resource resource;
        int field = offset + 8;
        resource.type = typeOrName(file, field);
        // Each call moves field past what it read, so the type has to be read before the name.
        resource.name = typeOrName(file, field);
        field = align4(field);
        // After the padding come 4 bytes of data version and 2 of flags, then the language.
        resource.language = word(file, field + 6);
        // The data's start follows from the header size, not from how far field has moved.
        resource.data = file.mid(offset + headerSize, dataSize);
        // The file opens with an empty entry that only marks the format.
        if (dataSize > 0)
            resources << resource;
        // The sizes leave out the padding: an entry at 32 with a header of 32 and 5 bytes of data
        // ends at 69, and the next starts at 72.
        offset = align4(offset + headerSize + dataSize);
    }
    return resources;
}

// One node of a version block: length, value length, type (1: text, the
// value length then counts UTF-16 units), key, value, children.
struct VersionNode
{
    QString key;
    QByteArray value;
    bool text = false;
    QVector<VersionNode> children;

    // Looks at direct children only and gives the first match, or null. The pointer leads into
    // this node's list and holds as long as that list is unchanged.
    const VersionNode *child(const QString &childKey) const
    {
        for (const VersionNode &node : children) {
            if (node.key == childKey)
                return &node;
        }
        return nullptr;
    }
    QString textValue() const
    {
        int offset = 0;
        return utf16(value, offset);
    }
};

// Parses a node and, by recursion, everything below it. Padding is counted from the start of data,
// so nested calls get the whole block and an offset, not a slice.
VersionNode parseVersionNode(const QByteArray &data, int offset)
{
    VersionNode node;
    const int end = offset + word(data, offset);
    const int valueLength = word(data, offset + 2);
    node.text = word(data, offset + 4) == 1;
    int at = offset + 6;
    node.key = utf16(data, at);
    at = align4(at);
    // A value length of 8 means 16 bytes for text but 8 for binary data.
    const int valueBytes = node.text ? valueLength * 2 : valueLength;
    node.value = data.mid(at, valueBytes);
    at = align4(at + valueBytes);
    // A child needs at least its three header words. One of length zero ends the list, since the
    // position would not advance past it.
    while (at + 6 <= end) {
        const int childLength = word(data, at);
        if (childLength == 0)
            break;
        node.children << parseVersionNode(data, at);
        at = align4(at + childLength);
    }
    return node;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// initTestCase() runs first and fills the two members; the other slots only read them. If it skips
// or fails, they do not run.
class WindowsResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everythingInUsEnglish();
    void iconGroup();
    void iconIsTheImageOfTheIconFile();
    void fixedVersionInfo_data();
    void fixedVersionInfo();
    void versionStrings_data();
    void versionStrings();
    void translation();

private:
    const Resource *find(quint16 type, const QString &name) const;

    QVector<Resource> resources;
    VersionNode version;
};

void WindowsResourcesTest::initTestCase()
{
    const QString llvmRc = QStringLiteral(TRIGONIX_LLVM_RC);
    if (llvmRc.isEmpty())
        QSKIP("llvm-rc not found");

    // The folder is deleted when this function returns, so the .res file is parsed into memory
    // before that.
    QTemporaryDir output;
    QVERIFY(output.isValid());
    const QString res = output.filePath("trigonix.res");
    // The script goes in by its bare name: llvm-rc reads a leading slash as an
    // option prefix, so an absolute path such as /check/... would parse as /C.
    const QFileInfo script(QStringLiteral(TRIGONIX_RC_FILE));
    QProcess compiler;
    // The script's own folder, where its bare name resolves; the output path is absolute and
    // unaffected.
    compiler.setWorkingDirectory(script.absolutePath());
    // No preprocessing: the script needs none, and so no clang either.
    compiler.start(llvmRc, { "/no-preprocess", "/FO", res, script.fileName() });
    QVERIFY(compiler.waitForFinished());
    QVERIFY2(compiler.exitStatus() == QProcess::NormalExit && compiler.exitCode() == 0,
        compiler.readAllStandardError().constData());

    resources = parseRes(readAll(res));
    // The icon, its group and the version block; the format's empty opening entry is already left
    // out.
    QCOMPARE(resources.size(), 3);
    const Resource *block = find(versionType, "#1");
    QVERIFY(block);
    version = parseVersionNode(block->data, 0);
    QCOMPARE(version.key, QStringLiteral("VS_VERSION_INFO"));
}

// Null if nothing matches, which is why callers check the pointer before using it. The name is
// either "#number" or a string such as "IDI_ICON1".
const Resource *WindowsResourcesTest::find(quint16 type, const QString &name) const
{
    for (const Resource &resource : resources) {
        if (resource.type == QString("#%1").arg(type) && resource.name == name)
            return &resource;
    }
    return nullptr;
}

void WindowsResourcesTest::everythingInUsEnglish()
{
    for (const Resource &resource : resources)
        QCOMPARE(resource.language, englishUnitedStates);
}

void WindowsResourcesTest::iconGroup()
{
    const Resource *group = find(iconGroupType, "IDI_ICON1");
    QVERIFY(group);
    const QByteArray &d = group->data;
    // A 6-byte directory and one entry of 14 bytes. That is 2 fewer than in the icon file, because
    // a 2-byte id replaces the 4-byte image offset.
    QCOMPARE(d.size(), 6 + 14);
    QCOMPARE(word(d, 0), quint16(0)); // reserved
    QCOMPARE(word(d, 2), quint16(1)); // icons
    QCOMPARE(word(d, 4), quint16(1)); // one entry
    QCOMPARE(uchar(d.at(6)), uchar(150));
    QCOMPARE(uchar(d.at(7)), uchar(150));
    QCOMPARE(uchar(d.at(8)), uchar(0)); // no palette
    QCOMPARE(word(d, 10), quint16(1)); // planes
    QCOMPARE(word(d, 12), quint16(32)); // bits per pixel
    QCOMPARE(dword(d, 14), quint32(93040));
    // This id is the name "#1" under which iconIsTheImageOfTheIconFile() finds the picture.
    QCOMPARE(word(d, 18), quint16(1)); // icon id
}

void WindowsResourcesTest::iconIsTheImageOfTheIconFile()
{
    const Resource *icon = find(iconType, "#1");
    QVERIFY(icon);
    const QByteArray ico = readAll(QStringLiteral(TRIGONIX_ICO_FILE));
    QCOMPARE(ico.size(), 93062);
    // Drops the file's directory and entry, 6 + 16 bytes, which leaves the 93040 bytes that the
    // group states.
    QCOMPARE(icon->data, ico.mid(22));
}

void WindowsResourcesTest::fixedVersionInfo_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("expected");

    QTest::newRow("signature") << 0 << 0xFEEF04BDu;
    QTest::newRow("file version, high") << 8 << 0u;
    QTest::newRow("file version, low") << 12 << 0u;
    QTest::newRow("product version, high") << 16 << 0u;
    QTest::newRow("product version, low") << 20 << 0u;
    QTest::newRow("file flags mask") << 24 << 0x3Fu;
    QTest::newRow("file flags") << 28 << 0u;
    QTest::newRow("file OS: 32-bit Windows") << 32 << 4u;
    QTest::newRow("file type: application") << 36 << 1u;
    QTest::newRow("file subtype") << 40 << 0u;
}

void WindowsResourcesTest::fixedVersionInfo()
{
    QFETCH(int, offset);
    QFETCH(quint32, expected);

    // The size comes first so that the read below, at most 40 + 4 bytes in, stays within the
    // value.
    QCOMPARE(version.value.size(), 52);
    QCOMPARE(dword(version.value, offset), expected);
}

void WindowsResourcesTest::versionStrings_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // An empty expectation still requires the key to be there: versionStrings() fails on a missing
    // entry.
    QTest::newRow("CompanyName") << "CompanyName" << QString();
    QTest::newRow("FileDescription") << "FileDescription" << QString();
    QTest::newRow("FileVersion") << "FileVersion"
                                 << "0.0.0.0";
    QTest::newRow("LegalCopyright") << "LegalCopyright" << QString();
    QTest::newRow("OriginalFilename") << "OriginalFilename"
                                      << "trigonix.exe";
    QTest::newRow("ProductName") << "ProductName"
                                 << "trigonix";
    QTest::newRow("ProductVersion") << "ProductVersion"
                                    << "0.0.0.0";
}

// Descends from the root through StringFileInfo and its single table to the key, checking each
// pointer before the next step.
void WindowsResourcesTest::versionStrings()
{
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const VersionNode *strings = version.child("StringFileInfo");
    QVERIFY(strings);
    QCOMPARE(strings->children.size(), 1);
    // The key is language and code page in hexadecimal: 0409 is 1033, and 04b0 is 1200, for
    // UTF-16.
    const VersionNode *table = strings->child("040904b0");
    QVERIFY(table);
    const VersionNode *entry = table->child(key);
    QVERIFY(entry);
    QVERIFY(entry->text);
    QCOMPARE(entry->textValue(), expected);
}

// Language and code page stand here as two binary words and must agree with the string table's
// key, 0409 and 04b0.
void WindowsResourcesTest::translation()
{
    const VersionNode *variables = version.child("VarFileInfo");
    QVERIFY(variables);
    const VersionNode *translation = variables->child("Translation");
    QVERIFY(translation);
    QCOMPARE(translation->value.size(), 4);
    QCOMPARE(word(translation->value, 0), quint16(0x0409));
    QCOMPARE(word(translation->value, 2), quint16(1200));
}

QTEST_GUILESS_MAIN(WindowsResourcesTest)
#include "tst_windowsresources.moc"
