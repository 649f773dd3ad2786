#include "cli/stdio_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace mensor::cli {

namespace {

// Reads what standard input has, waiting for it; -1 with errno on failure.
ssize_t ReadInput(char* buffer, std::size_t size)
{
    for (;;) {
        const ssize_t count = read(STDIN_FILENO, buffer, size);
        if (count >= 0)
            return count;
        if (errno == EINTR)
            continue; // a signal handled during the wait is no failure
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
        // Input left non-blocking by whoever feeds us: wait until it has data.
        pollfd ready{STDIN_FILENO, POLLIN, 0};
        if (poll(&ready, 1, -1) < 0 && errno != EINTR)
            return -1;
    }
}

} // namespace

bool StdioStreams::ReadLine(std::string& line)
{
    line.clear();
    if (!m_failure.empty())
        return false;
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
        if (std::fflush(stdout) != 0) {
            Fail("write error", errno);
            return false;
        }
        const ssize_t count = ReadInput(m_input.get(), kInputSize);
        if (count < 0) {
            Fail("read error", errno);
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
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        Fail("write error", errno);
}

void StdioStreams::Err(std::string_view text)
{
    // Only failures go here, and the exit status tells of them even when this
    // text is lost.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

std::string StdioStreams::Finish()
{
    if (m_finished)
        return m_failure;
    m_finished = true;
    if (m_failure.empty() && (std::fflush(stdout) != 0 || std::ferror(stdout)))
        Fail("write error", errno);
    // Some file systems report a lost write only when the file is closed. An
    // output closed from the start fails only if something was written to it.
    if (std::fclose(stdout) != 0 && (m_wrote || errno != EBADF))
        Fail("write error", errno);
    return m_failure;
}

void StdioStreams::Fail(std::string_view what, int error)
{
    if (!m_failure.empty())
        return;
    m_failure = what;
    if (error != 0)
        m_failure.append(": ").append(std::strerror(error));
}

} // namespace mensor::cli
