#include "converter/core/cycle_rules.h"
#include "converter/core/support_trigger.h"
#include "tests/core/core_fakes.h"

#include <gtest/gtest.h>

using namespace mensor;
using namespace mensor::testing_support;

TEST(InputFilter, AcceptsOnlyNumberCharacters)
{
    const struct
    {
        const char* name;
        QChar typed;
        QString text;
        int caret;
        QChar separator;
        bool accepted;
    } cases[] = {
        {"digit", u'7', "12", 1, u'.', true},
        {"backspace", QChar(8), "-1.5", 2, u'.', true},
        {"separator", u'.', "12", 2, u'.', true},
        {"separator twice", u'.', "1.2", 3, u'.', false},
        {"comma separator", u',', "12", 2, u',', true},
        {"point in a comma locale", u'.', "12", 2, u',', false},
        {"minus at start", u'-', "12", 0, u'.', true},
        {"minus not at start", u'-', "12", 1, u'.', false},
        {"minus twice", u'-', "-12", 0, u'.', false},
        {"letter", u'e', "12", 2, u'.', false},
        {"blank", u' ', "12", 2, u'.', false},
        {"plus", u'+', "12", 2, u'.', false},
        {"paste shortcut", QChar(22), "12", 2, u'.', false},
        {"arabic-indic digit", QChar(0x0663), "12", 2, u'.', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AcceptsTypedCharacter(c.typed, c.text, c.caret, c.separator), c.accepted);
    }
}

TEST(ClipboardOffer, ReadsNumbersInTheLocaleNotation)
{
    const struct
    {
        const char* name;
        QString clipboard;
        QChar separator;
        std::optional<QString> offer;
    } cases[] = {
        {"point to comma", "3.5", u',', "3,5"},
        {"comma to point", "3,5", u'.', "3.5"},
        {"integer", "-42", u'.', "-42"},
        {"exponent", "1e3", u'.', "1e3"},
        {"thousands and decimal mark", "1,234.5", u'.', std::nullopt},
        {"word", "seven", u'.', std::nullopt},
        {"empty", "", u'.', std::nullopt},
        {"blanks around", " 7 ", u'.', " 7 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ClipboardOffer(c.clipboard, c.separator), c.offer);
    }
}

TEST(SupportTrigger, ShowsAtTheFirstChangeAndOnAHitWhileHidden)
{
    const struct
    {
        const char* name;
        std::vector<int> draws;
        bool visible;
        std::vector<int> showsAfterEachChange;
    } cases[] = {
        {"first change", {5, 5, 5}, false, {1, 1, 1}},
        {"hit at the first change shows twice", {10, 5}, false, {2, 2}},
        {"later hit", {5, 999, 10}, false, {1, 1, 2}},
        {"hit while visible", {5, 10}, true, {1, 1}},
        {"boundaries are no hit", {5, 0, 1000, 9, 11}, false, {1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRandom random;
        random.draws.assign(c.draws.begin(), c.draws.end());
        int shows = 0;
        SupportTrigger trigger(
            random, [&] { return c.visible; }, [&] { ++shows; });
        for (std::size_t i = 0; i < c.showsAfterEachChange.size(); ++i) {
            trigger.resultChanged();
            EXPECT_EQ(shows, c.showsAfterEachChange[i]) << "change " << i + 1;
        }
        EXPECT_EQ(trigger.resultChangeCount(), static_cast<int>(c.showsAfterEachChange.size()));
    }
}
