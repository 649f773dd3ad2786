#include "cli/convert_cli.h"
#include "cli/stdio_streams.h"

#include <string_view>
#include <vector>

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    mensor::cli::StdioStreams streams;
    return mensor::cli::RunConvertCli(args, streams);
}
