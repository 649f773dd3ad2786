#include "conversion/number_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>

#if MENSOR_X87_EXTENDED && defined(__GLIBC__)
#include <clocale>
#include <locale.h>
#elif MENSOR_X87_EXTENDED && defined(_WIN32)
#include <clocale>
#include <cstring>
#endif

namespace mensor {
inline namespace MENSOR_EXTENDED_ABI {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

#if MENSOR_X87_EXTENDED && !defined(__GLIBC__) && !defined(_WIN32)
// Whether an out-of-range `canonical` lies above the range rather than below
// it: its first significant digit stands at a power of ten of 0 or more.
bool AboveRange(const std::string& canonical)
{
    const std::size_t e = canonical.find('e');
    const std::string_view mantissa = std::string_view(canonical).substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    // The power of ten of the first significant digit, before the exponent.
    const long long leading = first < point ? static_cast<long long>(point - first - 1)
                                            : -static_cast<long long>(first - point);
    // Exponents far beyond any range saturate; only their sign matters then.
    long long exponent = 0;
    if (e != std::string::npos) {
        std::size_t i = e + 1;
        const bool negative = i < canonical.size() && canonical[i] == '-';
        if (negative || (i < canonical.size() && canonical[i] == '+'))
            ++i;
        for (; i < canonical.size() && exponent < 1'000'000'000; ++i)
            exponent = exponent * 10 + (canonical[i] - '0');
        if (negative)
            exponent = -exponent;
    }
    return leading + exponent >= 0;
}
#endif

#if MENSOR_X87_EXTENDED
// `canonical` is ASCII: [-]digits[.digits][e[-]digits], always "." as point.
long double ReadWithLibrary(const std::string& canonical)
{
#if defined(__GLIBC__)
    // One "C" locale for the whole run: strtold alone would follow setlocale().
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(canonical.c_str(), nullptr, cLocale);
#elif defined(_WIN32)
    // MinGW's strtold is correctly rounded, as glibc's is, but the Windows C
    // library has no strtold_l: it reads with the locale's decimal point, so
    // the text gets that one. (MinGW's std::from_chars reads a long double
    // through a double, losing 11 bits.) Out of range it gives HUGE_VALL or
    // zero with the right sign.
    const char* point = std::localeconv()->decimal_point;
    if (point == nullptr || std::strcmp(point, ".") == 0)
        return std::strtold(canonical.c_str(), nullptr);
    std::string text = canonical;
    if (const std::size_t dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, point);
    return std::strtold(text.c_str(), nullptr);
#else
    long double value = 0;
    const char* first = canonical.data();
    const auto [ptr, ec] = std::from_chars(first, first + canonical.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves `value` alone: overflow is infinite, underflow zero.
        // Some libraries count subnormal results as underflow too; no result
        // shown with ten decimals can tell them from zero.
        const long double sign = first[0] == '-' ? -1.0L : 1.0L;
        return sign * (AboveRange(canonical) ? HUGE_VALL : 0.0L);
    }
    return value;
#endif
}

// The readers of C libraries can misround the exact text of a subnormal that
// takes 65 bits: glibc before 2.41 drops the 65th bit while it shifts the
// significand onto the subnormal grid, so a value a hair above a tie reads as
// the tie and goes to even (glibc bug 30220). Such a text, m × 2^-j with m odd
// of 65 bits and j of 16447 or more, has over 11,500 significant digits.
constexpr std::size_t kShortestExactSubnormal = 11'000;
// The ties between subnormals, (2k + 1) × 2^-16446, are multiples of 10^-16446.
constexpr long long kSubnormalTieDecimals = 16446;

// The decimals of `canonical` written out without an exponent, saturated.
long long PositionalDecimals(const std::string& canonical)
{
    const std::size_t e = std::min(canonical.find('e'), canonical.size());
    const std::size_t point = canonical.find('.');
    const long long fraction = point < e ? static_cast<long long>(e - point - 1) : 0;
    long long exponent = 0;
    std::size_t i = e + 1;
    const bool negative = i < canonical.size() && canonical[i] == '-';
    if (negative || (i < canonical.size() && canonical[i] == '+'))
        ++i;
    for (; i < canonical.size() && exponent < 1'000'000'000; ++i)
        exponent = exponent * 10 + (canonical[i] - '0');
    return fraction + (negative ? exponent : -exponent);
}

// `canonical` moved away from zero or towards it by one unit of a digit
// beyond its last; a zero stays as it is.
std::string Nudged(const std::string& canonical, bool awayFromZero)
{
    const std::size_t e = std::min(canonical.find('e'), canonical.size());
    std::string text = canonical.substr(0, e);
    if (!awayFromZero && text.find_first_of("123456789") == std::string::npos)
        return canonical;
    if (text.find('.') == std::string::npos)
        text += '.';
    text += awayFromZero ? '1' : '0';
    if (!awayFromZero) {
        for (auto it = text.rbegin(); it != text.rend(); ++it) {
            if (*it == '.')
                continue;
            if (*it != '0') {
                --*it;
                break;
            }
            *it = '9';
        }
    }
    return text + canonical.substr(e);
}
#endif

// `canonical` is ASCII: [-]digits[.digits][e[-]digits], always "." as point.
Extended ReadCanonical(const std::string& canonical)
{
#if !MENSOR_X87_EXTENDED
    return ReadSoftExtended(canonical);
#else
    const long double value = ReadWithLibrary(canonical);
    // Such a misreading lies nearer zero than the right value, so it is
    // subnormal or zero.
    if (canonical.size() < kShortestExactSubnormal || std::fabs(value) >= LDBL_MIN ||
        PositionalDecimals(canonical) < kSubnormalTieDecimals)
        return value;
    // The texts a hair below and above are no binary fractions, so they are
    // read right; no tie lies between them unless the text is one itself,
    // and ties (64 bits at most) are read right too.
    const long double below = ReadWithLibrary(Nudged(canonical, false));
    const long double above = ReadWithLibrary(Nudged(canonical, true));
    return below == above ? below : value;
#endif
}

// Carries on the digit string of a magnitude: "129.95" becomes "130.0".
void IncrementDigits(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it == '.')
            continue;
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// 18 significant digits in the form d.ddddddddddddddddd and the decimal exponent.
struct Scientific
{
    std::string mantissa;
    int exponent = 0;
};

Scientific ToScientific(double magnitude)
{
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 17);
    (void)ec;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    Scientific result{std::string(text.substr(0, e)), 0};
    std::string_view exponent = text.substr(e + 1);
    if (exponent.front() == '+')
        exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), result.exponent);
    return result;
}

std::string FormatScientific(bool negative, double magnitude)
{
    const Scientific s = ToScientific(magnitude);
    // Doubles reach 10^308 at most, so four exponent digits always suffice.
    char exponent[5];
    int e = s.exponent < 0 ? -s.exponent : s.exponent;
    exponent[0] = s.exponent < 0 ? '-' : '+';
    for (int i = 4; i >= 1; --i, e /= 10)
        exponent[i] = static_cast<char>('0' + e % 10);
    std::string result = negative ? "-" : "";
    result += s.mantissa;
    result += 'E';
    result.append(exponent, sizeof exponent);
    return result;
}

} // namespace

