// The theme: its colours blended into the window's look, their texts in the
// settings file, and the colours and the colour dialog's through a run
// (restored from the settings, chosen in the dialog, set back to the defaults).
#include "converter/core/theme_colors.h"
#include "converter/core/theme_state.h"
#include "tests/core/core_fakes.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace mensor;

namespace {

// Plain colours need no palette.
TColor Plain(TColor color)
{
    return color;
}

} // namespace

TEST(Theme, DefaultShadeAndExitColours)
{
    const ThemeLook look = LookOf(Theme{}, Plain);
    EXPECT_EQ(look.headingText, 0x00003A3Au);
    EXPECT_EQ(look.exitColor, 0x0000338Cu);
    EXPECT_EQ(look.exitFrame, 0x00002B9Eu);
    EXPECT_EQ(Colorize(0x00FFFFFF, clBlack, 75, Plain), 0x00BEBEBEu);
    EXPECT_EQ(Colorize(0x00FFFFFF, clBlack, 100, Plain), 0x00FEFEFEu);
    EXPECT_EQ(Colorize(0x00FFFFFF, clBlack, 0, Plain), clBlack);
}

TEST(Theme, SystemColoursAreResolvedBeforeBlending)
{
    const auto grey = [](TColor color) -> TColor {
        return color == clBtnFace ? 0x00C0C0C0u : color;
    };
    EXPECT_EQ(LookOf(Theme{clBtnFace, DefaultThemeGlow}, grey).headingText,
              Colorize(0x00C0C0C0u, clBlack, 75, Plain));
}

TEST(Theme, ColourFunctionsMatchTheSettingsFormat)
{
    const ColorResolver plain = [](TColor color) {
        return color;
    };
    EXPECT_EQ(Colorize(0x00004F4F, clBlack, 75, plain), 0x00003A3Au);
    EXPECT_EQ(Colorize(0x00004F4F, clRed, 65, plain), 0x0000338Cu);
    EXPECT_EQ(Colorize(0x00004F4F, clRed, 55, plain), 0x00002B9Eu);
    EXPECT_EQ(TColorToHex(0x0082FFD7), "D7FF82");
    EXPECT_EQ(TColorToHex(DefaultThemeBackground), "4F4F00");
    EXPECT_EQ(ColorToSettingsText(0x0082FFD7), "$0082FFD7");
    EXPECT_EQ(ColorToSettingsText(DefaultThemeBackground), "$00004F4F");
    EXPECT_EQ(ColorToSettingsText(clBtnFace), "$0000000F") << "only the three low bytes";

    const struct
    {
        const char* text;
        TColor expected;
    } texts[] = {
        {"$0082ffd7", 0x0082FFD7},  {"$0082FFD7", 0x0082FFD7}, {"$82FFD7", 0x12345678},
        {"0082FFD7", 0x12345678},   {"$0082FFG7", 0x12345678}, {"", 0x12345678},
        {"$0082FFD70", 0x12345678}, {"$8000000F", clBtnFace},  {" $0082FFD7", 0x12345678},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(SettingsTextToColor(QString::fromLatin1(t.text), 0x12345678), t.expected);
    }
    EXPECT_TRUE(CharIsHexDigit(u'f'));
    EXPECT_FALSE(CharIsHexDigit(u'g'));
}

TEST(Theme, TheDialogOpensWithTheColourLastRestoredOrChosen)
{
    const TColor chosen = 0x00302010;
    const TColor other = 0x00CCBBAA;
    using Step = std::function<void(ThemeState&)>;
    const Step restore = [](ThemeState& t) {
        t.restore("$00102030", "$00AABBCC");
    };
    const struct
    {
        const char* name;
        std::vector<Step> steps;
        Theme theme;
        TColor dialog;
    } cases[] = {
        {"fresh", {}, Theme{}, clBlack},
        {"restored", {restore}, {0x00102030, 0x00AABBCC}, 0x00AABBCC},
        {"restored from no colour texts",
         {[](ThemeState& t) {
             t.restore("", "$0082FFG7");
         }},
         Theme{},
         DefaultThemeGlow},
        {"background chosen",
         {restore,
          [&](ThemeState& t) {
              t.chooseBackground(chosen);
          }},
         {chosen, 0x00AABBCC},
         chosen},
        {"glow chosen before any restore",
         {[&](ThemeState& t) {
             t.chooseGlow(chosen);
         }},
         {DefaultThemeBackground, chosen},
         chosen},
        {"defaults keep the dialog's colour",
         {restore, [&](ThemeState& t) { t.chooseBackground(other); },
          [](ThemeState& t) {
              t.restoreDefaults();
          }},
         Theme{},
         other},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ThemeState state;
        for (const Step& step : c.steps)
            step(state);
        EXPECT_EQ(state.theme().background, c.theme.background);
        EXPECT_EQ(state.theme().glow, c.theme.glow);
        EXPECT_EQ(state.dialogColor(), c.dialog);
    }
}
