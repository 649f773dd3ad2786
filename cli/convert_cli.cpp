#include "cli/convert_cli.h"

#include "cli/name_match.h"
#include "conversion/calculate.h"
#include "conversion/category.h"
#include "conversion/factors.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace mensor::cli {

namespace {

constexpr std::string_view kProgram = "mensor2-convert";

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

enum class Mode
{
    Convert,
    List,
    Table,
    Batch,
    Help,
    Version
};

// A result text, or why there is none; `usage` marks a mistake in the request
// itself (unknown names, bad decimals) rather than a failed conversion.
struct Outcome
{
    bool ok = false;
    bool usage = false;
    std::string text;
};

Outcome Success(std::string text)
{
    return {true, false, std::move(text)};
}

Outcome UsageFailure(std::string message)
{
    return {false, true, std::move(message)};
}

std::string Quoted(std::string_view text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    return quoted.append(1, '\'').append(text).append(1, '\'');
}

std::string VisibleCaptions()
{
    std::string captions;
    for (TMeasureCategory category : kVisibleCategories) {
        if (!captions.empty())
            captions += ", ";
        captions += CategoryCaption(category);
    }
    return captions;
}

// The names of `positions` in `names`, quoted and separated by commas.
std::string QuotedList(std::span<const std::string_view> names,
                       std::span<const std::size_t> positions)
{
    std::string list;
    for (std::size_t position : positions) {
        if (!list.empty())
            list += ", ";
        list += Quoted(names[position]);
    }
    return list;
}

std::optional<TMeasureCategory> ParseCategory(std::string_view text, std::string& error)
{
    if (const auto category = CategoryFromCaption(text)) {
        if (std::ranges::find(kVisibleCategories, *category) != kVisibleCategories.end())
            return category;
        // Time has names but no factors: each of its conversions would just
        // hand back the value it was given.
        error = Quoted(CategoryCaption(*category)) +
                " is a hidden category without conversions (categories: " + VisibleCaptions() + ")";
        return std::nullopt;
    }
    std::array<std::string_view, kVisibleCategories.size()> captions{};
    for (std::size_t i = 0; i < captions.size(); ++i)
        captions[i] = CategoryCaption(kVisibleCategories[i]);
    const NameMatch match = MatchName(text, captions);
    if (match.index >= 0)
        return kVisibleCategories[static_cast<std::size_t>(match.index)];
    if (!match.ambiguous.empty())
        error = "ambiguous category " + Quoted(text) + ": it could be " +
                QuotedList(captions, match.ambiguous);
    else
        error = "unknown category " + Quoted(text) + " (categories: " + VisibleCaptions() + ")";
    return std::nullopt;
}

// The measure lists prepared for loose names, on the first name that needs them.
const NameIndex& MeasureIndex(TMeasureCategory category)
{
    static const auto indexes = [] {
        std::vector<NameIndex> built;
        built.reserve(kAllCategories.size());
        for (TMeasureCategory each : kAllCategories)
            built.emplace_back(MeasureList(each));
        return built;
    }();
    return indexes[static_cast<std::size_t>(category - kFirstCategory)];
}

// The list position of the measure `name` means, or -1 with the reason in `error`.
int ResolveMeasure(TMeasureCategory category, std::string_view name, std::string& error)
{
    const auto list = MeasureList(category);
    // Scripts mostly give names as listed: no need to fold anything for them.
    const int position = MeasurePosition(category, name);
    if (position >= 0)
        return position;
    const NameMatch match = MeasureIndex(category).Match(name);
    if (match.index >= 0)
        return match.index;
    const std::string_view caption = CategoryCaption(category);
    if (!match.ambiguous.empty()) {
        error = Quoted(name) + " is ambiguous in " + std::string(caption) + ": it could be " +
                QuotedList(list, match.ambiguous);
        return -1;
    }
    error = Quoted(name) + " is not a measure of " + std::string(caption);
    const std::string_view closest = ClosestName(name, MeasureList(category));
    if (!closest.empty())
        error += "; did you mean " + Quoted(closest) + "?";
    else
        error += " (see: mensor2-convert --list \"" + std::string(caption) + "\")";
    return -1;
}

// Temperatures convert by list position; every other measure needs its
// factor, and a list may offer a name its factor table lacks ("Greece:
// Medimnos" under Weights), which would convert into 0 or fail a division.
bool HasFactor(TMeasureCategory category, std::string_view name)
{
    return category == mcTemperature || FindFactor(category, name) > 0;
}

std::string NoFactorText(TMeasureCategory category, std::string_view name)
{
    return Quoted(name) + " has no factor in " + std::string(CategoryCaption(category)) +
           " and cannot be converted";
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

// One character (in UTF-8) that cannot be mistaken for part of a number.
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

Outcome Convert(TMeasureCategory category, std::string_view from, std::string_view to,
                std::string_view value, int decimals, std::string_view separator)
{
    std::string error;
    const int fromPos = ResolveMeasure(category, from, error);
    if (fromPos < 0)
        return UsageFailure(error);
    const int toPos = ResolveMeasure(category, to, error);
    if (toPos < 0)
        return UsageFailure(error);
    // The factor tables know the names only as the lists spell them.
    const auto list = MeasureList(category);
    const std::string_view source = list[static_cast<std::size_t>(fromPos)];
    const std::string_view target = list[static_cast<std::size_t>(toPos)];
    for (const std::string_view name : {source, target}) {
        if (!HasFactor(category, name))
            return {false, false, NoFactorText(category, name)};
    }
    CalcResult result = Calculate({.category = category,
                                   .source = source,
                                   .target = target,
                                   .sourcePos = fromPos,
                                   .targetPos = toPos,
                                   .input = value,
                                   .decimals = decimals,
                                   .decimalSeparator = separator});
    if (!result.ok())
        return {false, false, std::move(result.message)};
    return Success(std::move(result.text));
}

std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == line.npos)
            return fields;
        start = tab + 1;
    }
}

