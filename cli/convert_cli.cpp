/*
 * Runs the converter for a command line and returns its exit code. Run picks the mode; single
 * conversions, table rows and batch lines meet in Convert, which resolves both measure names to
 * list positions, calls Calculate and returns an Outcome. Batch and table write a failed Outcome
 * into the output line it belongs to, while a single conversion reports it on standard error.
 * RunConvertCli finishes the streams last, and a failure there outranks the status of the run.
 */
#include "cli/convert_cli.h"

#include "cli/cli_arguments.h"
#include "conversion/calculate.h"
#include "conversion/category.h"
#include "conversion/factors.h"
#include "conversion/name_match.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace mensor::cli {

namespace {

constexpr std::string_view kProgram = "mensor2-convert";

// How the program reports on standard error: its name, the message, a line break.
std::string ErrorLine(std::string_view message)
{
    return std::string(kProgram).append(": ").append(message).append(1, '\n');
}

// A result text, or why there is none; `usage` marks a mistake in the request
// itself (unknown names, bad decimals) rather than a failed conversion.
struct Outcome
{
    bool ok = false;
    // Matters only when `ok` is false: a single conversion then ends with ExitUsage and a hint at
    // --help instead of ExitConversionFailed. Batch and table rows look at `ok` alone.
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
    // Only this lookup can yield a hidden category, hence the check that follows. The index
    // further down holds visible captions alone, so a spelling missed here cannot lead to a hidden
    // one.
    if (const auto category = CategoryFromCaption(text)) {
        if (std::ranges::find(kVisibleCategories, *category) != kVisibleCategories.end())
            return category;
        // Time has names but no factors: each of its conversions would just
        // hand back the value it was given.
        error = Quoted(CategoryCaption(*category)) +
                " is a hidden category without conversions (categories: " + VisibleCaptions() + ")";
        return std::nullopt;
    }
    // The index is given a span over this array, so the array is static too and lasts as long as
    // the index. It keeps the order of kVisibleCategories, which lets a position found in the
    // captions pick the category.
    static const auto captions = [] {
        std::array<std::string_view, kVisibleCategories.size()> all{};
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = CategoryCaption(kVisibleCategories[i]);
        return all;
    }();
    static const NameIndex captionIndex(captions); // folded once for a whole batch
    const NameMatch match = captionIndex.Match(text);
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
    // Built for all categories on the first call and left unchanged after it, so the returned
    // reference stays valid. Entries follow kAllCategories, and the lookup below relies on IndexOf
    // counting in that same order.
    static const auto indexes = [] {
        std::vector<NameIndex> built;
        built.reserve(kAllCategories.size());
        for (TMeasureCategory each : kAllCategories)
            built.emplace_back(MeasureList(each));
        return built;
    }();
    return indexes[IndexOf(category)];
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
    // Nothing fits, so the message offers the closest name. ClosestName returns nothing when no
    // candidate is near enough or the name is empty or very long; the message then points to
    // --list.
    error = Quoted(name) + " is not a measure of " + std::string(caption);
    const std::string_view closest = ClosestName(name, MeasureList(category));
    if (!closest.empty())
        error += "; did you mean " + Quoted(closest) + "?";
    else
        error += " (see: mensor2-convert --list \"" + std::string(caption) + "\")";
    return -1;
}

// `value` goes to Calculate as typed. The source is resolved before the target, so with two
// unknown names only the source is reported. A refusal by Calculate leaves `usage` false, as the
// names were good.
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

// Ends an output line with the outcome: the result, or "error: " and why
// there is none.
void AppendAnswer(std::string& line, const Outcome& outcome)
{
    line.append(outcome.ok ? "" : "error: ").append(outcome.text).append(1, '\n');
}

// The fields are views into `line`, which has to outlive them. Empty fields count: "a\t\tb" gives
// "a", "" and "b", and a line without tabs gives itself as the one field.
std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // At the last field `tab` is npos, and substr cuts the oversized length at the end of the
        // line. After a trailing tab `start` equals the size, which gives an empty field.
        fields.push_back(line.substr(start, tab - start));
        if (tab == line.npos)
            return fields;
        start = tab + 1;
    }
}

