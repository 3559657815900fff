// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partslist.h"

#include "core/brace/bentliftarms.h"
#include "core/fileformats/drawingfile.h"
#include "core/models/bracemodel.h"
#include "core/models/partslisting.h"
#include "core/models/trianglemodel.h"
#include "core/pictures/bracepicture.h"
#include "core/saving/savefile.h"
#include "core/triangles/shownrow.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QTextStream>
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
    // A long heading takes a second line rather than widening the window
    // past the screen's edge.
    heading->setWordWrap(true);
    table->setObjectName(QStringLiteral("partsTable"));
    table->setHorizontalHeaderLabels({ tr("Part"), tr("Name"), tr("Colour"), tr("Count") });
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);

    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setToolTip(tr("The parts of the selected triangle's model. Ctrl+A selects every "
                         "line, Ctrl+C copies the selected ones with the column titles, "
                         "tab-separated, to paste into a spreadsheet."));
    table->installEventFilter(this);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    saveButton = buttons->addButton(tr("&Save as CSV..."), QDialogButtonBox::ActionRole);
    saveButton->setObjectName(QStringLiteral("saveCsvButton"));
    saveButton->setToolTip(tr("Save the parts list as a CSV file for a spreadsheet or a "
                              "parts shop's import"));
    connect(saveButton, &QPushButton::clicked, this, &partsList::saveCsv);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    saveStatus = new QLabel(this);
    saveStatus->setObjectName(QStringLiteral("saveStatus"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(table);
    layout->addWidget(saveStatus);
    layout->addWidget(buttons);
    resize(560, 320);
    showNoRow();
}

bool partsList::eventFilter(QObject *watched, QEvent *event)
{
    // The table alone would copy only the current cell.
    if (watched == table
        && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        if (event->type() == QEvent::KeyPress)
            copySelection();
        event->accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void partsList::copySelection()
{
    QStringList titles;
    for (int column = 0; column < table->columnCount(); ++column)
        titles << table->horizontalHeaderItem(column)->text();
    QString text = titles.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int row = 0; row < table->rowCount(); ++row) {
        if (!table->selectionModel()->isRowSelected(row, QModelIndex()))
            continue;
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    QGuiApplication::clipboard()->setText(text);
}

void partsList::saveCsv()
{
    if (lines.empty() || !chooseSaveFileName)
        return;
    const QString chosen = chooseSaveFileName(
        tr("Save parts list"), fileStem + QStringLiteral("_parts.csv"), tr("CSV files (*.csv)"));
    // The file dialog belongs to the main window, which it leaves active:
    // keys such as Escape are meant for this list again.
    activateWindow();
    if (chosen.isEmpty())
        return;
    const Trigonix::Result<QString> name = Trigonix::nameForSuffix(chosen, QStringLiteral("csv"));
    Trigonix::Check saved = name.check();
    const QString fileName = name.valueOr(chosen);
    Trigonix::SaveOptions options;
    if (saved.ok() && Trigonix::isReadOnlyFile(fileName)) {
        const bool replace = confirmReplacingReadOnly && confirmReplacingReadOnly(fileName);
        activateWindow();
        if (!replace) {
            saveStatus->setText(
                tr("Not saved: %1 is read-only").arg(QFileInfo(fileName).fileName()));
            return;
        }
        options.replaceReadOnly = true;
    }
    if (saved.ok()) {
        saved = Trigonix::saveWhole(
            fileName,
            [this](QIODevice &device) {
                QTextStream stream(&device);
                Trigonix::writePartsList(stream, lines, Trigonix::ListingFormat::Csv);
                stream.flush();
                return stream.status() == QTextStream::Ok
                    ? Trigonix::Check::passed()
                    : Trigonix::Check::refused(device.errorString());
            },
            options);
    }
    const QString shownName = QFileInfo(saved.ok() ? fileName : chosen).fileName();
    saveStatus->setText(saved.ok() ? tr("Saved %1").arg(shownName)
                                   : tr("Could not save %1: %2").arg(shownName, saved.reason()));
}

int partsList::fillTable()
{
    int total = 0;
    table->setRowCount(int(lines.size()));
    for (int i = 0; i < int(lines.size()); ++i) {
        const Trigonix::PartsListLine &line = lines[std::size_t(i)];
        auto *part = new QTableWidgetItem(line.part->shopNumber());
        auto *name = new QTableWidgetItem(Trigonix::localPartName(line.part->name));
        auto *colour = new QTableWidgetItem(swatch(line.colour),
            tr("%1 (%2)").arg(Trigonix::localColourName(line.colour)).arg(line.colour));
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
    return total;
}

void partsList::showRow(const Trigonix::ShownRow &row)
{
    lines = Trigonix::partsList(Trigonix::triangleModel(row.triangle()));
    fileStem = row.length + QLatin1Char('_') + row.height + QLatin1Char('_') + row.hypotenuse;
    saveButton->setEnabled(true);
    saveStatus->clear();
    const int total = fillTable();
    using Trigonix::localText;
    QString text =
        tr("Length %1, height %2, hypotenuse %3: %n part(s)", nullptr, total)
            .arg(localText(row.length), localText(row.height), localText(row.hypotenuse));
    if (row.turned)
        text += tr("; the row's triangle of %1\u00b0 turned a quarter, standing at %2\u00b0")
                    .arg(localText(row.angle), localText(row.turnedAngle));
    heading->setText(text);
}

void partsList::showBrace(const Trigonix::Brace::BraceBuild &build)
{
    lines = Trigonix::Brace::braceParts(build);
    fileStem = Trigonix::Brace::buildFileStem(build);
    saveButton->setEnabled(true);
    saveStatus->clear();
    const int total = fillTable();
    // In the reader's language, numbers and all; the files keep the
    // listings' words.
    const bool through = build.side == Trigonix::Brace::Side::Through;
    const QString angle = Trigonix::localNumber(build.askedDegrees());
    const Trigonix::Brace::BraceTriangle &t = build.triangle;
    if (build.bent) {
        heading->setText(
            (through ? tr("Bent liftarm %1, %2\u00b0, through: %n part(s)", nullptr, total)
                     : tr("Bent liftarm %1, %2\u00b0: %n part(s)", nullptr, total))
                .arg(build.bent->number(), angle));
    } else {
        heading->setText((through
                ? tr("Brace p %1, q %2, c %3 holes, %4\u00b0, through: %n part(s)", nullptr, total)
                : tr("Brace p %1, q %2, c %3 holes, %4\u00b0: %n part(s)", nullptr, total))
                             .arg(t.p)
                             .arg(t.q)
                             .arg(t.c)
                             .arg(angle));
    }
}

void partsList::showNoRow()
{
    table->setRowCount(0);
    lines.clear();
    saveButton->setEnabled(false);
    saveStatus->clear();
    heading->setText(tr("Select a triangle to see its parts."));
}
