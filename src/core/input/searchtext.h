// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

namespace Trigonix {

// The engine's words (refusals, limits) in a translation context of their
// own, whoever shows them: the window, a dialog or the command line.
class Search
{
    Q_DECLARE_TR_FUNCTIONS(Trigonix::Search)
};

} // namespace Trigonix
