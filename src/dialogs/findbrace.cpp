// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/findbrace.h"

#include "core/brace/bentliftarms.h"
#include "core/brace/bracebuild.h"
#include "core/brace/liftarms.h"
#include "core/input/fieldlimits.h"
#include "core/triangles/shownrow.h"
#include "dialogs/cellwrap.h"
#include "ui_findbrace.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidgetItem>

#include <algorithm>
#include <cmath>

namespace {

enum Column {
    PColumn,
    QColumn,
    CColumn,
    AngleColumn,
    ErrorColumn,
    SideColumn,
    LiftarmsColumn,
    PinsColumn,
    ColumnCount
};
// How wide a cell's lines may grow before they break, in pixels; a
// liftarm's line ("A 32525 (11)") stays whole.
constexpr int cellWidth = 64;
constexpr int liftarmWidth = 104;

} // namespace

findBrace::findBrace(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::findBrace)
{
    ui->setupUi(this);
    ui->targetField->setMaxLength(Trigonix::Limits::angleFieldChars);
    ui->maxLiftarmField->setRange(
        Trigonix::Brace::smallestMaxLiftarm, Trigonix::Brace::largestMaxLiftarm);
    ui->maxLiftarmField->setValue(Trigonix::Brace::defaultMaxLiftarm);
    ui->buttonBox->button(QDialogButtonBox::Close)->setAutoDefault(false);

    QTableWidget *table = ui->candidateList;
    // The last column takes the room left, but no more than its contents
    // where there is none: not the default hundred pixels, which it keeps
    // from when it is made.
    table->horizontalHeader()->setDefaultSectionSize(
        table->horizontalHeader()->minimumSectionSize());
    table->setColumnCount(ColumnCount);
    // Titles and cells on two lines or three where that keeps every column
    // in view of a dialog a 1024 pixels wide screen leaves room for.
    const QFontMetrics titleMetrics(table->horizontalHeader()->font());
    QStringList titles;
    for (const QString &title : { tr("p"), tr("q"), tr("c"), tr("Angle"), tr("Error"), tr("Side"),
             tr("Liftarms (holes)"), tr("Pins") })
        titles << wrappedText(title, titleMetrics, cellWidth);
    table->setHorizontalHeaderLabels(titles);
    table->horizontalHeaderItem(LiftarmsColumn)
        ->setToolTip(tr("Beam A, beam B and the brace C, one a line: part number and holes"));
    table->horizontalHeaderItem(PinsColumn)
        ->setToolTip(tr("The pins that join the three liftarms, and the spacer round the long "
                        "one where there is room for it"));
    table->horizontalHeaderItem(SideColumn)
        ->setToolTip(tr("Inside: both beams end at the meeting hole. Through: beam B goes on "
                        "through the meeting hole, and the brace holds the angle beside the "
                        "one asked (p, q and c are that angle's)"));
    table->horizontalHeaderItem(PColumn)->setToolTip(
        tr("Holes from the meeting hole to the brace's pin on beam A"));
    table->horizontalHeaderItem(QColumn)->setToolTip(
        tr("Holes from the meeting hole to the brace's pin on beam B"));
    table->horizontalHeaderItem(CColumn)->setToolTip(tr("Holes between the brace's pins"));
    details = setUpFinderList(table, ui->verticalLayout);
    connect(table, &QTableWidget::currentCellChanged, this, &findBrace::showDetails);

    connect(ui->targetField, &QLineEdit::textChanged, this, &findBrace::refresh);
    connect(
        ui->maxLiftarmField, qOverload<int>(&QSpinBox::valueChanged), this, &findBrace::refresh);
    // Choosing a brace draws it at once: it costs nothing. Return in the
    // list draws the current one again, as does a click on the highlighted
    // one, which the main window may have drawn over since.
    connect(table, &QTableWidget::itemSelectionChanged, this, &findBrace::chooseCurrent);
    connect(table, &QTableWidget::activated, this, &findBrace::chooseCurrent);
    table->viewport()->installEventFilter(this);
    connect(table, &QTableWidget::clicked, this, [this](const QModelIndex &index) {
        if (index.row() == pressedSelectedRow)
            chooseCurrent();
        pressedSelectedRow = -1;
    });
    // Enter in the angle field draws the closest, as typing the angle did.
    connect(ui->targetField, &QLineEdit::returnPressed, this, [this] {
        if (candidates.empty())
            return;
        selectClosest();
        chooseCurrent();
    });

    refresh();
}

findBrace::~findBrace()
{
    delete ui;
}

