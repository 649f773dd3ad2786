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
    ExitUsage = 2,
    ExitInputOutput = 3 // reading the input or writing the output failed
};

// The converter's standard input, output and error. A failed read or write of
// the output is kept, not thrown: the run stops reading and ends with it.
class CliStreams
{
public:
    // The next line of input without its line break; false at the end of the
    // input and once reading or writing has failed.
    virtual bool ReadLine(std::string& line) = 0;
    virtual void Out(std::string_view text) = 0;
    virtual void Err(std::string_view text) = 0;
    // Delivers the output still waiting and ends it. Returns the first failure,
    // such as "write error: No space left on device", or nothing.
    virtual std::string Finish() = 0;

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
