// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// Every window writes its start-up line, and the offscreen platform warns
// that it cannot pass on size hints, raise a popup or grab the keyboard for
// it: none of that tells a test anything, so keep them out of the log.
// Everything else still reaches it.
inline void dropExpectedMessages(
    QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || message.contains(QLatin1String("propagateSizeHints"))
        || message.startsWith(QLatin1String("This plugin does not support")))
        return;
    qt_message_output(type, context, message);
}
