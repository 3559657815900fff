// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/trigonix.h"
#include "app/longwork.h"
#include "app/workingicon.h"

#include "core/brace/bracebuild.h"
#include "core/fileformats/drawingfile.h"
#include "core/input/fieldlimits.h"
#include "core/version.h"
#include "dialogs/about.h"
#include "dialogs/findangle.h"
#include "dialogs/findbrace.h"
#include "dialogs/help.h"
#include "ui_trigonix.h"

#include <QAction>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

trigonix::trigonix(QWidget *parent)
    : QMainWindow(parent)
    , ui(new Ui::trigonix)
{
    ui->setupUi(this);
    // The working folder's icon, if there is a usable one; else none.
    setWindowIcon(workingFolderIcon());
    largestSavedPixels = Trigonix::largestImagePixels;
    connect(&scene, &myScene::zoom_Scene, this, &trigonix::zoom_View);

    ui->itemList->setRowCount(0);
    ui->itemList->setColumnCount(4);
    for (int column = 0; column < 4; ++column)
        ui->itemList->setColumnWidth(column, 100);

    ui->saveButton->setDisabled(true);
    ui->actionSave_Image->setEnabled(false);

    // Quit and Help also work while a dialog is the active window.
    addAction(ui->actionQuit);
    ui->actionQuit->setShortcutContext(Qt::ApplicationShortcut);
    addAction(ui->actionHelp);
    ui->actionHelp->setShortcutContext(Qt::ApplicationShortcut);
    longWork = new LongWorkControls(this, ui->statusBar, ui->actionQuit);

    ui->itemList->setHorizontalHeaderLabels(
        { tr("Holes"), tr("Bricks"), tr("Holes"), tr("Angle") });
    setUpResultTable();
    setUpDrawingMenu();
    setUpTableMenu();
    setUpDrawingView();

    ui->lengthField->setMaxLength(Trigonix::Limits::maximumFieldChars);
    ui->heightField->setMaxLength(Trigonix::Limits::maximumFieldChars);
    ui->toleranceField->setMaxLength(Trigonix::Limits::toleranceFieldChars);
    // Return in a field calculates, as keypad Enter does everywhere.
    // A changed field leaves the list as it was until the next Calculate.
    for (QLineEdit *field : { ui->lengthField, ui->heightField, ui->toleranceField }) {
        connect(field, &QLineEdit::returnPressed, ui->calculateButton, &QAbstractButton::click);
        connect(field, &QLineEdit::textEdited, this, &trigonix::noteChangedOptions);
    }
    connect(ui->actionCopy, &QAction::triggered, this, &trigonix::copyRow);
    // Undo takes back what Show in Main Window changed in the fields.
    undoAction = new QAction(tr("&Undo"), this);
    undoAction->setObjectName(QStringLiteral("actionUndo"));
    undoAction->setShortcut(QKeySequence::Undo);
    // From the finder too, where Show was pressed; a field's own Ctrl+Z
    // still undoes its typing.
    undoAction->setShortcutContext(Qt::ApplicationShortcut);
    addAction(undoAction);
    undoAction->setToolTip(
        tr("Bring back the fields and the list that Show in Main Window changed"));
    undoAction->setEnabled(false);
    connect(undoAction, &QAction::triggered, this, &trigonix::undoShowCandidate);
    QAction *firstEdit = ui->menuEdit->actions().value(0);
    ui->menuEdit->insertAction(firstEdit, undoAction);
    ui->menuEdit->insertSeparator(firstEdit);
    for (QAbstractButton *option :
        { ui->halfSelector, ui->multipleSelector, ui->toleranceSelector })
        connect(option, &QAbstractButton::toggled, this, &trigonix::noteChangedOptions);
    // Typing a number first fills the length.
    ui->lengthField->setFocus();
    ui->statusBar->showMessage(
        tr("Type a maximum length in holes and press Return, or press Calculate"));

    qDebug() << "LEGO trigonix : build no." << Trigonix::buildNumber;
}

trigonix::~trigonix()
{
    delete ui;
}

