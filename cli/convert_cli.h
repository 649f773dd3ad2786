#pragma once

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace mensor::cli {

enum ExitCode
{
    ExitOk = 0,
    ExitConversionFailed = 1,
    ExitUsage = 2
};

// The converter's standard input, output and error.
class CliStreams
{
public:
    // The next line of input without its line break; false at the end.
    virtual bool ReadLine(std::string& line) = 0;
    virtual void Out(std::string_view text) = 0;
    virtual void Err(std::string_view text) = 0;

protected:
    ~CliStreams() = default;
};

// The command-line converter; `args` excludes the program name.
int RunConvertCli(std::span<const std::string_view> args, CliStreams& streams);

// The same over standard library streams. The program itself uses C stdio
// (stdio_streams.h): setting up iostreams would cost it a good part of its run.
int RunConvertCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                  std::ostream& err);

} // namespace mensor::cli
