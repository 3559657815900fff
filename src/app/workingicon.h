// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QtGlobal>

// The window icon a user may put into the working folder as
// "trigonix_64.png". Read only when it is a regular file of an icon's size
// whose picture has an icon's pixels, so that a pipe of that name cannot hold
// up the start and a small file of huge pixels cannot take gigabytes; a null
// icon otherwise, as when there is no such file.
QIcon workingFolderIcon();

namespace WorkingIcon {
// Far beyond any icon (a 64-pixel picture takes a few kilobytes, a 1024-pixel
// one a few hundred), far below what would hold up the start.
constexpr qint64 largestFileBytes = 1 << 20;
constexpr qint64 largestPixels = 1024 * 1024;
} // namespace WorkingIcon
