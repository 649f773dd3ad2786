#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mensor::cli {

// The candidate a mistyped name most likely meant, or empty when none is close.
// Letter case is ignored; the typed text as whole words beats a part of a word,
// which beats a small edit distance.
std::string_view ClosestName(std::string_view typed, std::span<const std::string_view> candidates);

// UTF-8 text with letter case and accents taken away, for matching what people
// type: ASCII and Latin-1 / Latin Extended-A letters become lowercase base
// letters ("É" and "é" become "e", "ß" becomes "ss"), combining accents vanish;
// every other byte, valid UTF-8 or not, stays as it is.
std::string FoldName(std::string_view text);

// Which of `names` a typed name means. The best kind of fit decides:
//   1. the name exactly as written;
//   2. the whole name, ignoring case and accents;
//   3. the typed words (split at spaces) begin consecutive words of the name,
//      each typed word a whole word of the name;
//   4. as 3, with some typed words only the beginning of a word.
// A single name fitting best is the match; several tie as `ambiguous`.
struct NameMatch
{
    int index = -1;                     // position in `names`, or -1
    std::vector<std::size_t> ambiguous; // positions of the tied names, in list order
};
NameMatch MatchName(std::string_view typed, std::span<const std::string_view> names);

// The same with the names folded once, for matching many typed names. The
// names must outlive the index.
class NameIndex
{
public:
    explicit NameIndex(std::span<const std::string_view> names);
    NameIndex(NameIndex&&) = default; // keeps the folded texts where they are
    NameIndex(const NameIndex&) = delete;
    NameIndex& operator=(const NameIndex&) = delete;
    NameMatch Match(std::string_view typed) const;

private:
    std::span<const std::string_view> m_names;
    std::vector<std::string> m_folded;
    std::vector<std::vector<std::string_view>> m_words; // views into m_folded
};

} // namespace mensor::cli
