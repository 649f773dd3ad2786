#pragma once

#include <iosfwd>
#include <span>
#include <string_view>

namespace mensor::cli {

enum ExitCode
{
    ExitOk = 0,
    ExitConversionFailed = 1,
    ExitUsage = 2
};

// The command-line converter; `args` excludes the program name.
int RunConvertCli(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                  std::ostream& err);

} // namespace mensor::cli
