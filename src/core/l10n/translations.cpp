// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/l10n/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Trigonix {

namespace {

QString qtTranslationsPath()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// The language of the translation installed, or an empty text.
QString install(QCoreApplication &application, const QLocale &locale, const QString &name,
    const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return translator->language();
    }
    delete translator;
    return {};
}

} // namespace

void installTranslations(QCoreApplication &application)
{
    const QString ours = QStringLiteral("trigonix");
    const QString resources = QStringLiteral(":/i18n");
    const QString language = install(application, QLocale::system(), ours, resources);
    // An English locale finds English's file, which holds only the counts'
    // singular and plural ("1 triangle", "5 triangles" for the texts'
    // "%n triangle(s)"). Any other without a translation (the C locale, a
    // language not translated) reads the texts as written, so it takes them too.
    if (language.isEmpty())
        install(application, QLocale(QLocale::English), ours, resources);
    install(application, QLocale::system(), QStringLiteral("qtbase"), qtTranslationsPath());
    // LANGUAGE may ask for another language than the locale's (LANGUAGE=de
    // with LANG=C.UTF-8): the help and the numbers then follow the words.
    // English's file holds no words, only counts, and leaves the locale be.
    const QLocale::Language translated = QLocale(language).language();
    if (!language.isEmpty() && translated != QLocale::English && translated != QLocale().language())
        QLocale::setDefault(QLocale(language));
}

} // namespace Trigonix
