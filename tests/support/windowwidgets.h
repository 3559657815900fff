// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

// One child of a window, by object name and class. A child that is missing
// stops the test at once, instead of crashing it somewhere later.
template<typename T>
T *windowChild(const QObject &window, const char *name)
{
    T *object = window.findChild<T *>(QLatin1String(name));
    if (!object)
        qFatal("no %s named %s", T::staticMetaObject.className(), name);
    return object;
}

// The scene rectangle, mapped into the view, lies inside the viewport and
// fills it in width or height.
inline bool drawingFitsView(const QGraphicsView &view)
{
    const QRectF shown = view.mapFromScene(view.scene()->sceneRect()).boundingRect();
    const QRectF viewport = view.viewport()->rect();
    return viewport.adjusted(-1, -1, 1, 1).contains(shown)
        && (shown.width() >= viewport.width() - 6 || shown.height() >= viewport.height() - 6);
}

// The main window's controls, each under its object name, found once.
struct WindowWidgets
{
    explicit WindowWidgets(const QObject &window)
        : lengthField(windowChild<QLineEdit>(window, "lengthField"))
        , heightField(windowChild<QLineEdit>(window, "heightField"))
        , toleranceField(windowChild<QLineEdit>(window, "toleranceField"))
        , halfSelector(windowChild<QCheckBox>(window, "halfSelector"))
        , multipleSelector(windowChild<QCheckBox>(window, "multipleSelector"))
        , studlessSelector(windowChild<QCheckBox>(window, "studlessSelector"))
        , toleranceSelector(windowChild<QCheckBox>(window, "toleranceSelector"))
        , calculateButton(windowChild<QPushButton>(window, "calculateButton"))
        , saveButton(windowChild<QPushButton>(window, "saveButton"))
        , quitButton(windowChild<QPushButton>(window, "quitButton"))
        , toleranceError(windowChild<QLabel>(window, "toleranceError"))
        , itemList(windowChild<QTableWidget>(window, "itemList"))
        , graphicsView(windowChild<QGraphicsView>(window, "graphicsView"))
        , statusBar(windowChild<QStatusBar>(window, "statusBar"))
        , actionSave_Image(windowChild<QAction>(window, "actionSave_Image"))
        , actionQuit(windowChild<QAction>(window, "actionQuit"))
        , actionAbout(windowChild<QAction>(window, "actionAbout"))
        , actionHelp(windowChild<QAction>(window, "actionHelp"))
        , actionCopy(windowChild<QAction>(window, "actionCopy"))
        , actionFit_Drawing(windowChild<QAction>(window, "actionFit_Drawing"))
        , heightLabel(windowChild<QLabel>(window, "heightLabel"))
    {
    }

    // A click on Calculate, as the user gives it.
    void calculate() const { QTest::mouseClick(calculateButton, Qt::LeftButton); }
    QString statusText() const { return statusBar->currentMessage(); }
    QGraphicsScene *scene() const { return graphicsView->scene(); }

    QLineEdit *lengthField;
    QLineEdit *heightField;
    QLineEdit *toleranceField;
    QCheckBox *halfSelector;
    QCheckBox *multipleSelector;
    QCheckBox *studlessSelector;
    QCheckBox *toleranceSelector;
    QPushButton *calculateButton;
    QPushButton *saveButton;
    QPushButton *quitButton;
    QLabel *toleranceError;
    QTableWidget *itemList;
    QGraphicsView *graphicsView;
    QStatusBar *statusBar;
    QAction *actionSave_Image;
    QAction *actionQuit;
    QAction *actionAbout;
    QAction *actionHelp;
    QAction *actionCopy;
    QAction *actionFit_Drawing;
    QLabel *heightLabel;
};
