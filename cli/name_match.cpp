#include "name_match.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mensor::cli {

namespace {

std::string Lower(std::string_view text)
{
    std::string result(text);
    for (char &c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

std::size_t EditDistance(std::string_view a, std::string_view b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::string_view ClosestName(std::string_view typed, std::span<const std::string_view> candidates)
{
    // Measure names are short; a long text is no typo of one and would only
    // make the distance costly.
    constexpr std::size_t kLongest = 200;
    if (typed.empty() || typed.size() > kLongest)
        return {};

    const std::string needle = Lower(typed);
    std::string_view best;
    std::size_t bestDistance = static_cast<std::size_t>(-1);
    for (std::string_view candidate : candidates) {
        const std::string lowered = Lower(candidate);
        if (needle.size() >= 3 && lowered.find(needle) != std::string::npos)
            return candidate;
        const std::size_t distance = EditDistance(needle, lowered);
        if (distance < bestDistance && distance <= std::max<std::size_t>(2, candidate.size() / 3)) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace mensor::cli
