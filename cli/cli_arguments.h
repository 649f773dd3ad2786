#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The command line of mensor2-convert: its options, their checks and the
// help that describes them.
namespace mensor::cli {

// What --help prints.
std::string_view HelpText();

// `text` in single quotes, the way messages name what was typed.
std::string Quoted(std::string_view text);

// A number of decimals from 0 to 10, or nothing with the reason in `error`.
std::optional<int> ParseDecimals(std::string_view text, std::string& error);

// One character (in UTF-8) that cannot be mistaken for part of a number, or
// nothing with the reason in `error`.
std::optional<std::string> ParseSeparator(std::string_view text, std::string& error);

// What a run does; plain conversion unless an option says otherwise.
enum class Mode
{
    Convert,
    List,
    Table,
    Batch,
    Help,
    Version
};

struct Options
{
    Mode mode = Mode::Convert;
    int decimals = 2;
    bool decimalsGiven = false;
    std::string separator = ".";
    std::vector<std::string_view> positional; // the operands, in order
};

// The options and operands of `args`, or nothing with the usage mistake in
// `error`: an unknown option, a missing or unusable value, two modes at once,
// or the wrong number of operands for the mode.
std::optional<Options> ParseArguments(std::span<const std::string_view> args, std::string& error);

} // namespace mensor::cli
