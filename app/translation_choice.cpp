#include "app/translation_choice.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace mensor {

namespace {

// Where the build embeds the catalogues.
constexpr QLatin1StringView kCatalogueFolder(":/i18n");
constexpr QLatin1StringView kCatalogueName("mensor");
constexpr QLatin1StringView kQtExtraName("qt_extra_");

} // namespace

QString LoadCatalogue(QTranslator& translator, const QStringList& uiLanguages)
{
    // English, the texts' own language, has a catalogue too: it holds the
    // plural forms.
    bool loaded = false;
    for (const QString& language : uiLanguages) {
        loaded = translator.load(QLocale(language), kCatalogueName, QStringLiteral("_"),
                                 kCatalogueFolder);
        if (loaded)
            break;
    }
    if (!loaded && !translator.load(kCatalogueName + QLatin1StringView("_en"), kCatalogueFolder))
        return {};
    return QLocale(translator.language()).name().section(u'_', 0, 0);
}

QStringList QtCatalogueFolders()
{
    // Qt's own idea of its installation is no use to a Qt that came with the
    // program: it would look in the folder above the program's.
    return {QCoreApplication::applicationDirPath() + QLatin1StringView("/translations"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool LoadQtCatalogue(QTranslator& translator, const QString& language, const QStringList& folders)
{
    for (const QString& folder : folders) {
        if (translator.load(QStringLiteral("qtbase_") + language, folder))
            return true;
    }
    // Where the system has none (Greek on Debian), the few Qt texts Mensor
    // shows come with the program.
    return translator.load(kQtExtraName + language, kCatalogueFolder);
}

QString InstallTranslations(const QStringList& uiLanguages)
{
    auto* ours = new QTranslator(QCoreApplication::instance());
    const QString language = LoadCatalogue(*ours, uiLanguages);
    if (language.isEmpty()) {
        delete ours;
        return QStringLiteral("en");
    }
    QCoreApplication::installTranslator(ours);
    if (language == QLatin1StringView("en"))
        return language;
    // A system without Qt's catalogue leaves Qt's own texts in English.
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (LoadQtCatalogue(*qt, language))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    return language;
}

} // namespace mensor
