// The theme's colours and the colour dialog's through a run: restored from
// the settings, chosen in the dialog, set back to the defaults.
#include "converter/core/theme_state.h"
#include "tests/core/core_fakes.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace mensor;

TEST(ThemeState, TheDialogOpensWithTheColourLastRestoredOrChosen)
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
