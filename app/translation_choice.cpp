#include "app/translation_choice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace mensor {

namespace {

// Where the build embeds the catalogues.
constexpr QLatin1StringView kCatalogueFolder(":/i18n");
constexpr QLatin1StringView kCatalogueName("mensor");

} // namespace

QString InstallTranslations(const QLocale& language)
{
    auto* ours = new QTranslator(QCoreApplication::instance());
    // Tries each UI language in turn, as the desktop lists them; English, the
    // texts' own language, has a catalogue too: it holds the plural forms.
    if (!ours->load(language, kCatalogueName, QStringLiteral("_"), kCatalogueFolder) &&
        !ours->load(kCatalogueName + QLatin1StringView("_en"), kCatalogueFolder)) {
        delete ours;
        return QStringLiteral("en");
    }
    QCoreApplication::installTranslator(ours);
    const QString chosen = QLocale(ours->language()).name().section(u'_', 0, 0);
    if (chosen == QLatin1StringView("en"))
        return chosen;
    // Qt's own texts (message-box buttons, the colour dialog); a system
    // without them leaves those in English.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_") + chosen,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return chosen;
}

} // namespace mensor
