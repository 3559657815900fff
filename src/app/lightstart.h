// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

// The window draws with QPainter only, yet on X11 Qt loads its OpenGL
// stack for every window unless told not to: some 50 MB at rest and twice
// the time to the first paint. Call before the application object exists;
// a value the user set (QT_XCB_GL_INTEGRATION=xcb_glx) is kept.
inline void startLight()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", QByteArrayLiteral("none"));
}
