#include "dialogs/partslist.h"

#include "core/files/ldrawmodel.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum Column { PartColumn, NameColumn, ColourColumn, CountColumn, ColumnCount };

QIcon swatch(int colour)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Trigonix::ldrawColourValue(colour));
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 11, 11);
    return QIcon(pixmap);
}

} // namespace

partsList::partsList(QWidget *parent)
    : QDialog(parent)
    , heading(new QLabel(this))
    , table(new QTableWidget(0, ColumnCount, this))
{
    setObjectName(QStringLiteral("partsList"));
    setWindowTitle(tr("Parts list"));
    heading->setObjectName(QStringLiteral("partsHeading"));
    table->setObjectName(QStringLiteral("partsTable"));
    table->setHorizontalHeaderLabels({ tr("Part"), tr("Name"), tr("Colour"), tr("Count") });
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(table);
    resize(560, 320);
    showNoRow();
}

void partsList::showRow(const Trigonix::ShownRow &row)
{
    const std::vector<Trigonix::PartsListLine> lines =
        Trigonix::partsList(Trigonix::triangleModel(row.triangle()));
    int total = 0;
    table->setRowCount(int(lines.size()));
    for (int i = 0; i < int(lines.size()); ++i) {
        const Trigonix::PartsListLine &line = lines[std::size_t(i)];
        auto *part = new QTableWidgetItem(line.part->shopNumber());
        auto *name = new QTableWidgetItem(line.part->name);
        auto *colour = new QTableWidgetItem(swatch(line.colour),
            tr("%1 (%2)").arg(Trigonix::ldrawColourName(line.colour)).arg(line.colour));
        auto *count = new QTableWidgetItem(QString::number(line.count));
        count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(i, PartColumn, part);
        table->setItem(i, NameColumn, name);
        table->setItem(i, ColourColumn, colour);
        table->setItem(i, CountColumn, count);
        total += line.count;
    }
    table->resizeColumnToContents(PartColumn);
    table->resizeColumnToContents(ColourColumn);
    table->resizeColumnToContents(CountColumn);
    heading->setText(tr("Length %1, height %2, hypotenuse %3: %n part(s)", nullptr, total)
                         .arg(row.length, row.height, row.hypotenuse));
}

void partsList::showNoRow()
{
    table->setRowCount(0);
    heading->setText(tr("Select a triangle to see its parts."));
}