// A defect of the line comes back as a failed Outcome instead of ending the batch. Category and
// decimals are checked before the measures.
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

// Writes one answer for each line read, in the same order, so input and output can be paired. A
// failed line turns the status to ExitConversionFailed, even for a usage mistake, and later good
// lines do not turn it back.
int RunBatch(CliStreams& streams, std::string_view separator)
{
    int status = ExitOk;
    std::string line;
    std::string answer;
    while (streams.ReadLine(line)) {
        // ReadLine takes off the line break but can leave the '\r' of a "\r\n" ending, which would
        // stick to the last field: DECIMALS would arrive as "2\r".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const Outcome outcome = ConvertBatchLine(line, separator);
        answer.clear();
        AppendAnswer(answer, outcome);
        streams.Out(answer);
        if (!outcome.ok)
            status = ExitConversionFailed;
    }
    return status;
}

// The source is settled before the first row, so a bad one yields a message on standard error and
// no partial table. The rows follow the measure list, the source itself included.
int RunTable(TMeasureCategory category, std::string_view from, std::string_view value, int decimals,
             std::string_view separator, CliStreams& streams)
{
    std::string error;
    const int fromPos = ResolveMeasure(category, from, error);
    if (fromPos < 0) {
        streams.Err(ErrorLine(error));
        return ExitUsage;
    }
    const auto list = MeasureList(category);
    const std::string_view source = list[static_cast<std::size_t>(fromPos)];
    if (!HasFactor(category, source)) {
        streams.Err(ErrorLine(NoFactorText(category, source)));
        return ExitConversionFailed;
    }
    int status = ExitOk;
    for (std::string_view to : list) {
        // A row without a factor is marked: it is no failure of the conversion asked for.
        if (!HasFactor(category, to)) {
            streams.Out(std::string(to).append("\tno factor\n"));
            continue;
        }
        // Both names are spelled as listed, so Convert finds them without folding. A failed row
        // carries its reason and the table goes on.
        const Outcome outcome = Convert(category, source, to, value, decimals, separator);
        std::string row = std::string(to).append(1, '\t');
        AppendAnswer(row, outcome);
        streams.Out(row);
        if (!outcome.ok)
            status = ExitConversionFailed;
    }
    return status;
}

int UsageError(CliStreams& streams, std::string_view message)
{
    streams.Err(ErrorLine(message).append("Try '").append(kProgram).append(
        " --help' for more information.\n"));
    return ExitUsage;
}

int Run(std::span<const std::string_view> args, CliStreams& streams)
{
    std::string error;
    const std::optional<Options> options = ParseArguments(args, error);
    if (!options)
        return UsageError(streams, error);
    // The operands are used below by number without looking at the size: ParseArguments has
    // already refused a count that does not suit the mode. Only List tests for an empty list, as
    // its category is optional.
    const auto& positional = options->positional;

    switch (options->mode) {
    case Mode::Help:
        streams.Out(HelpText());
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
    streams.Err(ErrorLine(outcome.text));
    return ExitConversionFailed;
}

} // namespace

// Run returns from each of its paths instead of leaving the process, so Finish is reached and
// output still waiting gets delivered. A run that ended with status 1 on a full disk exits with 3,
// and the reason goes to standard error.
int RunConvertCli(std::span<const std::string_view> args, CliStreams& streams)
{
    const int status = Run(args, streams);
    // Output that never reached its reader is no result, whatever the
    // conversions said: a script must not take a cut-off answer for a whole one.
    const std::string failure = streams.Finish();
    if (failure.empty())
        return status;
    streams.Err(ErrorLine(failure));
    return ExitInputOutput;
}

} // namespace mensor::cli
