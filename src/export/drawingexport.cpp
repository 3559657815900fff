// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"

#include "app/longwork.h"

#include "core/fileformats/drawingfile.h"
#include "core/pictures/bracepicture.h"
#include "core/saving/savefile.h"
#include "core/triangles/shownrow.h"
#include "dialogs/partslist.h"
#include "ui_trigonix.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>

void trigonix::setUpDrawingMenu()
{
    chooseSaveFileName = [this](const QString &caption, const QString &suggested,
                             const QString &filter) {
        QFileDialog dialog(this, caption, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The dialog adds the suffix before it asks about replacing a file.
        const QString suffix = QFileInfo(suggested).suffix();
        dialog.setDefaultSuffix(suffix);
        QCheckBox *multiPart = nullptr;
        if (suffix == QLatin1String("ldr")) {
            // A choice of Qt's own dialog: a desktop's dialog takes no widget.
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            multiPart = new QCheckBox(tr("Each side a submodel (multi-part file)"), &dialog);
            multiPart->setObjectName(QStringLiteral("ldrawMultiPart"));
            multiPart->setToolTip(tr("Writes one file in which each side of the model is a "
                                     "submodel of its own, as LDraw programs list them."));
            multiPart->setChecked(ldrawMultiPart);
            if (auto *grid = qobject_cast<QGridLayout *>(dialog.layout()))
                grid->addWidget(multiPart, grid->rowCount(), 0, 1, grid->columnCount());
        }
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        if (multiPart)
            ldrawMultiPart = multiPart->isChecked();
        return dialog.selectedFiles().value(0);
    };
    confirmReplacingReadOnly = [this](const QString &fileName) {
        return QMessageBox::question(this, tr("Replace a read-only file?"),
                   tr("%1 is read-only. Replace it all the same?")
                       .arg(QFileInfo(fileName).fileName()),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    };

    drawingMenu = new QMenu(this);
    drawingMenu->setObjectName(QStringLiteral("drawingMenu"));
    QAction *svg = drawingMenu->addAction(tr("Save as S&VG..."), this, &trigonix::saveSvg);
    svg->setObjectName(QStringLiteral("actionSave_SVG"));
    QAction *ldraw =
        drawingMenu->addAction(tr("Export &LDraw model..."), this, &trigonix::exportLDraw);
    ldraw->setObjectName(QStringLiteral("actionExport_LDraw"));
    QAction *sheet =
        drawingMenu->addAction(tr("Save &build sheet (PDF)..."), this, &trigonix::saveBuildSheet);
    sheet->setObjectName(QStringLiteral("actionBuild_Sheet"));
    QAction *parts = drawingMenu->addAction(tr("&Parts list..."), this, &trigonix::showPartsList);
    parts->setObjectName(QStringLiteral("actionParts_List"));

    // After the selection slot, so that the values are the new row's.
    connect(ui->itemList, &QTableWidget::itemSelectionChanged, this, &trigonix::updatePartsList);
    connect(
        ui->itemList->model(), &QAbstractItemModel::rowsRemoved, this, &trigonix::updatePartsList);

    // Every export of the drawing's menu also stands in the File menu, after
    // its own entries: the same actions, so both menus always agree.
    ui->menuFile->addSeparator();
    ui->menuFile->addActions(drawingMenu->actions());
    connect(ui->menuFile, &QMenu::aboutToShow, this, &trigonix::enableDrawingExports);
    enableDrawingExports();

    // The view reports the position in its viewport's coordinates.
    ui->graphicsView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        ui->graphicsView, &QWidget::customContextMenuRequested, this, &trigonix::showDrawingMenu);
}

bool trigonix::hasSelectedRow() const
{
    const QTableWidget *table = ui->itemList;
    return table->rowCount() > 0 && table->currentRow() >= 0 && selectedValues.size() == 4;
}

void trigonix::enableDrawingExports()
{
    // Whatever Save may write, these may too.
    const bool drawn = ui->saveButton->isEnabled() && (hasSelectedRow() || drawnBrace);
    for (QAction *action : drawingMenu->actions())
        action->setEnabled(drawn);
}

void trigonix::showDrawingMenu(const QPoint &position)
{
    enableDrawingExports();
    drawingMenu->popup(ui->graphicsView->viewport()->mapToGlobal(position));
}

void trigonix::saveSvg()
{
    exportSelectedRow(tr("Save as SVG"), QStringLiteral("svg"), tr("SVG drawings (*.svg)"));
}

void trigonix::exportLDraw()
{
    exportSelectedRow(tr("Export LDraw model"), QStringLiteral("ldr"), tr("LDraw models (*.ldr)"));
}

void trigonix::saveBuildSheet()
{
    exportSelectedRow(tr("Save build sheet"), QStringLiteral("pdf"), tr("PDF documents (*.pdf)"));
}

void trigonix::exportSelectedRow(const QString &title, const QString &format, const QString &filter)
{
    if (!hasSelectedRow() && !drawnBrace)
        return;
    const QString suffix = QLatin1Char('.') + format;
    const QString chosen =
        chooseSaveFileName(title, drawnBrace ? braceFileName(suffix) : rowFileName(suffix), filter);
    if (chosen.isEmpty())
        return;
    const Trigonix::Result<QString> name = Trigonix::nameForSuffix(chosen, format);
    if (!name.ok()) {
        showSaveResult(chosen, name.check());
        return;
    }
    const QString &fileName = name.value();
    const std::optional<Trigonix::SaveOptions> options = saveOptionsFor(fileName);
    if (!options)
        return;
    const auto layout =
        ldrawMultiPart ? Trigonix::LDrawLayout::MultiPart : Trigonix::LDrawLayout::SingleFile;
    if (drawnBrace) {
        saveLongWork(fileName, *options,
            [&fileName, brace = drawnBrace, layout](
                const Trigonix::SaveOptions &withCancel, const std::atomic<bool> &) {
                return Trigonix::Brace::writeBraceFile(fileName, *brace, 1, withCancel, layout);
            });
        return;
    }

    // One LDU to the pixel, as the PNG.
    const Trigonix::Drawing drawing { selectedRow(), 1, QString(), layout };
    saveLongWork(fileName, *options,
        [&](const Trigonix::SaveOptions &withCancel, const std::atomic<bool> &) {
            return Trigonix::writeDrawingFile(fileName, drawing, withCancel);
        });
}

void trigonix::showPartsList()
{
    if (!partsWindow) {
        partsWindow = new partsList(this);
        partsWindow->setAttribute(Qt::WA_DeleteOnClose);
        // One way of asking where to save, for the window and its dialogs.
        partsWindow->chooseSaveFileName = chooseSaveFileName;
        partsWindow->confirmReplacingReadOnly = confirmReplacingReadOnly;
        // Placed at the size its first lines give it.
        updatePartsList();
        placeDialog(partsWindow);
    }
    updatePartsList();
    partsWindow->show();
    partsWindow->raise();
    partsWindow->activateWindow();
}

void trigonix::updatePartsList()
{
    if (!partsWindow)
        return;
    if (drawnBrace)
        partsWindow->showBrace(*drawnBrace);
    else if (hasSelectedRow())
        partsWindow->showRow(selectedRow());
    else
        partsWindow->showNoRow();
}

// Written whole or not at all, as every file: a failed write never leaves a
// truncated file or destroys the one it would replace.
bool trigonix::saveLongWork(const QString &fileName, Trigonix::SaveOptions options,
    const std::function<Trigonix::Check(const Trigonix::SaveOptions &, const std::atomic<bool> &)>
        &save)
{
    const QString name = QFileInfo(fileName).fileName();
    LongWork work(*longWork, tr("Saving %1...").arg(name));
    Trigonix::Check saved = Trigonix::Check::passed();
    // Cancel counts until the new file is whole: then it takes the old
    // one's place all the same.
    std::atomic<bool> replacing { false };
    work.run([&](const std::atomic<bool> &cancel) {
        const std::function<Trigonix::Check()> before = options.beforeReplacing;
        options.beforeReplacing = [&cancel, &replacing, &before]() {
            if (cancel)
                return Trigonix::Check::refused(QStringLiteral("cancelled"));
            if (before) {
                if (Trigonix::Check refused = before(); !refused.ok())
                    return refused;
            }
            replacing = true;
            return Trigonix::Check::passed();
        };
        saved = save(options, cancel);
    });
    if (work.cancelled() && !replacing) {
        drawingMessage = tr("Not saved: cancelled; %1 is as it was").arg(name);
        ui->statusBar->showMessage(drawingMessage);
        return false;
    }
    return showSaveResult(fileName, saved);
}

std::optional<Trigonix::SaveOptions> trigonix::saveOptionsFor(const QString &fileName)
{
    Trigonix::SaveOptions options;
    if (Trigonix::isReadOnlyFile(fileName)) {
        if (!confirmReplacingReadOnly || !confirmReplacingReadOnly(fileName)) {
            ui->statusBar->showMessage(
                tr("Not saved: %1 is read-only").arg(QFileInfo(fileName).fileName()));
            return std::nullopt;
        }
        options.replaceReadOnly = true;
    }
    return options;
}

// The outcome of a save goes to the status bar.
bool trigonix::showSaveResult(const QString &fileName, const Trigonix::Check &saved)
{
    const QString name = QFileInfo(fileName).fileName();
    drawingMessage = saved.ok() ? tr("Saved %1").arg(name)
                                : tr("Could not save %1: %2").arg(name, saved.reason());
    ui->statusBar->showMessage(drawingMessage);
    return saved.ok();
}
