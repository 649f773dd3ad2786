#include "name_match.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mensor::cli {

namespace {

std::string Lower(std::string_view text)
{
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return result;
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
}

// Whether `needle` stands in `text` as whole words ("gram" in "metric gram",
// not in "grammata").
bool ContainsWords(std::string_view text, std::string_view needle)
{
    for (std::size_t at = text.find(needle); at != text.npos; at = text.find(needle, at + 1)) {
        const std::size_t end = at + needle.size();
        if ((at == 0 || !IsLetter(text[at - 1])) && (end == text.size() || !IsLetter(text[end])))
            return true;
    }
    return false;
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

    // Lower rank wins: whole words, then any containment, then a small edit
    // distance (within a third of the candidate's length).
    const std::string needle = Lower(typed);
    std::string_view best;
    std::size_t bestRank = static_cast<std::size_t>(-1);
    for (std::string_view candidate : candidates) {
        const std::string lowered = Lower(candidate);
        std::size_t rank = 0;
        if (ContainsWords(lowered, needle)) {
            rank = 0;
        } else if (needle.size() >= 3 && lowered.find(needle) != std::string::npos) {
            rank = 1;
        } else {
            const std::size_t distance = EditDistance(needle, lowered);
            if (distance > std::max<std::size_t>(2, candidate.size() / 3))
                continue;
            rank = 2 + distance;
        }
        if (rank < bestRank) {
            best = candidate;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace mensor::cli
