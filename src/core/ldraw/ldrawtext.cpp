// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ldraw/ldrawtext.h"

#include <QStringList>

namespace Trigonix {

// An LDraw file is read line by line, so a line break inside a name would start a new command.
// Each control character, tabs included, and each Unicode line or paragraph separator becomes one
// underscore: a name of "a", a line feed and "b" turns into "a_b".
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
    // Format 'f' never gives an exponent. Zeros are cut only after a point, so that 100 with no
    // decimals keeps its own: 12.5000 becomes "12.5", and 20.0000 first "20.", then "20".
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative value rounds to "-0.0000" and is cut to "-0"; it is written as plain zero.
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

} // namespace

QString ldrawPartLine(int colour, double x, double y, double z, const std::array<double, 9> &matrix,
    const QString &fileName)
{
    // The order is fixed by LDraw's line type 1: colour, position, the nine matrix entries, then
    // the file. The matrix gets six decimals against the position's four, since its rounding error
    // grows with the part's size.
    QStringList fields { QStringLiteral("1"), QString::number(colour), ldrawNumber(x, 4),
        ldrawNumber(y, 4), ldrawNumber(z, 4) };
    for (double entry : matrix)
        fields << ldrawNumber(entry, 6);
    fields << fileName;
    return fields.join(QLatin1Char(' '));
}

QString ldrawLicenceLine()
{
    return QStringLiteral(
        "0 !LICENSE Marked with CC0 1.0 : see https://creativecommons.org/publicdomain/zero/1.0/");
}

QString ldrawSubmodelName(const QString &fileName, const QString &side)
{
    const QString name = ldrawLineText(fileName);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last extension goes, and a dot in first place is no extension: "my.model.ldr" with
    // side "base" gives "my.model-base.ldr", while ".ldr" stays whole as the stem.
    const QString stem = dot > 0 ? name.left(dot) : name;
    return stem + QLatin1Char('-') + side + QStringLiteral(".ldr");
}

namespace {

QStringList headerLines(const QString &titleLine, const QString &fileName)
{
    // The title goes in unchanged, so the caller passes a finished "0 " line; only the file name
    // is cleaned here.
    return { titleLine, QStringLiteral("0 Name: ") + ldrawLineText(fileName),
        QStringLiteral("0 Author: Trigonix"), QStringLiteral("0 !LDRAW_ORG Unofficial_Model"),
        ldrawLicenceLine() };
}

// "beam-a" as a title: "Beam A".
QString sideTitle(const QString &side)
{
    QStringList words = side.split(QLatin1Char('-'));
    for (QString &word : words)
        word[0] = word[0].toUpper();
    return words.join(QLatin1Char(' '));
}

// Steps of lines, "0 STEP" between them; a step with no line is left out.
QStringList stepLines(const std::vector<QStringList> &steps)
{
    QStringList lines;
    bool first = true;
    for (const QStringList &step : steps) {
        if (step.isEmpty())
            continue;
        // The separator is written before each later step that has lines, so none stands at the
        // start, at the end or twice in a row: three steps with the middle one empty give a single
        // "0 STEP".
        if (!first)
            lines << QStringLiteral("0 STEP");
        lines << step;
        first = false;
    }
    return lines;
}

} // namespace

QString ldrawFileText(const QString &titleLine, const QString &fileName,
    const QStringList &comments, const LDrawSteps &steps, LDrawLayout layout)
{
    QStringList lines;
    // Here the lines' sides play no part: everything stays in one model, in the order of the
    // steps.
    if (layout == LDrawLayout::SingleFile) {
        lines << headerLines(titleLine, fileName) << comments;
        std::vector<QStringList> parts;
        for (const std::vector<LDrawLine> &step : steps) {
            parts.emplace_back();
            for (const LDrawLine &line : step)
                parts.back() << line.line;
        }
        lines << stepLines(parts);
        return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
    }

    // The main model places each side where it first comes, at the origin:
    // the sides' parts keep the model's own coordinates.
    QStringList sides;
    // Runs parallel to sides: both grow together, so one index serves the two.
    std::vector<QStringList> sideParts;
    std::vector<QStringList> mainSteps;
    for (const std::vector<LDrawLine> &step : steps) {
        mainSteps.emplace_back();
        for (const LDrawLine &line : step) {
            if (line.side.isEmpty()) {
                mainSteps.back() << line.line;
                continue;
            }
            // For lines of base, height and base, base gets index 0 and height 1; the third line
            // finds 0 again and adds no second reference.
            int index = int(sides.indexOf(line.side));
            if (index < 0) {
                index = int(sides.size());
                sides << line.side;
                sideParts.emplace_back();
                // Colour 16 leaves the parts their own colours, and the numbers after it are the
                // origin and an unturned matrix. A step that only continues known sides adds
                // nothing to the main model, and stepLines drops it.
                mainSteps.back() << QStringLiteral("1 16 0 0 0 1 0 0 0 1 0 0 0 1 ")
                        + ldrawSubmodelName(fileName, line.side);
            }
            sideParts[std::size_t(index)] << line.line;
        }
    }
    // The main model has to come first, as LDraw programs open a file of several models at its
    // first "0 FILE".
    lines << QStringLiteral("0 FILE ") + ldrawLineText(fileName);
    lines << headerLines(titleLine, fileName) << comments << stepLines(mainSteps);
    for (int i = 0; i < sides.size(); ++i) {
        // The name is built by the same function as in the reference above; if the two differed,
        // the main model would not find its side.
        const QString name = ldrawSubmodelName(fileName, sides[i]);
        lines << QStringLiteral("0 NOFILE") << QStringLiteral("0 FILE ") + name;
        lines << headerLines(QStringLiteral("0 ") + sideTitle(sides[i]), name)
              << sideParts[std::size_t(i)];
    }
    lines << QStringLiteral("0 NOFILE");
    // join() puts breaks only between lines, so the last line gets its own.
    return lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n");
}

} // namespace Trigonix
