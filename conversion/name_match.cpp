#include "conversion/name_match.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

namespace mensor {

namespace {

// One character per code point from U+00A0 to U+024F: the folded text when it
// is a letter, digit or blank; '.' the code point itself; '+' the code point
// after it (a capital before its small letter); '*' see MultiLetter.
constexpr std::string_view kLatin =
    " ....... .a.... ..23 *.. 1o.....aaaaaa*ceeeeiiiidnooooo.ouuuuy**"
    "aaaaaa*ceeeeiiiidnooooo.ouuuuy*yaaaaaaccccccccddddeeeeeeeeeegggg"
    "gggghhhhiiiiiiiiii**jjkkkllllllllllnnnnnnnnnoooooo**rrrrrrssssss"
    "ssttttttuuuuuuuuuuuuwwyyyzzzzzzs..+.+..+...+.....+......+......."
    "oo+.+..+....+..uu..+.+..+...+.......*********aaiioouuuuuuuuuu.aa"
    "aa**+.ggkkoooo..j***gg..nnaa**ooaaaaeeeeiiiioooorrrruuuusstt+.hh"
    "..+.+.aaeeooooooooyy.......+.....+....+.+.+.+.+.";
static_assert(kLatin.size() == 0x250 - 0xA0);

// The same from U+0370 to U+03FF, where 'a' to 'y' stand for the small Greek
// letters U+03B1 (alpha) to U+03C9 (omega).
constexpr std::string_view kGreek =
    "+.+.*.+... ...;.....  a.egi.o.uyiabcdefghijklmnopq.stuvwxyiuaegi"
    "u.................+.......iuouy.bhuuuvp.+.+.+.+.+.+.+.+.+.+.+.+."
    "jqs.he.+.s+.....";
static_assert(kGreek.size() == 0x400 - 0x370);

// The superscript letters U+1D2C to U+1D6A that stand for an ASCII letter.
constexpr std::string_view kSuperscript =
    "a.b.de.ghijklmn.o.prtuwa...bde...g.kmno...ptu..v......iruv.....";
static_assert(kSuperscript.size() == 0x1D6B - 0x1D2C);

std::string_view MultiLetter(char32_t codePoint)
{
    switch (codePoint) {
    case 0xB5:
        return "\xCE\xBC"; // micro sign: Greek mu
    case 0x374:
        return "\xCA\xB9"; // Greek numeral sign: modifier prime, as in "Αʹ"
    case 0xC6:
    case 0xE6:
    case 0x1E2:
    case 0x1E3:
    case 0x1FC:
    case 0x1FD:
        return "ae";
    case 0xDE:
    case 0xFE:
        return "th";
    case 0xDF:
        return "ss";
    case 0x132:
    case 0x133:
        return "ij";
    case 0x152:
    case 0x153:
        return "oe";
    case 0x1C4:
    case 0x1C5:
    case 0x1C6:
    case 0x1F1:
    case 0x1F2:
    case 0x1F3:
        return "dz";
    case 0x1C7:
    case 0x1C8:
    case 0x1C9:
        return "lj";
    default:
        return "nj"; // U+01CA to U+01CC
    }
}

bool IsCombiningMark(char32_t c)
{
    return (c >= 0x300 && c <= 0x36F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

bool IsSpace(char32_t c)
{
    return (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point at `at` and its length in bytes; 0 as the length for a byte
// that does not start valid UTF-8 (overlong forms, surrogates and code points
// beyond U+10FFFF included).
std::pair<char32_t, std::size_t> Decode(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length = 0;
    char32_t c = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07u;
    } else {
        return {0, 0};
    }
    if (at + length > text.size())
        return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        c = (c << 6) | (next & 0x3Fu);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kShortest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {0, 0};
    return {c, length};
}

// Whether a code point of folded text belongs to a word, rather than being a
// blank, a sign or punctuation that separates words ("(", "-", "’", "°").
bool IsWordCharacter(char32_t c)
{
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
    const bool latinSign = (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7;
    const bool greekSign = c == 0x375 || c == 0x37E || c == 0x384 || c == 0x385 || c == 0x387;
    const bool punctuation = c >= 0x2000 && c <= 0x206F;
    return !latinSign && !greekSign && !punctuation;
}

// How a character folds, appended to `out`.
void AppendFolded(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
        return;
    }
    char code = '.';
    if (c >= 0xA0 && c < 0x250) {
        code = kLatin[c - 0xA0];
    } else if (c >= 0x370 && c < 0x400) {
        code = kGreek[c - 0x370];
        if (code >= 'a' && code <= 'y') {
            AppendUtf8(out, 0x3B1 + static_cast<char32_t>(code - 'a'));
            return;
        }
    } else if (c >= 0x1D2C && c <= 0x1D6A) {
        code = kSuperscript[c - 0x1D2C];
    } else if (c >= 0xFF01 && c <= 0xFF5E) {
        AppendFolded(out, c - 0xFF01 + '!'); // full-width ASCII
        return;
    } else if (IsCombiningMark(c)) {
        return;
    } else if (IsSpace(c)) {
        code = ' ';
    }
    if (code == '.')
        AppendUtf8(out, c);
    else if (code == '+')
        AppendUtf8(out, c + 1);
    else if (code == '*')
        out += MultiLetter(c);
    else
        out += code;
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

// Where later parts of `word` begin: at a letter or digit after a sign
// ("attic" in "(attic", "ta" in "kha-ta"); the start of the word is not one.
template <typename Each> void ForEachInnerStart(std::string_view word, Each each)
{
    bool previousInWord = true;
    for (std::size_t at = 0; at < word.size();) {
        const auto [c, length] = Decode(word, at);
        const bool inWord = length == 0 || IsWordCharacter(c);
        if (inWord && !previousInWord)
            each(at);
        previousInWord = inWord;
        at += length == 0 ? 1 : length;
    }
}

bool BeginsWords(std::span<const std::string_view> typed, std::span<const std::string_view> words)
{
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (!words[i].starts_with(typed[i]))
            return false;
    }
    return true;
}

} // namespace

std::string FoldName(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char ascii = text[at];
        if (static_cast<unsigned char>(ascii) < 0x80) { // most names are plain ASCII
            folded += (ascii >= 'A' && ascii <= 'Z') ? static_cast<char>(ascii - 'A' + 'a') : ascii;
            ++at;
            continue;
        }
        const auto [c, length] = Decode(text, at);
        if (length == 0) {
            folded += text[at++]; // not UTF-8: kept, byte by byte
            continue;
        }
        AppendFolded(folded, c);
        at += length;
    }
    return folded;
}

// The kinds of fit, from worst to best for the command line (see NameMatch).
// "Leading" typed words are whole words of the name but for the last, which
// may be the beginning of one, as a name is typed from left to right;
// "Partial" ones may each be the beginning of a word.
enum class NameIndex::Fit : unsigned char
{
    None,
    InsidePartial,
    InsideLeading,
    PartialLater,
    PartialAtStart,
    LeadingLater,
    LeadingAtStart,
    WholeLater,
    WholeAtStart,
    WholeName,
};

NameIndex::NameIndex(std::span<const std::string_view> names)
{
    m_names.reserve(names.size());
    for (std::string_view name : names)
        Add(name);
}

NameIndex::NameIndex(std::span<const std::string> names)
{
    m_names.reserve(names.size());
    for (const std::string& name : names)
        Add(name);
}

void NameIndex::Add(std::string_view name)
{
    // Reserved ahead: the word views point into the texts, which must not move.
    Prepared& prepared = m_names.emplace_back();
    prepared.original = name;
    prepared.folded = FoldName(name);
    prepared.words = SplitWords(prepared.folded);
    // The own name follows the region and ": " ("Rome: Pes", "Rome : Pes").
    const std::size_t colon = prepared.folded.find(": ");
    if (colon != std::string::npos) {
        const char* ownName = prepared.folded.data() + colon + 2;
        while (prepared.ownWord < prepared.words.size() &&
               prepared.words[prepared.ownWord].data() < ownName)
            ++prepared.ownWord;
    }
    for (std::size_t word = 0; word < prepared.words.size(); ++word) {
        prepared.firstBytes += prepared.words[word].front();
        ForEachInnerStart(prepared.words[word], [&](std::size_t offset) {
            prepared.innerStarts.emplace_back(word, offset);
            prepared.firstBytes += prepared.words[word][offset];
        });
    }
}

NameIndex::Fits NameIndex::FitsOf(std::span<const std::string_view> typed, const Prepared& name)
{
    const std::span<const std::string_view> words = name.words;
    if (std::ranges::equal(typed, words))
        return 1u << static_cast<unsigned>(Fit::WholeName);
    // Whether the typed words but the last are the words `here` but its last.
    const auto leads = [&](std::span<const std::string_view> here, std::size_t from) {
        return std::ranges::equal(typed.subspan(from, typed.size() - 1 - from),
                                  here.subspan(from, here.size() - 1 - from));
    };
    Fits fits = 0;
    const auto add = [&fits](Fit fit) {
        fits |= 1u << static_cast<unsigned>(fit);
    };
    const char firstByte = typed.front().front(); // words are never empty
    for (std::size_t start = 0; start + typed.size() <= words.size(); ++start) {
        if (words[start].front() != firstByte)
            continue; // the common case, told cheaply
        const auto here = words.subspan(start, typed.size());
        const bool atStart = start == 0 || start == name.ownWord;
        if (BeginsWords(typed, here)) {
            if (std::ranges::equal(typed, here))
                add(atStart ? Fit::WholeAtStart : Fit::WholeLater);
            else if (leads(here, 0))
                add(atStart ? Fit::LeadingAtStart : Fit::LeadingLater);
            else
                add(atStart ? Fit::PartialAtStart : Fit::PartialLater);
        }
    }
    // The first typed word after a sign inside a word of the name: leading
    // when it is all the rest of that word, or all that was typed. Not worth
    // looking for once the typed words lead from a word's start.
    if (fits >= 1u << static_cast<unsigned>(Fit::LeadingLater))
        return fits;
    for (const auto& [word, offset] : name.innerStarts) {
        if (word + typed.size() > words.size() || words[word][offset] != firstByte)
            continue;
        const auto here = words.subspan(word, typed.size());
        const std::string_view part = here.front().substr(offset);
        if (!part.starts_with(typed.front()) || !BeginsWords(typed.subspan(1), here.subspan(1)))
            continue;
        const bool leading = typed.size() == 1 || (part == typed.front() && leads(here, 1));
        add(leading ? Fit::InsideLeading : Fit::InsidePartial);
    }
    return fits;
}

NameMatch NameIndex::Match(std::string_view typed) const
{
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i].original == typed)
            return {static_cast<int>(i), {}};
    }
    const std::string typedFolded = FoldName(typed);
    const std::vector<std::string_view> typedWords = SplitWords(typedFolded);
    if (typedWords.empty())
        return {};
    Fit bestFit = Fit::None;
    std::vector<std::size_t> best;
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i].firstBytes.find(typedWords.front().front()) == std::string::npos)
            continue; // most names, told cheaply
        const Fits fits = FitsOf(typedWords, m_names[i]);
        const auto fit = static_cast<Fit>(std::bit_width(fits) - 1); // the best of them
        if (fits == 0 || fit < bestFit)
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