std::optional<Extended> TextToExtended(std::string_view text, std::string_view decimalSeparator)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    const auto skipBlanks = [&] {
        while (i < n && text[i] == ' ')
            ++i;
    };

    std::string canonical;
    canonical.reserve(n + 2);

    skipBlanks();
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-')
            canonical += '-';
        ++i;
    }

    bool sawDigit = false;
    bool sawSeparator = false;
    std::size_t mantissaStart = canonical.size();
    while (i < n) {
        if (IsDigit(text[i])) {
            canonical += text[i++];
            sawDigit = true;
        } else if (!sawSeparator && !decimalSeparator.empty() &&
                   text.substr(i).starts_with(decimalSeparator)) {
            canonical += '.';
            i += decimalSeparator.size();
            sawSeparator = true;
        } else {
            break;
        }
    }
    if (!sawDigit && !sawSeparator)
        return std::nullopt;
    if (!sawDigit) // a lone separator reads as zero, keeping its sign
        canonical.insert(mantissaStart, 1, '0');

    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        canonical += 'e';
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            canonical += text[i];
            ++i;
        }
        const std::size_t digitsStart = i;
        while (i < n && IsDigit(text[i]))
            canonical += text[i++];
        if (i == digitsStart)
            return std::nullopt;
    }

    skipBlanks();
    if (i != n)
        return std::nullopt;

    const Extended value = ReadCanonical(canonical);
    if (IsInfinite(value))
        return std::nullopt;
    return value;
}

bool IsNumber(std::string_view text, std::string_view decimalSeparator)
{
    const ExtendedScope scope;
    return TextToExtended(text, decimalSeparator).has_value();
}

std::string FormatResult(double value, int decimals)
{
    decimals = decimals < 0 ? 0 : (decimals > 10 ? 10 : decimals);
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude >= 0x1p120)
        return FormatScientific(negative, magnitude);

    // The digits the result is rounded from: 17 decimals below 10, else 18
    // significant digits, each correctly rounded from the exact binary value.
    std::string digits;
    if (magnitude < 10) {
        char buffer[64];
        const auto [end, ec] =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 17);
        (void)ec;
        digits.assign(buffer, end);
    } else {
        const Scientific s = ToScientific(magnitude);
        std::string significant = s.mantissa.substr(0, 1) + s.mantissa.substr(2);
        const std::size_t integerDigits = static_cast<std::size_t>(s.exponent) + 1;
        if (significant.size() <= integerDigits) {
            significant.append(integerDigits - significant.size(), '0');
            digits = significant + ".0";
        } else {
            digits = significant.substr(0, integerDigits) + '.' + significant.substr(integerDigits);
        }
    }

    // Half away from zero to the shown decimals, on the magnitude's digits.
    const std::size_t point = digits.find('.');
    const std::size_t shown = static_cast<std::size_t>(decimals);
    const std::size_t available = digits.size() - point - 1;
    if (available > shown) {
        const bool roundUp = digits[point + 1 + shown] >= '5';
        digits.resize(shown == 0 ? point : point + 1 + shown);
        if (roundUp)
            IncrementDigits(digits);
    } else {
        digits.append(shown - available, '0');
        if (shown == 0)
            digits.resize(point);
    }

    if (negative)
        digits.insert(digits.begin(), '-');
    return digits;
}

} // namespace MENSOR_EXTENDED_ABI
} // namespace mensor
