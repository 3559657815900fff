// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/resulttable.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace ResultTable {

// Stable and by value. The model's own sort moves the four million cells and records
// two model indexes for each, which at a million rows takes seconds and
// hundreds of megabytes; here the cells stay where they are and take their
// new row's numbers, which is what every reader of a cell sees.
void sortRows(QTableWidget *table, int column, Qt::SortOrder order)
{
    const int rows = table->rowCount();
    if (column < 0 || column >= columnCount || rows < 2 || table->columnCount() != columnCount)
        return;
    const std::size_t rowCount = std::size_t(rows);
    std::vector<std::array<float, columnCount>> values(rowCount);
    for (int row = 0; row < rows; ++row) {
        for (int c = 0; c < columnCount; ++c) {
            const NumberItem *item = numberItem(table, row, c);
            if (!item) {
                table->sortItems(column, order); // cells of other kinds: the general way
                return;
            }
            values[std::size_t(row)][std::size_t(c)] = item->value;
        }
    }

    // Ties keep their order: the row number breaks them.
    std::vector<std::pair<double, int>> keys(rowCount);
    for (int row = 0; row < rows; ++row) {
        double key = numberItem(table, row, column)->sortKey();
        if (std::isnan(key))
            key = HUGE_VAL;
        keys[std::size_t(row)] = { key, row };
    }
    if (order == Qt::AscendingOrder) {
        std::sort(keys.begin(), keys.end());
    } else {
        std::sort(keys.begin(), keys.end(), [](const auto &a, const auto &b) {
            return a.first > b.first || (a.first == b.first && a.second < b.second);
        });
    }

    const QModelIndex current = table->currentIndex();
    int currentRow = -1;
    for (int row = 0; row < rows; ++row) {
        const int from = keys[std::size_t(row)].second;
        if (from == current.row())
            currentRow = row;
        for (int c = 0; c < columnCount; ++c)
            numberItem(table, row, c)->value = values[std::size_t(from)][std::size_t(c)];
    }
    table->viewport()->update();

    // The selected triangle stays selected where it went, without a new
    // selection: nothing about it changed.
    if (current.isValid() && currentRow != current.row()) {
        QItemSelectionModel *selection = table->selectionModel();
        const QSignalBlocker quiet(selection);
        selection->setCurrentIndex(table->model()->index(currentRow, current.column()),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
}

} // namespace ResultTable
