#include "cli/convert_cli.h"
#include "conversion/category.h"
#include "conversion/name_match.h"
#include "tests/core/cli_fixture.h"
#include "tests/core/name_match_cases.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace mensor;
using namespace mensor::cli;
using namespace mensor::testing_support;

TEST(ConvertCli, MatchNameFoldsCaseAndAccents)
{
    const struct
    {
        const char* name;
        TMeasureCategory category;
        std::string_view typed;
        std::string_view meant;
    } cases[] = {
        {"exact", mcDistances, "Rome: Actus", "Rome: Actus"},
        {"letter case", mcDistances, "rome: ACTUS", "Rome: Actus"},
        {"accents left out", mcTemperature, "today: reaumur (\u00B0re)",
         "Today: R\u00E9aumur (\u00B0R\u00E9)"},
        {"capital accented letters", mcTemperature, "TODAY: R\u00C9AUMUR (\u00B0R\u00C9)",
         "Today: R\u00E9aumur (\u00B0R\u00E9)"},
        {"accent typed on a plain letter", mcDistances, "r\u00F3me: \u00E1ctus", "Rome: Actus"},
        {"combining accent", mcDistances, "Greece: Pe\u0304chys", "Greece: P\u0113chys"},
        {"Latin Extended-A without accent", mcDistances, "greece: pechys basileios",
         "Greece: P\u0113chys Basil\u0113\u00EFos"},
        {"letter with a stroke", mcFinancial, "today: us dollar (o ad 2010)",
         "Today: US Dollar (\u00D8 AD 2010)"},
        {"capital yogh", mcWeights, "EGYPT: SH\u021CTS (NEW KINGDOM)",
         "Egypt: Sh\u021Dts (New Kingdom)"},
        {"degree sign kept", mcTemperature, "today: celsius (\u00B0c)", "Today: Celsius (\u00B0C)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = MeasureList(c.category);
        const NameMatch match = MatchName(c.typed, list);
        ASSERT_GE(match.index, 0);
        EXPECT_EQ(list[static_cast<std::size_t>(match.index)], c.meant);
        EXPECT_TRUE(match.ambiguous.empty());
    }
}

TEST(ConvertCli, MatchNameTakesBeginningsOfConsecutiveWords)
{
    // Ambiguous rows list every tied name in list order; no match lists none.
    const struct
    {
        const char* name;
        TMeasureCategory category;
        std::string_view typed;
        std::vector<std::string_view> meant;
    } cases[] = {
        {"beginnings after the era",
         mcAreas,
         "actus quad",
         {"Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)"}},
        {"beginnings from the first word", mcAreas, "ro act min", {"Rome: Actus Minimus"}},
        {"words inside the name", mcDistances, "pes monetalis", {"Rome: Pes / Pes Monetalis"}},
        {"extra spaces", mcDistances, "  british   mile ", {"Today: British Mile"}},
        {"whole words beat beginnings", mcWeights, "gram", {"Today: Metric Gram"}},
        {"exact beats beginnings", mcLiquids, "Egypt: Hekat", {"Egypt: Hekat"}},
        {"exact beats a longer name", mcFinancial, "Rome: Quinar", {"Rome: Quinar"}},
        {"ambiguous beginnings",
         mcAreas,
         "rome: act",
         {"Rome: Actus Minimus", "Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)"}},
        {"ambiguous whole words", mcFinancial, "follis", {"Byzantine: Follis", "Rome: Follis"}},
        {"whole words from the own name's start beat later ones",
         mcAreas,
         "pes",
         {"Rome: Pes Quadratus"}},
        {"beginning after a sign inside a word",
         mcDistances,
         "attic",
         {"Greece: Pous (Attic Foot)"}},
        {"words skipped", mcDistances, "rome monetalis", {}},
        {"words out of order", mcDistances, "meter metric", {}},
        {"part of a word", mcDistances, "ctus", {}},
        {"nothing typed", mcDistances, "", {}},
        {"only spaces", mcDistances, "   ", {}},
        {"unknown", mcDistances, "furlong", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto list = MeasureList(c.category);
        const NameMatch match = MatchName(c.typed, list);
        std::vector<std::string_view> found;
        if (match.index >= 0)
            found.push_back(list[static_cast<std::size_t>(match.index)]);
        for (std::size_t position : match.ambiguous)
            found.push_back(list[position]);
        EXPECT_EQ(found, c.meant);
        EXPECT_TRUE(match.index < 0 || match.ambiguous.empty());
    }
}

TEST(ConvertCli, MatchNameRanksTheKindsOfFit)
{
    const std::vector<std::string_view> names = {"Rome: As Libralis", "Rome: As",
                                                 "Greece: Assarion", "rome: as"};
    const struct
    {
        const char* name;
        std::vector<std::string_view> list;
        std::string_view typed;
        int index;
    } cases[] = {
        {"exact spelling beats the same name in other case", names, "rome: as", 3},
        {"whole name beats whole words", {names.begin(), names.begin() + 3}, "ROME: AS", 1},
        {"whole words beat beginnings", {names.begin() + 2, names.end()}, "as", 1},
        {"beginnings alone", names, "assa", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MatchName(c.typed, c.list).index, c.index);
    }
    EXPECT_EQ(FoldName("\u00C6gypten Stra\u00DFe \u0132ssel \u0152il \u00DEing"),
              "aegypten strasse ijssel oeil thing");
    EXPECT_EQ(FoldName("\xFF\xC3 \xC3\x84\xE2\x82\xAC"), "\xFF\xC3 a\xE2\x82\xAC")
        << "invalid bytes and letters beyond the table stay";
}

TEST(NameMatch, CommandLineFindsWhatTheTableSays)
{
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.name);
        const NameMatch match = MatchName(c.typed, c.names);
        std::vector<std::string_view> found;
        if (match.index >= 0)
            found.push_back(c.names[static_cast<std::size_t>(match.index)]);
        for (std::size_t position : match.ambiguous)
            found.push_back(c.names[position]);
        EXPECT_EQ(found, c.commandLineFinds);
    }
}

