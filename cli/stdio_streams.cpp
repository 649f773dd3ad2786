#include "stdio_streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace mensor::cli {

bool StdioStreams::ReadLine(std::string& line)
{
    if (!m_input)
        m_input = std::make_unique<char[]>(kInputSize);
    line.clear();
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
        std::fflush(stdout);
        ssize_t count = 0;
        do {
            count = read(STDIN_FILENO, m_input.get(), kInputSize);
        } while (count < 0 && errno == EINTR);
        if (count <= 0)
            m_atEnd = true;
        else
            m_end = static_cast<std::size_t>(count);
    }
}

void StdioStreams::Out(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void StdioStreams::Err(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace mensor::cli
