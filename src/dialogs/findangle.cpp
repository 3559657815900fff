// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/findangle.h"

#include "core/input/fieldlimits.h"
#include "core/triangles/shownrow.h"
#include "dialogs/cellwrap.h"
#include "ui_findangle.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidgetItem>

#include <algorithm>
#include <cmath>

namespace {

enum Column {
    AngleColumn,
    ErrorColumn,
    LengthColumn,
    HeightColumn,
    HypotenuseColumn,
    TurnedColumn,
    KindColumn
};
constexpr int columnCount = 7;
// How wide a cell's lines may grow before they break, in pixels.
constexpr int narrowColumn = 40;
constexpr int wideColumn = 64;

// A maximum: empty is absent, else a whole number the field takes.
bool readMaximum(const QLineEdit *field, std::optional<int> &maximum)
{
    if (field->text().isEmpty())
        return true;
    const Trigonix::Result<int> value =
        Trigonix::readWhole(field->text(), Trigonix::Limits::maximum);
    if (!value.ok())
        return false;
    maximum = value.value();
    return true;
}

} // namespace

findAngle::findAngle(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::findAngle)
{
    ui->setupUi(this);
    ui->targetField->setMaxLength(Trigonix::Limits::angleFieldChars);
    ui->lengthField->setMaxLength(Trigonix::Limits::maximumFieldChars);
    ui->heightField->setMaxLength(Trigonix::Limits::maximumFieldChars);
    ui->toleranceField->setMaxLength(Trigonix::Limits::toleranceFieldChars);
    ui->lengthField->setPlaceholderText(QString::number(Trigonix::defaultFinderLength));
    ui->heightField->setPlaceholderText(QString::number(Trigonix::defaultFinderHeight));

    showButton = ui->buttonBox->addButton(tr("&Show in Main Window"), QDialogButtonBox::ActionRole);
    showButton->setObjectName(QStringLiteral("showButton"));
    showButton->setToolTip(tr("Have the main window list, select and draw the selected "
                              "candidate (or double-click it)"));
    showButton->setEnabled(false);
    // Enter in a field shows the chosen candidate; it never closes the dialog.
    ui->buttonBox->button(QDialogButtonBox::Close)->setAutoDefault(false);
    showButton->setDefault(true);

    QTableWidget *table = ui->candidateList;
    // The last column takes the room left, but no more than its contents
    // where there is none: not the default hundred pixels, which it keeps
    // from when it is made.
    table->horizontalHeader()->setDefaultSectionSize(
        table->horizontalHeader()->minimumSectionSize());
    table->setColumnCount(columnCount);
    // Titles and cells on two lines or three where that keeps every column
    // in view of a dialog a 1024 pixels wide screen leaves room for.
    const QFontMetrics titleMetrics(table->horizontalHeader()->font());
    QStringList titles;
    for (const QString &title : { tr("Angle (°)"), tr("Error (°)"), tr("Length"), tr("Height"),
             tr("Hypotenuse"), tr("Turned"), tr("Build") })
        titles << wrappedText(title, titleMetrics, narrowColumn);
    table->setHorizontalHeaderLabels(titles);
    table->horizontalHeaderItem(TurnedColumn)
        ->setToolTip(tr("\"A quarter\": built turned a quarter turn, the height leg along the base "
                        "line and the length leg upright, so that it stands at the angle asked; "
                        "the main window lists its row and draws it turned"));
    table->horizontalHeaderItem(KindColumn)
        ->setToolTip(tr("The kinds of build that give this triangle, one a line, any one of "
                        "them: whole holes, half offsets (bricks with holes under their studs), "
                        "studless (an upright brick) or a tolerance with how far it is off"));
    details = setUpFinderList(table, ui->verticalLayout);

    for (QLineEdit *field :
        { ui->targetField, ui->lengthField, ui->heightField, ui->toleranceField }) {
        connect(field, &QLineEdit::textChanged, this, &findAngle::refresh);
        field->installEventFilter(this);
    }
    for (QCheckBox *box : { ui->halfSelector, ui->studlessSelector, ui->toleranceSelector })
        connect(box, &QCheckBox::toggled, this, &findAngle::refresh);
    connect(table, &QTableWidget::itemSelectionChanged, this, [this] {
        showButton->setEnabled(ui->candidateList->currentRow() >= 0);
        showDetails();
    });
    connect(table, &QTableWidget::activated, this, &findAngle::chooseCurrent);
    connect(showButton, &QPushButton::clicked, this, &findAngle::chooseCurrent);

    refresh();
}

