#include "cli/stdio_streams.h"

#include "cli/console.h"

#include <cstring>

namespace mensor::cli {

bool StdioStreams::ReadLine(std::string& line)
{
    line.clear();
    if (!m_failure.empty())
        return false;
    // Ctrl+C ends a batch between two lines, whatever input is still waiting.
    if (console::Interrupted()) {
        Fail("interrupted", {});
        return false;
    }
    if (!m_input)
        m_input = std::make_unique<char[]>(kInputSize);
    for (;;) {
        const char* begin = m_input.get() + m_begin;
        const std::size_t available = m_end - m_begin;
        if (const void* newline = std::memchr(begin, '\n', available)) {
            const auto length = static_cast<std::size_t>(static_cast<const char*>(newline) - begin);
            line.append(begin, length);
            m_begin += length + 1;
            return true;
        }
        line.append(begin, available);
        m_begin = m_end = 0;
        if (m_atEnd)
            return !line.empty(); // a last line without its line break
        if (!Flush())
            return false;
        std::string reason;
        const long long count = console::ReadInput(m_input.get(), kInputSize, reason);
        if (count < 0) {
            if (console::Interrupted())
                Fail("interrupted", {});
            else
                Fail("read error", reason);
            return false;
        }
        if (count == 0)
            m_atEnd = true;
        else
            m_end = static_cast<std::size_t>(count);
    }
}

void StdioStreams::Out(std::string_view text)
{
    if (!m_failure.empty() || m_finished)
        return; // the output is incomplete already, and the run ends with that
    m_wrote = true;
    m_output.append(text);
    if (m_output.size() >= kOutputSize)
        Flush();
}

void StdioStreams::Err(std::string_view text)
{
    // Only failures go here, and the exit status tells of them even when this
    // text is lost.
    console::WriteError(text);
}

std::string StdioStreams::Finish()
{
    if (m_finished)
        return m_failure;
    m_finished = true;
    // What the converter wrote is whole lines; an interrupted run still
    // delivers them.
    if (Flush() && console::Interrupted())
        Fail("interrupted", {});
    std::string reason;
    if (!console::CloseOutput(m_wrote, reason))
        Fail("write error", reason);
    return m_failure;
}

bool StdioStreams::Flush()
{
    if (m_output.empty() || !m_failure.empty())
        return m_failure.empty();
    std::string reason;
    const bool written = console::WriteOutput(m_output, reason);
    m_output.clear();
    if (!written)
        Fail("write error", reason);
    return written;
}

void StdioStreams::Fail(std::string_view what, std::string_view reason)
{
    if (!m_failure.empty())
        return;
    m_failure = what;
    if (!reason.empty())
        m_failure.append(": ").append(reason);
}

} // namespace mensor::cli
