// SPDX-License-Identifier: GPL-3.0-or-later
// The translations against the code: complete, in step with it, and keeping
// what a translation must not change (placeholders, shortcuts, tags,
// mnemonics). English's file holds only the counts, each with its singular
// and plural.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One entry of a .ts file. The list of translations is never empty after readTs(): an untranslated
// plain text gives one empty string. An empty type means finished.
struct Message
{
    QString context;
    QString source;
    QStringList translations; // one, or the plural forms
    QString type; // "", "unfinished", "vanished", "obsolete"
    bool plural = false;
};

// Sets error only on failure, so the caller passes in an empty string. A message joins the list
// when its translation element ends, which relies on the source element coming earlier.
QList<Message> readTs(const QString &fileName, QString &error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // Holds for every message that follows, until the next context's name replaces it.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // A fresh object drops the forms of the message before; they would otherwise pile up
            // in the list.
            message = Message { context, {}, {}, {},
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes") };
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural message holds its forms; a plain one its text.
            QString text;
            // readElementText() would raise an error on the nested plural forms, so this loop
            // walks the element itself. The white space between the forms lands in text too, which
            // is used only when no form was found.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    message.translations << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            if (message.translations.isEmpty())
                message.translations << text;
            messages << message;
        }
    }
    // Messages read before the error are still returned, so the caller has to look at error first.
    if (xml.hasError())
        error = xml.errorString();
    return messages;
}

// Gives the placeholders in a comparable form: "%n of %L1" becomes "%1", "%n". Sorting lets a
// translation change their order, while a repeated one still counts each time.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d+|n)"));
    QStringList found;
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found << match.next().captured().remove(QLatin1Char('L'));
    found.sort();
    return found;
}

// Unlike the placeholders, tags stay in their order and keep their attributes, so a translation
// must match them exactly.
QStringList tags(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList found;
    for (auto match = tag.globalMatch(text); match.hasNext();)
        found << match.next().captured();
    return found;
}

// At least one modifier is required: "Ctrl+Shift+S" and "Ctrl+F10" are shortcuts, "F5" alone is
// not.
bool isShortcut(const QString &text)
{
    static const QRegularExpression shortcut(
        QStringLiteral("^((Ctrl|Alt|Shift|Meta)\\+)+(.|F\\d+|Return|Enter|Esc)$"));
    return shortcut.match(text).hasMatch();
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void inStepWithTheCode_data();
    void inStepWithTheCode();
};

void TranslationsTest::inStepWithTheCode_data()
{
    QTest::addColumn<QString>("tsFile");
    QTest::addColumn<bool>("pluralOnly");
    const QStringList files =
        QString::fromUtf8(TRIGONIX_TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    // Fails early when the build passed no proper list, as the loop would then add too few rows.
    QVERIFY(files.size() >= 2);
    for (const QString &file : files)
        QTest::newRow(qPrintable(QFileInfo(file).fileName())) << file << false;
    QTest::newRow("trigonix_en.ts, the counts") << QStringLiteral(TRIGONIX_ENGLISH_TS) << true;
}

// Works on a copy because lupdate rewrites the file it is given; the committed translation stays
// untouched.
void TranslationsTest::inStepWithTheCode()
{
    QFETCH(QString, tsFile);
    QFETCH(bool, pluralOnly);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QFileInfo(tsFile).fileName());
    QVERIFY(QFile::copy(tsFile, copy));
    // The copy inherits the permissions of its original, and lupdate could not write to it if the
    // source tree is read-only.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The code's texts into the copy: new ones arrive unfinished, gone ones
    // are marked vanished.
    QStringList arguments { QStringLiteral("-locations"), QStringLiteral("none"),
        QStringLiteral(TRIGONIX_SOURCE_DIR), QStringLiteral("-ts"), copy };
    if (pluralOnly)
        arguments.prepend(QStringLiteral("-pluralonly"));
    QProcess lupdate;
    lupdate.start(QStringLiteral(TRIGONIX_LUPDATE), arguments);
    // Two minutes instead of the default 30 seconds, since lupdate scans the whole source folder.
    QVERIFY(lupdate.waitForFinished(120'000));
    QCOMPARE(lupdate.exitCode(), 0);

    QString error;
    const QList<Message> messages = readTs(copy, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A lower limit, so that a scan finding next to nothing does not pass by leaving the loop
    // without work.
    QVERIFY(messages.size() > (pluralOnly ? 5 : 100));
    // Collects the findings instead of stopping at the first, so one run reports every message in
    // need of attention.
    QStringList wrong;
    for (const Message &message : messages) {
        const QString where = message.context + QStringLiteral(": \"") + message.source + '"';
        // Any type is a finding: a text new in the code, one gone from it, or one left unfinished.
        // The content is not examined further.
        if (!message.type.isEmpty()) {
            wrong << message.type + QStringLiteral(" ") + where;
            continue;
        }
        // English's forms name the count and say it in words: "1 triangle",
        // "%n triangles", not the source's "%n triangle(s)".
        if (pluralOnly
            && (!message.plural || message.translations.size() != 2
                || message.translations.constFirst() == message.translations.constLast()
                || message.translations.contains(message.source)
                || placeholders(message.translations.constFirst()) != placeholders(message.source)
                || placeholders(message.translations.constLast())
                    != placeholders(message.source))) {
            // Both English forms must differ from each other and from the source, and carry the
            // source's placeholders. For "%n triangle(s)" that means "%n triangle" and "%n
            // triangles"; a literal "1" in the singular would be reported.
            wrong << QStringLiteral("English forms of ") + where;
            continue;
        }
        // Each form reports its first problem only. Sources with "%n" are exempt from the
        // placeholder comparison, so a form may leave out the number. For mnemonics only their
        // presence has to agree, not the letter: "&File" has one, "R && D" has none.
        for (const QString &translation : message.translations) {
            if (translation.isEmpty())
                wrong << QStringLiteral("empty ") + where;
            else if (placeholders(translation) != placeholders(message.source)
                && !message.source.contains(QLatin1String("%n")))
                wrong << QStringLiteral("placeholders of ") + where;
            else if (tags(translation) != tags(message.source))
                wrong << QStringLiteral("tags of ") + where;
            else if (isShortcut(message.source) && translation != message.source)
                wrong << QStringLiteral("shortcut ") + where;
            else if (message.source.contains(QRegularExpression(QStringLiteral("&[^& ]")))
                != translation.contains(QRegularExpression(QStringLiteral("&[^& ]"))))
                wrong << QStringLiteral("mnemonic of ") + where;
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
