/*
 * Finds the listed name that a loosely typed one stands for or, failing that, the nearest
 * candidate to suggest. Both compare text folded by FoldName, typed and listed names alike.
 * NameIndex folds and splits its names once; Match then tries the exact spelling before it ranks
 * the names by how their words fit, and accepts only a sole best one. ClosestName ranks more
 * loosely, by containment and edit distance.
 */
#include "cli/name_match.h"

#include <algorithm>
#include <string>
#include <vector>

namespace mensor::cli {

namespace {

// Base letters of U+00C0 to U+017F, the Latin-1 and Latin Extended-A letters:
// '*' marks a letter written with two ('ae', 'ss', ...), '.' a sign to keep.
constexpr std::string_view kLatinBase =
    "aaaaaa*ceeeeiiiidnooooo.ouuuuy**"
    "aaaaaa*ceeeeiiiidnooooo.ouuuuy*y"
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii**jjkkk"
    "llllllllllnnnnnnnnnoooooo**rrrrrrssssssssttttttuuuuuuuuuuuu"
    "wwyyyzzzzzzs";
// One entry for each of the 192 code points, as FoldName indexes by codePoint - 0xC0: U+00E9 (é)
// reads entry 41, an 'e'. A missing entry would shift the letters after it.
static_assert(kLatinBase.size() == 0x180 - 0xC0);

// Meant for code points marked '*' in kLatinBase; a new mark there needs a case here, or it comes
// out as "oe".
std::string_view TwoLetterBase(unsigned codePoint)
{
    switch (codePoint) {
    case 0xC6:
    case 0xE6:
        return "ae";
    case 0xDE:
    case 0xFE:
        return "th";
    case 0xDF:
        return "ss";
    case 0x132:
    case 0x133:
        return "ij";
    default:
        return "oe"; // U+0152, U+0153
    }
}

// Expects folded text, so no ASCII capitals. Bytes from 0x80 on belong to longer characters and
// count as letters; digits and signs end a word.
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

// Levenshtein distance in bytes, kept in one row: row[j] is the cost of turning the first i bytes
// of `a` into the first j of `b`, and `diagonal` saves the previous row's value before it is
// overwritten. "metr" to "meter" costs 1.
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

std::vector<std::string_view> SplitWords(std::string_view text)
{
    std::vector<std::string_view> words;
    for (std::size_t at = text.find_first_not_of(' '); at != text.npos;
         at = text.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// How well typed words fit a name's words; the higher, the better.
enum class Fit
{
    None,
    WordBeginnings,
    WholeWords,
    WholeName,
};

// The typed words have to follow one another in the name, in the order typed. For "metric gram",
// "gram" is WholeWords, "met gr" WordBeginnings and "gram metric" None.
Fit FitOf(std::span<const std::string_view> typed, std::span<const std::string_view> name)
{
    if (std::ranges::equal(typed, name))
        return Fit::WholeName;
    Fit best = Fit::None;
    for (std::size_t start = 0; start + typed.size() <= name.size(); ++start) {
        bool whole = true;
        bool begins = true;
        for (std::size_t i = 0; i < typed.size() && begins; ++i) {
            begins = name[start + i].starts_with(typed[i]);
            whole = whole && name[start + i].size() == typed[i].size();
        }
        if (begins)
            best = std::max(best, whole ? Fit::WholeWords : Fit::WordBeginnings);
    }
    return best;
}

} // namespace

// Copies what it does not know unchanged, malformed bytes included. The result is never longer
// than `text`: "Ångström" becomes "angstrom".
std::string FoldName(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            folded += (lead >= 'A' && lead <= 'Z') ? static_cast<char>(lead - 'A' + 'a') : text[i];
            continue;
        }
        // Everything folded lies below U+0800: two bytes, 110xxxxx 10xxxxxx.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        // A stray byte or longer sequence is copied byte by byte; at the end of the text `next` is
        // 0 and fails the test.
        if (lead < 0xC2 || lead > 0xDF || (next & 0xC0) != 0x80) {
            folded += text[i];
            continue;
        }
        const unsigned codePoint = ((lead & 0x1Fu) << 6) | (next & 0x3Fu);
        ++i;
        if (codePoint >= 0x300 && codePoint <= 0x36F)
            continue; // a combining accent
        if (codePoint >= 0xC0 && codePoint < 0x180 && kLatinBase[codePoint - 0xC0] != '.') {
            const char base = kLatinBase[codePoint - 0xC0];
            if (base == '*')
                folded += TwoLetterBase(codePoint);
            else
                folded += base;
            continue;
        }
        if (codePoint == 0x21C) { // capital yogh, as in "Egypt: Shȝts"
            folded += "\xC8\x9D";
            continue;
        }
        folded += text.substr(i - 1, 2);
    }
    return folded;
}

NameIndex::NameIndex(std::span<const std::string_view> names) : m_names(names)
{
    m_folded.reserve(names.size());
    for (std::string_view name : names)
        m_folded.push_back(FoldName(name));
    // The words are views into m_folded, so this waits until its last string is in place; a later
    // move of the strings would leave them dangling.
    m_words.reserve(names.size());
    for (const std::string& folded : m_folded)
        m_words.push_back(SplitWords(folded));
}

NameMatch NameIndex::Match(std::string_view typed) const
{
    // The exact spelling goes first, so names that fold to the same text can still be told apart.
    const auto exact = std::ranges::find(m_names, typed);
    if (exact != m_names.end())
        return {static_cast<int>(exact - m_names.begin()), {}};

    const std::string typedFolded = FoldName(typed);
    const std::vector<std::string_view> typedWords = SplitWords(typedFolded);
    // Without words, FitOf would find that each name fits.
    if (typedWords.empty())
        return {};
    // `best` keeps the names that share the best fit so far. With "gram" and "metric gram" listed,
    // "GRAM" picks the first as WholeName, while "gr" begins a word of both and ends ambiguous.
    Fit bestFit = Fit::None;
    std::vector<std::size_t> best;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        const Fit fit = FitOf(typedWords, m_words[i]);
        if (fit == Fit::None || fit < bestFit)
            continue;
        if (fit > bestFit)
            best.clear();
        bestFit = fit;
        best.push_back(i);
    }
    if (best.size() == 1)
        return {static_cast<int>(best.front()), {}};
    return {-1, best};
}

