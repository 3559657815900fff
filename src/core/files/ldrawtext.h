#pragma once

#include <QString>

namespace Trigonix {

// Text from outside (a file name, a title) made safe for one line of an
// LDraw header: every control character and line or paragraph separator
// becomes "_", so that nothing it holds can start a line of its own.
QString ldrawLineText(const QString &text);

} // namespace Trigonix