bool findBrace::eventFilter(QObject *watched, QEvent *event)
{
    // Before the press selects anything: a press on the highlighted row
    // changes no selection, so its click alone can draw it again.
    if (watched == ui->candidateList->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex index =
            ui->candidateList->indexAt(static_cast<QMouseEvent *>(event)->pos());
        pressedSelectedRow = index.isValid()
                && ui->candidateList->selectionModel()->isRowSelected(index.row(), QModelIndex())
            ? index.row()
            : -1;
    }
    return QDialog::eventFilter(watched, event);
}

int findBrace::closestRow() const
{
    // The front's last brace, or a bent liftarm above it where that is as
    // close or closer.
    int closest = 0;
    for (int row = 1; row < int(candidates.size()); ++row) {
        if (std::fabs(candidates[std::size_t(row)].errorDegrees)
            < std::fabs(candidates[std::size_t(closest)].errorDegrees)
                - Trigonix::Brace::errorTieDegrees)
            closest = row;
    }
    return candidates.empty() ? -1 : closest;
}

void findBrace::selectClosest()
{
    const int closest = closestRow();
    if (closest < 0)
        return;
    const QSignalBlocker quiet(ui->candidateList);
    ui->candidateList->setCurrentCell(closest, 0);
    ui->candidateList->selectRow(closest);
    ui->candidateList->scrollToItem(
        ui->candidateList->item(closest, 0), QAbstractItemView::EnsureVisible);
    ui->candidateList->viewport()->update();
    showDetails();
}

void findBrace::setTarget(const QString &angle)
{
    ui->targetField->setText(angle);
    ui->targetField->setFocus();
}

void findBrace::refresh()
{
    candidates.clear();
    // The point, or the separator of the user's language ("112,5" in German).
    // Or a slope, RISE:RUN.
    const Trigonix::Result<Trigonix::TypedAngle> degrees =
        Trigonix::readAngle(ui->targetField->text(), Trigonix::Limits::braceAngle,
            Trigonix::DecimalSeparators::PointOrLocale);
    const Trigonix::DecimalField &angle = Trigonix::Limits::braceAngle;
    QString note;
    if (ui->targetField->text().trimmed().isEmpty()) {
        note = tr("Type the angle you need between beam A and beam B, above %1 and below %2 "
                  "degrees, or a slope RISE:RUN such as 3:4.")
                   .arg(angle.above)
                   .arg(angle.below);
    } else if (!degrees.ok()) {
        note = Trigonix::isSlope(ui->targetField->text())
            ? Trigonix::capitalised(degrees.reason())
            : tr("The angle must lie above %1 and below %2 degrees.")
                  .arg(angle.above)
                  .arg(angle.below);
    } else {
        const double target = degrees.value().degrees;
        // The fields hold only what a search takes.
        candidates =
            Trigonix::Brace::findBraceList({ target, ui->maxLiftarmField->value() }).valueOr({});
        note = Trigonix::slopeNote(degrees.value(), Trigonix::localNumber(target));
        if (!note.isEmpty())
            note += QStringLiteral(". ");
        const int bent = int(std::count_if(candidates.begin(), candidates.end(),
            [](const Trigonix::Brace::BraceCandidate &c) { return c.bent != nullptr; }));
        if (bent > 0)
            note += tr("%n bent liftarm(s) within 1 degree, each a single part with no brace.",
                        nullptr, bent)
                + QLatin1Char(' ');
        note += tr("%n brace(s) with liftarms of up to %1 holes, each closer than every smaller "
                   "one. Choose one to see it built.",
            nullptr, int(candidates.size()) - bent)
                    .arg(ui->maxLiftarmField->value());
    }
    ui->rangeNote->setText(note);
    showCandidates();
    // The best answer to the angle typed is chosen and drawn at once.
    if (!candidates.empty()) {
        selectClosest();
        chooseCurrent();
    }
}

