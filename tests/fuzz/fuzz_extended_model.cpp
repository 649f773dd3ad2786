// The MPFR model of x87 arithmetic against the x87 itself on arbitrary input:
// readings, single operations (also with an int), the temperature formulas and
// the linear conversions must agree bit for bit, to the double they round to.
// Operands are raw text or texts built on rounding boundaries anywhere in the
// range: exact binary values, midpoints between two neighbours, a hair above
// or below those, or shortened to a few digits.
#include "conversion/category.h"
#include "conversion/temperature.h"
#include "tests/differential/arithmetic_probe.h"
#include "tests/differential/exact_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <mpfr.h>
#include <string>
#include <string_view>

using namespace mensor;
using namespace mensor::probe;

namespace {

[[noreturn]] void Mismatch(const char* what, std::string_view detail)
{
    std::fprintf(stderr, "model and hardware differ: %s: %.*s\n", what,
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

std::string Describe(const Outcome& outcome)
{
    if (!outcome.ok)
        return "not a number";
    char doubleBits[24];
    std::snprintf(doubleBits, sizeof doubleBits, "%016llx",
                  static_cast<unsigned long long>(outcome.doubleBits));
    return ToText(outcome.bits) + " / " + doubleBits;
}

void Compare(const Outcome& hardware, const Outcome& model, const char* what,
             const std::string& operands)
{
    if (hardware != model)
        Mismatch(what,
                 operands + ": hardware " + Describe(hardware) + ", model " + Describe(model));
}

void Compare(const CalcNumber& hardware, const CalcNumber& model, const char* what,
             const std::string& operands)
{
    if (hardware.error != model.error || DoubleBits(hardware.value) != DoubleBits(model.value) ||
        hardware.measure != model.measure) {
        char detail[96];
        std::snprintf(detail, sizeof detail, ": hardware %d %a, model %d %a",
                      static_cast<int>(hardware.error), hardware.value,
                      static_cast<int>(model.error), model.value);
        Mismatch(what, operands + detail);
    }
}

// (m + half/2) × 2^e written in decimal: every digit when `digits` is 0, else
// rounded to that many significant digits. Digits and a decimal exponent.
std::string DyadicText(std::uint64_t m, int e, bool half, int digits)
{
    mpfr_t x;
    mpfr_t h;
    mpfr_init2(x, 72);
    mpfr_init2(h, 72);
    mpfr_set_uj_2exp(x, m, e, MPFR_RNDN);
    if (half) {
        mpfr_set_ui_2exp(h, 1, e - 1, MPFR_RNDN);
        mpfr_add(x, x, h, MPFR_RNDN); // exact: 66 bits at most
    }
    std::string text = "0";
    if (!mpfr_zero_p(x)) {
        // A binary fraction of 2^-k needs about 0.7 k digits beyond its leading ones.
        const long low = e - (half ? 1 : 0);
        const std::size_t exact =
            static_cast<std::size_t>(25 + (low < 0 ? -low * 0.69898 : low * 0.30103));
        const std::size_t wanted = digits > 0 ? static_cast<std::size_t>(digits) : exact;
        mpfr_exp_t exponent = 0;
        char* raw = mpfr_get_str(nullptr, &exponent, 10, wanted, x, MPFR_RNDN);
        text = raw;
        mpfr_free_str(raw);
        text += 'e';
        text += std::to_string(static_cast<long long>(exponent) -
                               static_cast<long long>(text.size() - 1));
    }
    mpfr_clear(x);
    mpfr_clear(h);
    return text;
}

// An operand: raw text, or a text on or near a rounding boundary.
std::string Operand(FuzzedDataProvider& in)
{
    if (in.ConsumeIntegralInRange(0, 3) == 0)
        return in.ConsumeRandomLengthString(80);
    const bool negative = in.ConsumeBool();
    const std::uint64_t m = in.ConsumeIntegral<std::uint64_t>();
    // Exact texts of the extreme values run to thousands of digits and take a
    // millisecond to read: there most texts keep 18 to 40 digits, which still
    // fall on the right side of a 64-bit tie.
    bool everyDigit = true;
    int e = 0;
    switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0: // around one
        e = in.ConsumeIntegralInRange(-130, 66);
        break;
    case 1: // where doubles turn subnormal
        e = in.ConsumeIntegralInRange(-1140, -1000);
        break;
    case 2: // where doubles overflow
        e = in.ConsumeIntegralInRange(940, 1030);
        break;
    case 3: // the subnormals and the smallest normals
        e = in.ConsumeIntegralInRange(-16510, -16380);
        everyDigit = in.ConsumeIntegralInRange(0, 15) == 0;
        break;
    case 4: // the largest values and overflow
        e = in.ConsumeIntegralInRange(16250, 16385);
        everyDigit = in.ConsumeIntegralInRange(0, 15) == 0;
        break;
    default:
        e = in.ConsumeIntegralInRange(-16510, 16385);
        everyDigit = in.ConsumeIntegralInRange(0, 15) == 0;
        break;
    }
    const int shape = in.ConsumeIntegralInRange(0, 4);
    const bool half = shape == 0 ? false : shape < 4 || in.ConsumeBool();
    const int digits = !everyDigit  ? in.ConsumeIntegralInRange(18, 40)
                       : shape == 4 ? in.ConsumeIntegralInRange(1, 40)
                                    : 0;
    std::string text = DyadicText(m, e, half, digits);
    if (digits == 0 && shape == 2)
        text = Above(text);
    else if (digits == 0 && shape == 3)
        text = Below(text);
    return negative ? "-" + text : text;
}

std::string_view NameIn(TMeasureCategory category, std::size_t index)
{
    const auto names = MeasureList(category);
    return index < names.size() ? names[index] : std::string_view("Nowhere: Unknown");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider in(data, size);
    const Arithmetic& hardware = Hardware();
    const Arithmetic& model = Model();
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: {
        const std::string_view separator = in.ConsumeBool() ? "," : ".";
        const std::string text = in.ConsumeRemainingBytesAsString();
        Compare(hardware.read(text, separator), model.read(text, separator), "reading", text);
        break;
    }
    case 1: {
        const char op = "+-*/"[in.ConsumeIntegralInRange(0, 3)];
        const std::string a = Operand(in);
        const std::string b = Operand(in);
        Compare(hardware.binary(a, op, b), model.binary(a, op, b), "operation",
                a + " " + op + " " + b);
        break;
    }
    case 2: {
        const char op = "+-*/"[in.ConsumeIntegralInRange(0, 3)];
        const int n =
            in.ConsumeBool() ? in.ConsumeIntegralInRange(-1000, 1000) : in.ConsumeIntegral<int>();
        const bool intFirst = in.ConsumeBool();
        const std::string a = Operand(in);
        Compare(hardware.withInt(a, op, n, intFirst), model.withInt(a, op, n, intFirst),
                "operation with an int",
                intFirst ? std::to_string(n) + " " + op + " " + a
                         : a + " " + op + " " + std::to_string(n));
        break;
    }
    case 3: {
        const int from = in.ConsumeIntegralInRange(-1, kTemperatureScaleCount);
        const int to = in.ConsumeIntegralInRange(-1, kTemperatureScaleCount);
        const std::string x = Operand(in);
        Compare(hardware.temperature(from, to, x, "."), model.temperature(from, to, x, "."),
                "temperature", std::to_string(from) + " -> " + std::to_string(to) + ": " + x);
        break;
    }
    default: {
        const auto category = static_cast<TMeasureCategory>(in.ConsumeIntegralInRange(0, 8));
        const std::string_view source = NameIn(category, in.ConsumeIntegralInRange(0, 72));
        const std::string_view target = NameIn(category, in.ConsumeIntegralInRange(0, 72));
        const std::string x = Operand(in);
        const CalcRequest request{
            .category = category, .source = source, .target = target, .input = x};
        Compare(hardware.convert(request), model.convert(request), "conversion",
                std::string(source) + " -> " + std::string(target) + ": " + x);
        break;
    }
    }
    return 0;
}
