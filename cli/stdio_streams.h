#pragma once

#include "convert_cli.h"

#include <cstdio>

namespace mensor::cli {

// The converter's streams on C stdio's stdin, stdout and stderr.
class StdioStreams final : public CliStreams
{
public:
    StdioStreams() = default;
    StdioStreams(const StdioStreams&) = delete;
    StdioStreams& operator=(const StdioStreams&) = delete;
    ~StdioStreams();

    bool ReadLine(std::string& line) override;
    void Out(std::string_view text) override;
    void Err(std::string_view text) override;

private:
    char* m_buffer = nullptr; // getline's, grown as lines need
    std::size_t m_capacity = 0;
};

} // namespace mensor::cli
