// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/l10n/localencoding.h"

#include <QFile>

#include <cstring>

#if defined(Q_OS_UNIX) && defined(__STDC_ISO_10646__)
// The branch below casts between char32_t and wchar_t, which is right only where wchar_t holds ISO
// 10646 code points; __STDC_ISO_10646__ promises that.
#define TRIGONIX_LOCALE_ENCODING 1
#include <climits>
#include <cwchar>
#include <langinfo.h>
#endif

namespace Trigonix {

namespace {
// Nothing here sets it back to false, so it has to be set before the first name is converted:
// names read before and after the switch could otherwise differ for the same bytes.
bool localeEncodingUsed = false;
} // namespace

void useLocaleEncoding()
{
    localeEncodingUsed = true;
}

#if defined(TRIGONIX_LOCALE_ENCODING)

namespace {

// One character (a code point) in the locale's encoding, appended to out;
// false if the encoding has no such character.
bool appendLocal(char32_t character, QByteArray &out)
{
    char buffer[MB_LEN_MAX];
    std::mbstate_t state {};
    // The state is fresh for each character, so a failed conversion leaves nothing behind for the
    // next one. wcrtomb writes no closing null, which is why the append goes by length.
    const std::size_t length = std::wcrtomb(buffer, wchar_t(character), &state);
    if (length == std::size_t(-1))
        return false;
    out.append(buffer, int(length));
    return true;
}

// The plain form of a character that typography adds, for encodings
// without it.
const char *plainForm(char32_t character)
{
    switch (character) {
    case U'\u2018':
    case U'\u2019':
    case U'\u201A':
    case U'\u2032':
        return "'";
    case U'\u201C':
    case U'\u201D':
    case U'\u201E':
    case U'\u00AB':
    case U'\u00BB':
        return "\"";
    case U'\u2013':
    case U'\u2014':
    case U'\u2212':
        return "-";
    case U'\u2026':
        return "...";
    case U'\u00A0':
    case U'\u202F':
        return " ";
    case U'\u00D7':
        return "x";
    case U'\u00B5':
        return "u";
    default:
        return nullptr;
    }
}

} // namespace

bool localeHasOwnEncoding()
{
    if (!localeEncodingUsed)
        return false;
    const char *codeset = ::nl_langinfo(CODESET);
    // "ANSI_X3.4-1968" is glibc's name for plain ASCII, the codeset of its C locale. Such locales
    // keep Qt's conversions; a codeset of "ISO-8859-1" gives true.
    return codeset && std::strcmp(codeset, "UTF-8") != 0 && std::strcmp(codeset, "utf8") != 0
        && std::strcmp(codeset, "ANSI_X3.4-1968") != 0 && std::strcmp(codeset, "US-ASCII") != 0
        && std::strcmp(codeset, "ASCII") != 0;
}

std::optional<QString> fromLocalBytes(const QByteArray &bytes)
{
    if (!localeHasOwnEncoding()) {
        const QString text = QFile::decodeName(bytes);
        // Decoding puts a replacement character where bytes are not valid, so only a round trip
        // shows the loss: a lone byte E9 read as UTF-8 comes back as the three bytes EF BF BD and
        // is refused.
        if (QFile::encodeName(text) != bytes)
            return std::nullopt;
        return text;
    }
    QString text;
    std::mbstate_t state {};
    const char *next = bytes.constData();
    const char *const end = next + bytes.size();
    while (next < end) {
        wchar_t character = 0;
        const std::size_t length = std::mbrtowc(&character, next, std::size_t(end - next), &state);
        // -1 is an invalid sequence, -2 one that the end of the input cuts short; both refuse the
        // whole text.
        if (length == std::size_t(-1) || length == std::size_t(-2))
            return std::nullopt;
        const char32_t code = char32_t(character);
        text += QString::fromUcs4(&code, 1);
        // mbrtowc returns 0 for a null character, which still takes up one byte; without the 1 the
        // loop would never move past it.
        next += length == 0 ? 1 : length;
    }
    return text;
}

std::optional<QByteArray> localFileName(const QString &name)
{
    if (!localeHasOwnEncoding())
        return QFile::encodeName(name);
    QByteArray bytes;
    for (const char32_t character : name.toUcs4()) {
        // One character that cannot be written refuses the whole name, since a substitute would
        // name another file.
        if (!appendLocal(character, bytes))
            return std::nullopt;
    }
    return bytes;
}

QByteArray toLocalText(const QString &text)
{
    if (!localeHasOwnEncoding())
        return text.toLocal8Bit();
    QByteArray bytes;
    for (const char32_t character : text.toUcs4()) {
        if (appendLocal(character, bytes))
            continue;
        // Reached only when the encoding lacks the character: in ISO-8859-1, « is written as
        // itself, while … (U+2026) becomes three full stops.
        const char *plain = plainForm(character);
        bytes += plain ? plain : "?";
    }
    return bytes;
}

#else

bool localeHasOwnEncoding()
{
    return false;
}

std::optional<QString> fromLocalBytes(const QByteArray &bytes)
{
    const QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) != bytes)
        return std::nullopt;
    return text;
}

std::optional<QByteArray> localFileName(const QString &name)
{
    return QFile::encodeName(name);
}

QByteArray toLocalText(const QString &text)
{
    return text.toLocal8Bit();
}

#endif

} // namespace Trigonix
