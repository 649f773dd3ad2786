// The command-line converter's batch mode on arbitrary standard input: one
// answer per line, each a result that reads as a number or an error, the
// exit status 0 (all converted) or 1 (some line failed), and never a result
// for the hidden Time category, whose names have no factors.
#include "cli/convert_cli.h"
#include "conversion/number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition, const char* what, std::string_view output)
{
    if (!condition) {
        std::fprintf(stderr, "property broken: %s\noutput:\n%.*s\n", what,
                     static_cast<int>(output.size()), output.data());
        std::abort();
    }
}

// The category field of a batch line, if the line has one.
std::string_view CategoryField(std::string_view line)
{
    return line.substr(0, line.find('\t'));
}

bool IsTime(std::string_view caption)
{
    return std::ranges::equal(caption, std::string_view("time"), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the decimal separator of the values read.
    const bool comma = data[0] & 1;
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::array<std::string_view, 3> args = {"--batch", "--decimal-separator", ","};
    const std::span<const std::string_view> used(args.data(), comma ? 3 : 1);

    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = mensor::cli::RunConvertCli(used, in, out, err);
    const std::string output = out.str();

    Check(status == mensor::cli::ExitOk || status == mensor::cli::ExitConversionFailed,
          "an exit status outside 0 and 1", output);
    Check(err.str().empty(), "batch mode wrote to standard error", err.str());

    // As many answers as std::getline finds lines.
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t end = input.find('\n', at);
        const std::size_t next = end == std::string::npos ? input.size() : end + 1;
        lines.push_back(std::string_view(input).substr(at, next - at));
        at = next;
    }
    std::size_t answers = 0;
    bool failed = false;
    std::istringstream answered(output);
    for (std::string answer; std::getline(answered, answer); ++answers) {
        if (answer.starts_with("error: ")) {
            failed = true;
            continue;
        }
        Check(mensor::IsNumber(answer, "."), "a result that is no number", output);
        Check(answers >= lines.size() || !IsTime(CategoryField(lines[answers])),
              "a result for the Time category", output);
    }
    Check(output.empty() || output.back() == '\n', "the last answer has no line end", output);
    Check(answers == lines.size(), "not one answer per line", output);
    Check(failed == (status == mensor::cli::ExitConversionFailed),
          "the exit status does not tell whether a line failed", output);
    return 0;
}