NameMatch MatchName(std::string_view typed, std::span<const std::string_view> names)
{
    return NameIndex(names).Match(typed);
}

std::string_view ClosestName(std::string_view typed, std::span<const std::string_view> candidates)
{
    // Measure names are short; a long text is no typo of one and would only
    // make the distance costly.
    constexpr std::size_t kLongest = 200;
    if (typed.empty() || typed.size() > kLongest)
        return {};

    // Lower rank wins: whole words, then any containment, then a small edit
    // distance (within a third of the candidate's length).
    const std::string needle = FoldName(typed);
    std::string_view best;
    std::size_t bestRank = static_cast<std::size_t>(-1);
    for (std::string_view candidate : candidates) {
        const std::string lowered = FoldName(candidate);
        std::size_t rank = 0;
        if (ContainsWords(lowered, needle)) {
            rank = 0;
        } else if (needle.size() >= 3 && lowered.find(needle) != std::string::npos) {
            rank = 1;
        } else {
            const std::size_t distance = EditDistance(needle, lowered);
            // A candidate of 12 bytes allows 4 edits, one of 5 still 2.
            if (distance > std::max<std::size_t>(2, candidate.size() / 3))
                continue;
            rank = 2 + distance;
        }
        // Only a lower rank replaces the best, so the first listed wins a tie.
        if (rank < bestRank) {
            best = candidate;
            bestRank = rank;
        }
    }
    return best;
}

} // namespace mensor::cli
