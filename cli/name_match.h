#pragma once

#include <span>
#include <string_view>

namespace mensor::cli {

// The candidate a mistyped name most likely meant, or empty when none is close:
// a case-insensitive containment wins, otherwise the smallest edit distance
// within a third of the candidate's length.
std::string_view ClosestName(std::string_view typed, std::span<const std::string_view> candidates);

} // namespace mensor::cli