std::optional<trigonix::ScaleBound> trigonix::boundScaleFactor(const char *variable)
{
    const QByteArray asked = qgetenv(variable);
    QList<QByteArray> factors = asked.split(';');
    bool changed = false;
    for (QByteArray &entry : factors) {
        // Read as Qt reads it; Qt itself ignores what is no number above 0.
        const int equals = entry.indexOf('=');
        bool isNumber = false;
        const double scale = entry.mid(equals + 1).toDouble(&isNumber);
        if (!isNumber || !(scale > 0))
            continue;
        const double bounded = std::clamp(scale, smallestScaleFactor, largestScaleFactor);
        if (bounded == scale)
            continue;
        entry = entry.left(equals + 1) + QByteArray::number(bounded);
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    const QByteArray used = factors.join(';');
    qputenv(variable, used);
    return ScaleBound { variable, asked, used };
}

QString trigonix::scaleBoundWarning(const ScaleBound &bound)
{
    return tr("%1=%2 is beyond what a screen can show; using %3")
        .arg(QString::fromLatin1(bound.variable), QString::fromLocal8Bit(bound.asked),
            QString::fromLocal8Bit(bound.used));
}

void trigonix::prepareHighDpi()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 always does both; Qt 5 draws at the old pixel size unless told.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    // Where the desktop sets no density, Qt 5 on X11 takes the monitor's
    // measured one (100 dpi makes 104 %), so its screen factors are rounded
    // to whole ones and the window stays sharp at 100 %.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
#else
    // Qt 6 takes only the density the desktop asks for, and 150 % is meant.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
}

namespace {

// What a window manager adds around a window, until the window is mapped
// and its frame known: borders and a title bar.
QSize frameOf(const QWidget &window)
{
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    return frame.isEmpty() ? QSize(8, 32) : frame;
}

// The screen's free area (without panels and docks) for a widget.
QRect availableArea(const QWidget &widget)
{
    const QScreen *screen = widget.screen();
    return screen ? screen->availableGeometry() : QRect();
}

// rect moved as little as it takes to lie inside area (as far as it fits).
QRect keptInside(QRect rect, const QRect &area)
{
    rect.moveRight(std::min(rect.right(), area.right()));
    rect.moveBottom(std::min(rect.bottom(), area.bottom()));
    rect.moveLeft(std::max(rect.left(), area.left()));
    rect.moveTop(std::max(rect.top(), area.top()));
    return rect;
}

// Least sizes the shrinking leaves: the drawing stays a drawing, the table
// shows some rows.
constexpr int smallestDrawingWidth = 200;
constexpr int smallestDrawingHeight = 150;
constexpr int smallestTableHeight = 120;

} // namespace

void trigonix::showEvent(QShowEvent *event)
{
    // Before the window is mapped, so that it appears in place at once.
    if (!fittedToScreen) {
        fittedToScreen = true;
        fitScreen();
    }
    QMainWindow::showEvent(event);
}

void trigonix::fitScreen()
{
    const QRect available = availableArea(*this);
    if (available.isEmpty())
        return;
    const QSize room = available.size() - frameOf(*this);
    const int missingWidth = std::max(0, minimumWidth() - room.width());
    const int missingHeight = std::max(0, minimumHeight() - room.height());
    if (missingWidth > 0 || missingHeight > 0) {
        auto shrink = [](QWidget *widget, int width, int height, QSize least) {
            const QSize minimum = widget->minimumSize();
            widget->setMinimumSize(
                std::max(std::min(least.width(), minimum.width()), minimum.width() - width),
                std::max(std::min(least.height(), minimum.height()), minimum.height() - height));
        };
        const QSize leastDrawing(smallestDrawingWidth, smallestDrawingHeight);
        // The drawing gives up width and height; the table height only.
        shrink(ui->rightBox, missingWidth, missingHeight, leastDrawing);
        shrink(ui->graphicsView, missingWidth, missingHeight, leastDrawing);
        shrink(ui->leftBox, 0, missingHeight, QSize(0, smallestTableHeight));
        shrink(ui->itemList, 0, missingHeight, QSize(0, smallestTableHeight));
        shrink(ui->centralwidget, missingWidth, missingHeight, QSize());
        shrink(this, missingWidth, missingHeight, QSize());
        resize(size().boundedTo(room).expandedTo(minimumSize()));
    }
    // Wholly on the screen, title bar included.
    move(keptInside(QRect(pos(), size() + frameOf(*this)), available).topLeft());
}

