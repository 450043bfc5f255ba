#include "Translations.h"

#include "rules/core/NumberText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
// The translators in use, owned here so that a second call replaces them.
std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> list;
    return list;
}
} // namespace

void initTranslations()
{
    Q_INIT_RESOURCE(translations);
}

namespace Translations {

QStringList languages()
{
    return QStringLiteral(PIMBLETON_LANGUAGES).split(QLatin1Char(','));
}

QString spoken(const QString& wanted)
{
    // A language and its country first (pt_BR), then the language alone: a player in
    // Portugal reads the Brazilian translation rather than English.
    const QString name = QLocale(wanted).name();
    if (languages().contains(name))
        return name;
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (language == QLatin1String("en"))
        return language;
    for (const QString& known : languages())
        if (known.section(QLatin1Char('_'), 0, 0) == language)
            return known;
    return {};
}

QString install(const QLocale& locale)
{
    initTranslations();
    for (auto& t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();
    showNumbersFor(QLocale::c());

    // uiLanguages() follows LANGUAGE, then LC_ALL/LC_MESSAGES/LANG, most wanted first; the
    // first one the game speaks wins, and English needs no translator.
    for (const QString& wanted : locale.uiLanguages()) {
        const QString language = spoken(wanted);
        if (language == QLatin1String("en"))
            break;
        if (language.isEmpty())
            continue;
        auto game = std::make_unique<QTranslator>();
        if (!game->load(QStringLiteral(":/translations/pimbleton_%1.qm").arg(language)))
            continue;
        QCoreApplication::installTranslator(game.get());
        installed().push_back(std::move(game));
        showNumbersFor(QLocale(language));
        // Qt's own buttons and boxes; without Debian's Qt translations they stay English.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            installed().push_back(std::move(qt));
        }
        return language;
    }
    return QStringLiteral("en");
}

} // namespace Translations
