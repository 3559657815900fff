// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Trigonix {

// Names and messages in the character encoding the user's locale says
// (LC_CTYPE, as set when the application object started). Qt takes UTF-8
// for every locale on Unix, so in a locale of another encoding (ISO-8859-1,
// say) a name of that encoding would be read as another text and a message
// would come out in UTF-8. In a UTF-8 or plain ASCII locale (C, POSIX) these
// are Qt's own conversions, unchanged.

// Taken up by the command line, whose names all come from its arguments and
// the system. The window keeps Qt's UTF-8, as its file dialogs show names.
void useLocaleEncoding();

// True where the locale's encoding is in use and neither UTF-8 nor ASCII.
bool localeHasOwnEncoding();

// bytes as the locale reads them (a command line's argument, a name from
// the system); nothing if they are no text in its encoding.
std::optional<QString> fromLocalBytes(const QByteArray &bytes);

// A file name as the system takes it: exactly, or nothing if the locale's
// encoding cannot write it.
std::optional<QByteArray> localFileName(const QString &name);

// A message for a person: characters the encoding lacks become their
// nearest plain form (’ as ', … as ...) or '?'.
QByteArray toLocalText(const QString &text);

} // namespace Trigonix