Outcome ConvertBatchLine(std::string_view line, std::string_view separator)
{
    if (line.empty())
        return UsageFailure("empty line");
    const std::vector<std::string_view> fields = SplitTabs(line);
    if (fields.size() != 5)
        return UsageFailure("malformed line: expected CATEGORY, FROM, TO, VALUE and DECIMALS "
                            "separated by tabs, found " +
                            std::to_string(fields.size()) + " field(s)");
    std::string error;
    const auto category = ParseCategory(fields[0], error);
    if (!category)
        return UsageFailure(error);
    const auto decimals = ParseDecimals(fields[4], error);
    if (!decimals)
        return UsageFailure(error);
    return Convert(*category, fields[1], fields[2], fields[3], *decimals, separator);
}

int RunBatch(CliStreams& streams, std::string_view separator)
{
    int status = ExitOk;
    std::string line;
    std::string answer;
    while (streams.ReadLine(line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const Outcome outcome = ConvertBatchLine(line, separator);
        answer.assign(outcome.ok ? "" : "error: ").append(outcome.text).append(1, '\n');
        streams.Out(answer);
        if (!outcome.ok)
            status = ExitConversionFailed;
    }
    return status;
}

int RunTable(TMeasureCategory category, std::string_view from, std::string_view value, int decimals,
             std::string_view separator, CliStreams& streams)
{
    std::string error;
    const int fromPos = ResolveMeasure(category, from, error);
    if (fromPos < 0) {
        streams.Err(std::string(kProgram).append(": ").append(error).append(1, '\n'));
        return ExitUsage;
    }
    const auto list = MeasureList(category);
    const std::string_view source = list[static_cast<std::size_t>(fromPos)];
    if (!HasFactor(category, source)) {
        streams.Err(std::string(kProgram)
                        .append(": ")
                        .append(NoFactorText(category, source))
                        .append(1, '\n'));
        return ExitConversionFailed;
    }
    int status = ExitOk;
    for (std::string_view to : list) {
        // A row without a factor is marked: it is no failure of the conversion asked for.
        if (!HasFactor(category, to)) {
            streams.Out(std::string(to).append("\tno factor\n"));
            continue;
        }
        const Outcome outcome = Convert(category, source, to, value, decimals, separator);
        streams.Out(std::string(to)
                        .append(1, '\t')
                        .append(outcome.ok ? "" : "error: ")
                        .append(outcome.text)
                        .append(1, '\n'));
        if (!outcome.ok)
            status = ExitConversionFailed;
    }
    return status;
}

struct Options
{
    Mode mode = Mode::Convert;
    int decimals = 2;
    bool decimalsGiven = false;
    std::string separator = ".";
    std::vector<std::string_view> positional;
};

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

int UsageError(CliStreams& streams, std::string_view message)
{
    streams.Err(std::string(kProgram)
                    .append(": ")
                    .append(message)
                    .append("\nTry '")
                    .append(kProgram)
                    .append(" --help' for more information.\n"));
    return ExitUsage;
}

int Run(std::span<const std::string_view> args, CliStreams& streams)
{
    std::string error;
    const std::optional<Options> options = ParseArguments(args, error);
    if (!options)
        return UsageError(streams, error);
    const auto& positional = options->positional;

    switch (options->mode) {
    case Mode::Help:
        streams.Out(kHelp);
        return ExitOk;
    case Mode::Version:
        streams.Out(std::string(kProgram).append(" 2.0\n"));
        return ExitOk;
    case Mode::Batch:
        return RunBatch(streams, options->separator);
    case Mode::List: {
        if (positional.empty()) {
            for (TMeasureCategory category : kVisibleCategories)
                streams.Out(std::string(CategoryCaption(category)).append(1, '\n'));
            return ExitOk;
        }
        const auto category = ParseCategory(positional[0], error);
        if (!category)
            return UsageError(streams, error);
        for (std::string_view name : MeasureList(*category))
            streams.Out(std::string(name).append(1, '\n'));
        return ExitOk;
    }
    case Mode::Table: {
        const auto category = ParseCategory(positional[0], error);
        if (!category)
            return UsageError(streams, error);
        return RunTable(*category, positional[1], positional[2], options->decimals,
                        options->separator, streams);
    }
    case Mode::Convert:
        break;
    }

    const auto category = ParseCategory(positional[0], error);
    if (!category)
        return UsageError(streams, error);
    const Outcome outcome = Convert(*category, positional[1], positional[2], positional[3],
                                    options->decimals, options->separator);
    if (outcome.ok) {
        streams.Out(outcome.text + '\n');
        return ExitOk;
    }
    if (outcome.usage)
        return UsageError(streams, outcome.text);
    streams.Err(std::string(kProgram).append(": ").append(outcome.text).append(1, '\n'));
    return ExitConversionFailed;
}

} // namespace

int RunConvertCli(std::span<const std::string_view> args, CliStreams& streams)
{
    const int status = Run(args, streams);
    // Output that never reached its reader is no result, whatever the
    // conversions said: a script must not take a cut-off answer for a whole one.
    const std::string failure = streams.Finish();
    if (failure.empty())
        return status;
    streams.Err(std::string(kProgram).append(": ").append(failure).append(1, '\n'));
    return ExitInputOutput;
}

} // namespace mensor::cli
