#include "cli/cli_arguments.h"

#include <charconv>

namespace mensor::cli {

namespace {

constexpr std::string_view kHelp =
    R"(Usage: mensor2-convert [OPTIONS] CATEGORY FROM TO VALUE
       mensor2-convert --list [CATEGORY]
       mensor2-convert --table CATEGORY FROM VALUE [OPTIONS]
       mensor2-convert --batch [--decimal-separator C]

Converts VALUE from the measure FROM into the measure TO of CATEGORY and prints
the result exactly as the Mensor 2.0 window shows it.

CATEGORY is a category caption (Areas, Distances, Liquids, Financial, Weights,
"Dry Measures", Temperatures) or its unique beginning, in any letter case. FROM
and TO are measure names as --list CATEGORY prints them, for example
"Rome: Actus"; letter case and accents do not matter, and the beginnings of
consecutive words are enough when they fit one name only ("actus quad").

Options:
  --decimals N            decimals of the result, 0 to 10 (default 2)
  --decimal-separator C   decimal separator of VALUE (default ".")
  --list [CATEGORY]       print the categories, or the measures of CATEGORY
  --table CATEGORY FROM VALUE
                          print VALUE converted into every measure of CATEGORY
  --batch                 read CATEGORY<TAB>FROM<TAB>TO<TAB>VALUE<TAB>DECIMALS
                          lines from standard input and print one result (or
                          "error: MESSAGE") per line
  --help                  print this help
  --version               print the version

Exit status: 0 ok, 1 a conversion failed, 2 usage error, 3 a read or write
error (the output is incomplete).
)";

} // namespace

std::string_view HelpText()
{
    return kHelp;
}

std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    return quoted.append(1, '\'').append(text).append(1, '\'');
}

std::optional<int> ParseDecimals(std::string_view text, std::string& error)
{
    int value = -1;
    const bool digitsOnly =
        !text.empty() && text.size() <= 3 && text.find_first_not_of("0123456789") == text.npos;
    if (digitsOnly)
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (value < 0 || value > 10) {
        error = "decimals must be a whole number from 0 to 10, not " + Quoted(text);
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> ParseSeparator(std::string_view text, std::string& error)
{
    std::size_t length = 0;
    if (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text[0]);
        length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    }
    const bool oneCharacter = length != 0 && length == text.size();
    if (!oneCharacter || std::string_view("0123456789+-eE \t").find(text[0]) != text.npos) {
        error = "the decimal separator must be one character other than a digit, sign, "
                "blank or exponent letter, not " +
                Quoted(text);
        return std::nullopt;
    }
    return std::string(text);
}

std::optional<Options> ParseArguments(std::span<const std::string_view> args, std::string& error)
{
    Options options;
    bool modeGiven = false;
    bool endOfOptions = false;
    const auto setMode = [&](Mode mode) {
        if (modeGiven && options.mode != mode) {
            error = "choose only one of --list, --table, --batch, --help and --version";
            return false;
        }
        options.mode = mode;
        modeGiven = true;
        return true;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A single dash starts a negative VALUE, not an option.
        if (endOfOptions || !arg.starts_with("--")) {
            if (!endOfOptions && arg == "-h") {
                if (!setMode(Mode::Help))
                    return std::nullopt;
                continue;
            }
            options.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            endOfOptions = true;
            continue;
        }
        const std::size_t equals = arg.find('=');
        const std::string_view name = arg.substr(0, equals);
        const bool takesValue = name == "--decimals" || name == "--decimal-separator";
        std::optional<std::string_view> value;
        if (equals != arg.npos) {
            value = arg.substr(equals + 1);
        } else if (takesValue) {
            if (i + 1 >= args.size()) {
                error = "option " + std::string(name) + " needs a value";
                return std::nullopt;
            }
            value = args[++i];
        }
        if (value && !takesValue) {
            error = "option " + std::string(name) + " takes no value";
            return std::nullopt;
        }

        if (name == "--decimals") {
            const auto decimals = ParseDecimals(*value, error);
            if (!decimals)
                return std::nullopt;
            options.decimals = *decimals;
            options.decimalsGiven = true;
        } else if (name == "--decimal-separator") {
            auto separator = ParseSeparator(*value, error);
            if (!separator)
                return std::nullopt;
            options.separator = std::move(*separator);
        } else if (name == "--list" || name == "--table" || name == "--batch" || name == "--help" ||
                   name == "--version") {
            const Mode mode = name == "--list"    ? Mode::List
                              : name == "--table" ? Mode::Table
                              : name == "--batch" ? Mode::Batch
                              : name == "--help"  ? Mode::Help
                                                  : Mode::Version;
            if (!setMode(mode))
                return std::nullopt;
        } else {
            error = "unknown option " + Quoted(arg);
            return std::nullopt;
        }
    }

    const std::size_t count = options.positional.size();
    switch (options.mode) {
    case Mode::Convert:
        if (count != 4)
            error = "expected CATEGORY FROM TO VALUE";
        break;
    case Mode::List:
        if (count > 1)
            error = "--list takes at most one CATEGORY";
        break;
    case Mode::Table:
        if (count != 3)
            error = "--table expects CATEGORY FROM VALUE";
        break;
    case Mode::Batch:
        if (count != 0)
            error = "--batch reads its conversions from standard input and takes no arguments";
        else if (options.decimalsGiven)
            error = "--batch takes the decimals from each line, not from --decimals";
        break;
    case Mode::Help:
    case Mode::Version:
        break;
    }
    if (!error.empty())
        return std::nullopt;
    return options;
}

} // namespace mensor::cli
