// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The timing programs' window set-up: the fields and switches from the
// command line, [max length] [max height] [flags], where flags holds any of
// h (half offsets), m (multiples), s (studless) and t<percent>.

#include "app/trigonix.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QStringList>

struct WindowFields
{
    QString length;
    QString height;
    QString flags;
};

inline WindowFields windowFields(const QStringList &arguments)
{
    return { arguments.value(1, QStringLiteral("9999")), arguments.value(2, QStringLiteral("9999")),
        arguments.value(3, QStringLiteral("hm")) };
}

inline void fillWindow(trigonix &window, const WindowFields &fields)
{
    window.findChild<QLineEdit *>("lengthField")->setText(fields.length);
    window.findChild<QLineEdit *>("heightField")->setText(fields.height);
    window.findChild<QCheckBox *>("halfSelector")->setChecked(fields.flags.contains('h'));
    window.findChild<QCheckBox *>("multipleSelector")->setChecked(fields.flags.contains('m'));
    window.findChild<QCheckBox *>("studlessSelector")->setChecked(fields.flags.contains('s'));
    const int tolerance = fields.flags.indexOf('t');
    if (tolerance >= 0) {
        window.findChild<QCheckBox *>("toleranceSelector")->setChecked(true);
        window.findChild<QLineEdit *>("toleranceField")->setText(fields.flags.mid(tolerance + 1));
    }
}
