// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/listing/listingwriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <string>

using namespace Trigonix;

// Renders small and large tables through the listing writer and compares the result with exact
// text, CSV and JSON. The tests reach the writer through written(), which pairs in-memory rows
// with one shared column table, so the cells of a row must follow the order of that table. Slots
// ending in _data supply the formats, and for short tables the expected bytes as well; JSON is
// also parsed back with Qt's own reader. Declaring the metatype lets the format travel through Qt
// Test's data columns.
Q_DECLARE_METATYPE(Trigonix::ListingFormat)

namespace {

// The true flag marks a column of words: left-aligned in text, a quoted string in JSON. "count"
// leaves the flag out and so comes out right-aligned, and as a bare 12 in JSON.
constexpr std::array<ListingColumn, 3> columns = { {
    { "part", true },
    { "name", true },
    { "count" },
} };
using Texts = WordTexts<3>;

// Words that need care in one format or another.
const std::vector<Texts> awkward = {
    { "3001", "Brick  2 x  4", "12" },
    { "x,1", "Say \"hi\"", "7" },
    { "back\\slash", std::string("tab\there"), "1000" },
};

std::string written(const std::vector<Texts> &rows, ListingFormat format)
{
    StringSink sink;
    // The writer pulls each row by index through the callback, which only reads the vector; rows
    // stays alive for the whole call, so capturing it by reference is enough.
    writeListing<Texts>(sink, rows.size(), format, columns,
        [&rows](std::size_t i, Texts &texts) { texts = rows[i]; });
    return sink.text;
}

} // namespace

class ListingTest : public QObject
{
    Q_OBJECT

private slots:
    void wordsAndNumbers_data();
    void wordsAndNumbers();
    void jsonReadsBack();
    void longListingsAreWrittenInOrder_data();
    void longListingsAreWrittenInOrder();
};

void ListingTest::wordsAndNumbers_data()
{
    // Text widths come from the widest cell or heading: 10 for back\slash, 13 for "Brick  2 x  4"
    // and 5 for the heading "count", with two blanks between columns. The tab counts as one
    // character, so "tab\there" is 8 wide and gets 5 blanks of padding.
    QTest::addColumn<ListingFormat>("format");
    QTest::addColumn<QByteArray>("expected");

    // Words to the left, numbers to the right, nothing after the last word.
    QTest::newRow("text") << ListingFormat::Text
                          << QByteArray("part        name           count\n"
                                        "3001        Brick  2 x  4     12\n"
                                        "x,1         Say \"hi\"           7\n"
                                        "back\\slash  tab\there        1000\n");
    // Quoted where a comma or a quote would cut the field, quotes doubled.
    QTest::newRow("csv") << ListingFormat::Csv
                         << QByteArray("part,name,count\n"
                                       "3001,Brick  2 x  4,12\n"
                                       "\"x,1\",\"Say \"\"hi\"\"\",7\n"
                                       "back\\slash,tab\there,1000\n");
    QTest::newRow("json")
        << ListingFormat::Json
        << QByteArray(
               "[\n"
               "  {\"part\": \"3001\", \"name\": \"Brick  2 x  4\", \"count\": 12},\n"
               "  {\"part\": \"x,1\", \"name\": \"Say \\\"hi\\\"\", \"count\": 7},\n"
               "  {\"part\": \"back\\\\slash\", \"name\": \"tab\\u0009here\", \"count\": 1000}\n"
               "]\n");
}

void ListingTest::wordsAndNumbers()
{
    QFETCH(ListingFormat, format);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(written(awkward, format)), expected);
}

// Whatever the words hold, a JSON reader gets them back as they were.
void ListingTest::jsonReadsBack()
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(
        QByteArray::fromStdString(written(awkward, ListingFormat::Json)), &error);
    // A failed parse gives a null document whose array is empty, so the error is checked first to
    // report the real cause.
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    const QJsonArray rows = document.array();
    // Also keeps the loop's index inside awkward, since a failed comparison leaves the function.
    QCOMPARE(rows.size(), int(awkward.size()));
    for (int row = 0; row < rows.size(); ++row) {
        const QJsonObject object = rows[row].toObject();
        QCOMPARE(object["part"].toString(), QString::fromStdString(awkward[std::size_t(row)][0]));
        QCOMPARE(object["name"].toString(), QString::fromStdString(awkward[std::size_t(row)][1]));
        QCOMPARE(object["count"].toDouble(), std::stod(awkward[std::size_t(row)][2]));
    }
    QCOMPARE(written({}, ListingFormat::Json), std::string("[]\n"));
}

void ListingTest::longListingsAreWrittenInOrder_data()
{
    QTest::addColumn<ListingFormat>("format");
    QTest::newRow("text") << ListingFormat::Text;
    QTest::newRow("csv") << ListingFormat::Csv;
    QTest::newRow("json") << ListingFormat::Json;
}

// Long enough to be formatted in blocks on several threads: every row once,
// in order, the widths taken over all of them (the widest row is the last).
void ListingTest::longListingsAreWrittenInOrder()
{
    QFETCH(ListingFormat, format);
    // The last index is 199999, which makes "p199999" 7 characters and its number 6.
    const int count = 200000;
    std::vector<Texts> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({ "p" + std::to_string(i), i == count - 1 ? "the longest name" : "n",
            std::to_string(i) });
    const std::string text = written(rows, format);

    std::string expected;
    if (format == ListingFormat::Text) {
        // The widths 7, 16 and 6 belong to "p199999", "the longest name" and "199999". Raising the
        // row count past a million would make 7 - part.size() wrap around to a huge unsigned
        // length, so these widths must change with it.
        auto line = [](const std::string &part, const std::string &name,
                        const std::string &number) {
            return part + std::string(7 - part.size(), ' ') + "  " + name
                + std::string(16 - name.size(), ' ') + "  " + std::string(6 - number.size(), ' ')
                + number + "\n";
        };
        expected = line("part", "name", "count");
        for (int i = 0; i < count; ++i)
            expected += line("p" + std::to_string(i), rows[std::size_t(i)][1], std::to_string(i));
    } else if (format == ListingFormat::Csv) {
        expected = "part,name,count\n";
        for (int i = 0; i < count; ++i)
            expected += "p" + std::to_string(i) + "," + rows[std::size_t(i)][1] + ","
                + std::to_string(i) + "\n";
    } else {
        expected = "[\n";
        for (int i = 0; i < count; ++i) {
            expected += "  {\"part\": \"p" + std::to_string(i) + "\", \"name\": \""
                + rows[std::size_t(i)][1] + "\", \"count\": " + std::to_string(i)
                + (i + 1 < count ? "},\n" : "}\n");
        }
        expected += "]\n";
    }
    // A failure says only that the strings differ, not where; the text form alone runs to several
    // megabytes.
    QVERIFY(text == expected);
}

QTEST_APPLESS_MAIN(ListingTest)
#include "tst_listing.moc"