int NameIndex::Next(std::string_view typed, std::size_t start) const
{
    const std::string typedFolded = FoldName(typed);
    const std::vector<std::string_view> typedWords = SplitWords(typedFolded);
    const std::size_t count = m_names.size();
    if (typedWords.empty() || count == 0)
        return -1;
    // While a name is typed from left to right, the entry it begins comes
    // first, then one with a later word it begins; typed words that are each
    // only the beginning of a word ("act quad") come after both.
    const auto rank = [](Fit fit) {
        switch (fit) {
        case Fit::WholeName:
        case Fit::WholeAtStart:
        case Fit::LeadingAtStart:
            return 4;
        case Fit::WholeLater:
        case Fit::LeadingLater:
        case Fit::InsideLeading:
            return 3;
        case Fit::PartialAtStart:
            return 2;
        case Fit::PartialLater:
        case Fit::InsidePartial:
            return 1;
        case Fit::None:
            break;
        }
        return 0;
    };
    int found = -1;
    int foundRank = 0;
    for (std::size_t step = 0; step < count && foundRank < 4; ++step) {
        const std::size_t row = (start + step) % count;
        const Fits fits = FitsOf(typedWords, m_names[row]);
        int here = 0;
        for (unsigned kind = 0; kind <= static_cast<unsigned>(Fit::WholeName); ++kind) {
            if (fits & (1u << kind))
                here = std::max(here, rank(static_cast<Fit>(kind)));
        }
        if (here > foundRank) {
            found = static_cast<int>(row);
            foundRank = here;
        }
    }
    return found;
}

int NameIndex::TypeAhead(std::string_view typed, int current, bool goesOn) const
{
    if (typed.empty() || m_names.empty())
        return -1;
    const std::size_t firstLength = Decode(typed, 0).second;
    const std::string_view letter = typed.substr(0, std::max<std::size_t>(firstLength, 1));
    bool sameLetter = true;
    for (std::size_t at = 0; at < typed.size() && sameLetter; at += letter.size())
        sameLetter = typed.substr(at, letter.size()) == letter;
    const std::string_view wanted = sameLetter ? letter : typed;
    const bool stepsPast = !goesOn || sameLetter;
    const auto start = current < 0 ? 0 : static_cast<std::size_t>(current) + (stepsPast ? 1 : 0);
    return Next(wanted, start % m_names.size());
}

NameMatch MatchName(std::string_view typed, std::span<const std::string_view> names)
{
    return NameIndex(names).Match(typed);
}

namespace {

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

} // namespace mensor
