// The number reader on arbitrary text, with "." and "," as separators.
#include "conversion/number_text.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool SameBits(const mensor::Extended& a, const mensor::Extended& b)
{
    return mensor::ExtendedBits(a) == mensor::ExtendedBits(b);
}

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// The text written with the other separator, when that cannot change its
// meaning: it holds none of the other one.
std::string Swapped(std::string_view text, char from, char to)
{
    std::string swapped(text);
    for (char& c : swapped) {
        if (c == from)
            c = to;
    }
    return swapped;
}

bool OnlyNumberCharacters(std::string_view text)
{
    return text.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
}

// The C library's reading of the same text, when the text is made only of
// characters both readers know and strtold takes all of it; where long double
// is the x87 type (the MPFR model has a fuzz target of its own).
void CompareWithStrtold(std::string_view text, const std::optional<mensor::Extended>& read)
{
#if MENSOR_X87_EXTENDED
    std::string_view trimmed = text;
    while (!trimmed.empty() && trimmed.front() == ' ')
        trimmed.remove_prefix(1);
    while (!trimmed.empty() && trimmed.back() == ' ')
        trimmed.remove_suffix(1);
    if (trimmed.empty() || !OnlyNumberCharacters(trimmed))
        return;
    // From about 11,500 digits on a text can be a subnormal exact to 65 bits,
    // which glibc before 2.41 misreads and the reader reads right.
    if (trimmed.size() >= 11'000)
        return;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string copy(trimmed);
    char* end = nullptr;
    const long double expected = strtold_l(copy.c_str(), &end, cLocale);
    const bool whole = end == copy.c_str() + copy.size();
    if (!whole) {
        // Only a lone separator, signed or not, reads where strtold stops.
        if (read) {
            const std::string_view unsigned_ =
                trimmed.front() == '+' || trimmed.front() == '-' ? trimmed.substr(1) : trimmed;
            Check(unsigned_.starts_with(".") &&
                      (unsigned_.size() == 1 ||
                       !std::isdigit(static_cast<unsigned char>(unsigned_[1]))),
                  "a text strtold refuses reads as a number other than a lone separator");
        }
        return;
    }
    if (std::isinf(expected)) {
        Check(!read, "an out-of-range text reads as a number");
        return;
    }
    Check(read.has_value(), "a number strtold reads whole is refused");
    Check(SameBits(*read, expected), "the value differs from strtold's");
#else
    (void)text;
    (void)read;
#endif
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const mensor::ExtendedScope scope;
    const auto point = mensor::TextToExtended(text, ".");
    const auto comma = mensor::TextToExtended(text, ",");

    const auto again = mensor::TextToExtended(text, ".");
    Check(point.has_value() == again.has_value(), "a second reading disagrees on success");
    if (point)
        Check(SameBits(*point, *again), "a second reading gives another value");
    const auto commaAgain = mensor::TextToExtended(text, ",");
    Check(comma.has_value() == commaAgain.has_value(), "a second reading disagrees on success");
    if (comma)
        Check(SameBits(*comma, *commaAgain), "a second reading gives another value");

    if (point)
        Check((mensor::ExtendedBits(*point).signExponent & 0x7FFF) != 0x7FFF,
              "a reading is not finite");

    // The same number written with the other separator reads the same.
    if (text.find(',') == std::string_view::npos) {
        const auto swapped = mensor::TextToExtended(Swapped(text, '.', ','), ",");
        Check(point.has_value() == swapped.has_value(), "the separators disagree on success");
        if (point)
            Check(SameBits(*point, *swapped), "the separators give different values");
    }
    if (text.find('.') == std::string_view::npos && text.find(',') == std::string_view::npos) {
        Check(point.has_value() == comma.has_value(), "a text without separators depends on them");
        if (point)
            Check(SameBits(*point, *comma), "a text without separators depends on them");
    }

    CompareWithStrtold(text, point);
    return 0;
}
