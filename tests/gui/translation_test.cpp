// The catalogue the program picks from the desktop's languages, and Qt's own
// catalogue beside it.
#include "app/translation_choice.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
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
        {"Spanish desktop", {"es-ES", "es"}, "es", "Superficies"},
        {"Greek desktop", {"el-GR", "el"}, "el", "Εμβαδά"},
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
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no system Qt: the program brings Qt's catalogues beside it";
#endif
    QTranslator qt;
    ASSERT_TRUE(LoadQtCatalogue(qt, "de")) << "qt6-translations-l10n is installed by make deps";
    EXPECT_EQ(qt.translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

TEST(Translations, AMessageBoxSpeaksGreekThoughQtHasNoGreekCatalogue)
{
    // Debian's Qt catalogues have no Greek: the buttons come from Mensor's own.
    QTranslator qt;
    ASSERT_TRUE(LoadQtCatalogue(qt, "el"));
    ASSERT_TRUE(QCoreApplication::installTranslator(&qt));
    QMessageBox box(QMessageBox::Question, "Mensor", "?",
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No |
                        QMessageBox::Close);
    const struct
    {
        const char* name;
        QMessageBox::StandardButton button;
        QString text;
    } cases[] = {
        {"OK", QMessageBox::Ok, "Εντάξει"},        {"Cancel", QMessageBox::Cancel, "Ακύρωση"},
        {"Yes", QMessageBox::Yes, "&Ναι"},         {"No", QMessageBox::No, "Ό&χι"},
        {"Close", QMessageBox::Close, "Κλείσιμο"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(box.button(c.button), nullptr);
        EXPECT_EQ(box.button(c.button)->text(), c.text);
    }
    QCoreApplication::removeTranslator(&qt);
}

} // namespace
} // namespace mensor
