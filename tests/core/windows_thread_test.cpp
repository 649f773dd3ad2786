// Windows starts every thread but the main one with the x87 at 53-bit
// precision (control word 0x027F), where MinGW's start-up code gives the main
// thread 64 bits: the engine must set its own precision and give the thread's
// back. The digits are the Linux build's; at 53 bits each case differs.
#include "conversion/calculate.h"
#include "conversion/category.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

using namespace mensor;

namespace {

struct Case
{
    TMeasureCategory category;
    const char* source;
    const char* target;
    const char* input;
    const char* expected; // with ten decimals
};

const Case kCases[] = {
    {mcDistances, "Egypt: Iteru", "Today: British Inch", "1.7", "702754.4944693221"},
    {mcDistances, "Greece: Schoinos", "Greece: Orthodōron", "36.6", "1277672.7272727273"},
    {mcWeights, "Rome: Chalcus", "Rome: Bes", "-273.15", "-0.8891601563"},
    {mcWeights, "Today: British Hundredweight / Cental (Long Avoirdupois)",
     "Egypt: Shȝts (Old & Middle Kingdom)", "36.6", "1640616.9061764707"},
    {mcFinancial, "Arabia: Dinar", "Byzantine: Bilion Politika [bilion = debased silver]",
     "-273.15", "-576892.7999999999"},
};

std::uint16_t ControlWord()
{
    std::uint16_t control;
    __asm__ volatile("fnstcw %0" : "=m"(control));
    return control;
}

std::vector<std::string> Results()
{
    std::vector<std::string> results;
    for (const Case& c : kCases) {
        const CalcResult result = Calculate({.category = c.category,
                                             .source = c.source,
                                             .target = c.target,
                                             .sourcePos = MeasurePosition(c.category, c.source),
                                             .targetPos = MeasurePosition(c.category, c.target),
                                             .input = c.input,
                                             .decimals = 10});
        results.push_back(result.ok() ? result.text : "error: " + result.message);
    }
    return results;
}

struct ThreadRun
{
    std::uint16_t controlAtStart = 0;
    std::uint16_t controlAtEnd = 0;
    std::vector<std::string> results;
};

DWORD WINAPI RunInThread(void* parameter)
{
    auto* run = static_cast<ThreadRun*>(parameter);
    run->controlAtStart = ControlWord();
    run->results = Results();
    run->controlAtEnd = ControlWord();
    return 0;
}

} // namespace

TEST(WindowsThreads, AThreadOfTheWindowsApiGetsTheReferenceDigits)
{
    std::vector<std::string> expected;
    for (const Case& c : kCases)
        expected.emplace_back(c.expected);
    EXPECT_EQ(Results(), expected) << "in the main thread";

    ThreadRun run;
    const HANDLE thread = CreateThread(nullptr, 0, &RunInThread, &run, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    CloseHandle(thread);
    // The case this test is about: the thread starts at 53 bits.
    EXPECT_EQ(run.controlAtStart, 0x027F);
    EXPECT_EQ(run.results, expected);
    EXPECT_EQ(run.controlAtEnd, run.controlAtStart);
}
