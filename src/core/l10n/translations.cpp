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
QString install(QCoreApplication &application, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(translator);
        return translator->language();
    }
    delete translator;
    return {};
}

} // namespace

void installTranslations(QCoreApplication &application)
{
    const QString language =
        install(application, QStringLiteral("trigonix"), QStringLiteral(":/i18n"));
    install(application, QStringLiteral("qtbase"), qtTranslationsPath());
    // LANGUAGE may ask for another language than the locale's (LANGUAGE=de
    // with LANG=C.UTF-8): the help and the numbers then follow the words.
    if (!language.isEmpty() && QLocale(language).language() != QLocale().language())
        QLocale::setDefault(QLocale(language));
}

} // namespace Trigonix
