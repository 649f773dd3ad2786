#include "cli/console.h"
#include "cli/convert_cli.h"
#include "cli/stdio_streams.h"

#include <string>
#include <string_view>
#include <vector>

// Windows hands over the arguments as typed, in UTF-16, only to wmain.
#ifdef _WIN32
int wmain(int argc, wchar_t** argv)
#else
int main(int argc, char** argv)
#endif
{
    mensor::cli::console::Start();
    const std::vector<std::string> arguments = mensor::cli::console::Arguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    mensor::cli::StdioStreams streams;
    return mensor::cli::RunConvertCli(args, streams);
}
