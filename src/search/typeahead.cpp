// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/resulttable.h"

#include "core/format/numbertext.h"
#include "core/input/numberreader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace ResultTable {

namespace {

// Type-ahead in the table: what the user types finds a row. Qt's own search
// compares the text of every cell from the current row on, which at a
// million rows holds the window for minutes. In the angle column the typed
// number goes to the row of the nearest angle, by a binary search when the
// table is sorted by angle; in the others the typed text is the start of a
// cell's text, as in Qt's search, compared without making a QString.
class TypeAhead : public QObject
{
public:
    explicit TypeAhead(QTableWidget *resultTable)
        : QObject(resultTable)
        , table(resultTable)
    {
        table->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != table || event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<const QKeyEvent *>(event);
        const QString text = key->text();
        const Qt::KeyboardModifiers commands =
            Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (text.isEmpty() || !text.at(0).isPrint() || text.at(0).isSpace()
            || (key->modifiers() & commands) || table->rowCount() == 0)
            return false;
        // The pause counts from the end of the last search: the keys of a
        // number typed quickly wait while the first one's row is drawn.
        if (!sinceLastKey.isValid()
            || sinceLastKey.elapsed() > QApplication::keyboardInputInterval())
            typed.clear();
        typed += text;
        search();
        sinceLastKey.start();
        return true;
    }

private:
    void search()
    {
        const QModelIndex current = table->currentIndex();
        const int column = current.isValid() ? current.column() : 0;
        const int row = column == angleColumn ? nearestAngleRow() : rowStartingWithTyped(column);
        if (row < 0)
            return;
        table->setCurrentCell(row, column);
        table->scrollToItem(table->item(row, column));
    }

    double degreesAt(int row) const
    {
        const NumberItem *item = numberItem(table, row, angleColumn);
        return item ? item->degrees() : qQNaN();
    }

    int nearestAngleRow() const
    {
        // The point, or the separator of the user's language.
        const std::optional<double> typedDegrees =
            Trigonix::decimalNumber(typed, Trigonix::DecimalSeparators::PointOrLocale);
        if (!typedDegrees)
            return -1;
        const double target = *typedDegrees;

        const int rows = table->rowCount();
        const QHeaderView *header = table->horizontalHeader();
        if (!table->isSortingEnabled() || header->sortIndicatorSection() != angleColumn) {
            int nearest = -1;
            double distance = HUGE_VAL;
            for (int row = 0; row < rows; ++row) {
                const double d = std::fabs(degreesAt(row) - target);
                if (d < distance) {
                    distance = d;
                    nearest = row;
                }
            }
            return nearest;
        }

        // The first row whose angle is not before the target in the
        // table's order, and the row before it: the nearer of the two, at
        // the first row of its equal angles.
        const bool ascending = header->sortIndicatorOrder() == Qt::AscendingOrder;
        auto firstRowNotBefore = [&](double degrees) {
            int low = 0;
            int high = rows;
            while (low < high) {
                const int middle = low + (high - low) / 2;
                const double shown = degreesAt(middle);
                if (ascending ? shown < degrees : shown > degrees)
                    low = middle + 1;
                else
                    high = middle;
            }
            return low;
        };
        const int after = firstRowNotBefore(target);
        int nearest = after;
        if (after == rows
            || (after > 0
                && std::fabs(degreesAt(after - 1) - target)
                    <= std::fabs(degreesAt(after) - target)))
            nearest = after - 1;
        return firstRowNotBefore(degreesAt(nearest));
    }

    int rowStartingWithTyped(int column) const
    {
        // Qt's rule: one key pressed again and again steps through the rows
        // that start with it; otherwise the search starts at the current row.
        const QByteArray wanted = typed.toLower().toLatin1();
        if (!std::all_of(wanted.begin(), wanted.end(),
                [](char c) { return std::strchr("0123456789.e+-", c) != nullptr; }))
            return -1; // no number text holds such a character
        const bool sameKey = std::all_of(
            wanted.begin(), wanted.end(), [&wanted](char c) { return c == wanted.front(); });
        const QByteArray prefix = sameKey ? wanted.left(1) : wanted;
        const int rows = table->rowCount();
        const int current = std::max(table->currentRow(), 0);
        const int start = sameKey && wanted.size() > 1 ? current + 1 : current;
        char text[Trigonix::maxNumberTextLength];
        for (int i = 0; i < rows; ++i) {
            const int row = (start + i) % rows;
            const NumberItem *item = numberItem(table, row, column);
            if (!item)
                continue;
            const char *end = Trigonix::writeNumber(text, double(item->value));
            if (end - text >= prefix.size()
                && std::equal(prefix.begin(), prefix.end(), text,
                    [](char a, char b) { return a == char(std::tolower(b)); }))
                return row;
        }
        return -1;
    }

    QTableWidget *table;
    QString typed;
    QElapsedTimer sinceLastKey;
};

} // namespace

void installTypeAhead(QTableWidget *table)
{
    new TypeAhead(table); // the table owns it
}

} // namespace ResultTable