void trigonix::placeDialog(QWidget *dialog) const
{
    const QRect available = availableArea(*this);
    if (available.isEmpty())
        return;
    if (dialog->layout())
        dialog->layout()->activate();
    const QSize frame = frameOf(*dialog);
    const QSize least = dialog->minimumSize().expandedTo(dialog->minimumSizeHint()) + frame;
    QSize size = (dialog->size() + frame).boundedTo(available.size());
    const QRect window = frameGeometry();
    // Right of the window, else left of it: it hides nothing there.
    QRect placed(QPoint(window.right() + 1, window.top()), size);
    if (placed.right() > available.right())
        placed.moveRight(window.left() - 1);
    if (placed.left() < available.left()) {
        // Else over the drawing, beside the controls, and never over the
        // table the dialogs follow and take their rows from: narrowed to
        // the room right of the table where it is wider than that (a
        // dialog of a fixed size keeps it), against the screen's right edge.
        // Below the drawing's title, which says what the drawing shows.
        const QPoint drawing = ui->graphicsView->mapToGlobal(QPoint(0, 0));
        const int tableRight = ui->leftBox->mapToGlobal(QPoint(ui->leftBox->width(), 0)).x();
        const int room = available.right() + 1 - tableRight;
        if (size.width() > room && dialog->sizePolicy().horizontalPolicy() != QSizePolicy::Fixed)
            size.setWidth(std::max(least.width(), room));
        placed = QRect(QPoint(available.right() + 1 - size.width(), drawing.y()), size);
        // On a low screen the dialog gives up the height its list can spare
        // rather than climb over the title.
        const int below = available.bottom() + 1 - drawing.y();
        if (size.height() > below && dialog->sizePolicy().verticalPolicy() != QSizePolicy::Fixed)
            placed.setHeight(std::max(least.height(), below));
    }
    placed = keptInside(placed, available);
    dialog->resize(placed.size() - frame);
    // Where the dialog would not be as narrow as that, it is kept on the
    // screen at its own width.
    dialog->move(keptInside(QRect(placed.topLeft(), dialog->size() + frame), available).topLeft());
}

void trigonix::zoom_View()
{
    // The zoom stops where the view's scroll bars, which count in int pixels,
    // still span the largest drawing (240,000 LDU) and where that drawing is
    // still a few pixels high. Unbounded, a wheel spun for some 7,500 notches
    // runs the scale to infinity and the scroll bars divide by zero.
    constexpr double minScale = 1e-5;
    constexpr double maxScale = 5e3;
    const double factor = scene.zoomFactor;
    const double scale = ui->graphicsView->transform().m11() * factor;
    drawingMoved = true;
    if (scale < minScale || scale > maxScale)
        return;
    ui->graphicsView->scale(factor, factor);
}

void trigonix::on_saveButton_clicked()
{
    saveImage();
}

void trigonix::on_calculateButton_clicked()
{
    calculate();
}

void trigonix::on_quitButton_clicked()
{
    close();
}

void trigonix::on_actionQuit_triggered()
{
    close();
}

void trigonix::on_actionSave_Image_triggered()
{
    saveImage();
}

// A new dialog per click, as many as the user opens; each is freed when it
// is closed, so that opening them again and again costs nothing lasting.
void trigonix::on_actionAbout_triggered()
{
    auto *dialog = new about(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    placeDialog(dialog);
    dialog->show();
}

void trigonix::on_actionHelp_triggered()
{
    auto *dialog = new help(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    placeDialog(dialog);
    dialog->show();
}

void trigonix::on_actionFind_Angle_triggered()
{
    openAngleFinder();
}

void trigonix::on_actionFind_Brace_triggered()
{
    openBraceFinder();
}

findAngle *trigonix::openAngleFinder()
{
    // One finder, so that what was typed in it is still there next time.
    if (!angleFinder) {
        angleFinder = new findAngle(this);
        connect(angleFinder, &findAngle::candidateChosen, this,
            [this](const Trigonix::AngleCandidate &candidate) {
                showCandidate(candidate, angleFinder->toleranceText());
            });
        placeDialog(angleFinder);
    }
    angleFinder->show();
    angleFinder->raise();
    angleFinder->activateWindow();
    return angleFinder;
}

findBrace *trigonix::openBraceFinder()
{
    if (!braceFinder) {
        braceFinder = new findBrace(this);
        connect(braceFinder, &findBrace::braceChosen, this, &trigonix::showBrace);
        placeDialog(braceFinder);
    }
    braceFinder->show();
    braceFinder->raise();
    braceFinder->activateWindow();
    return braceFinder;
}
