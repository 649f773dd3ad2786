// mensor2-convert as a Windows program: started with a UTF-16 command line,
// its output read through pipes, ended by Ctrl+Break (the Ctrl+C of a process
// group of its own).
#include "cli/convert_cli.h"
#include "tests/core/cli_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

using namespace mensor::cli;
using namespace mensor::testing_support;

namespace {

std::wstring Wide(std::string_view text)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(),
                            static_cast<int>(wide.size()))));
    return wide;
}

// One argument as the C runtime splits a command line: quoted, with the
// backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& arg)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    return quoted + L"\"";
}

struct Pipe
{
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

Pipe MakePipe()
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    Pipe pipe;
    CreatePipe(&pipe.read, &pipe.write, &inherit, 0);
    return pipe;
}

std::string ReadAll(HANDLE handle)
{
    std::string text;
    char buffer[4096];
    DWORD count = 0;
    while (ReadFile(handle, buffer, sizeof buffer, &count, nullptr) && count > 0)
        text.append(buffer, count);
    return text;
}

// The program started with `args`, its standard streams on pipes.
class Program
{
public:
    explicit Program(const std::vector<std::string>& args, DWORD flags = 0)
    {
        std::wstring commandLine = Quoted(Wide(MENSOR_CONVERT_BIN));
        for (const std::string& arg : args)
            commandLine += L" " + Quoted(Wide(arg));
        Pipe in = MakePipe(), out = MakePipe(), err = MakePipe();
        // The parent's ends stay with the parent.
        SetHandleInformation(in.write, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(out.read, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(err.read, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = in.read;
        startup.hStdOutput = out.write;
        startup.hStdError = err.write;
        PROCESS_INFORMATION process{};
        started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, flags,
                                  nullptr, nullptr, &startup, &process);
        CloseHandle(in.read);
        CloseHandle(out.write);
        CloseHandle(err.write);
        in_ = in.write;
        out_ = out.read;
        err_ = err.read;
        process_ = process.hProcess;
        id_ = process.dwProcessId;
        if (started_)
            CloseHandle(process.hThread);
    }

    ~Program()
    {
        CloseInput();
        CloseHandle(out_);
        CloseHandle(err_);
        if (started_)
            CloseHandle(process_);
    }

    bool Started() const { return started_; }
    DWORD Id() const { return id_; }

    void Write(std::string_view text)
    {
        DWORD written = 0;
        WriteFile(in_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    }

    void CloseInput()
    {
        if (in_ != nullptr)
            CloseHandle(in_);
        in_ = nullptr;
    }

    // Reads the output until it ends with a line break.
    std::string ReadLine()
    {
        std::string text;
        char c = 0;
        DWORD count = 0;
        while (ReadFile(out_, &c, 1, &count, nullptr) && count == 1) {
            text += c;
            if (c == '\n')
                break;
        }
        return text;
    }

    // The rest of the output and errors, and the exit status.
    RunResult Finish()
    {
        RunResult result{-1, ReadAll(out_), ReadAll(err_)};
        DWORD status = 0;
        if (started_ && WaitForSingleObject(process_, 60000) == WAIT_OBJECT_0 &&
            GetExitCodeProcess(process_, &status))
            result.status = static_cast<int>(status);
        return result;
    }

private:
    bool started_ = false;
    HANDLE in_ = nullptr;
    HANDLE out_ = nullptr;
    HANDLE err_ = nullptr;
    HANDLE process_ = nullptr;
    DWORD id_ = 0;
};

RunResult RunProgram(const std::vector<std::string>& args, std::string_view input = {})
{
    Program program(args);
    if (!program.Started())
        return {-1, {}, "the program did not start"};
    program.Write(input);
    program.CloseInput();
    return program.Finish();
}

} // namespace

// Names outside ASCII and outside any code page ("ȝ") reach the program as
// typed and come back as UTF-8, line by line with "\n" as on Linux; the exit
// statuses are Linux's.
TEST(ConvertCliWindows, UnicodeArgumentsAndOutputWithLinuxLineEndsAndStatuses)
{
    const struct
    {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    } cases[] = {
        {"a name beyond every code page",
         {"--decimals", "4", "Weights", "Egypt: Shȝts (New Kingdom)", "Today: Metric Gram", "1"},
         ExitOk,
         "7.5833\n",
         ""},
        {"a loose name with an accent left out",
         {"Temperatures", "today: reaumur", "Today: Celsius (°C)", "8"},
         ExitOk,
         "10.00\n",
         ""},
        {"a failed conversion",
         {"Distances", "Rome: Actus", "Today: Metric Meter", "1e308"},
         ExitConversionFailed,
         "",
         "mensor2-convert: Floating point overflow\n"},
        {"an unknown name",
         {"Weights", "Egypt: Shȝts (Nowhere)", "Today: Metric Gram", "1"},
         ExitUsage,
         "",
         "mensor2-convert: 'Egypt: Shȝts (Nowhere)' is not a measure of Weights; did you mean "
         "'Egypt: Shȝts (New Kingdom)'?\nTry 'mensor2-convert --help' for more information.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = RunProgram(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }

    // The whole list, byte for byte as the engine has it.
    const RunResult listed = RunProgram({"--list", "Weights"});
    const RunResult inProcess = InProcess({"--list", "Weights"});
    EXPECT_EQ(listed.status, ExitOk);
    EXPECT_EQ(listed.out, inProcess.out);
    EXPECT_NE(listed.out.find("Egypt: Shȝts (New Kingdom)\n"), std::string::npos);
}

// A batch reads lines ended by "\r\n" or "\n" and answers each with "\n".
TEST(ConvertCliWindows, BatchReadsWindowsAndLinuxLineEnds)
{
    const RunResult run =
        RunProgram({"--batch"}, "dist\tactus\tmeter\t1\t2\r\n"
                                "Weights\tEgypt: Shȝts (New Kingdom)\tgram\t2\t1\n"
                                "Areas\tRome: Iugerum\tRome: Heredium\t2\t2");
    EXPECT_EQ(run.status, ExitOk);
    EXPECT_EQ(run.out, "35.52\n15.2\n1.00\n");
    EXPECT_EQ(run.err, "");
}

// Ctrl+Break (Ctrl+C cannot be sent to another process group) ends a batch
// that waits for input: status 3, and what was printed is whole lines.
TEST(ConvertCliWindows, CtrlBreakEndsABatchWithWholeLines)
{
    Program program({"--batch"}, CREATE_NEW_PROCESS_GROUP);
    ASSERT_TRUE(program.Started());
    program.Write("dist\tactus\tmeter\t1\t2\n");
    EXPECT_EQ(program.ReadLine(), "35.52\n");
    // The program now waits for the next line. The event reaches the
    // processes of one console only.
    if (!GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, program.Id())) {
        program.CloseInput();
        program.Finish();
        GTEST_SKIP() << "no console to send Ctrl+Break through";
    }
    const RunResult run = program.Finish();
    EXPECT_EQ(run.status, ExitInputOutput);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "mensor2-convert: interrupted\n");
}
