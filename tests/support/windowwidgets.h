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
};