findAngle::~findAngle()
{
    delete ui;
}

bool findAngle::eventFilter(QObject *watched, QEvent *event)
{
    // Return in a field updates the list and picks the closest candidate;
    // the main window changes only when a candidate is chosen.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit *>(watched)) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            refresh();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString findAngle::toleranceText() const
{
    return ui->toleranceField->text();
}

void findAngle::setTarget(const QString &angle)
{
    ui->targetField->setText(angle);
    ui->targetField->setFocus();
}

void findAngle::refresh()
{
    candidates.clear();
    kinds.clear();
    Trigonix::AngleQuery query;
    // The point, or the separator of the user's language ("30,5" in German).
    constexpr auto separators = Trigonix::DecimalSeparators::PointOrLocale;
    // Or a slope, RISE:RUN.
    const Trigonix::Result<Trigonix::TypedAngle> target =
        Trigonix::readAngle(ui->targetField->text(), Trigonix::Limits::triangleAngle, separators);
    query.tolerance = ui->toleranceSelector->isChecked();
    const Trigonix::Result<double> tolerance = query.tolerance
        ? Trigonix::readDecimal(ui->toleranceField->text(), Trigonix::Limits::tolerance, separators)
        : Trigonix::Result<double>(0);
    const Trigonix::DecimalField &angle = Trigonix::Limits::triangleAngle;
    QString note;
    if (ui->targetField->text().trimmed().isEmpty()) {
        note = tr("Type the angle you need, above %1 and below %2 degrees, or a slope RISE:RUN "
                  "such as 3:4.")
                   .arg(angle.above)
                   .arg(angle.below);
    } else if (!target.ok()) {
        note = Trigonix::isSlope(ui->targetField->text())
            ? Trigonix::capitalised(target.reason())
            : tr("The angle must lie above %1 and below %2 degrees.")
                  .arg(angle.above)
                  .arg(angle.below);
    } else if (!readMaximum(ui->lengthField, query.maxLength)
        || !readMaximum(ui->heightField, query.maxHeight)) {
        note = tr("The largest length and height are whole numbers from %1.")
                   .arg(Trigonix::Limits::maximum.lowest);
    } else if (!tolerance.ok()) {
        note = tolerance.reason();
    } else {
        query.targetDegrees = target.value().degrees;
        query.halfOffsets = ui->halfSelector->isChecked();
        query.studless = ui->studlessSelector->isChecked();
        query.tolerancePercent = tolerance.value();
        // One row per triangle as it stands, with every kind that builds it.
        for (const Trigonix::AngleCandidate &candidate : Trigonix::findAngle(query)) {
            const auto same = std::find_if(candidates.begin(), candidates.end(),
                [&candidate](const Trigonix::AngleCandidate &listed) {
                    return Trigonix::sameGeometry(listed, candidate);
                });
            if (same == candidates.end()) {
                candidates.push_back(candidate);
                kinds.push_back({ kindText(candidate) });
            } else {
                kinds[std::size_t(same - candidates.begin())] << kindText(candidate);
            }
        }

        const std::vector<Trigonix::SearchOptions> searches = Trigonix::allowedSearches(query);
        const int length = *searches.front().maxLength;
        const int bricks = *searches.front().maxHeight;
        note = Trigonix::slopeNote(target.value(), Trigonix::localNumber(query.targetDegrees));
        if (!note.isEmpty())
            note += QStringLiteral(". ");
        const int count = int(candidates.size());
        const QString found = query.maxLength && query.maxHeight
            ? tr("%n candidate(s) up to %1 holes long and %2 bricks high, each as close as no "
                 "shorter one. Double-click one to see it built.",
                nullptr, count)
            : tr("%n candidate(s) up to %1 holes long and %2 bricks high (the range searched "
                 "when no maximum is given), each as close as no shorter one. Double-click one "
                 "to see it built.",
                nullptr, count);
        note += found.arg(length).arg(bricks);
    }
    ui->rangeNote->setText(note);
    showCandidates();
}

QString findAngle::kindText(const Trigonix::AngleCandidate &candidate) const
{
    QStringList words;
    for (const Trigonix::BuildKind kind : Trigonix::buildKinds(candidate.options)) {
        switch (kind) {
        case Trigonix::BuildKind::Studless:
            words << tr("studless");
            break;
        case Trigonix::BuildKind::HalfOffsets:
            words << tr("half offsets");
            break;
        case Trigonix::BuildKind::WholeHoles:
            words << tr("whole holes");
            break;
        case Trigonix::BuildKind::Tolerance:
            words
                << tr("tolerance %1 um").arg(Trigonix::localNumber(candidate.deviationMicrometres));
            break;
        }
    }
    return words.join(QStringLiteral(", "));
}

QString findAngle::alternatives(const QStringList &ways) const
{
    QString text = ways.value(0);
    for (int i = 1; i < ways.size(); ++i)
        text =
            tr("%1 or %2", "ways to build the same triangle, one or the other").arg(text, ways[i]);
    return text;
}

void findAngle::showCandidates()
{
    QTableWidget *table = ui->candidateList;
    table->setRowCount(int(candidates.size()));
    int closest = -1;
    for (int row = 0; row < int(candidates.size()); ++row) {
        const Trigonix::AngleCandidate &candidate = candidates[std::size_t(row)];
        const Trigonix::SearchOptions &options = candidate.options;
        const Trigonix::ShownRow shown = Trigonix::shownRow(candidate.row, options.studless);
        const QString error = (candidate.errorDegrees > 0 ? QStringLiteral("+") : QString())
            + Trigonix::localNumber(candidate.errorDegrees);
        const QString height = options.studless
            ? tr("%1 holes").arg(Trigonix::localText(shown.height))
            : tr("%1 bricks").arg(Trigonix::localText(shown.height));
        if (closest < 0
            || std::abs(candidate.errorDegrees)
                < std::abs(candidates[std::size_t(closest)].errorDegrees))
            closest = row;

        const QFontMetrics metrics(table->font());
        QStringList ways;
        for (const QString &way : kinds[std::size_t(row)])
            ways << wrappedText(way, metrics, wideColumn);
        const QString texts[columnCount] = { Trigonix::localNumber(candidate.angleDegrees), error,
            Trigonix::localText(shown.length), wrappedText(height, metrics, narrowColumn),
            Trigonix::localText(shown.hypotenuse),
            candidate.turned ? wrappedText(tr("a quarter"), metrics, narrowColumn) : QString(),
            ways.join(QLatin1Char('\n')) };
        for (int column = 0; column < columnCount; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            if (column < TurnedColumn)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column, item);
        }
    }
    // The best answer to the question asked comes first to hand.
    if (closest >= 0)
        table->setCurrentCell(closest, AngleColumn);
    showButton->setEnabled(table->currentRow() >= 0);
    showDetails();
}

