#pragma once

// The conversion core twice in one program: as built on the x87 hardware and
// on the MPFR model of it, each behind the same plain interface, so the two
// can be compared bit for bit (the core tests and a fuzz target do).

#include "conversion/calculate.h"
#include "conversion/x87_bits.h"

#include <cstdint>
#include <string_view>

namespace mensor::probe {

// An extended result as the x87 stores it and the double it rounds to.
struct Outcome
{
    bool ok = false; // false: a text did not read as a number
    X87Bits bits;
    std::uint64_t doubleBits = 0;

    bool operator==(const Outcome&) const = default;
};

struct Arithmetic
{
    const char* name;
    // The input reader: the text as an extended value.
    Outcome (*read)(std::string_view text, std::string_view separator);
    // a op b, both read from text; op is one of + - * /.
    Outcome (*binary)(std::string_view a, char op, std::string_view b);
    // a op n, or n op a when `intFirst`.
    Outcome (*withInt)(std::string_view a, char op, int n, bool intFirst);
    // A factor (a double) divided by another, as the linear conversion does.
    Outcome (*ratio)(double source, double target);
    CalcNumber (*convert)(const CalcRequest& request);
    CalcNumber (*temperature)(int from, int to, std::string_view input, std::string_view separator);
    // The temperature formulas' decimal constants, in the order of kConstantTexts.
    X87Bits (*constant)(int index);
};

inline constexpr std::string_view kConstantTexts[] = {"273.15", "373.15", "459.67",
                                                      "491.67", "671.67", "7.5"};

const Arithmetic& Hardware();
const Arithmetic& Model();

// The bits of a double, so that signed zeros and NaNs compare as they are.
std::uint64_t DoubleBits(double value);

} // namespace mensor::probe