// The keys one by one, quickly, as the list's type-ahead gets them; the
// window's own test sends real keys to the real list.
TEST(NameMatch, TypeAheadFindsWhatTheTableSays)
{
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.name);
        const NameIndex index(c.names);
        int selected = c.selected;
        for (std::size_t end = 1; end <= c.typed.size(); ++end) {
            if (end < c.typed.size() && (static_cast<unsigned char>(c.typed[end]) & 0xC0) == 0x80)
                continue; // within a character
            const int found = index.TypeAhead(c.typed.substr(0, end), selected, end > 1);
            if (found >= 0)
                selected = found;
        }
        ASSERT_GE(selected, 0);
        EXPECT_EQ(c.names[static_cast<std::size_t>(selected)], c.listFinds);
    }
}

TEST(NameMatch, FoldsLikeTheListsAndTheCommandLine)
{
    const struct
    {
        std::string_view text;
        std::string_view folded;
    } cases[] = {
        {"\u00D8 \u0141\u00F3d\u017A \u0110 \u0131", "o lodz d i"},
        {"\u021C\u021D \u01C4 \u01CD", "\u021D\u021D dz a"},
        {"\u0386\u0388\u0389\u038A\u038C\u038E\u038F \u0390\u03B0 \u03AA\u03AB",
         "\u03B1\u03B5\u03B7\u03B9\u03BF\u03C5\u03C9 \u03B9\u03C5 \u03B9\u03C5"},
        {"\u03A3\u039F\u03A6\u039F\u03A3 \u03C3\u03BF\u03C6\u03CC\u03C2",
         "\u03C3\u03BF\u03C6\u03BF\u03C3 \u03C3\u03BF\u03C6\u03BF\u03C3"},
        {"\u03D0\u03D1\u03D5\u03F2", "\u03B2\u03B8\u03C6\u03C3"},
        {"Pe\u0304chys", "pechys"},
        {"Rome\u00A0: X\u1D49 s.", "rome : xe s."},
        {"\uFF30\uFF45\uFF53", "pes"},
        {"\u00B0C \u00D7 \u2019", "\u00B0c \u00D7 \u2019"},
        {"\u0436\u0416", "\u0436\u0416"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoldName(c.text), c.folded) << c.text;
    EXPECT_EQ(FoldName("\xE0\x80\xAF\xC3"), "\xE0\x80\xAF\xC3") << "overlong and cut short";
}

TEST(ConvertCli, ConvertsLooseNames)
{
    const struct
    {
        const char* name;
        std::vector<std::string_view> args;
        std::string_view out;
    } cases[] = {
        {"letter case", {"Distances", "rome: actus", "TODAY: METRIC METER", "1"}, "35.52\n"},
        {"word beginnings", {"Distances", "actus", "metric met", "1"}, "35.52\n"},
        {"category beginning", {"dist", "Rome: Actus", "Today: Metric Meter", "1"}, "35.52\n"},
        {"category word", {"measures", "modius", "metric liters", "1"}, "8.67\n"},
        {"accents left out", {"Temperatures", "today: reaumur", "celsius", "80"}, "100.00\n"},
        {"whole word beats beginning", {"Weights", "Rome: Libra", "gram", "1"}, "327.17\n"},
        {"exact beats beginnings",
         {"Liquids", "Egypt: Hekat", "Today: Metric Liters", "1"},
         "4.80\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = InProcess(c.args);
        EXPECT_EQ(run.status, ExitOk) << run.err;
        EXPECT_EQ(run.out, c.out);
    }

    const RunResult table = InProcess({"--table", "weights", "libra", "1", "--decimals", "1"});
    EXPECT_NE(table.out.find("\nRome: Libra\t1.0\n"), std::string::npos) << table.out;
    EXPECT_EQ(InProcess({"--list", "temp"}).out, InProcess({"--list", "Temperatures"}).out);
}

TEST(ConvertCli, AmbiguousNamesListEveryCandidate)
{
    const struct
    {
        const char* name;
        std::vector<std::string_view> args;
        std::string_view err;
    } cases[] = {
        {"measure",
         {"Areas", "rome: act", "Rome: Iugerum", "1"},
         "mensor2-convert: 'rome: act' is ambiguous in Areas: it could be 'Rome: Actus Minimus', "
         "'Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)'\n"},
        {"target measure",
         {"Liquids", "Rome: Amphora", "liters", "1"},
         "mensor2-convert: 'liters' is ambiguous in Liquids: it could be 'Today: Metric Liters', "
         "'Today: Metric Milli Liters'\n"},
        {"category",
         {"d", "a", "b", "1"},
         "mensor2-convert: ambiguous category 'd': it could be 'Distances', 'Dry Measures'\n"},
        {"table",
         {"--table", "Financial", "follis", "1"},
         "mensor2-convert: 'follis' is ambiguous in Financial: it could be 'Byzantine: Follis', "
         "'Rome: Follis'\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = InProcess(c.args);
        EXPECT_EQ(run.status, ExitUsage);
        EXPECT_TRUE(run.out.empty());
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    }
}

TEST(ConvertCli, BatchMatchesLooseNames)
{
    const std::string input = "dist\tactus\tmetric meter\t1\t2\n"
                              "AREAS\trome: act\tRome: Iugerum\t1\t2\n"
                              "temp\tTODAY: R\u00C9AUMUR\tcelsius\t80\t1\n"
                              "Liquids\tamphora\tmetric lit\t1\t2\n"
                              "Liquids\tamphora\tgallon\t1\t2\n";
    const RunResult run = InProcess({"--batch"}, input);
    EXPECT_EQ(run.status, ExitConversionFailed);
    EXPECT_EQ(run.out,
              "35.52\n"
              "error: 'rome: act' is ambiguous in Areas: it could be 'Rome: Actus Minimus', "
              "'Rome: Actus Quadratus (Square: 120x120 pes / 1x1 actus)'\n"
              "100.0\n"
              "26.00\n"
              "error: 'gallon' is not a measure of Liquids (see: mensor2-convert --list "
              "\"Liquids\")\n");
}

TEST(ConvertCli, ClosestNameIgnoresFarAndHugeTexts)
{
    const auto list = MeasureList(mcDistances);
    EXPECT_EQ(ClosestName("rome: actsu", list), "Rome: Actus");
    EXPECT_EQ(ClosestName("zzzzzzzz", list), "");
    EXPECT_EQ(ClosestName(std::string(100000, 'a'), list), "");
}