void findAngle::showDetails()
{
    const int row = ui->candidateList->currentRow();
    if (row < 0 || row >= int(candidates.size())) {
        details->clear();
        return;
    }
    const Trigonix::AngleCandidate &candidate = candidates[std::size_t(row)];
    const Trigonix::ShownRow shown = Trigonix::shownRow(candidate.row, candidate.options.studless);
    const QString height = candidate.options.studless
        ? tr("%1 holes").arg(Trigonix::localText(shown.height))
        : tr("%1 bricks").arg(Trigonix::localText(shown.height));
    const QString error = (candidate.errorDegrees > 0 ? QStringLiteral("+") : QString())
        + Trigonix::localNumber(candidate.errorDegrees);
    const QString ways = alternatives(kinds[std::size_t(row)]);
    details->setText((candidate.turned
            ? tr("Chosen: %1° (%2° off), length %3, height %4, hypotenuse %5, turned a "
                 "quarter; built with %6")
            : tr("Chosen: %1° (%2° off), length %3, height %4, hypotenuse %5; built with %6"))
                         .arg(Trigonix::localNumber(candidate.angleDegrees), error,
                             Trigonix::localText(shown.length), height,
                             Trigonix::localText(shown.hypotenuse), ways));
}

void findAngle::chooseCurrent()
{
    const int row = ui->candidateList->currentRow();
    if (row < 0 || row >= int(candidates.size()))
        return;
    emit candidateChosen(candidates[std::size_t(row)]);
}