void findBrace::showCandidates()
{
    QTableWidget *table = ui->candidateList;
    const QSignalBlocker quiet(table); // a new list chooses nothing yet
    table->setRowCount(int(candidates.size()));
    briefs.assign(candidates.size(), QString());
    for (int row = 0; row < int(candidates.size()); ++row) {
        const Trigonix::Brace::BraceCandidate &candidate = candidates[std::size_t(row)];
        const QString error = (candidate.errorDegrees > 0 ? QStringLiteral("+") : QString())
            + Trigonix::localNumber(candidate.errorDegrees) + QChar(0x00b0);
        const QString side =
            candidate.side == Trigonix::Brace::Side::Through ? tr("through") : tr("inside");
        const QString angle = Trigonix::localNumber(candidate.angleDegrees) + QChar(0x00b0);
        if (candidate.bent) {
            // One part: no triangle of holes, no brace, no pins.
            const Trigonix::Brace::BentLiftarm &bent = *candidate.bent;
            const Trigonix::Brace::BentCorner &corner = bent.corners[std::size_t(candidate.corner)];
            const int armA = bent.armHoles(corner.aCorner, corner.aEnd);
            const int armB = bent.armHoles(corner.bCorner, corner.bEnd);
            // In the list in three short lines; in words under it.
            const QString texts[ColumnCount] = { QString(), QString(), QString(), angle, error,
                side,
                tr("Bent %1\n%2 x %3\nno brace",
                    "a bent liftarm's cell: its part number, its "
                    "arms in holes, and that it needs no brace")
                    .arg(bent.number())
                    .arg(armA)
                    .arg(armB),
                tr("none") };
            briefs[std::size_t(row)] = tr("Bent liftarm %1 (arms %2 and %3), no brace")
                                           .arg(bent.number())
                                           .arg(armA)
                                           .arg(armB);
            setRow(row, texts);
            continue;
        }
        const Trigonix::Brace::BraceTriangle &t = candidate.triangle;
        const Trigonix::Brace::BraceBuild build = Trigonix::Brace::braceBuild(t);
        auto liftarm = [&](Trigonix::Brace::Member member) {
            const Trigonix::Brace::Liftarm &arm = Trigonix::Brace::liftarmOf(build, member);
            return tr("%1 %2 (%3)")
                .arg(Trigonix::Brace::memberLabel(member), arm.number())
                .arg(arm.holes);
        };
        const QStringList arms { liftarm(Trigonix::Brace::Member::BeamA),
            liftarm(Trigonix::Brace::Member::BeamB), liftarm(Trigonix::Brace::Member::Brace) };
        const QString liftarms = arms.join(QLatin1Char('\n'));
        // The pins' cell names the parts a line each, the spacer with a
        // plus; the line under the list says it in words.
        const QString pinParts = build.spacer
            ? tr("2 x %1\n%2\n+ %3", "the pins' cell: the short pins, the long pin, + the spacer")
                  .arg(Trigonix::Brace::shortPin().number(), Trigonix::Brace::longPin().number(),
                      Trigonix::Brace::spacer().number())
            : tr("2 x %1\n%2", "the pins' cell: the short pins, the long pin")
                  .arg(Trigonix::Brace::shortPin().number(), Trigonix::Brace::longPin().number());
        const QString pins = build.spacer
            ? tr("2 x %1, %2 with spacer %3")
                  .arg(Trigonix::Brace::shortPin().number(), Trigonix::Brace::longPin().number(),
                      Trigonix::Brace::spacer().number())
            : tr("2 x %1, %2")
                  .arg(Trigonix::Brace::shortPin().number(), Trigonix::Brace::longPin().number());

        const QString texts[ColumnCount] = { QString::number(t.p), QString::number(t.q),
            QString::number(t.c), angle, error, side, liftarms, pinParts };
        setRow(row, texts);
        briefs[std::size_t(row)] = tr("p %1, q %2, c %3, %4: liftarms %5; pins %6")
                                       .arg(texts[PColumn], texts[QColumn], texts[CColumn], side,
                                           arms.join(QStringLiteral(", ")), pins);
    }
    table->clearSelection();
    showDetails();
}

void findBrace::setRow(int row, const QString *texts)
{
    const QFontMetrics metrics(ui->candidateList->font());
    for (int column = 0; column < ColumnCount; ++column) {
        // The liftarms one a line; long words wrapped.
        QStringList lines = texts[column].split(QLatin1Char('\n'));
        for (QString &line : lines)
            line = wrappedText(line, metrics, column == LiftarmsColumn ? liftarmWidth : cellWidth);
        auto *item = new QTableWidgetItem(lines.join(QLatin1Char('\n')));
        if (column < SideColumn)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui->candidateList->setItem(row, column, item);
    }
}

void findBrace::showDetails()
{
    const int row = ui->candidateList->currentRow();
    if (row < 0 || row >= int(candidates.size())) {
        details->clear();
        return;
    }
    const Trigonix::Brace::BraceCandidate &candidate = candidates[std::size_t(row)];
    const QString error = (candidate.errorDegrees > 0 ? QStringLiteral("+") : QString())
        + Trigonix::localNumber(candidate.errorDegrees);
    details->setText(
        tr("Chosen: %1° (%2° off), %3")
            .arg(Trigonix::localNumber(candidate.angleDegrees), error, briefs[std::size_t(row)]));
}

void findBrace::chooseCurrent()
{
    const QList<QTableWidgetItem *> selected = ui->candidateList->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = ui->candidateList->currentRow();
    if (row < 0 || row >= int(candidates.size()))
        return;
    emit braceChosen(candidates[std::size_t(row)]);
}
