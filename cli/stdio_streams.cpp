#include "stdio_streams.h"

#include <cstdlib>
#include <stdio.h>

namespace mensor::cli {

StdioStreams::~StdioStreams()
{
    std::free(m_buffer);
}

bool StdioStreams::ReadLine(std::string& line)
{
    // POSIX getline keeps bytes after a NUL, as std::getline does.
    const ssize_t length = getline(&m_buffer, &m_capacity, stdin);
    if (length < 0)
        return false;
    auto size = static_cast<std::size_t>(length);
    if (size > 0 && m_buffer[size - 1] == '\n')
        --size;
    line.assign(m_buffer, size);
    return true;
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
