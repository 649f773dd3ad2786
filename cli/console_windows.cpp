#include "cli/console.h"
#include "cli/convert_cli.h"

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <string>
#include <windows.h>

// Windows: the command line in UTF-16, a console read and written as
// characters (whatever its code page), files and pipes as UTF-8 bytes with
// "\n" line ends, as on Linux; and Ctrl+C, which Windows delivers on a thread
// of its own, ends a batch between two lines.

namespace mensor::cli::console {

namespace {

std::atomic<bool> g_interrupted{false};
// Held around the main thread's change of `g_reading`, and by the handler.
CRITICAL_SECTION g_lock;
// Whether the main thread waits in a read. Output is delivered whole before
// every read that may wait, so nothing is then left to print.
bool g_reading = false;

// Windows calls this on a thread of its own. A run waiting for input ends
// here, as a failed read would end it; one that is converting ends between
// two lines, where the main thread next looks at the flag. A blocking read
// is not cancelled: Wine cannot cancel one on a pipe.
BOOL WINAPI OnControl(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE; // closing the console or logging off ends the process
    g_interrupted = true;
    EnterCriticalSection(&g_lock);
    if (g_reading) {
        // The main thread cannot leave its read to write while this holds
        // the lock. The line is the one RunConvertCli writes for a failure.
        WriteError("mensor2-convert: interrupted\n");
        ExitProcess(ExitInputOutput);
    }
    LeaveCriticalSection(&g_lock);
    return TRUE;
}

std::wstring Wide(std::string_view text)
{
    std::wstring wide;
    if (text.empty())
        return wide;
    const int size = static_cast<int>(text.size());
    wide.resize(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)));
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Utf8(const wchar_t* text, int length)
{
    std::string bytes;
    if (length <= 0)
        return bytes;
    bytes.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr)));
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), static_cast<int>(bytes.size()),
                        nullptr, nullptr);
    return bytes;
}

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// The reasons the converter's users meet, in the words the Linux build uses.
std::string Reason(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return "No space left on device";
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
        return "Broken pipe";
    case ERROR_INVALID_HANDLE:
        return "Bad file descriptor";
    case ERROR_ACCESS_DENIED:
        return "Permission denied";
    case ERROR_OPERATION_ABORTED:
        return "interrupted";
    default:
        return "system error " + std::to_string(error);
    }
}

// Writes `text` whole to `handle`: characters to a console, bytes elsewhere.
bool Write(HANDLE handle, std::string_view text, std::string& reason)
{
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        reason = Reason(ERROR_INVALID_HANDLE);
        return false;
    }
    if (IsConsole(handle)) {
        const std::wstring wide = Wide(text);
        std::size_t done = 0;
        while (done < wide.size()) {
            DWORD written = 0;
            DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
            // A surrogate pair stays in one piece.
            if (chunk > 1 && done + chunk < wide.size() && wide[done + chunk - 1] >= 0xD800 &&
                wide[done + chunk - 1] < 0xDC00)
                --chunk;
            if (!WriteConsoleW(handle, wide.data() + done, chunk, &written, nullptr) ||
                written == 0) {
                reason = Reason(GetLastError());
                return false;
            }
            done += written;
        }
        return true;
    }
    while (!text.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1 << 20));
        if (!WriteFile(handle, text.data(), chunk, &written, nullptr) || written == 0) {
            reason = Reason(GetLastError());
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

// A console's input as UTF-8: a character of it takes at most three bytes,
// a surrogate pair four; a high surrogate at the end waits for its partner.
long long ReadConsoleText(HANDLE input, char* buffer, std::size_t size, std::string& reason)
{
    static bool s_atEnd = false;
    static wchar_t s_pending = 0;
    if (s_atEnd)
        return 0;
    wchar_t wide[4096];
    const std::size_t room = std::min<std::size_t>(size / 3, std::size(wide) - 1);
    for (;;) {
        DWORD count = 0;
        std::size_t start = 0;
        if (s_pending != 0) {
            wide[0] = s_pending;
            s_pending = 0;
            start = 1;
        }
        if (!ReadConsoleW(input, wide + start, static_cast<DWORD>(room - start), &count, nullptr)) {
            reason = Reason(GetLastError());
            return -1;
        }
        if (g_interrupted) {
            reason = Reason(ERROR_OPERATION_ABORTED);
            return -1;
        }
        std::size_t length = start + count;
        if (count == 0)
            return 0;
        // Ctrl+Z is the console's end of input.
        for (std::size_t i = 0; i < length; ++i) {
            if (wide[i] == 0x1A) {
                length = i;
                s_atEnd = true;
                break;
            }
        }
        if (!s_atEnd && length > 0 && wide[length - 1] >= 0xD800 && wide[length - 1] < 0xDC00)
            s_pending = wide[--length];
        const std::string bytes = Utf8(wide, static_cast<int>(length));
        if (bytes.empty() && !s_atEnd)
            continue;
        bytes.copy(buffer, bytes.size());
        return static_cast<long long>(bytes.size());
    }
}

} // namespace

void Start()
{
    InitializeCriticalSection(&g_lock);
    SetConsoleCtrlHandler(OnControl, TRUE);
}

std::vector<std::string> Arguments(int argc, wchar_t** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(Utf8(argv[i], static_cast<int>(wcslen(argv[i]))));
    return args;
}

long long ReadInput(char* buffer, std::size_t size, std::string& reason)
{
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    EnterCriticalSection(&g_lock);
    g_reading = true;
    LeaveCriticalSection(&g_lock);
    long long result = -1;
    if (g_interrupted) {
        reason = Reason(ERROR_OPERATION_ABORTED);
    } else if (input == nullptr || input == INVALID_HANDLE_VALUE) {
        result = 0; // no standard input is an empty one
    } else if (IsConsole(input)) {
        result = ReadConsoleText(input, buffer, size, reason);
    } else {
        DWORD count = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 20));
        if (ReadFile(input, buffer, chunk, &count, nullptr))
            result = count;
        else if (GetLastError() == ERROR_BROKEN_PIPE)
            result = 0; // the writing end of a pipe was closed: its end
        else
            reason = Reason(GetLastError());
    }
    EnterCriticalSection(&g_lock);
    g_reading = false;
    LeaveCriticalSection(&g_lock);
    return result;
}

bool WriteOutput(std::string_view text, std::string& reason)
{
    return Write(GetStdHandle(STD_OUTPUT_HANDLE), text, reason);
}

void WriteError(std::string_view text)
{
    std::string reason;
    Write(GetStdHandle(STD_ERROR_HANDLE), text, reason);
}

bool CloseOutput(bool, std::string&)
{
    // Windows reports a lost write at the write; the handle closes at exit.
    return true;
}

bool Interrupted()
{
    return g_interrupted;
}

} // namespace mensor::cli::console
