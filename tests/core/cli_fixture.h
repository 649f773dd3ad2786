#pragma once

#include "cli/convert_cli.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace mensor::testing_support {

// What a run of the command-line converter returned and wrote.
struct RunResult
{
    int status;
    std::string out;
    std::string err;
};

// Runs the converter in this process with `input` on its standard input.
inline RunResult InProcess(std::vector<std::string_view> args, const std::string& input = {})
{
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::RunConvertCli(args, in, out, err);
    return {status, out.str(), err.str()};
}

} // namespace mensor::testing_support
