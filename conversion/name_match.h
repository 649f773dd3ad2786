#pragma once

// Finding a measure by a name as people type it: in the lists' type-ahead and
// in the command-line converter's loose names. Both fold and split the names
// the same way and judge a fit by the same kinds; they differ only in how
// they choose among the names that fit (see NameIndex).

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mensor {

// UTF-8 text with letter case and accents taken away, for matching what people
// type. Covered:
//   - ASCII letters become lowercase;
//   - Latin-1 Supplement, Latin Extended-A and the accented letters of Latin
//     Extended-B become lowercase base letters ("É", "ē" and "ǎ" become "e";
//     "æ", "œ", "ß", "þ", "ĳ" and the "dž" digraphs become two letters; "ø",
//     "ł", "đ", "ı" lose their stroke or dot); the capitals of Latin
//     Extended-B that pair with the small letter after them (as "Ȝ" with "ȝ")
//     become that small letter;
//   - Greek and Coptic letters become small and lose tonos and dialytika
//     ("Ά" and "ά" become "α", "ΐ" becomes "ι"); final sigma and the symbol
//     forms ("ϐ", "ϑ", "ϕ", "ϲ" ...) become the plain small letter;
//   - combining marks (U+0300-U+036F, U+1AB0-U+1AFF, U+1DC0-U+1DFF,
//     U+20D0-U+20FF, U+FE20-U+FE2F) vanish;
//   - superscript Latin letters ("ᵉ" as in "Xᵉ s.") and full-width ASCII
//     become ASCII; the no-break and other Unicode spaces become a blank;
//     the spacing accents ("´", "¨", "΄") become a blank, "ª" and "º" a letter,
//     "¹", "²", "³" a digit, "µ" the Greek "μ".
// Every other character, and every byte that is not valid UTF-8, stays as it
// is (Cyrillic, polytonic Greek and the IPA capitals of Latin Extended-B are
// not folded).
std::string FoldName(std::string_view text);

// Which of a list of names a typed name means: the command line's choice.
// The best kind of fit decides:
//   1. the name exactly as written;
//   2. the whole name, ignoring case and accents;
//   3. the typed words (split at blanks) as consecutive whole words of the name;
//   4. as 3, the last typed word only the beginning of a word ("pechys b");
//   5. as 3, any typed word only the beginning of a word ("act quad");
//   6. as 4 or 5, the first typed word beginning after a sign inside a word
//      ("attic" in "(Attic Foot)", "ta" in "Kha-Ta").
// In 3 to 5 a fit from the start of the name or of the measure's own name
// (after "Rome: ") beats one further on. A single name fitting best is the
// match; several tie as `ambiguous`.
struct NameMatch
{
    int index = -1;                     // position in the names, or -1
    std::vector<std::size_t> ambiguous; // positions of the tied names, in list order
};

// A list of names folded once, for matching many typed names.
class NameIndex
{
public:
    explicit NameIndex(std::span<const std::string_view> names);
    explicit NameIndex(std::span<const std::string> names);
    NameIndex(NameIndex&&) = default; // keeps the folded texts where they are
    NameIndex(const NameIndex&) = delete;
    NameIndex& operator=(const NameIndex&) = delete;

    std::size_t size() const { return m_names.size(); }

    // The command line's choice (see NameMatch).
    NameMatch Match(std::string_view typed) const;

    // The type-ahead's choice, as a name is typed from left to right: the
    // first name from position `start` on, round again to the one before it,
    // that the typed text begins (2 to 4 above, from the start of the name or
    // of its own name); failing that, the first with a later word it begins
    // (3, 4 or 6); failing that, the same with words only begun (5 or 6).
    // -1 for none.
    int Next(std::string_view typed, std::size_t start) const;

    // Type-ahead as the keys come: `typed` is all that was typed in quick
    // succession, `current` the selected position (-1 for none) and `goesOn`
    // whether the last key went on with an earlier search. A new search, or
    // one character again and again ("ppp"), steps past the current name to
    // the next; a longer text may still fit the current one. Without a
    // selection the search starts at the top. The position to select, or -1
    // when none fits.
    int TypeAhead(std::string_view typed, int current, bool goesOn) const;

private:
    struct Prepared
    {
        std::string original;
        std::string folded;
        std::vector<std::string_view> words; // views into `folded`
        std::size_t ownWord = 0;             // first word of the measure's own name
        // Where a later part of a word begins, after a sign ("attic" of
        // "(attic"): the word's position and the part's offset in it.
        std::vector<std::pair<std::size_t, std::size_t>> innerStarts;
        std::string firstBytes; // of every word and later part: no fit without one
    };
    enum class Fit : unsigned char;
    using Fits = unsigned; // a bit for each kind of fit found
    static Fits FitsOf(std::span<const std::string_view> typed, const Prepared& name);

    void Add(std::string_view name);

    std::vector<Prepared> m_names;
};

NameMatch MatchName(std::string_view typed, std::span<const std::string_view> names);

// The candidate a mistyped name most likely meant, or empty when none is close.
// Case and accents are ignored; the typed text as whole words beats a part of
// a word, which beats a small edit distance.
std::string_view ClosestName(std::string_view typed, std::span<const std::string_view> candidates);

} // namespace mensor
