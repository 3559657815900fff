/*
 * Builds the text of LDraw model files. ldrawPartLine turns one part's numbers and name into a
 * line, and ldrawFileText sets such lines below the header, step by step. There only the file name
 * passes through ldrawLineText; the title, comments and part lines go in as given, so the caller
 * must pass each as a single line.
 */
#include "core/files/ldrawtext.h"

#include <QStringList>

namespace Trigonix {

QString ldrawLineText(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            c = QLatin1Char('_');
    }
    return line;
}

namespace {

QString ldrawNumber(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // The point is checked first so that a whole number keeps its own zeros; with four decimals,
    // 20 goes from "20.0000" to "20." to "20".
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // -0.00001 to four decimals is "-0.0000", which is "-0" only after the trimming.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace

QString ldrawPartLine(int colour, double x, double y, double z, const std::array<double, 9> &matrix,
    const QString &fileName)
{
    QStringList fields { QStringLiteral("1"), QString::number(colour), ldrawNumber(x, 4),
        ldrawNumber(y, 4), ldrawNumber(z, 4) };
    for (double entry : matrix)
        fields << ldrawNumber(entry, 6);
    fields << fileName;
    return fields.join(QLatin1Char(' '));
}

QString ldrawFileText(const QString &titleLine, const QString &fileName,
    const QStringList &comments, const std::vector<QStringList> &steps)
{
    QStringList lines;
    lines << titleLine;
    lines << QStringLiteral("0 Name: ") + ldrawLineText(fileName);
    lines << QStringLiteral("0 Author: Trigonix");
    lines << comments;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (step > 0)
            lines << QStringLiteral("0 STEP");
        lines << steps[step];
    }
    return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

} // namespace Trigonix
