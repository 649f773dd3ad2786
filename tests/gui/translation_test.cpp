// The catalogue the program picks from the desktop's languages, and Qt's own
// catalogue beside it.
#include "app/translation_choice.h"

#include <QTranslator>
#include <gtest/gtest.h>

namespace mensor {
namespace {

TEST(Translations, TheFirstDesktopLanguageMensorSpeaksIsChosenEnglishOtherwise)
{
    const struct
    {
        const char* name;
        QStringList uiLanguages;
        QString chosen;
        QString areas; // what the category "Areas" reads then
    } cases[] = {
        {"German desktop", {"de-DE", "de"}, "de", "Flächen"},
        {"Austrian desktop", {"de-AT"}, "de", "Flächen"},
        {"Portuguese first, German second", {"pt-BR", "pt", "de-DE", "de"}, "de", "Flächen"},
        {"French desktop", {"fr-FR", "fr"}, "fr", "Surfaces"},
        {"Swiss Italian desktop", {"it-CH"}, "it", "Superfici"},
        {"only languages Mensor lacks", {"pt-BR", "pt"}, "en", "Areas"},
        {"English desktop", {"en-US", "en"}, "en", "Areas"},
        {"no language at all", {}, "en", "Areas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTranslator translator;
        EXPECT_EQ(LoadCatalogue(translator, c.uiLanguages), c.chosen);
        const QString areas = translator.translate("Category", "Areas");
        EXPECT_EQ(areas.isEmpty() ? QStringLiteral("Areas") : areas, c.areas);
    }
}

TEST(Translations, EnglishSaysOneDecimalInTheSingular)
{
    QTranslator english;
    ASSERT_EQ(LoadCatalogue(english, {"pt"}), "en");
    EXPECT_EQ(english.translate("mensor::Exactness", "up to %n decimal(s)", nullptr, 1),
              "up to %n decimal");
    EXPECT_EQ(english.translate("mensor::Exactness", "up to %n decimal(s)", nullptr, 0),
              "up to %n decimals");
}

TEST(Translations, QtsOwnButtonsComeFromTheSystemsQtCatalogue)
{
    QTranslator qt;
    ASSERT_TRUE(LoadQtCatalogue(qt, "de")) << "qt6-translations-l10n is installed by make deps";
    EXPECT_EQ(qt.translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

} // namespace
} // namespace mensor
