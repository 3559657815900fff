// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/brace/bracebuild.h"
#include "core/ldraw/ldrawtext.h"
#include "core/saving/savefile.h"

#include <QString>

namespace Trigonix::Brace {

// The brace's file, whole or not at all, in the format its suffix names
// (.png, .svg, .ldr, .pdf); scale multiplies braceImageScale for the
// pictures. Returns why it failed, in words, or an empty text.
QString writeBraceFile(const QString &fileName, const BraceBuild &build, double scale = 1,
    const SaveOptions &options = {}, LDrawLayout layout = LDrawLayout::SingleFile);

} // namespace Trigonix::Brace
