// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

// The user's locale for one test: QLocale() is name ("de_DE", "C") until the
// guard goes, then the locale before it again.
class LocaleGuard
{
public:
    explicit LocaleGuard(const QString &name) { QLocale::setDefault(QLocale(name)); }
    ~LocaleGuard() { QLocale::setDefault(before); }
    LocaleGuard(const LocaleGuard &) = delete;
    LocaleGuard &operator=(const LocaleGuard &) = delete;

private:
    const QLocale before;
};
