// The converter's cycle without its window: when a tick converts, what it
// hands over to the conversion, and what it remembers from tick to tick.
#include "conversion/category.h"
#include "converter/core/conversion_cycle.h"
#include "tests/core/core_fakes.h"

#include <gtest/gtest.h>

using namespace mensor;

namespace {

using Outcome = CycleConversion::Outcome;

// The list entry of a measure, as the window's list shows it.
void Choose(TMeasureCategory category, const char* from, const char* to, CycleInput& in)
{
    in.category = category;
    in.fromPosition = MeasurePosition(category, from);
    in.toPosition = MeasurePosition(category, to);
    ASSERT_GE(in.fromPosition, 0) << from;
    ASSERT_GE(in.toPosition, 0) << to;
    in.fromKey = QString::fromUtf8(from);
    in.toKey = QString::fromUtf8(to);
}

// "1" Rome: Actus in Today: Metric Meter with two decimals: 35.52.
CycleInput ActusInMeters()
{
    CycleInput in;
    in.input = "1";
    in.decimals = 2;
    Choose(mcDistances, "Rome: Actus", "Today: Metric Meter", in);
    return in;
}

} // namespace

TEST(ConversionCycle, ConvertsOnlyWithAnInputACategoryAndBothSelections)
{
    const struct
    {
        const char* name;
        void (*change)(CycleInput&);
        Outcome outcome;
    } cases[] = {
        {"all there", [](CycleInput&) {}, Outcome::Converted},
        {"empty input", [](CycleInput& in) { in.input.clear(); }, Outcome::NotReady},
        {"no category checked", [](CycleInput& in) { in.category = -1; }, Outcome::NotReady},
        {"category none", [](CycleInput& in) { in.category = mcNone; }, Outcome::NotReady},
        {"no such category", [](CycleInput& in) { in.category = 9; }, Outcome::NotReady},
        {"no source", [](CycleInput& in) { in.fromPosition = -1; }, Outcome::NotReady},
        {"no target", [](CycleInput& in) { in.toPosition = -1; }, Outcome::NotReady},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConversionCycle cycle(u'.');
        CycleInput in = ActusInMeters();
        c.change(in);
        const CycleConversion conversion = cycle.convert(in);
        EXPECT_EQ(conversion.outcome, c.outcome);
        EXPECT_EQ(conversion.text,
                  c.outcome == Outcome::Converted ? QStringLiteral("35.52") : QString());
        EXPECT_FALSE(conversion.messageChanged);
    }
}

TEST(ConversionCycle, HandsTheEntriesTheRowsTheDecimalsAndTheSeparatorOver)
{
    const struct
    {
        const char* name;
        void (*change)(CycleInput&);
        QChar separator;
        Outcome outcome;
        QString text;
    } cases[] = {
        {"decimals", [](CycleInput& in) { in.decimals = 3; }, u'.', Outcome::Converted, "35.520"},
        // Linear categories find the factors by name: the rows do not matter.
        {"names, not rows", [](CycleInput& in) { in.fromPosition = in.toPosition = 0; }, u'.',
         Outcome::Converted, "35.52"},
        // Names outside ASCII ("Ø") reach the factor table as the lists spell them.
        {"name outside ASCII",
         [](CycleInput& in) {
             Choose(mcFinancial, "Today: US Dollar (\u00D8 AD 2010)",
                    "Today: US Dollar (\u00D8 AD 2010)", in);
         },
         u'.', Outcome::Converted, "1.00"},
        // Temperatures go by the rows: the texts do not matter.
        {"temperature rows",
         [](CycleInput& in) {
             in.input = "100";
             Choose(mcTemperature, "Today: Celsius (\u00B0C)", "Today: Fahrenheit (\u00B0F)", in);
             in.fromKey = in.toKey = "?";
         },
         u'.', Outcome::Converted, "212.00"},
        {"comma locale", [](CycleInput& in) { in.input = "1,5"; }, u',', Outcome::Converted,
         "53.28"},
        {"comma in a point locale", [](CycleInput& in) { in.input = "1,5"; }, u'.', Outcome::Failed,
         "'1,5' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ConversionCycle cycle(c.separator);
        CycleInput in = ActusInMeters();
        c.change(in);
        const CycleConversion conversion = cycle.convert(in);
        EXPECT_EQ(conversion.outcome, c.outcome);
        EXPECT_EQ(conversion.text, c.text);
    }
}

// A failure that repeats on every tick is reported once; the message goes
// with the next result, and a tick that converts nothing leaves it alone.
TEST(ConversionCycle, TheMessageLineChangesOnlyWithTheMessage)
{
    CycleInput lone = ActusInMeters();
    lone.input = "-";
    CycleInput noFactor;
    noFactor.input = "1";
    Choose(mcWeights, "Rome: Libra", "Greece: Medimnos", noFactor);
    CycleInput notReady = ActusInMeters();
    notReady.toPosition = -1;
    const QString loneMessage = "'-' is not a valid floating point value";

    const struct
    {
        const char* name;
        CycleInput in;
        Outcome outcome;
        bool messageChanged;
        QString message;
    } ticks[] = {
        {"first failure", lone, Outcome::Failed, true, loneMessage},
        {"same failure", lone, Outcome::Failed, false, loneMessage},
        {"nothing to convert", notReady, Outcome::NotReady, false, loneMessage},
        {"other failure", noFactor, Outcome::Failed, true,
         "'Greece: Medimnos' has no factor in Weights and cannot be converted"},
        {"result", ActusInMeters(), Outcome::Converted, true, ""},
        {"next result", ActusInMeters(), Outcome::Converted, false, ""},
        {"failure again", lone, Outcome::Failed, true, loneMessage},
    };
    ConversionCycle cycle(u'.');
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.name);
        const CycleConversion conversion = cycle.convert(tick.in);
        EXPECT_EQ(conversion.outcome, tick.outcome);
        EXPECT_EQ(conversion.messageChanged, tick.messageChanged);
        EXPECT_EQ(cycle.message(), tick.message);
        if (tick.outcome == Outcome::Failed) {
            EXPECT_EQ(conversion.text, tick.message);
        }
    }
}

// The paste pair changes only when the clipboard's text does; the first look
// decides it even for an empty clipboard.
TEST(ConversionCycle, TheOfferChangesOnlyWithTheClipboardText)
{
    const struct
    {
        QString clipboard;
        bool changed;
        std::optional<QString> number;
    } looks[] = {
        {"", true, std::nullopt},     {"", false, std::nullopt},       {"3.5", true, "3,5"},
        {"3.5", false, std::nullopt}, {"1,234.5", true, std::nullopt}, {"3.5", true, "3,5"},
    };
    ConversionCycle cycle(u',');
    for (const auto& look : looks) {
        SCOPED_TRACE(look.clipboard.toStdString());
        const PasteOffer offer = cycle.watchClipboard(look.clipboard);
        EXPECT_EQ(offer.changed, look.changed);
        EXPECT_EQ(offer.number, look.number);
    }
}

TEST(ConversionCycle, ActivityBarsKeepTheirDirectionFromTickToTick)
{
    ConversionCycle cycle(u'.');
    int position = 50;
    std::vector<int> seen;
    for (int tick = 0; tick < 52; ++tick)
        seen.push_back(position = cycle.stepActivity(position));
    EXPECT_EQ(seen.front(), 51);
    EXPECT_EQ(seen[48], 99);
    EXPECT_EQ(seen[49], 100);
    EXPECT_EQ(seen[50], 99) << "turned at the top";
    EXPECT_EQ(seen[51], 98) << "and keeps going down";
}
