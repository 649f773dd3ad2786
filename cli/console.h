#pragma once

// The converter's process as its system gives it: the command line and the
// standard streams, which it reads and writes as raw bytes (UTF-8 text with
// "\n" line ends everywhere), and Ctrl+C. console_posix.cpp and
// console_windows.cpp each implement it; nothing else of the converter knows
// which system it runs on.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mensor::cli::console {

// Sets up the standard streams and the handling of Ctrl+C; once, first.
void Start();

// The arguments, without the program's name, as UTF-8. Windows hands them over
// in its own encoding (UTF-16), whatever the console's code page.
std::vector<std::string> Arguments(int argc, char** argv);
std::vector<std::string> Arguments(int argc, wchar_t** argv); // Windows

// Reads what standard input has, waiting for it: the count of bytes, 0 at its
// end, -1 on failure with the reason in `reason`.
long long ReadInput(char* buffer, std::size_t size, std::string& reason);

// Writes all of `text` (whole lines) to standard output; false with the reason
// when that failed. A console gets the text as characters, not bytes.
bool WriteOutput(std::string_view text, std::string& reason);

// Writes `text` to standard error as far as it can.
void WriteError(std::string_view text);

// Closes standard output; false with the reason when the system reports a
// loss then. An output closed from the start counts only if `wrote`.
bool CloseOutput(bool wrote, std::string& reason);

// Whether the user has asked the run to end (Ctrl+C, Ctrl+Break). Where the
// system ends the process itself (POSIX signals), always false.
bool Interrupted();

} // namespace mensor::cli::console
