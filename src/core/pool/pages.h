// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace Trigonix {

// Hands the whole pages within [begin, end) back to the system, for memory
// that has been read for the last time but is freed only later, such as a
// search's rows once they are in the table: a million rows are 16 MB that
// would otherwise stay until the last row is in. The memory stays its
// owner's to free; what it held reads as zeros. Returns where the pages
// handed back end (begin where none were), the place to go on from.
const void *handBackPages(const void *begin, const void *end);

} // namespace Trigonix
