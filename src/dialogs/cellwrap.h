// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>

// A cell's or a column title's text broken at spaces into lines no wider
// than width, so that the finders' columns show whole in a dialog a small
// screen leaves room for, each cell on a line or two more. A word wider than
// that breaks where a translation marks it with soft hyphens (U+00AD), the
// hyphen shown at the break ("Hypo-" over "tenuse"); without them it keeps
// a line of its own. Soft hyphens not broken at are left out.
inline QString wrappedText(const QString &text, const QFontMetrics &metrics, int width)
{
    const QChar softHyphen(0x00ad);
    QStringList lines;
    QString line;
    auto add = [&](const QString &word) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    };
    for (const QString &marked : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QString word = marked;
        word.remove(softHyphen);
        if (metrics.horizontalAdvance(word) <= width || !marked.contains(softHyphen)) {
            add(word);
            continue;
        }
        // The longest head up to a soft hyphen that fits with its hyphen,
        // again and again; the rest goes on as a word.
        const QStringList parts = marked.split(softHyphen);
        QString head;
        for (const QString &part : parts) {
            if (!head.isEmpty()
                && metrics.horizontalAdvance(head + part + QLatin1Char('-')) > width) {
                add(head + QLatin1Char('-'));
                lines << line;
                line.clear();
                head.clear();
            }
            head += part;
        }
        add(head);
    }
    if (!line.isEmpty())
        lines << line;
    return lines.join(QLatin1Char('\n'));
}

// A finder's list sized to its cells, with the line under it that says the
// chosen candidate in one sentence; narrow margins leave the list the room a
// small screen has.
inline QLabel *setUpFinderList(QTableWidget *table, QVBoxLayout *layout)
{
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *details = new QLabel(table->parentWidget());
    details->setObjectName(QStringLiteral("details"));
    details->setWordWrap(true);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->insertWidget(layout->indexOf(table) + 1, details);
    layout->setContentsMargins(2, 4, 2, 4);
    return details;
}
