// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/trigonix.h"
#include "windowwidgets.h"
#include "workingdirectory.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <optional>

// A fresh window for each test function, shown in a fresh working directory
// (where it saves its files): openWindow() from init(), closeWindow() from
// cleanup(). A test class derives from it alongside QObject.
class WindowFixture
{
protected:
    void openWindow()
    {
        workDir.emplace();
        QVERIFY(workDir->isValid());
        window = std::make_unique<trigonix>();
        widgets.emplace(*window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    // Menus and other popups a test left open go first.
    void closeWindow()
    {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        widgets.reset();
        window.reset();
        workDir.reset();
    }

    std::optional<WorkingDirectory> workDir;
    std::unique_ptr<trigonix> window;
    std::optional<WindowWidgets> widgets;
};
