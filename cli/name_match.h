#pragma once

#include <span>
#include <string_view>

namespace mensor::cli {

// The candidate a mistyped name most likely meant, or empty when none is close.
// Letter case is ignored; the typed text as whole words beats a part of a word,
// which beats a small edit distance.
std::string_view ClosestName(std::string_view typed, std::span<const std::string_view> candidates);

} // namespace mensor::cli
