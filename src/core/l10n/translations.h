// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

namespace Trigonix {

// Installs the translation of the user's language, as the system's locale
// gives it (LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as usual), for the
// program's own texts and for Qt's standard dialogs and buttons. In an
// English or unknown locale (or C) every text stays as it is written, and
// only English's plural forms are installed, which turn a count's
// "%n triangle(s)" into "1 triangle" and "5 triangles". Files and listings
// never go through a translation. Call once the application object exists.
void installTranslations(QCoreApplication &application);

} // namespace Trigonix
