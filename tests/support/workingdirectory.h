// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// An empty temporary directory made the working directory for as long as this
// lives; the previous one comes back afterwards. The window reads its icon
// from the working directory and saves into it.
class WorkingDirectory
{
public:
    WorkingDirectory()
        : previous(QDir::currentPath())
    {
        QDir::setCurrent(directory.path());
    }
    ~WorkingDirectory() { QDir::setCurrent(previous); }

    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;

    bool isValid() const { return directory.isValid(); }
    QString path() const { return directory.path(); }
    QString filePath(const QString &name) const { return directory.filePath(name); }

private:
    QTemporaryDir directory;
    QString previous;
};
